<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>読譜トレーナー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>画面上のピアノや MIDI キーボードで五線譜の音符を読む練習</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>音楽;音符;五線譜;読譜;初見;ピアノ;MIDI;聴音;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>五線譜の音符を読む練習</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora はト音記号またはヘ音記号の五線譜に音符を一つずつ表示します。画面上のピアノや MIDI キーボードで対応する鍵盤を押して答えると、内蔵の General MIDI シンセサイザーが選んだ音色でその音を鳴らします。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>四つの練習方法：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>基礎練習：音符を一つずつ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>強化トレーニング：正解が続くほど速くなる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>自由練習：好きな鍵盤を弾いて音符を見る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>成績表つきの時間制限テスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>ト音記号での基礎練習</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>課題を作る</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>初見演奏</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>スタジオの設定で作る1ページ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>開いている曲: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>開いている曲（開いていません）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>生徒を待つ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>カウントインの後、テンポどおりに</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>何回でも</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>生徒は先に聴いてもよい</translation>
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
        <translation>提出日</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>この数から作られる同じ楽譜がどの生徒にも届きます</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>題名:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>先生:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>楽譜:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>テンポ:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>演奏:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>回数:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>最初に見る秒数:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>課題に題名を付けてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>書き込みました: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>課題を保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora の課題 (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>ファイルを読めません。存在しないか、フォルダーであるか、読む権限がありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>ファイルが課題や結果としてはありえないほど大きいため、課題でも結果でもありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>このファイルは Velmora の課題でも結果でもありません。中身を読み取れません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>ファイルが途中で切れています。コピーやダウンロードの途中で切れたのかもしれません。もう一度もらってください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>これは生徒の結果で、課題ではありません。「クラスの結果」で開いてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>これは課題で、生徒の結果ではありません。スタジオで開いてください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>このファイルは Velmora の課題でも結果でもありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>このファイルは新しい Velmora で作られています（形式の版 %1）。開くには Velmora を更新してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>ファイルが壊れています。「%1」がありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>ファイルが壊れています。「%1」の値は Velmora で使えません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>この課題の曲は壊れていて読めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>この結果は書き出された後に、手で、または途中の破損によって変わっています。チェックサムが中身と合いません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>ファイルを書き出せませんでした：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>クラスの結果</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>結果を開く…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>フォルダーを開く…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>CSV で書き出す…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>練習シート…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>課題の楽譜を印刷用 PDF に: その .velmora ファイルを選んでください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>生徒</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>回数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>最高点</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>音高 %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>リズム %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>テンポ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>表とは別の課題（%1）の結果です。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>クラスの結果: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1（%2 音）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>もっとも多く間違えた小節: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>受け付けません: %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>%1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>書き込みました: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>「%1」を開けません。%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>この課題には印刷する楽譜のページがありません。リズムのない列は演奏しながら作られます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>提出日 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>書き込みました: %1（この課題は表の結果の課題ではありません）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>結果のフォルダーを開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>結果を開く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Velmora の結果 (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>CSV で書き出す</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>課題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora の課題 (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>練習シートを PDF で</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>ヘルプ.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>グランドピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>ブライトピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>エレクトリックグランドピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>ホンキートンクピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>ローズピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>コーラスエレピ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>チェンバロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>クラビコード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celesta</source>
        <translation>チェレスタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glockenspiel</source>
        <translation>グロッケンシュピール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music box</source>
        <translation>オルゴール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>ビブラフォン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>マリンバ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>シロフォン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>チューブラーベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>ダルシマー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>ハモンドオルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>パーカッシブオルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>ロックオルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>パイプオルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>リードオルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>アコーディオン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>ハーモニカ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>バンドネオン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>ナイロン弦ギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>スチール弦ギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>ジャズギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>クリーンギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>ミュートギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>オーバードライブギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>ディストーションギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>ギターハーモニクス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>アコースティックベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>フィンガーベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>ピックベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>フレットレスベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>スラップベース 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>スラップベース 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>シンセベース 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>シンセベース 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>バイオリン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>ビオラ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>チェロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>コントラバス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>トレモロストリングス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>ピチカートストリングス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>ハープ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>ティンパニ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>ストリングス 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>ストリングス 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>シンセストリングス 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>シンセストリングス 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>コーラス「アー」</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>ボイス「ウー」</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>シンセボイス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>オーケストラヒット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>トランペット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>トロンボーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>チューバ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>ミュートトランペット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>ホルン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>ブラスセクション</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>シンセブラス 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>シンセブラス 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>ソプラノサックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>アルトサックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>テナーサックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>バリトンサックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>オーボエ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>イングリッシュホルン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>ファゴット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>クラリネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>ピッコロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>フルート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>リコーダー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>パンフルート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>ボトルブロウ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>尺八</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>口笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>オカリナ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>リード 1（矩形波）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>リード 2（ノコギリ波）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>リード 3（カリオペ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>リード 4（チフ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>リード 5（チャラング）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>リード 6（ボイス）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>リード 7（5度）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>リード 8（ベース＋リード）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>パッド 1（ニューエイジ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>パッド 2（ウォーム）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>パッド 3（ポリシンセ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>パッド 4（クワイア）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>パッド 5（ボウ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>パッド 6（メタリック）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>パッド 7（ハロー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>パッド 8（スウィープ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>効果 1（雨）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>効果 2（サウンドトラック）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>効果 3（クリスタル）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>効果 4（アトモスフィア）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>効果 5（ブライトネス）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>効果 6（ゴブリン）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>効果 7（エコー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>効果 8（SF）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sitar</source>
        <translation>シタール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banjo</source>
        <translation>バンジョー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shamisen</source>
        <translation>三味線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koto</source>
        <translation>琴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalimba</source>
        <translation>カリンバ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bagpipe</source>
        <translation>バグパイプ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>フィドル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>シャハナイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>ティンクルベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>アゴゴ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>スチールドラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>ウッドブロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>太鼓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>メロディックタム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>シンセドラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>リバースシンバル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>フレットノイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>ブレスノイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>波の音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>鳥のさえずり</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>電話のベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>ヘリコプター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>拍手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>銃声</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>旋律打楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>オルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>弦楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>アンサンブル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>金管楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>リード楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>笛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>シンセリード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>シンセパッド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>シンセ効果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>民族楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>打楽器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>効果音</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>演奏のしかた</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>MIDI キーボード</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>名前で選んだキーボードは、再び接続されるたびに自動でつながります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>使うキーボード(&amp;K)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>現在の接続：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>弾いた鍵盤の音を鳴らす(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>スピーカーのないキーボード向け：弾いた音を選んだ音色でプログラムが鳴らします</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>楽器で答える(&amp;L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>読んだ音を自分の楽器で弾くと、プログラムが聞き取って鍵盤と同じように判定します</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>この楽器用に記譜し、実際に鳴る音で判定します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>私の楽器(&amp;I)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>楽器を合わせているA4の高さ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>A4 の調律(&amp;T)：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>音声入力(&amp;P)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>聞き取り元：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>入力レベル：</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>聞いていません</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>サウンドサーバーにまかせる</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>マイクの音が大きすぎて歪んでいます。レベルを下げるか、少し離れてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>マイクにほとんど音が届いていません。近づけるか、レベルを上げてください。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>最初に見つかったもの</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1（未接続）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+53"/>
        <source>1Min</source>
        <extracomment>the lengths of a test, in a narrow list: as short as the language allows</extracomment>
        <translation>1分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3Min</source>
        <translation>3分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5Min</source>
        <translation>5分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10Min</source>
        <translation>10分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30Min</source>
        <translation>30分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1Hour</source>
        <translation>1時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2Hour</source>
        <translation>2時間</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>%1</source>
        <comment>the home page link: %1 is the address; Chinese says &quot;latest download&quot; before it</comment>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>My progress</source>
        <translation>練習の記録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>読譜スタジオ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>MIDI キーボード…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>   1. 基礎練習</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>   2. 強化トレーニング</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>   3. 自由練習</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. 総合テスト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. ヘルプ</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>機能</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>ト音記号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>単音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>和音</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>聴音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>自動再生</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>音名を表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>間違えたら正しい鍵盤を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>基礎練習で間違えると、正しい鍵盤を表示して鳴らし、1.5 秒後に次の問題を出します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>拡大表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>テスト時間:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>音色:</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>楽器を聞いています</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Velmora V1.0</source>
        <comment>the application&apos;s name; Chinese leaves out the version</comment>
        <translation>Velmora V1.0</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>MIDI keyboard: %1</source>
        <translation>MIDI キーボード：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>MIDI キーボードが接続されていません。つなぐと自動で接続されます</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>ヘルプ文書「%1」が見つかりません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>ヘルプ文書を開けるプログラムがありません。文書の場所：
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1：この期間は練習なし</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1：%2 問中 %3 問正解（%4%）、反応時間の中央値 %5 秒</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>読譜の道</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>目標(&amp;G):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> 分／日</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>今日のプラン</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>レベル判定テスト</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>ついて来られる間は道を登っていく、テンポに合わせて弾くページです。音楽は最大 6 分。始める段階と読譜スコアが出ます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>レベル判定テストを受ける(&amp;P)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>道</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>道の段階</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>自分の段階を弾く(&amp;L)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>選んだ段階にする(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>やさしい段階に戻る、または難しい段階へ進む</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>段階 %1</translation>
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
        <translation>付点%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1の三連符</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>段階 %2 のページを %1 枚</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>いちばん弱い音: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>早すぎ・遅すぎの多い音価に気をつけて %1 ページ: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>あなたのレベルの曲: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 min)</source>
        <comment>an item of today&apos;s plan and its minutes</comment>
        <translation>%1(%2 分)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)</source>
        <translation>今日の練習: %2 分中 %1 分   連続日数: %3(最高 %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>今日のプランを始める(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>今日のプランを始める(%1 分)(&amp;S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>次へ: %2 項目中 %1(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>今日のプランをもう一度始める(&amp;S)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>判定: %1、読譜スコア %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>このセッションではまだ受けていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>読譜スコア: %1(%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>読譜スコア: まだありません。レベル判定テストを受けてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>あなたの段階: %1(全 %2)。続けて合格したページ: %4 中 %3。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>あなたの段階</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>レベル判定テスト: %1 ページ目、音楽 %2:%3(最大 6:00)</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>曲</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>曲一覧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>自動生成の譜例</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>レベル %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>曲を開く(&amp;O)…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>記譜ソフトが保存する MusicXML ファイル (.musicxml、.mxl、.xml) か MIDI ファイル (.mid) (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>両手</translation>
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
        <translation>繰り返し</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>止めるまで小節を繰り返します</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>小節:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>MusicXML で保存(&amp;M)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>曲の小節、または最後の練習のページを記譜ソフト用に</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>PDF の練習シート(&amp;W)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>同じものを印刷用のページに、題名とレベル付きで</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>練習の記録</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>苦手な音を重点的に</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>よく間違える音や答えるのが遅い音を多めに出します。どの音も出題されます</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>ト音記号の各音の正答率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>ヘ音記号の各音の正答率</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>総合テスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>テストの得点の推移</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>問題数</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>正解</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>得点</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>練習</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>読譜スタジオ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>初見演奏</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>読譜スコア</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>CSV に書き出す…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>練習の記録を書き出す</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>アルト記号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>テノール記号</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>スタジオでの%1の各音の正答率</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>この期間にスタジオで読んだ音はありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>スタジオのセッション</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>回答数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>反応時間の中央値</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>正答率 90% 以上の初見演奏での 1 分あたりの音数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>音部記号ごとの読譜速度の推移</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>音部記号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>調</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>正解</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>ミス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>正答率</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>1 分あたりの音数</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>テンポどおり: 90%以上で弾けた最速のテンポ（リズムのレベル別）</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>タイミングが最もずれやすい音価</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>音価</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>音符</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>早い</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>遅い</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>練習した曲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>曲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>練習回数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>リズム 90 % 以上での最速テンポ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>最後の練習</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>レベル%1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>順次進行</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>3 度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>5 度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>オクターブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>三和音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bass</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>アルト記号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>テノール記号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>大譜表</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>読譜スコアの推移</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>読譜スコアはまだありません。レベル判定テストを受けるか、スタジオで道のページを弾いてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>1 日の練習時間(分)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>段階の合格時</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>レベル判定テスト</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>分</translation>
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
        <translation>この期間に苦手な音はありません。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>最も苦手な音：</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>記録を %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>音部記号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>複数選ぶと、問題ごとにそのどれかを使います</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>ト音記号(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>ヘ音記号(&amp;B)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>アルト記号(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>テノール記号(&amp;E)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>大譜表(&amp;G)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>調号：この調の音が出題されます</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>調(&amp;K)：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>臨時記号(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>調の外の音も、音楽家が書くとおりのシャープ・フラット・ナチュラルつきで出します</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>音域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>各音部記号で出題する最低音と最高音。大譜表はト音記号とヘ音記号の音域を使います</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>ト音：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>ヘ音：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>アルト：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>テノール：</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>単音(&amp;N)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>調の三和音(&amp;R)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>基本形と二つの転回形。三つの鍵盤はどの順で弾いてもかまいません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>フレーズ(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>先読みして順に弾く音符の列</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>鍵盤の名前(&amp;M)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>白鍵の音名と、コンピューターのキーボードの文字</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>フレーズ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>1 行の音数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>長さ：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>順次進行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>順次進行と 3 度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>5 度までの跳躍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>オクターブまでの跳躍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>三和音あり</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>レベル：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>テンポあり(&amp;I)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>カーソルがこの速さで自動的に進み、間に合わなかった音はミスになります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> /分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>先読み(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>カーソルが来ると音符が隠れ、範囲の数だけ先の音符も隠れます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>範囲 </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>停止まで</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>リズム(&amp;Y)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>拍子に沿った小節で、音価・休符・タイを使います。レベルで内容が決まります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>全音符・2分音符・4分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>4分休符、2/4と3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>付点2分音符とタイ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>2つ組の8分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>8分音符と付点4分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8、6/8、9/8、12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>16分音符と付点8分音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>3連符、シンコペーション、5/4と7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>各レベルは前のレベルにこれを加えます</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>1ページの小節数</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>小節：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>拍子：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>テンポどおり</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>1小節のカウントのあと、時間どおりに弾きます。各音符のタイミングと長さを判定します</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> 拍/分</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>メトロノーム</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>拍ごとにクリック、各小節の1拍目は強く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>クリックの音量</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source> ms</source>
        <comment>after a number of milliseconds</comment>
        <translation> ms</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>A note this close to its time (and within a tenth of a beat) is good</source>
        <translation>拍の位置からこの範囲内 (かつ 1 拍の 10 分の 1 以内) なら「良い」</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>拍の位置からこの範囲内 (かつ 1 拍の 4 分の 1 以内) なら「可」、それより外は早すぎ／遅すぎ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>可:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>良い:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>クリックに合わせてタップ(&amp;W)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>クリックを 4 回聞いたあと、続く 8 回のクリックに合わせて任意のキーをタップします。タップがクリックから遅れる分 (スピーカー、手) は、テンポどおりに弾くときに差し引かれます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>テンポを自動調整</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>テンポどおりが95%以上のページの後は5%速く、80%未満の後は5%遅く</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>カーソルを動かしながらテンポどおりにページを聴きます：次のページ、練習が待っているページ、弾いたばかりのページ、または曲の選んだ小節（Ctrl+L）。どの鍵盤でも止まります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>自分の演奏(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>最後にテンポどおりに弾いたページで弾いた鍵盤を、弾いたとおりに聴きます（Ctrl+Shift+L）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>いっしょに演奏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>もう一方の手</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>2段の曲を片手で練習するとき、もう一方の手をプログラムが弾きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>伴奏(&amp;C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>生成されたページでは、強拍ごとに調のバス音と和音をプログラムが弾きます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>伴奏を表示</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>ページの下の譜表として表示します。採点はされません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>テンポに合わせる(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>テンポどおりのとき：速く弾いても遅く弾いても（テンポの3分の1まで）パートが追従します。オフのときは厳密にテンポを守ります</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>エレクトリック・ピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>チェンバロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>オルガン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>ベース</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>弦楽合奏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>合唱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>楽器(&amp;U):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>いっしょに演奏するパートの音量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>その音量(&amp;V):</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>プログラムが鳴らす、あなた自身の音の音量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>自分の音:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>再生を止める(&amp;L)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>聴く(&amp;L)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>読譜スタジオ</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>楽器を聞いています</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>読譜の道…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>段階の道、レベル判定テスト、今日のプラン(%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>%1 行目 %2/%3 音目   正解：%4   ミス：%5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>正解：%1   ミス：%2   正答率：%3%   1 分あたり：%4   保てた範囲：%5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>「開始」を押してから、音符を順に弾いてください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>音高: %1%  テンポ: %2%  %3 ± %4 ms  抜け: %5  余分: %6  短すぎ: %7  実テンポ: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>聴く：カウント中…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>自分の演奏：%2小節中 %1小節目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>聴く：%2小節中 %1小節目</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>クリックを 4 回聞いてから、続く 8 回に合わせて任意のキーをタップしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>クリックに合わせてタップ: %1 / %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>クリックに合ったタップが少ないか、ばらつきが大きすぎました。もう一度どうぞ。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>タップはクリックより %1 ms 遅れています。テンポどおりのページではこれを差し引きます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>タップはクリックより %1 ms 早くなっています。テンポどおりのページではこれを差し引きます。</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>課題</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>課題を開く…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>課題を作る…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>クラスの結果…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>結果のフォルダー…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>聴く</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>課題を終える</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>課題を開く</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>先に名前を書いてください。先生は結果でそれを見ます。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>結果を %1 に書き込めませんでした。この回は練習の記録に残ります。「結果のフォルダー…」で別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>結果を書き込めません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>%1 先生より</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>提出日 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>1分間に %1 拍でテンポどおりに</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>あなたを待ちます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>最初に %1 秒見る</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>先に聴くことはできません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>残りの回数: %2 回中 %1 回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>回数の制限なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>すぐ開始(&amp;S)</translation>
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
        <translation>楽譜を見てください。%1 秒後に始まります（Alt+S ですぐ始まります）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>結果を書き込みました: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>残りの回数はありません。%1 回すべて使いました。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>結果のフォルダー</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>カウント: %2小節中 %1小節目</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>演奏中: %2小節中 %1小節目</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>楽譜フォントがありません（Debian パッケージ lilypond-fonts）。音符を簡易表示します。</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>正解</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>不正解</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>正解: %1   不正解: %2   前の答え: %3 秒 %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>ファイルが大きすぎて曲として扱えません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>ファイルは MusicXML でも MIDI でもありません。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>128 分音符より短い音価</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>C0 より低い音や G9 より高い音</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>このファイルは timewise 形式の MusicXML です。partwise 形式で保存してから開き直してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>ファイルが壊れています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>ファイルに演奏する音符がありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>圧縮ファイルが壊れているか、楽譜を指定していません。</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>曲を開く</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>「%1」を開けません。%2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>装飾音符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>装飾記号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>3 段目以降の譜表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>2 つ目以降のパート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>1 つの譜表の 3 つ目以降の声部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>反復 (1 回だけ演奏)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>ダブルシャープとダブルフラット (1 つの記号で表記)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>別の声部や前の音からのタイ（弾き直し）</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>この課題は段階の道のりのステップを求めていますが、このバージョンでは演奏できません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>課題の曲には演奏する音がありません。</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>読み込まなかったもの: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>MusicXML、MIDI、課題のファイル (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>初見演奏</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>%1 小節から %2 小節</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>レベル %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>リズムレベル %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>先に曲を開くか練習をしてください。まだ保存するものがありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>PDF の練習シート</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>MusicXML で保存</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>MusicXML ファイル (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>%1 に書き込めませんでした。</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>この課題は道のりのステップ %1 を求めていますが、道のりのステップは %2 までです。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>課題の曲を読み込めません。</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>正答率: %1%%2                  正誤: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>正答率:%1%%2反応速度:%3正誤:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>加速</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>残り時間: %1              問題数: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>あきらめなさい、きみ！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>がんばって！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>もっと練習が必要です！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>進歩しています！さぼらずに続けよう！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>とても良い成績です！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>素晴らしい！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>神レベル！おめでとう！！</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>成績表</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = 成 績 表 =

総合得点: %1

%2

問題数: %3; 正解: %4; 不正解: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.音符を覚える基礎練習</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.正答率に合わせて出題の速さが変わる、効果の高い練習</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.弾いた音の音符を表示</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.総合的な実力テスト。評価と成績表つき</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>ド レ ミ ファ ソ ラ シ</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1長調 / %2短調</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>デバイス ID が範囲外です。ケーブルの接続を確認してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>デバイスはすでに使用中です。コンピューターを再起動してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>メモリーを確保できません。コンピューターを再起動してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>現在 MIDI の割り当てがありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>MIDI ポートが見つかりません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>サウンドサーバー（PulseAudio、PipeWire、JACK）が応答しません。音なしで続けます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>不明なエラー。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>音声出力を準備できません：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>キーボードを接続できません：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>ピアノ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>バイオリン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>フルート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>ギター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>B♭クラリネット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>B♭トランペット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>E♭アルトサックス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>F管ホルン</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>ト音記号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>ヘ音記号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>ト音記号またはヘ音記号</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>大譜表</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>ハ長調</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>シャープ 1 つ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>フラット 1 つ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>シャープかフラット 1 つ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>すべての調</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>シャープかフラット %1 つまで</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>臨時記号</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>加線なし</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>加線 1 本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>加線 %1 本</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>順次進行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>3 度</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>5 度まで</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>オクターブまで</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>跳躍と三和音</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>リズムレベル %1、%2 拍子、テンポ %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>%1 音先読み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between the parts of a step&apos;s name on the reading path</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>velmora::Trainer</name>
    <message>
        <location filename="../src/trainer/Trainer.cpp" line="+351"/>
        <source>Your choices cannot be saved (%1 cannot be written); they hold until Velmora is closed.</source>
        <comment>%1 is the path of the settings file</comment>
        <translation>設定を保存できません（%1 に書き込めません）。Velmora を閉じるまでは有効です。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>音色ライブラリーを使えません：%1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Velmora の楽器を聞き取る部分がありません。楽器で答えるには Velmora を再インストールしてください。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>マイクを開けませんでした。サウンドサーバーに音声入力がありません。鍵盤で答えてください。</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>サウンドサーバーが停止しました。再び動き出すと音は自動で戻ります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>練習の記録を保存できません（%1）。練習はいつも通りできますが、記録されません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>練習の記録が壊れていました。%1 として別に保存し、新しい記録を始めました。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>記録ファイルが読み取り専用です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>記録ファイルに書き込めません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>練習の記録を今は保存できません（%1）。練習を続けてください。保存できるようになれば自動で保存します。</translation>
    </message>
</context>
</TS>
