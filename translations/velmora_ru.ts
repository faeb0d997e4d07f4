<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>Тренажёр чтения нот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>Учитесь читать ноты на нотном стане с экранным пианино или MIDI-клавиатурой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>музыка;ноты;нотный стан;чтение с листа;сольфеджио;фортепиано;MIDI;развитие слуха;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>Учитесь читать ноты на нотном стане</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora показывает по одной ноте на нотном стане в скрипичном или басовом ключе. Вы отвечаете, нажимая нужную клавишу экранного пианино или MIDI-клавиатуры, и слышите её через встроенный синтезатор General MIDI с выбранным инструментом.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>Четыре способа заниматься:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>Основы: нота за нотой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>Тренировка: быстрее, пока вы отвечаете верно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>Свободная игра: нажмите любую клавишу и увидите её ноту</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>Тест на время с итоговой оценкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>Основы в скрипичном ключе</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>Создать задание</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>Чтение с листа</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>Страница по настройкам студии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>Открытая пьеса: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>Открытая пьеса (ни одна не открыта)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>Ждать ученика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>В темпе, после отсчёта</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>сколько угодно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>Ученик может сначала прослушать</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation> с</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Due on</source>
        <translation>Срок</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>Каждый ученик получит музыку, которую даёт это число</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Учитель:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>Музыка:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Темп:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>Исполнение:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Попытки:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>Секунд на просмотр:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>Дайте заданию название.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>Сохранить задание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Задания Velmora (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>Файл не читается: его нет, это папка или его нельзя читать.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>Файл больше, чем может быть задание или результат: это ни то ни другое.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>Файл не является заданием или результатом Velmora: его текст не читается.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>Файл обрывается, не дойдя до конца: вероятно, он обрезался при копировании или загрузке. Попросите его ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>Это результат ученика, а не задание: откройте его в окне «Результаты класса».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>Это задание, а не результат ученика: откройте его в студии.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>Файл не является заданием или результатом Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>Файл создан более новой версией Velmora (версия формата %1). Обновите Velmora, чтобы открыть его.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>Файл повреждён: нет «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>Файл повреждён: значение «%1» Velmora использовать не может.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>Пьеса в этом задании повреждена и не читается.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>Этот результат изменили после записи — вручную или из-за повреждения по дороге: контрольная сумма не совпадает с содержимым.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>Результаты класса</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>Открыть результаты…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>Открыть папку…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>Лист упражнений…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>Музыка задания в PDF для печати: выберите его файл .velmora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>Ученик</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>Попытки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>Лучший балл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>Высота %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>Ритм %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Темп</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>Относится к другому заданию (%1), не к заданию таблицы.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>Результаты класса: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1 (нот: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>Чаще всего ошибались в тактах: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>Отклонён: %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>Не удаётся открыть «%1». %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>В этом задании нет страницы нот для печати: строки без ритма создаются во время игры.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>срок %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>Записано: %1 (это не то задание, к которому относятся результаты таблицы)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>Открыть папку с результатами</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>Открыть результаты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Результаты Velmora (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>Задание</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Задания Velmora (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>Лист упражнений в PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>Справка.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>Концертный рояль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>Яркое фортепиано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>Электрический рояль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>Расстроенное пианино</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>Пиано Rhodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>Электропиано с хорусом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Клавесин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>Клавикорд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celesta</source>
        <translation>Челеста</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glockenspiel</source>
        <translation>Колокольчики</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music box</source>
        <translation>Музыкальная шкатулка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>Вибрафон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>Маримба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>Ксилофон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>Трубчатые колокола</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>Цимбалы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>Орган Хаммонда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>Ударный орган</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>Рок-орган</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>Церковный орган</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>Фисгармония</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>Аккордеон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>Губная гармоника</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>Бандонеон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Классическая гитара (нейлон)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>Акустическая гитара (сталь)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>Электрогитара (джаз)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>Электрогитара (чистый звук)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>Электрогитара (приглушённая)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>Гитара с перегрузом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>Гитара с дисторшном</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>Гитарные флажолеты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>Акустический бас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>Бас-гитара (пальцы)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>Бас-гитара (медиатор)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>Безладовый бас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>Слэп-бас 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>Слэп-бас 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>Синтезаторный бас 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>Синтезаторный бас 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Скрипка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>Альт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>Виолончель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>Контрабас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>Струнные тремоло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>Струнные пиццикато</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>Арфа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>Литавры</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>Струнный ансамбль 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>Струнный ансамбль 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>Синтезаторные струнные 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>Синтезаторные струнные 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>Хор «а»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>Голос «у»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>Синтезаторный голос</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>Удар оркестра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>Труба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>Тромбон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>Туба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>Труба с сурдиной</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>Валторна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>Медная группа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>Синтезаторная медь 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>Синтезаторная медь 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>Сопрано-саксофон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>Альт-саксофон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>Тенор-саксофон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>Баритон-саксофон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>Гобой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>Английский рожок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>Фагот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>Кларнет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>Флейта-пикколо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Флейта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>Блокфлейта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>Флейта Пана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>Звук бутылки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>Сякухати</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>Свист</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>Окарина</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>Соло 1 (меандр)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>Соло 2 (пила)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>Соло 3 (каллиопа)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>Соло 4 (чифф)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>Соло 5 (чаранг)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>Соло 6 (голос)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>Соло 7 (квинты)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>Соло 8 (бас и соло)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>Пэд 1 (нью-эйдж)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>Пэд 2 (тёплый)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>Пэд 3 (полисинтезатор)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>Пэд 4 (хор)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>Пэд 5 (смычковый)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>Пэд 6 (металлический)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>Пэд 7 (ореол)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>Пэд 8 (развёртка)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>Эффект 1 (дождь)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>Эффект 2 (саундтрек)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>Эффект 3 (кристалл)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>Эффект 4 (атмосфера)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>Эффект 5 (яркость)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>Эффект 6 (гоблины)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>Эффект 7 (эхо)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>Эффект 8 (фантастика)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sitar</source>
        <translation>Ситар</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banjo</source>
        <translation>Банджо</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shamisen</source>
        <translation>Сямисэн</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koto</source>
        <translation>Кото</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalimba</source>
        <translation>Калимба</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bagpipe</source>
        <translation>Волынка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>Народная скрипка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>Шехнай</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>Колокольчик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>Агого</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>Стил-драм</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>Деревянная коробочка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>Барабан тайко</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>Мелодический том</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>Синтезаторный барабан</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>Обратная тарелка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>Шум ладов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>Шум дыхания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>Морской прибой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>Пение птиц</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>Телефонный звонок</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>Вертолёт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>Аплодисменты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>Выстрел</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Фортепиано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>Хроматические ударные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Органы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Гитары</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Басы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Струнные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>Ансамбли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>Медные духовые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>Язычковые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>Флейты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>Синтезаторное соло</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>Синтезаторные пэды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>Синтезаторные эффекты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>Народные инструменты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>Ударные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>Способы игры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>MIDI-клавиатура</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>Клавиатура, выбранная по имени, подключается снова всякий раз, когда возвращается</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>&amp;Клавиатура:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>Подключена сейчас:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>&amp;Озвучивать нажатые клавиши</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>Для клавиатуры без динамиков: программа играет то же, что и вы, выбранным инструментом</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>&amp;Слушать мой инструмент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>Сыграйте прочитанную ноту на своём инструменте: программа услышит её и оценит как нажатие клавиши</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>Ноты пишутся для этого инструмента и оцениваются по реальному звучанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>Мой &amp;инструмент:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>Высота ля первой октавы, по которой настроен ваш инструмент</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>Камертон &amp;ля:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>&amp;Вход звука:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>Слушает через:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>Уровень входа:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>Не слушает</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>На выбор звукового сервера</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>Микрофон перегружен: уменьшите уровень или отодвиньтесь от него.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>Микрофон почти ничего не слышит: поднесите его ближе или увеличьте уровень.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>Первая найденная</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1 (не подключена)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+53"/>
        <source>1Min</source>
        <extracomment>the lengths of a test, in a narrow list: as short as the language allows</extracomment>
        <translation>1 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3Min</source>
        <translation>3 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5Min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10Min</source>
        <translation>10 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30Min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1Hour</source>
        <translation>1 ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2Hour</source>
        <translation>2 ч</translation>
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
        <translation>Мои успехи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Студия чтения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>MIDI-клавиатура…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>   1. Основы</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>   2. Тренировка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>   3. Свободно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. Итоговый тест</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. Справка</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>ФУНКЦИИ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>Скрип.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>Басовый</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>Нота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>Аккорды</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>На слух</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>Озвучка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>Названия нот</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>Показать верную клавишу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>В режиме «Основы» при ошибке показывается и звучит верная клавиша; следующая нота через 1,5 с</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>Лупа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>Время теста:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>Тембр:</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>Слушает ваш инструмент</translation>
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
        <translation>MIDI-клавиатура: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>MIDI-клавиатура не подключена; подключённая клавиатура найдётся сама</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>Файл справки «%1» не найден.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>Ни одна программа не смогла открыть справку. Она находится здесь:
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1: в этот период не было занятий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1: верно %3 из %2 (%4 %), медиана ответа %5 с</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>Путь чтения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>&amp;Цель:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> мин в день</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>План на сегодня</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>Вступительный тест</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>Страницы в темпе, которые поднимаются по пути, пока вы успеваете, — не больше шести минут музыки. Тест даёт ступень, с которой начать, и оценку чтения.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>&amp;Пройти вступительный тест</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>Ступени пути</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>&amp;Играть мою ступень</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>Сделать выбранную ступень &amp;моей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>Вернуться к более лёгкой ступени или перескочить к более трудной</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>С&amp;топ</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>Ступень %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>целые</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>половинные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>четверти</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>восьмые</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>шестнадцатые</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32nd notes</source>
        <translation>тридцать вторые</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dotted %1</source>
        <comment>a dotted note value: %1 is its name</comment>
        <translation>%1 с точкой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1 триолями</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>%1 стр. ступени %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>Ваши самые слабые ноты: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 стр. с вниманием к длительностям, чаще всего раньше или позже: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>Пьеса вашего уровня: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 min)</source>
        <comment>an item of today&apos;s plan and its minutes</comment>
        <translation>%1 (%2 мин)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)</source>
        <translation>Сегодня: %1 из %2 мин   Дней подряд: %3 (рекорд %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>&amp;Начать план на сегодня</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>&amp;Начать план на сегодня (%1 мин)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>&amp;Дальше: пункт %1 из %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>&amp;Начать план на сегодня заново</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>Результат теста: %1; оценка чтения %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>В этом сеансе ещё не пройден.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>Оценка чтения: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>Оценка чтения: пока нет; пройдите вступительный тест.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>Ваша ступень: %1 (из %2). Страниц пройдено подряд: %3 из %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>ваша ступень</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>пройдена</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>Вступительный тест: страница %1, %2:%3 из не более 6:00 музыки</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>Пьеса</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>Пьесы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>Созданные строки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>Уровень %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>&amp;Открыть пьесу…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>Файл MusicXML (.musicxml, .mxl или .xml) или MIDI (.mid), как его сохраняют нотные редакторы (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>Обе руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>Правая рука</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>Левая рука</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>&amp;Руки:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>По кругу</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>Такты снова и снова, пока не остановите</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>Такты:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>Сохранить как &amp;MusicXML…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>Такты пьесы или страница последнего прохода, для нотного редактора</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>&amp;Лист заданий в PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>То же самое страницей для печати, с названием и уровнем</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>Мои успехи</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>Упор на слабые ноты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>Чаще спрашивает ноты, в которых вы ошибаетесь или отвечаете медленно; остальные ноты тоже встречаются</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>Скрипичный ключ</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>Басовый ключ</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>Ноты скрипичного ключа по точности</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>Ноты басового ключа по точности</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>Результаты тестов по времени</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Вопросов</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>Верно</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>Баллы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>Занятия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Студия чтения</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>Чтение с листа</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>Оценка чтения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>Экспорт в CSV…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>Экспорт истории занятий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>Альтовый ключ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>Теноровый ключ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>%1: ноты в студии по точности</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>В этот период в студии ничего не читали.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>Сеансы в студии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>Ответов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>Медиана ответа</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>Нот в минуту в прогонах с точностью 90 % и выше</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>Скорость чтения по времени, по ключам</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Тональность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>Нот в минуту</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>В темпе: самый быстрый темп при 90 % и выше, по уровням ритма</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>Длительности, чаще всего сыгранные не вовремя</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>Ноты</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>Рано</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>Поздно</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>Разученные пьесы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>Пьеса</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>Занятия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>Лучший темп при 90 % в ритме</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>Последнее занятие</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>уровень %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>поступенно</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>терции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>квинты</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>октавы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>трезвучия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>скрипичный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bass</source>
        <translation>басовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>альтовый</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>теноровый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>фортепианная система</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>Оценка чтения во времени</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>Оценки чтения пока нет: пройдите вступительный тест или сыграйте страницы пути в студии.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>Минут занятий в день</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>После пройденной ступени</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>Вступительный тест</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 s</source>
        <comment>a time in seconds</comment>
        <translation>%1 с</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>No weak notes in this period.</source>
        <translation>В этот период слабых нот нет.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>Самые слабые: </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>Не удалось записать историю в %1.</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>Если выбрано несколько, каждый вопрос — в одном из них</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>&amp;Скрипичный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>&amp;Басовый</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>&amp;Альтовый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>&amp;Теноровый</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>&amp;Фортепианная система</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>Ключевые знаки: спрашиваются ноты этой тональности</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>&amp;Тональность:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>&amp;Случайные знаки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>Также ноты вне тональности — с диезом, бемолем или бекаром, как написал бы музыкант</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>Самая низкая и самая высокая нота в каждом ключе; фортепианная система берёт диапазоны скрипичного и басового</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>Скрипичный:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>Басовый:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>Альтовый:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>Теноровый:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>Вопросы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>&amp;Отдельные ноты</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>&amp;Трезвучия тональности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>В основном виде и в обоих обращениях; три клавиши в любом порядке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>&amp;Фразы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>Строки нот: читать заранее и играть по порядку</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>&amp;Названия клавиш</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>Названия нот на белых клавишах и буквы клавиатуры компьютера</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>Фразы</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>Нот в строке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Поступенно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>Поступенно и терции</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>Скачки до квинты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>Скачки до октавы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>С трезвучиями</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>&amp;В темпе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>Курсор сам идёт дальше в этом темпе; не сыгранная вовремя нота — ошибка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> в минуту</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>Читать в&amp;перёд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>Нота скрывается, когда до неё доходит курсор, и ещё столько нот после неё, сколько задаёт охват</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>охват </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>до остановки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>Строк:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>&amp;Ритм</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>Такты в размере, с длительностями, паузами и лигами; уровень говорит, какими</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>целые, половинные и четверти</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>четвертные паузы, 2/4 и 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>половинные с точкой и лиги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>восьмые парами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>восьмые и четверти с точкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8, 6/8, 9/8 и 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>шестнадцатые и восьмые с точкой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>триоли, синкопы, 5/4 и 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>Каждый уровень добавляет это к предыдущим</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>Тактов на странице</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>Тактов:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>В темпе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>После такта отсчёта играйте по часам: оцениваются момент и длительность каждой ноты</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> ударов в минуту</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Метроном</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>Щелчок на каждую долю, первая доля такта громче</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>Громкость щелчка</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source> ms</source>
        <comment>after a number of milliseconds</comment>
        <translation> мс</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>A note this close to its time (and within a tenth of a beat) is good</source>
        <translation>Нота так близко к своей доле (и не дальше десятой доли удара) — хорошо</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>Нота так близко к своей доле (и не дальше четверти удара) — неплохо; дальше — раньше или позже</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>неплохо:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>Хорошо:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>Стучать с &amp;щелчком…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>Четыре щелчка, затем нажимайте любую клавишу с каждым из следующих восьми: ваше отставание от щелчка (колонки, руки) учитывается при игре в темпе</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>Темп следует за мной</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>На 5 % быстрее после страницы с 95 % и более в темпе, на 5 % медленнее после страницы ниже 80 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>Прослушать страницу в темпе, с движущимся курсором: следующую страницу, ту, на которой ждёт серия, только что сыгранную или выбранные такты пьесы (Ctrl+L); любая клавиша останавливает</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>Что я &amp;сыграл</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>Прослушать клавиши, сыгранные на последней странице в темпе, так, как вы их сыграли (Ctrl+Shift+L)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>Играет вместе с вами</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>Другая рука</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>Когда вы разучиваете одну руку пьесы на двух нотоносцах, программа играет другую</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>Ак&amp;компанемент</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>К созданной странице программа играет на сильных долях басовую ноту и аккорд тональности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>Показывать аккомпанемент</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>Отдельным нотоносцем под страницей; он никогда не оценивается</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>&amp;Следует за моим темпом</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>В темпе: партия следует за вами, когда вы играете быстрее или медленнее (в пределах трети темпа); иначе держит строгий темп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Фортепиано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>Электропиано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Клавесин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Гитара</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Бас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Струнные</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>Хор</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>Инс&amp;трумент:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>Громкость партии, которая играет вместе с вами</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>Её &amp;громкость:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>Громкость ваших собственных нот, когда их озвучивает программа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>Ваши ноты:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>&amp;Прослушать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>Студия чтения</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>Слушает ваш инструмент</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>Путь чтения…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>Путь по ступеням, вступительный тест и план на сегодня (%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>Строка %1, нота %2 из %3   Прочитано: %4   Ошибок: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>Прочитано: %1   Ошибок: %2   Точность: %3%   Нот в минуту: %4   Удержан охват: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>Нажмите «Начать» и играйте ноты по порядку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>Высота: %1%  В темпе: %2%  %3 ± %4 мс  Пропущено: %5  Лишних: %6  Коротких: %7  Темп: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>Прослушивание: отсчёт…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>Что вы сыграли: такт %1 из %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>Прослушивание: такт %1 из %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>Послушайте четыре щелчка, затем нажимайте любую клавишу с каждым из следующих восьми.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>Стучать с щелчком: %1 из %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>Слишком мало нажатий совпало со щелчками, или они разбегались; попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>Ваши нажатия отстают от щелчка на %1 мс: игра в темпе это учитывает.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>Ваши нажатия опережают щелчок на %1 мс: игра в темпе это учитывает.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>Задания</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>Открыть задание…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>Создать задание…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>Результаты класса…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>Папка для результатов…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>&amp;Начать попытку</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>Слушать</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>Выйти из задания</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>Открыть задание</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>Сначала напишите своё имя: учитель увидит его в вашем результате.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>Не удалось записать результат в %1. Попытка сохранена в вашей истории; выберите другую папку в «Папка для результатов…».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>Результат не записан</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>от %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>срок %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>в темпе %1 долей в минуту</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>ждёт вас</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>%1 с на просмотр</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>без прослушивания</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>осталось попыток: %1 из %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>попыток сколько угодно</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>&amp;Начать сейчас</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>Посмотрите ноты: начало через %1 с (Alt+S — сразу).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>Результат записан: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>Попыток не осталось: все %1 использованы.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>Папка для результатов</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>Отсчёт: такт %1 из %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>В темпе: такт %1 из %2</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>Нет нотного шрифта (пакет Debian lilypond-fonts): ноты рисуются упрощённо.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>неверно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>Верно: %1   Неверно: %2   Последний ответ: %3 с %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>Файл не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>Файл слишком велик для пьесы.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>Это не файл MusicXML и не MIDI.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>длительности короче 128-й</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>ноты ниже до0 или выше соль9</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>Файл в формате MusicXML «timewise»; сохраните его как MusicXML «partwise» и откройте снова.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>Файл повреждён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>В файле нет нот для игры.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>Сжатый файл повреждён или не указывает партитуру.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>Открыть пьесу</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>«%1» не удаётся открыть. %2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>форшлаги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>мелизмы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>текст песни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>нотоносцы после второго</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>партии после первой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>голоса после второго на нотоносце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>повторы (играются один раз)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>дубль-диезы и дубль-бемоли (записаны одним знаком)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>лиги из другого голоса или от более ранней ноты (звучат заново)</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>Это задание требует шага пути уровней, а эта версия не умеет его играть.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>В пьесе задания нет нот для игры.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>Не прочитано: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>Файлы MusicXML, MIDI и заданий (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>Чтение с листа</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>Такты с %1 по %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>Ритмический уровень %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>Сначала откройте пьесу или сыграйте проход: сохранять пока нечего.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>Лист заданий в PDF</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>Сохранить как MusicXML</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>Файлы MusicXML (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>Задание требует шага %1 пути, а в пути %2 шагов.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>Пьесу задания не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>Точность: %1%%2                  История: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>Точность:%1%%2Скорость:%3История:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>Быстрее</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>Осталось: %1              Всего: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>Сдавайся, дружок!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>Продолжай, не сдавайся!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>Нужно больше заниматься!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>Неплохо, поднажми!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>Очень хорошо!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>Отлично!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>Божественно!!!~</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>Итоги теста</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = Итоги теста =

Баллы: %1

%2

Вопросов: %3; верно: %4; неверно: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.Основы: запоминаем ноты</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.Темп подстраивается под точность ответов: очень действенно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.Играйте и смотрите, какая это нота</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.Итоговый тест с оценкой и результатами в конце</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>до ре ми фа соль ля си</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1 мажор / %2 минор</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>Номер устройства вне диапазона; проверьте кабель.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>Устройство уже занято; перезагрузите компьютер.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>Не хватает памяти; перезагрузите компьютер.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>Сейчас нет MIDI-сопоставления.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>MIDI-порт не найден.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>Ни один звуковой сервер (PulseAudio, PipeWire или JACK) не ответил; программа работает без звука.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>Звук недоступен: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>Клавиатура не подключена: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>Фортепиано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Скрипка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Флейта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Гитара</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>Кларнет in B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>Труба in B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>Альт-саксофон in Es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>Валторна in F</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>Скрипичный ключ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>Басовый ключ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>Скрипичный или басовый ключ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>Фортепианная система</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>до мажор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>один диез</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>один бемоль</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>один диез или бемоль</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>любая тональность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>до %1 диезов или бемолей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>случайные знаки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>без добавочных линеек</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>одна добавочная линейка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>добавочных линеек: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>поступенно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>терции</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>до квинт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>до октав</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>скачки и трезвучия</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>ритмический уровень %1, размер %2, темп %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>чтение на %1 вперёд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, </source>
        <comment>between the parts of a step&apos;s name on the reading path</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>velmora::Trainer</name>
    <message>
        <location filename="../src/trainer/Trainer.cpp" line="+351"/>
        <source>Your choices cannot be saved (%1 cannot be written); they hold until Velmora is closed.</source>
        <comment>%1 is the path of the settings file</comment>
        <translation>Ваши настройки не удаётся сохранить (нельзя записать %1); они действуют, пока Velmora не закрыта.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>Банк звуков нельзя использовать: %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Нет части Velmora, которая слушает инструменты; переустановите Velmora, чтобы отвечать на инструменте.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>Не удалось открыть микрофон: звуковой сервер не даёт звукового входа. Отвечайте клавишами.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>Звуковой сервер остановился; звук вернётся сам, когда сервер снова заработает.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>Историю занятий вести нельзя (%1). Занимайтесь как обычно; ничего не будет записано.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>История занятий была повреждена. Она сохранена как %1, начата новая.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>файл истории доступен только для чтения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>в файл истории нельзя записать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>Историю занятий сейчас нельзя сохранить (%1); занимайтесь дальше, она сохранится, как только будет можно.</translation>
    </message>
</context>
</TS>
