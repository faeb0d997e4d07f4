<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>Notenlesetrainer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>Noten lesen lernen mit einem Bildschirmklavier oder einem MIDI-Keyboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>Musik;Noten;Notensystem;Notenlesen;Vom-Blatt-Spiel;Klavier;MIDI;Gehörbildung;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>Noten im Notensystem lesen lernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora zeigt jeweils eine Note in einem Fünfliniensystem, im Violin- oder im Bassschlüssel. Sie antworten mit der passenden Taste des Bildschirmklaviers oder eines MIDI-Keyboards und hören den Ton über einen eingebauten General-MIDI-Synthesizer mit dem Instrument Ihrer Wahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>Vier Arten zu üben:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>Grundübung, eine Note nach der anderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>Intensivtraining, schneller, solange Sie richtig antworten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>Freies Spiel: eine beliebige Taste spielen und ihre Note sehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>Ein Test auf Zeit mit Zeugnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>Grundübung im Violinschlüssel</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>Aufgabe erstellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>Vom-Blatt-Lesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>Eine Seite aus den Einstellungen des Studios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>Das offene Stück: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>Das offene Stück (keines ist offen)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>Auf den Schüler warten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>Im Takt, nach dem Einzählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>beliebig viele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>Der Schüler darf es vorher anhören</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Due on</source>
        <translation>Fällig am</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>Jeder Schüler bekommt die Musik, die diese Zahl ergibt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Lehrkraft:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>Musik:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>Gespielt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>Sekunden zum Ansehen vorher:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>Gib der Aufgabe einen Titel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>Aufgabe speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora-Aufgaben (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>Die Datei kann nicht gelesen werden: Sie fehlt, ist ein Ordner oder darf nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>Die Datei ist größer, als eine Aufgabe oder ein Ergebnis sein kann: Sie ist keines von beiden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>Die Datei ist keine Aufgabe und kein Ergebnis von Velmora: Ihr Text ist nicht lesbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>Die Datei hört vor ihrem Ende auf: Sie wurde abgeschnitten, vielleicht beim Kopieren oder Herunterladen. Bitten Sie noch einmal darum.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>Dies ist das Ergebnis eines Schülers, keine Aufgabe: Öffnen Sie es in den Klassenergebnissen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>Dies ist eine Aufgabe, kein Ergebnis eines Schülers: Öffnen Sie sie im Studio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>Die Datei ist keine Aufgabe und kein Ergebnis von Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>Die Datei wurde von einem neueren Velmora erstellt (Formatversion %1). Aktualisieren Sie Velmora, um sie zu öffnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>Die Datei ist beschädigt: „%1“ fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>Die Datei ist beschädigt: Den Wert von „%1“ kann Velmora nicht verwenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>Das Stück in dieser Aufgabe ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>Dieses Ergebnis wurde nach dem Schreiben verändert, von Hand oder durch Beschädigung unterwegs: Seine Prüfsumme passt nicht zu seinem Inhalt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>Ergebnisse öffnen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>Ordner öffnen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>Arbeitsblatt…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>Die Musik der Aufgabe als PDF zum Drucken: Wählen Sie ihre .velmora-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>Beste Punktzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>Tonhöhe %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>Rhythmus %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>Es gehört zu einer anderen Aufgabe (%1) als die Tabelle.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>Klassenergebnisse: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1 (%2 Noten)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>Am häufigsten verfehlte Takte: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>Abgelehnt: %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>„%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>Diese Aufgabe hat keine Notenseite zum Drucken: Zeilen ohne Rhythmus entstehen erst beim Spielen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>fällig am %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>Geschrieben: %1 (diese Aufgabe ist nicht die der Ergebnisse in der Tabelle)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>Ordner mit Ergebnissen öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>Ergebnisse öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Velmora-Ergebnisse (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>Die Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Velmora-Aufgaben (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>Hilfe.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>Konzertflügel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>Heller Flügel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>Elektrischer Flügel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>Honky-Tonk-Klavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>Rhodes-Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>E-Piano mit Chorus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>Clavichord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celesta</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music box</source>
        <translation>Spieluhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>Vibraphon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>Xylophon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>Röhrenglocken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>Hackbrett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>Hammondorgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>Perkussive Orgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>Rockorgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>Kirchenorgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>Akkordeon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>Mundharmonika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>Bandoneon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Konzertgitarre (Nylon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>Westerngitarre (Stahl)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>E-Gitarre (Jazz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>E-Gitarre (clean)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>E-Gitarre (gedämpft)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>Übersteuerte Gitarre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>Verzerrte Gitarre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>Gitarren-Flageolett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>Kontrabass (akustisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>E-Bass (Finger)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>E-Bass (Plektrum)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>Bundloser Bass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>Slap-Bass 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>Slap-Bass 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>Synth-Bass 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>Synth-Bass 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>Violoncello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>Kontrabass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>Streicher-Tremolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>Streicher-Pizzicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>Harfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>Pauken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>Streicherensemble 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>Streicherensemble 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>Synth-Streicher 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>Synth-Streicher 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>Chor „Aah“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>Stimme „Ooh“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>Synth-Stimme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>Orchesterschlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>Posaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>Gedämpfte Trompete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>Horn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>Blechbläsersatz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>Synth-Blech 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>Synth-Blech 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>Sopransaxophon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>Altsaxophon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>Tenorsaxophon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>Baritonsaxophon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>Englischhorn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>Fagott</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>Klarinette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>Piccoloflöte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>Blockflöte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>Panflöte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>Flaschenblasen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>Pfeifen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>Okarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (Rechteck)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (Sägezahn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>Lead 3 (Kalliope)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>Lead 4 (Chiff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (Charang)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (Stimme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (Quinten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (Bass und Lead)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>Pad 1 (New Age)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>Pad 3 (Polysynth)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>Pad 4 (Chor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>Pad 5 (gestrichen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>Pad 6 (metallisch)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>Pad 7 (Halo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>Pad 8 (Sweep)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>Effekt 1 (Regen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>Effekt 2 (Soundtrack)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>Effekt 3 (Kristall)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>Effekt 4 (Atmosphäre)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>Effekt 5 (Helligkeit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>Effekt 6 (Kobolde)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>Effekt 7 (Echos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>Effekt 8 (Science-Fiction)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bagpipe</source>
        <translation>Dudelsack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>Fiedel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>Glöckchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>Steeldrums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>Holzblock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>Taiko-Trommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>Melodische Tom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>Synth-Trommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>Rückwärts-Becken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>Bundgeräusch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>Atemgeräusch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>Meeresrauschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>Vogelgezwitscher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>Telefonklingeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>Chromatisches Schlagwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Orgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Streicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>Ensemble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>Blechbläser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>Rohrblatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>Flöten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>Synth-Lead</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>Synth-Fläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>Synth-Effekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>Weltmusik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>Schlagwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>Geräusche</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>Spielweisen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>MIDI-Keyboard</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>Ein namentlich gewähltes Keyboard wird jedes Mal wieder verbunden, wenn es zurückkommt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>&amp;Keyboard:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>Jetzt verbunden:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>Gespielte Tasten &amp;hörbar machen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>Für ein Keyboard ohne Lautsprecher: das Programm spielt mit, was Sie spielen, mit dem gewählten Instrument</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>Mein Instrument &amp;anhören</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>Spielen Sie die gelesene Note auf Ihrem eigenen Instrument: Das Programm hört sie und bewertet sie wie eine Taste</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>Noten werden für dieses Instrument notiert und nach seinem klingenden Ton bewertet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>Mein &amp;Instrument:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>Die Tonhöhe des A4, auf die Ihr Instrument gestimmt ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>&amp;Stimmton A4:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>Toneingan&amp;g:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>Hört über:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>Eingangspegel:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>Hört nicht zu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>Wahl des Soundservers</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>Das Mikrofon ist zu laut und übersteuert: Pegel herunterregeln oder etwas Abstand nehmen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>Das Mikrofon hört kaum etwas: näher heranrücken oder den Pegel erhöhen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>Das erste gefundene</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>Kein Keyboard</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+53"/>
        <source>1Min</source>
        <extracomment>the lengths of a test, in a narrow list: as short as the language allows</extracomment>
        <translation>1 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3Min</source>
        <translation>3 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5Min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10Min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30Min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1Hour</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2Hour</source>
        <translation>2 Std.</translation>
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
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Lesestudio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>MIDI-Keyboard…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>   1. Grundübung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>   2. Intensivtraining</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>   3. Freies Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. Gesamttest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. Hilfe</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>Violin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>Bass</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>Einzelton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>Akkorde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>Hörübung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>Vorspielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>Tastennamen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>Nach Fehler richtige Taste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>In der Grundübung zeigt eine falsche Antwort die richtige Taste auf der Klaviatur und spielt sie; die nächste Note folgt 1,5 s später</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>Lupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>Testdauer:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>Klang:</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>Hört Ihr Instrument</translation>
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
        <translation>MIDI-Keyboard: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>Kein MIDI-Keyboard angeschlossen; ein eingestecktes wird von selbst verbunden</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>Kein Programm konnte die Hilfedatei öffnen. Sie finden sie hier:
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1: in diesem Zeitraum nicht geübt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1: %3 von %2 richtig (%4 %), Antwortzeit im Median %5 s</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>Lesepfad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> Minuten am Tag</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>Heutiger Plan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>Einstufungstest</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>Seiten im Takt, die den Pfad hinaufsteigen, solange Sie mithalten, höchstens sechs Minuten Musik. Der Test gibt die Stufe, mit der Sie beginnen, und einen Lesewert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>&amp;Einstufungstest machen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>Der Pfad</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>Die Stufen des Pfads</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>Meine Stufe s&amp;pielen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>Gewählte Stufe &amp;übernehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>Zu einer leichteren Stufe zurückgehen oder zu einer schwereren vorausspringen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>ganze Noten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>halbe Noten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>Viertelnoten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>Achtelnoten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>Sechzehntelnoten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32nd notes</source>
        <translation>Zweiunddreißigstelnoten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dotted %1</source>
        <comment>a dotted note value: %1 is its name</comment>
        <translation>punktierte %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1 in Triolen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>%1 Seiten der Stufe %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>Ihre schwächsten Noten: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 Seiten mit Blick auf die Werte, die am häufigsten zu früh oder zu spät kommen: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>Ein Stück auf Ihrer Stufe: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 min)</source>
        <comment>an item of today&apos;s plan and its minutes</comment>
        <translation>%1 (%2 Min.)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)</source>
        <translation>Heute geübt: %1 von %2 Minuten   Tage in Folge: %3 (bestens %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>Heutigen Plan &amp;starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>Heutigen Plan &amp;starten (%1 Min.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>&amp;Weiter: Punkt %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>Heutigen Plan noch einmal &amp;starten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>Einstufung: %1; Lesewert %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>In dieser Sitzung noch nicht gemacht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>Lesewert: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>Lesewert: noch keiner; machen Sie den Einstufungstest.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>Ihre Stufe: %1 (von %2). Bestandene Seiten in Folge: %3 von %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>Ihre Stufe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>Einstufungstest: Seite %1, %2:%3 von höchstens 6:00 Musik</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>Stück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>Stücke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>Erzeugte Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>Stück ö&amp;ffnen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>Eine MusicXML-Datei (.musicxml, .mxl oder .xml) oder MIDI-Datei (.mid), wie Notensatzprogramme sie speichern (Strg+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>Beide Hände</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>Hän&amp;de:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>Die Takte immer wieder, bis Stopp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>Takte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>Als &amp;MusicXML speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>Die Takte des Stücks oder die Seite des letzten Durchgangs, für ein Notensatzprogramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>&amp;Arbeitsblatt als PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>Dasselbe als Seite zum Drucken, mit Titel und Stufe</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>Schwache Noten öfter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>Fragt Noten, die Sie verfehlen oder langsam beantworten, öfter ab; jede Note kommt weiterhin vor</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>Noten im Violinschlüssel, nach Trefferquote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>Noten im Bassschlüssel, nach Trefferquote</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>Testergebnisse im Zeitverlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Lesestudio</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>Lesewert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>Als CSV exportieren…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>Übungsverlauf exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>%1: Noten im Studio, nach Trefferquote</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>In diesem Zeitraum keine Noten im Studio gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>Studio-Sitzungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>Antwortzeit (Median)</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>Noten pro Minute in Läufen mit mindestens 90 % Trefferquote</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>Lesetempo im Zeitverlauf, je Schlüssel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>Noten pro Minute</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>Im Takt: das schnellste Tempo mit 90 % oder mehr, nach Rhythmusstufe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>Notenwerte, die am häufigsten nicht im Takt sind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>Zu früh</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>Zu spät</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>Geübte Stücke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>Stück</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>Bestes Tempo bei 90 % im Takt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>Zuletzt geübt</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>Terzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>Quinten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>Dreiklänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bass</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>Altschlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>Tenorschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>Lesewert im Lauf der Zeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>Noch kein Lesewert: Machen Sie den Einstufungstest oder spielen Sie die Seiten des Pfads im Studio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>Geübte Minuten am Tag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>Nach einer bestandenen Stufe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>Einstufungstest</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 s</source>
        <comment>a time in seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>No weak notes in this period.</source>
        <translation>Keine schwachen Noten in diesem Zeitraum.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>Am schwächsten: </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>Bei mehreren kommt jede Frage in einem davon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>&amp;Violinschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>&amp;Bassschlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>A&amp;ltschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>T&amp;enorschlüssel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>&amp;Klaviersystem</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>Die Vorzeichen: gefragt werden Töne dieser Tonart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>&amp;Tonart:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>&amp;Versetzungszeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>Auch Töne außerhalb der Tonart, mit dem Kreuz, B oder Auflöser, das ein Musiker schreiben würde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>Der tiefste und der höchste gefragte Ton je Schlüssel; das Klaviersystem nimmt den des Violin- und des Bassschlüssels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>Violin:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>Bass:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>Alt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>Tenor:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>Einzelne &amp;Noten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>&amp;Dreiklänge der Tonart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>In Grundstellung und beiden Umkehrungen; die drei Tasten in beliebiger Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>&amp;Phrasen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>Notenzeilen, vorausgelesen und der Reihe nach gespielt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>Tasten&amp;namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>Notennamen auf den weißen Tasten und die Buchstaben der Computertastatur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>Phrasen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>Noten je Zeile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>Schritte und Terzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>Sprünge bis zur Quinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>Sprünge bis zur Oktave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>Mit Dreiklängen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>&amp;Im Takt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>Der Cursor rückt in diesem Tempo von selbst weiter; eine nicht rechtzeitig gespielte Note ist ein Fehler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> pro Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>Voraus&amp;lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>Eine Note verschwindet, wenn der Cursor sie erreicht, und so viele danach, wie die Spanne sagt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>Spanne </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>bis Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>Rh&amp;ythmus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>Takte in einer Taktart, mit Notenwerten, Pausen und Haltebögen; die Stufe sagt, welche</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>ganze, halbe und Viertelnoten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>Viertelpausen, 2/4 und 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>punktierte Halbe und Haltebögen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>Achtelpaare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>Achtel und punktierte Viertel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8, 6/8, 9/8 und 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>Sechzehntel und punktierte Achtel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>Triolen, Synkopen, 5/4 und 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>Jede Stufe fügt dies zu den Stufen davor hinzu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>Takte pro Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>Takte:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>Taktart:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>Im Takt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>Nach einem eingezählten Takt mit der Uhr spielen: Zeitpunkt und Länge jeder Note werden bewertet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> Schläge pro Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>Ein Klick auf jedem Schlag, der erste jedes Takts lauter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>Lautstärke des Klicks</translation>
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
        <translation>Eine Note so nah an ihrer Zeit (und innerhalb eines Zehntelschlags) ist gut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>Eine Note so nah an ihrer Zeit (und innerhalb eines Viertelschlags) ist in Ordnung; weiter weg zu früh oder zu spät</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>ok:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>Gut:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>Mit dem Klick &amp;tippen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>Vier Klicks, dann bei jedem der nächsten acht eine beliebige Taste tippen: Um wie viel Ihr Tippen dem Klick nachläuft (Lautsprecher, Ihre Hände), wird beim Spielen im Takt berücksichtigt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>Tempo folgt mir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>5 % schneller nach einer Seite mit 95 % oder mehr im Takt, 5 % langsamer nach einer unter 80 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>Die Seite im Tempo hören, der Cursor läuft mit: die nächste Seite, die, auf der ein Lauf wartet, die eben gespielte oder die gewählten Takte des Stücks (Strg+L); jede Taste beendet es</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I play&amp;ed</source>
        <translation>&amp;Was ich spielte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>Die Tasten hören, die Sie auf der letzten im Takt gespielten Seite spielten, so wie Sie sie spielten (Strg+Umschalt+L)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>Mit Ihnen gespielt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>Die andere Hand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>Üben Sie eine Hand eines Stücks auf zwei Systemen, spielt das Programm die andere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>Be&amp;gleitung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>Zu einer erzeugten Seite spielt das Programm auf den betonten Schlägen einen Basston und einen Akkord der Tonart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>Begleitung zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>Als Notensystem unter der Seite; sie wird nie bewertet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>&amp;Folgt meinem Tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>Im Takt: Die Stimme folgt Ihnen, wenn Sie schneller oder langsamer spielen (um bis zu ein Drittel des Tempos); sonst hält sie streng den Takt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>E-Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Cembalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Orgel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Streicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>Chor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>Instr&amp;ument:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>Die Lautstärke der Stimme, die mit Ihnen spielt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>Lautst&amp;ärke:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>Die Lautstärke Ihrer eigenen Töne, wo das Programm sie erklingen lässt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>Ihre Töne:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>Anhören &amp;beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>Lesestudio</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>Hört Ihr Instrument</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>Lesepfad…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>Der Pfad der Stufen, der Einstufungstest und der heutige Plan (%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>Zeile %1, Note %2 von %3   Gelesen: %4   Fehler: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>Gelesen: %1   Fehler: %2   Trefferquote: %3%   Noten pro Minute: %4   Gehaltene Spanne: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>Auf Start drücken, dann die Noten der Reihe nach spielen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>Tonhöhe: %1%  Im Takt: %2%  %3 ± %4 ms  Fehlend: %5  Zusätzlich: %6  Zu kurz: %7  Tempo: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>Anhören: eingezählt…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>Was Sie spielten: Takt %1 von %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>Anhören: Takt %1 von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>Hören Sie vier Klicks, dann tippen Sie bei jedem der nächsten acht eine beliebige Taste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>Mit dem Klick tippen: %1 von %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>Zu wenige Tipper kamen mit den Klicks, oder sie schwankten; bitte noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>Ihr Tippen kommt %1 ms nach dem Klick: Seiten im Takt berücksichtigen das.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>Ihr Tippen kommt %1 ms vor dem Klick: Seiten im Takt berücksichtigen das.</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Assignments</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>Aufgabe öffnen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>Aufgabe erstellen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>Klassenergebnisse…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>Ordner für Ergebnisse…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>Versuch &amp;starten</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>Aufgabe verlassen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>Schreiben Sie zuerst Ihren Namen: Die Lehrkraft liest ihn auf Ihrem Ergebnis.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>Das Ergebnis konnte nicht nach %1 geschrieben werden. Der Versuch bleibt in Ihrem Verlauf; wählen Sie mit „Ordner für Ergebnisse…“ einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>Ergebnis nicht geschrieben</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>fällig am %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>im Takt mit %1 Schlägen pro Minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>wartet auf Sie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>%1 s zum Ansehen vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>kein Anhören vorher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>verbleibende Versuche: %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>beliebig viele Versuche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>Jetzt &amp;starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>Sehen Sie sich die Musik an: Es geht in %1 s los (Alt+S startet sofort).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>Ergebnis geschrieben: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>Kein Versuch mehr übrig: alle %1 sind gemacht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>Ordner für Ergebnisse</translation>
    </message>
    <message>
        <location line="-449"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>Einzählen: Takt %1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>Im Takt: Takt %1 von %2</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>Die Notenschrift fehlt (Debian-Paket lilypond-fonts): Noten werden einfach gezeichnet.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>Richtig: %1   Falsch: %2   Letzte Antwort: %3 s %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+855"/>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>Die Datei ist zu groß für ein Stück.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>Die Datei ist weder MusicXML noch MIDI.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>Längen unter einer 128tel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>Noten unter C0 oder über G9</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>Die Datei ist zeitweises (timewise) MusicXML; speichern Sie sie als stimmenweises (partwise) MusicXML und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>Die Datei enthält keine Noten zum Spielen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>Die komprimierte Datei ist beschädigt oder nennt keine Partitur.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+166"/>
        <location line="+25"/>
        <source>Open piece</source>
        <translation>Stück öffnen</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+169"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>„%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>Vorschlagsnoten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>Verzierungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>Liedtexte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>Systeme nach dem zweiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>Stimmen (Parts) nach der ersten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>Stimmen nach der zweiten in einem System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>Wiederholungen (einmal gespielt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>Doppelkreuze und Doppel-Bs (mit einem Zeichen geschrieben)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>Haltebögen aus einer anderen Stimme oder von einer früheren Note (neu angeschlagen)</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>Diese Aufgabe verlangt eine Stufe des Pfads, die diese Version nicht spielen kann.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>Das Stück der Aufgabe hat keine Noten zum Spielen.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>MusicXML-, MIDI- und Aufgabendateien (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>Vom-Blatt-Spiel</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>Takte %1 bis %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>Rhythmusstufe %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>Öffnen Sie ein Stück oder spielen Sie zuerst einen Durchgang: Es gibt noch nichts zu speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>Als MusicXML speichern</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>MusicXML-Dateien (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>Die Aufgabe verlangt Stufe %1 des Pfads, der %2 Stufen hat.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>Das Stück der Aufgabe kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>Quote: %1%%2                  Verlauf: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>Quote:%1%%2Tempo:%3Verlauf:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>Schneller</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>Restzeit: %1              Fragen: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>Gib auf, mein Junge!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>Weiter so, dranbleiben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>Du brauchst mehr Übung!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>Schön, gib Gas!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>Sehr gut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>Ausgezeichnet!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>Göttlich!!!~</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>Zeugnis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = Zeugnis =

Punkte: %1

%2

Fragen: %3; richtig: %4; falsch: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.Grundlegendes Üben der Notennamen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.Das Tempo folgt Ihrer Trefferquote – sehr wirksam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.Spielen und die Note sehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.Gesamttest mit Bewertung und Zeugnis am Ende</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>C D E F G A H</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1-Dur / %2-Moll</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>Geräte-ID außerhalb des Bereichs, bitte prüfen Sie das Kabel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>Das Gerät ist schon belegt, bitte starten Sie den Rechner neu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>Kein Speicher verfügbar, bitte starten Sie den Rechner neu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>Zurzeit gibt es keine MIDI-Zuordnung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>MIDI-Anschluss nicht gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>Kein Sound-Server (PulseAudio, PipeWire oder JACK) hat geantwortet; das Programm läuft ohne Ton weiter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>Tonausgabe nicht bereit: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>Keyboard nicht verbunden: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Querflöte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>Klarinette in B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>Trompete in B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>Altsaxophon in Es</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>Horn in F</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>Violinschlüssel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>Bassschlüssel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>Violin- oder Bassschlüssel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>Klaviersystem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>C-Dur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>ein Kreuz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>ein B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>ein Kreuz oder B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>jede Tonart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>bis zu %1 Kreuze oder Bs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>Versetzungszeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>ohne Hilfslinien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>eine Hilfslinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>%1 Hilfslinien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>Terzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>bis zu Quinten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>bis zu Oktaven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>Sprünge und Dreiklänge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>Rhythmusstufe %1 im %2-Takt bei %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>%1 voraus lesen</translation>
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
        <translation>Ihre Einstellungen können nicht gespeichert werden (%1 lässt sich nicht schreiben); sie gelten, bis Velmora geschlossen wird.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>Die Klangbibliothek ist nicht nutzbar: %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Der Teil von Velmora, der Instrumenten zuhört, fehlt; installieren Sie Velmora neu, um auf einem Instrument zu antworten.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>Es ließ sich kein Mikrofon öffnen: Der Soundserver bietet keinen Toneingang. Antworten Sie mit den Tasten.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>Der Sound-Server wurde beendet; der Ton kommt von selbst zurück, sobald er wieder läuft.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>Ihr Übungsverlauf kann nicht geführt werden (%1). Sie können wie gewohnt üben; es wird nichts aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>Der Übungsverlauf war beschädigt. Er wurde als %1 beiseitegelegt, und ein neuer wurde begonnen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>die Verlaufsdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>die Verlaufsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>Ihr Übungsverlauf kann gerade nicht gespeichert werden (%1); üben Sie weiter, er wird gespeichert, sobald es geht.</translation>
    </message>
</context>
</TS>
