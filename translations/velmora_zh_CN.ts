<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>识谱练习</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>用屏幕钢琴或 MIDI 键盘练习识读五线谱上的音符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>音乐;识谱;五线谱;钢琴;视唱;MIDI;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>练习识读五线谱上的音符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora 每次在五线谱（高音谱号或低音谱号）上显示一个音符，您在屏幕钢琴或 MIDI 键盘上按下对应的键作答，并通过内置的通用 MIDI 合成器，用您选择的音色听到它。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>四种练习方式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>基础练习，一个音接一个音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>强化训练，连续答对时越来越快</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>自由练习：弹任意键，看它在谱上的位置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>限时测试，结束时给出成绩单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>高音谱号的基础练习</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>布置作业</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>视奏</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>按工作室设置生成的一页</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>已打开的乐曲：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>已打开的乐曲（未打开任何乐曲）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>等待学生</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>按拍子，预备拍之后</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>不限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>学生可以先听</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Due on</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>每个学生都得到这个数字生成的同一段乐谱</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>教师：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>乐谱：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>演奏方式：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>尝试次数：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>开始前看谱的秒数：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>请给作业起个标题。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora 作业 (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>无法读取该文件：文件不存在、是一个文件夹，或没有读取权限。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>该文件比任何作业或结果都大：它不是作业，也不是结果。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>该文件不是 Velmora 的作业或结果：无法读取其内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>该文件不完整：可能在复制或下载时被截断了。请重新索取。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>这是学生的结果，不是作业：请在“班级结果”中打开。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>这是作业，不是学生的结果：请在练习室中打开。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>该文件不是 Velmora 的作业或结果。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>该文件由更新版本的 Velmora 制作（格式版本 %1）。请更新 Velmora 后再打开。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>文件已损坏：缺少“%1”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>文件已损坏：Velmora 无法使用“%1”的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>该作业中的乐曲已损坏，无法读取。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>该结果在写出后被改动过（手工修改或途中损坏）：校验和与内容不符。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>全班成绩</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>打开成绩…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>打开文件夹…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>导出为 CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>练习单…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>把作业的乐谱存为可打印的 PDF：请选择它的 .velmora 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>学生</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>最高分</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>音高 %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>节奏 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>它属于另一份作业（%1），不是本表的作业。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>全班成绩：%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1（%2 个音）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>错得最多的小节：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>已拒绝：%1：%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>已写入：%1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>无法打开“%1”。%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>这份作业没有可打印的乐谱页：无节奏的音列是在演奏时生成的。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>截止 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>已写入：%1（这份作业不是表中成绩所属的作业）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>打开成绩文件夹</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>打开成绩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Velmora 成绩 (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>作业</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora 作业 (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>练习单存为 PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>使用说明.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>大钢琴（声学钢琴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>明亮的钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>电钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>酒吧钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>柔和的电钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>加合唱效果的电钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>羽管键琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>科拉维科特琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celesta</source>
        <translation>钢片琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glockenspiel</source>
        <translation>钟琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music box</source>
        <translation>八音盒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>颤音琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>马林巴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>木琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>管钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>大扬琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>击杆风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>打击式风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>摇滚风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>教堂风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>簧管风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>手风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>口琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>探戈手风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>尼龙弦吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>钢弦吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>爵士电吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>清音电吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>闷音电吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>加驱动效果的电吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>失真电吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>吉他泛音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>大贝司（声学贝司）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>电贝司（指弹）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>电贝司（拨片）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>无品贝司</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>掌击Bass 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>掌击Bass 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>合成贝司 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>合成贝司 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>中提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>大提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>低音大提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>弦乐群颤音音色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>弦乐群拨弦音色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>竖琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>定音鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>弦乐合奏音色 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>弦乐合奏音色 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>合成弦乐合奏音色 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>合成弦乐合奏音色 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>人声合唱“啊”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>人声“嘟”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>合成人声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>管弦乐敲击齐奏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>小号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>长号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>大号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>加弱音器小号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>法国圆号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>铜管组（铜管乐器合奏音色）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>合成铜管音色 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>合成铜管音色 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>高音萨克斯风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>次中音萨克斯风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>中音萨克斯风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>低音萨克斯风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>双簧管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>英国管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>巴松（大管）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>单簧管（黑管）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>短笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>长笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>竖笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>排箫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>吹瓶口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>日本尺八</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>口哨声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>奥卡雷那</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>合成主音1（方波）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>合成主音2（锯齿波）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>合成主音3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>合成主音4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>合成主音5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>合成主音6（人声）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>合成主音7（五度）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>合成主音8（贝司加主音）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>合成音色1（新世纪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>合成音色2（温暖）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>合成音色3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>合成音色4（合唱）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>合成音色5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>合成音色6（金属声）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>合成音色7（光环）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>合成音色8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>合成效果 1 雨声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>合成效果 2 音轨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>合成效果 3 水晶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>合成效果 4 大气</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>合成效果 5 明亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>合成效果 6 鬼怪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>合成效果 7 回声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>合成效果 8 科幻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sitar</source>
        <translation>西塔尔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banjo</source>
        <translation>班卓琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shamisen</source>
        <translation>三味线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koto</source>
        <translation>十三弦筝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalimba</source>
        <translation>卡林巴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bagpipe</source>
        <translation>风笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>民族提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>山奈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>叮当铃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>不知是神马</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>钢鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>木鱼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>通通鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>合成鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>铜钹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>吉他换把杂音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>呼吸声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>海浪声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>鸟鸣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>电话铃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>鼓掌声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>枪声</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>色彩打击乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>贝司</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>弦乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>合奏/合唱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>铜管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>簧管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>合成主音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>合成音色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>合成效果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>民间乐器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>打击乐器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>声音效果</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>演奏方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>MIDI键盘</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>按名称选定的键盘，每次重新插上都会自动连接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>使用的键盘(&amp;K)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>当前连接：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>弹奏时发声(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>适用于没有扬声器的键盘：程序用所选音色弹奏您按下的键</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>用乐器作答(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>在自己的乐器上奏出所读的音：程序听到后像按键一样判定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>按该乐器记谱，按其实际发音判定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>我的乐器(&amp;I)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>你的乐器所调定的A4音高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>A4 调音(&amp;T)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>声音输入(&amp;P)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>收音来源：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>输入电平：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>未在收听</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>由声音服务器选择</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>麦克风音量过大而失真：请调低音量，或离远一些。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>麦克风几乎听不到声音：请靠近一些，或调高音量。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>第一个找到的</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1（未插入）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+53"/>
        <source>1Min</source>
        <extracomment>the lengths of a test, in a narrow list: as short as the language allows</extracomment>
        <translation>1分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3Min</source>
        <translation>3分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5Min</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10Min</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30Min</source>
        <translation>30分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1Hour</source>
        <translation>1小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2Hour</source>
        <translation>2小时</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>%1</source>
        <comment>the home page link: %1 is the address; Chinese says &quot;latest download&quot; before it</comment>
        <translation>最新下载: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My progress</source>
        <translation>练习记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>识谱工作室</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>MIDI键盘…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>1. 基础练习</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>2. 强化训练</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>3. 自由练习</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>4. 综合测试</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>5. 使用帮助</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>功能表</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>高音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>低音      |</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>单音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>和弦</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>听音练习</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>自动播放</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>显示键名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>错误后提示正确键位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>基础练习中答错后，键盘上显示并弹奏正确的键，1.5秒后出下一题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>放大显示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>综合测试时长:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>选择音色: </translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>正在聆听你的乐器</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Velmora V1.0</source>
        <comment>the application&apos;s name; Chinese leaves out the version</comment>
        <translation>Velmora</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>MIDI keyboard: %1</source>
        <translation>MIDI键盘：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>未连接MIDI键盘；插上后会自动连接</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>找不到帮助文档“%1”。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>没有可以打开帮助文档的程序。文档位于：
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1：这段时间没有练习</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1：%2 题答对 %3 题（%4%），反应时间中位数 %5 秒</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>识谱之路</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>目标(&amp;G)：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> 分钟／天</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>今天的计划</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>定级测试</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>按节拍弹奏的页面，只要你跟得上就沿着识谱之路向上爬，音乐最多六分钟。测试给出你开始的那一级和识谱分数。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>参加定级测试(&amp;P)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>识谱之路</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>识谱之路的各级</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>练我这一级(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>选定这一级(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>退回较易的一级，或跳到较难的一级</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>全音符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>二分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>四分音符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>八分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>十六分音符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32nd notes</source>
        <translation>三十二分音符</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dotted %1</source>
        <comment>a dotted note value: %1 is its name</comment>
        <translation>附点%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1三连音</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>第 %2 级的 %1 页</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>你最弱的音：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 页，留意最常弹早或弹晚的时值：%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>与你水平相当的乐曲：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 min)</source>
        <comment>an item of today&apos;s plan and its minutes</comment>
        <translation>%1（%2 分钟）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)</source>
        <translation>今天已练：%1／%2 分钟   连续天数：%3（最多 %4）</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>开始今天的计划(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>开始今天的计划（%1 分钟）(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>下一项：第 %1 项，共 %2 项(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>重新开始今天的计划(&amp;S)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>定级：%1；识谱分数 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>本次尚未参加。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>识谱分数：%1（%2）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>识谱分数：还没有；请参加定级测试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>你的级别：%1（共 %2 级）。连续通过的页数：%3／%4。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>你的级别</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>已通过</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>定级测试：第 %1 页，音乐 %2:%3，最多 6:00</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>乐曲</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>乐曲列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>自动生成的乐句</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>第 %1 级：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>打开乐曲(&amp;O)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>记谱软件保存的 MusicXML 文件（.musicxml、.mxl 或 .xml）或 MIDI 文件（.mid）（Ctrl+O）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>双手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>手(&amp;D):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>反复练习这些小节，直到停止</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>小节：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>另存为 &amp;MusicXML…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>乐曲的小节，或上一轮的页面，供记谱软件使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>PDF 练习单(&amp;W)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>同样的内容，作为可打印的页面，附标题和级别</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>练习记录</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>时间范围：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>侧重薄弱音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>更常出您常错或反应慢的音；每个音仍然都会出现</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>高音谱号</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>低音谱号</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>高音谱号各音的正确率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>低音谱号各音的正确率</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>综合测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>综合测试得分变化</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>题目数</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>正确</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>识谱工作室</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>视奏</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>识谱分数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>导出为 CSV…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>导出练习记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>中音谱号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>次中音谱号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>工作室中%1各音的正确率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>这段时间没有在工作室识谱。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>练习次数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>工作室练习</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>答题数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>反应时间中位数</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>正确率 90% 以上的视奏中每分钟音数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>各谱号的读谱速度变化</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>谱号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>调</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>读对</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>失误</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>正确率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>每分钟音数</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>按节拍：合拍率 90% 以上的最快速度（按节奏级别）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>最常不合拍的时值</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>时值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>偏早</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>偏晚</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>练过的乐曲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>乐曲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>练习次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>节奏准确率 90% 以上的最快速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>上次练习</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>级进</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>三度跳进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>五度以内</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>八度以内</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>三和弦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>高音谱号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bass</source>
        <translation>低音谱号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>中音谱号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>次中音谱号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>大谱表</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>识谱分数随时间的变化</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>还没有识谱分数：请参加定级测试，或在工作室里练识谱之路的页面。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>每天练习的分钟数</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>通过一级后</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>定级测试</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 s</source>
        <comment>a time in seconds</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>No weak notes in this period.</source>
        <translation>这段时间没有薄弱音。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>最薄弱的音：</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>无法把练习记录写入 %1。</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>谱号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>选了多个时，每题随机用其中一个</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>高音谱号(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>低音谱号(&amp;B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>中音谱号(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>次中音谱号(&amp;E)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>大谱表(&amp;G)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>调号：题目都是这个调的音</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>调号(&amp;K)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>变音记号(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>也出调外的音，按音乐家的写法加升号、降号或还原号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>音域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>每个谱号出题的最低音和最高音；大谱表用高音和低音谱号的音域</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>高音：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>低音：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>中音：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>次中音：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>题型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>单音(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>调内三和弦(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>原位及两个转位；三个键可按任意顺序弹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>乐句(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>一行行的音，提前读谱并按顺序弹奏</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>键名(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>白键上的音名，以及电脑键盘的字母</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>乐句</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>每行的音数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>级进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>级进和三度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>五度以内的跳进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>八度以内的跳进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>含三和弦</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>级别：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>计时(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>光标按这个速度自动前进；没有按时弹的音算失误</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> 个/分钟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>提前读谱(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>光标到达时音符隐藏，再往后按“范围”隐藏几个</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>范围 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>直到停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>节奏(&amp;Y)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>按拍号分小节，含音符时值、休止符和连音线；级别决定用哪些</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>全音符、二分和四分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>四分休止符、2/4 和 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>附点二分音符和连音线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>成对的八分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>八分音符和附点四分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8、6/8、9/8 和 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>十六分音符和附点八分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>三连音、切分音、5/4 和 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>每一级在前面各级之上加入这些</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>每页小节数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>小节：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>拍号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>按节拍</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>预备一小节后跟着时钟弹奏：评判每个音符的时间和时值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> 拍/分钟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>节拍器</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>每拍一声，每小节第一拍更响</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>节拍声音量</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source> ms</source>
        <comment>after a number of milliseconds</comment>
        <translation> 毫秒</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>A note this close to its time (and within a tenth of a beat) is good</source>
        <translation>离拍点在此范围内（且不超过十分之一拍）为“好”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>离拍点在此范围内（且不超过四分之一拍）为“可”；更远则为偏早或偏晚</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>可：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>好：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>跟着节拍器敲击(&amp;W)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>先听四声咔嗒，再随后面八声各敲一下任意键：你的敲击落后于咔嗒的时间（音箱、手的反应）会在按节拍弹奏时扣除</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>速度随我调整</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>一页合拍率达 95% 以上后加快 5%，低于 80% 后放慢 5%</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>按速度试听这一页，光标随之移动：下一页、练习正在等待的一页、刚弹完的一页或乐曲中所选的小节（Ctrl+L）；按任意键停止</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>我弹的(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>按你弹的样子，重放你在上一页按节拍弹的键（Ctrl+Shift+L）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>与你合奏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>另一只手</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>练习双谱表乐曲的一只手时，程序弹奏另一只手</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>伴奏(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>对生成的乐谱页，程序在强拍上弹奏调内的低音和和弦</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>显示伴奏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>作为页面下方的一行谱表；从不评判</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>跟随我的速度(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>按节拍演奏时：你弹快或弹慢（在速度的三分之一以内），声部都会跟随你；否则严格保持速度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>电钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>羽管键琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>风琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>贝斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>弦乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>合唱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>乐器(&amp;U):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>与你合奏的声部的音量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>它的音量(&amp;V):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>由程序发声时你自己弹奏的音的音量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>你的音:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>停止试听(&amp;L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>试听(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>识谱工作室</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>正在聆听你的乐器</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>识谱之路…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>分级的识谱之路、定级测试和今天的计划（%1）</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>第 %1 行，第 %2/%3 个音   读对：%4   失误：%5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>读对：%1   失误：%2   正确率：%3%   每分钟：%4   保持的范围：%5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>按“开始”，然后按顺序弹奏。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>音高：%1%  合拍：%2%  %3 ± %4 毫秒  漏弹：%5  多弹：%6  过短：%7  速度：%8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>试听：预备拍…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>你弹的：第 %1 小节，共 %2 小节</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>试听：第 %1 小节，共 %2 小节</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>先听四声咔嗒，然后随后面八声各敲一下任意键。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>跟着节拍器敲击：%1 / %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>跟上咔嗒的敲击太少，或者忽快忽慢；请再试一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>你的敲击比咔嗒晚 %1 毫秒：按节拍弹奏时会扣除。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>你的敲击比咔嗒早 %1 毫秒：按节拍弹奏时会考虑这一点。</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>作业</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>打开作业…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>布置作业…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>全班成绩…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>成绩文件夹…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>开始尝试(&amp;S)</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>退出作业</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>打开作业</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>请先写上你的名字：老师会在你的成绩上看到它。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>无法把成绩写入 %1。这次尝试已保存在练习记录中；请用“成绩文件夹…”选择另一个文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>成绩未写入</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>截止 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>按拍子，每分钟 %1 拍</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>等待你</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>开始前看谱 %1 秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>不能先听</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>剩余次数：%1/%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>次数不限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>立即开始(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>请看乐谱：%1 秒后开始（Alt+S 立即开始）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>成绩已写入：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>没有剩余次数：%1 次都已用完。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>成绩文件夹</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>预备：第 %1 小节，共 %2 小节</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>演奏中：第 %1 小节，共 %2 小节</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>缺少乐谱字体（Debian 软件包 lilypond-fonts）：音符以简化方式绘制。</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>正确</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>正确: %1   错误: %2   上一题: %3 秒 %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>文件太大，不像是一首乐曲。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>该文件既不是 MusicXML 也不是 MIDI。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>短于一百二十八分音符的时值</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>低于 C0 或高于 G9 的音</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>该文件是 timewise 格式的 MusicXML；请另存为 partwise 格式的 MusicXML 后再打开。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>文件中没有可弹奏的音符。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>压缩文件已损坏，或没有指明乐谱。</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>打开乐曲</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>无法打开“%1”。%2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>倚音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>装饰音记号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>第二行之后的谱表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>第一个之后的声部（分谱）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>同一谱表上第二个之后的声部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>反复记号（只弹一遍）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>重升号和重降号（以单个记号书写）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>来自其他声部或更早音符的连音线（重新弹奏）</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>这份作业要求进阶路线中的一步，此版本无法演奏。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>作业中的乐曲没有可演奏的音符。</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>未读取：%1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>MusicXML、MIDI 和作业文件 (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>视奏</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>第 %1 至 %2 小节</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>节奏第 %1 级</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>请先打开一首乐曲或弹一轮：现在还没有可保存的内容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>PDF 练习单</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>另存为 MusicXML</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>MusicXML 文件 (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>这份作业要求进阶路线的第 %1 步，而路线只有 %2 步。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>无法读取作业中的乐曲。</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>正确率: %1%%2                  正误图: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>正确率:%1%%2响应速度:%3正误图:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>提速</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>剩余时间: %1              题目总数: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>放弃吧，孩子！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>继续加油！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>还得多练习啊！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>有些进步！不要懒，继续练！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>成绩很不错！看得出你是个很有上进心的人</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>非常棒！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>你牛B！恭喜！！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>成绩单</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = 成 绩 单 =

你的总分是: %1

%2

题目数: %3; 正确: %4; 错误: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.进行基本的音符助记练习</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.按照正确率智能改变出题速度,这种训练方式非常有效</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.通过演奏查看对应音符</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.对整体水平进行完整测试，有综合评估和成绩单</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>C D E F G A B</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1大调 / %2小调</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>设备ID超界，请检查钢琴是否连接好。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>指定的资源已被分配，请重启电脑再试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>不能分配或锁定内存，请重启电脑再试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>当前没有 MIDI 映射, 只有打开映射程序才可能发生。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>MIDI 映射中的端口不存在, 只有打开映射程序才可能发生。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>没有声音服务（PulseAudio、PipeWire 或 JACK）响应，程序将静音运行。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>未指定的错误。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>初始化声卡失败:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>初始外接琴失败:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>钢琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>长笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>吉他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>降B调单簧管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>降B调小号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>降E调中音萨克斯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>F调圆号</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>高音谱号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>低音谱号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>高音或低音谱号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>大谱表</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>C 大调</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>一个升号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>一个降号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>一个升号或降号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>任意调</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>最多 %1 个升号或降号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>临时记号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>无加线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>一条加线</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>%1 条加线</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>级进</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>三度跳进</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>五度以内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>八度以内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>跳进与三和弦</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>节奏第 %1 级，%2 拍，速度 %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>提前读 %1 个音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between the parts of a step&apos;s name on the reading path</comment>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>velmora::Trainer</name>
    <message>
        <location filename="../src/trainer/Trainer.cpp" line="+351"/>
        <source>Your choices cannot be saved (%1 cannot be written); they hold until Velmora is closed.</source>
        <comment>%1 is the path of the settings file</comment>
        <translation>无法保存您的设置（无法写入 %1）；在关闭 Velmora 之前仍然有效。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>音色库无法使用：%1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Velmora 中聆听乐器的部分缺失；请重新安装 Velmora 才能用乐器作答。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>无法打开麦克风：声音服务器没有提供声音输入。请用键盘作答。</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>声音服务已停止；它恢复后声音会自动回来。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>无法保存练习记录（%1）。练习照常进行，但不会被记录。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>练习记录文件已损坏，已另存为 %1，并开始新的记录。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>记录文件是只读的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>记录文件无法写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>练习记录暂时无法保存（%1）；练习照常进行，能保存时会自动补存。</translation>
    </message>
</context>
</TS>
