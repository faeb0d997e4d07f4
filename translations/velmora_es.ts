<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>Entrenador de lectura musical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>Aprende a leer notas en el pentagrama con un piano en pantalla o un teclado MIDI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>música;notas;pentagrama;lectura a primera vista;solfeo;piano;MIDI;entrenamiento auditivo;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>Aprende a leer notas en el pentagrama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora muestra una nota cada vez en un pentagrama, en clave de sol o en clave de fa. Respondes pulsando la tecla correspondiente del piano en pantalla o de un teclado MIDI, y la oyes a través de un sintetizador General MIDI integrado con el instrumento que elijas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>Cuatro formas de practicar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>Práctica básica, una nota tras otra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>Entrenamiento intensivo, más rápido mientras sigas acertando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>Práctica libre: toca cualquier tecla y mira su nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>Un examen cronometrado con boletín de notas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>Práctica básica en clave de sol</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>Crear una tarea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>Lectura a primera vista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>Una página hecha con los ajustes del estudio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>La pieza abierta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>La pieza abierta (no hay ninguna)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>Esperar al alumno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>A tempo, tras la cuenta previa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>las que quiera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>El alumno puede escucharla antes</translation>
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
        <translation>Para el</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>Cada alumno recibe la música que da este número</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Profesor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>Música:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>Tocada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>Segundos para mirar antes:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>Dale un título a la tarea.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>Guardar la tarea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Tareas de Velmora (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>No se puede leer el archivo: no existe, es una carpeta o no tienes permiso para leerlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>El archivo es más grande de lo que puede ser una tarea o un resultado: no es ninguno de los dos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>El archivo no es una tarea ni un resultado de Velmora: su texto no se puede leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>El archivo se interrumpe antes de su final: se cortó, quizá al copiarlo o descargarlo. Pídelo de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>Esto es el resultado de un alumno, no una tarea: ábrelo en Resultados de la clase.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>Esto es una tarea, no el resultado de un alumno: ábrela en el estudio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>El archivo no es una tarea ni un resultado de Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>El archivo lo hizo un Velmora más nuevo (versión de formato %1). Actualiza Velmora para abrirlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>El archivo está dañado: falta «%1».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>El archivo está dañado: Velmora no puede usar el valor de «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>La pieza de esta tarea está dañada y no se puede leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>Este resultado se cambió después de escribirse, a mano o por un daño en el camino: su suma de comprobación no coincide con su contenido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>Abrir resultados…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>Abrir una carpeta…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>Hoja de ejercicios…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>La música de la tarea en PDF para imprimir: elige su archivo .velmora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>Altura %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>Ritmo %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>Responde a otra tarea (%1) que la de la tabla.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>Resultados de la clase: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1 (%2 notas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>Compases más fallados: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>Rechazado: %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>No se puede abrir «%1». %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>Esta tarea no tiene una página de música para imprimir: las líneas sin ritmo se crean al tocarlas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>para el %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>Escrito: %1 (esta tarea no es la de los resultados de la tabla)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>Abrir una carpeta de resultados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>Abrir resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Resultados de Velmora (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>La tarea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Tareas de Velmora (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>Hoja de ejercicios en PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>Ayuda.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>Piano brillante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>Piano eléctrico de cola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>Piano de cantina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>Piano eléctrico con coro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>Clavicordio</translation>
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
        <translation>Caja de música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>Vibráfono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>Xilófono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>Campanas tubulares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>Salterio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>Órgano Hammond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>Órgano percusivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>Órgano de rock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>Órgano de iglesia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>Armonio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>Acordeón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>Armónica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitarra clásica (nailon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitarra acústica (acero)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra eléctrica (jazz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra eléctrica (limpia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra eléctrica (apagada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>Guitarra con distorsión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>Armónicos de guitarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>Bajo acústico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>Bajo eléctrico (dedos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>Bajo eléctrico (púa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>Bajo sin trastes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>Bajo slap 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>Bajo slap 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>Bajo sintetizado 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>Bajo sintetizado 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>Violonchelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>Cuerdas en trémolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>Cuerdas en pizzicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>Arpa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cuerdas 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cuerdas 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>Cuerdas sintetizadas 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>Cuerdas sintetizadas 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>Coro «aah»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>Voz «ooh»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>Golpe de orquesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>Trombón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>Trompeta con sordina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>Sección de metales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>Metales sintetizados 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>Metales sintetizados 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>Saxofón soprano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>Saxofón alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>Saxofón tenor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>Saxofón barítono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>Corno inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>Fagot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>Flautín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>Flauta dulce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>Flauta de Pan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>Botella soplada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>Silbido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>Solista 1 (cuadrada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solista 2 (diente de sierra)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>Solista 3 (calíope)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>Solista 4 (chiff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>Solista 5 (charang)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>Solista 6 (voz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>Solista 7 (quintas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solista 8 (bajo y solista)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>Fondo 1 (new age)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>Fondo 2 (cálido)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>Fondo 3 (polisintetizador)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>Fondo 4 (coro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>Fondo 5 (arco)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>Fondo 6 (metálico)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>Fondo 7 (halo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>Fondo 8 (barrido)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>Efecto 1 (lluvia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>Efecto 2 (banda sonora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>Efecto 3 (cristal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>Efecto 4 (atmósfera)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>Efecto 5 (brillo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>Efecto 6 (duendes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>Efecto 7 (ecos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>Efecto 8 (ciencia ficción)</translation>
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
        <translation>Gaita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>Violín popular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>Campanilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>Agogó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>Caja china</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>Tambor taiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>Tom melódico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>Tambor sintetizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>Platillo invertido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>Ruido de trastes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>Orilla del mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>Canto de pájaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>Timbre de teléfono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>Helicóptero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Pianos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>Percusión cromática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Órganos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitarras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Bajos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>Metales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>Lengüetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>Flautas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>Solistas sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>Fondos sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>Efectos sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>Instrumentos del mundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>Percusión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>Formas de tocar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>Teclado MIDI</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>Un teclado elegido por su nombre se vuelve a conectar cada vez que regresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>&amp;Teclado que usar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>Conectado ahora:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>&amp;Hacer sonar las teclas que toco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>Para un teclado sin altavoces: el programa toca lo que tocas, con el instrumento elegido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>&amp;Escuchar mi instrumento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>Toque la nota leída en su propio instrumento: el programa la oye y la juzga como una tecla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>Las notas se escriben para este instrumento y se juzgan por el sonido real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>Mi &amp;instrumento:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>La altura del La4 con la que está afinado su instrumento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>&amp;Afinación La4:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>Entrada de soni&amp;do:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>Escucha por:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>Nivel de entrada:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>No escucha</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>Elección del servidor de sonido</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>El micrófono satura: baje su nivel o aléjese un poco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>El micrófono apenas oye: acérquelo o suba su nivel.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>El primero que se encuentre</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>Ningún teclado</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="+53"/>
        <source>1Min</source>
        <extracomment>the lengths of a test, in a narrow list: as short as the language allows</extracomment>
        <translation>1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3Min</source>
        <translation>3 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5Min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10Min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30Min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1Hour</source>
        <translation>1 h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2Hour</source>
        <translation>2 h</translation>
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
        <translation>Mi progreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Estudio de lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>Teclado MIDI…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>   1. Básico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>   2. Intensivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>   3. Libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. Examen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. Ayuda</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>FUNCIONES</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>Clave sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>Clave fa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>Nota sola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>Acordes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>Al oído</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>Tocar nota</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>Ver nombres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>Mostrar la tecla correcta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>En la práctica básica, una respuesta errónea muestra la tecla correcta en el teclado y la toca; la siguiente nota llega 1,5 s después</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>Lupa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>Duración del examen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>Timbre:</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>Escuchando su instrumento</translation>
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
        <translation>Teclado MIDI: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>No hay teclado MIDI; uno que se enchufe se conecta solo</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>No se encontró el documento de ayuda «%1».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>Ningún programa pudo abrir el documento de ayuda. Lo encontrarás en:
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1: sin practicar en este periodo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1: %3 de %2 correctas (%4 %), respuesta mediana %5 s</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>Camino de lectura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> minutos al día</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>Plan de hoy</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>Prueba de nivel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>Páginas a tempo que suben por el camino mientras aguantas, como mucho seis minutos de música. Da el paso por el que empezar y una puntuación de lectura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>Hacer la &amp;prueba de nivel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>El camino</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>Los pasos del camino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>&amp;Tocar mi paso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>&amp;Quedarme con el paso elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>Volver a un paso más fácil o saltar a uno más difícil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>Paso %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>redondas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>blancas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>negras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>corcheas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>semicorcheas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32nd notes</source>
        <translation>fusas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dotted %1</source>
        <comment>a dotted note value: %1 is its name</comment>
        <translation>%1 con puntillo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1 en tresillos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>%1 páginas del paso %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>Tus notas más débiles: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 páginas atentas a las figuras que más a menudo van antes o después: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>Una pieza de tu nivel: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 min)</source>
        <comment>an item of today&apos;s plan and its minutes</comment>
        <translation>%1 (%2 min)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)</source>
        <translation>Practicado hoy: %1 de %2 minutos   Días seguidos: %3 (récord %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>&amp;Empezar el plan de hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>&amp;Empezar el plan de hoy (%1 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>&amp;Siguiente: punto %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>&amp;Empezar otra vez el plan de hoy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>Nivel: %1; puntuación de lectura %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>Aún no hecha en esta sesión.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>Puntuación de lectura: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>Puntuación de lectura: ninguna aún; haz la prueba de nivel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>Tu paso: %1 (de %2). Páginas superadas seguidas: %3 de %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>tu paso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>superado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>Prueba de nivel: página %1, %2:%3 de un máximo de 6:00 de música</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>Líneas generadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>&amp;Abrir pieza…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>Un archivo MusicXML (.musicxml, .mxl o .xml) o MIDI (.mid), como lo guardan los programas de notación (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>Ambas manos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>Mano derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>Mano izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>&amp;Manos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>En bucle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>Los compases una y otra vez hasta detenerlo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>Compases:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>Guardar como &amp;MusicXML…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>Los compases de la pieza, o la página de la última serie, para un programa de notación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>&amp;Hoja de trabajo en PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>Lo mismo como página para imprimir, con su título y su nivel</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>Insistir en las notas débiles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>Pregunta más a menudo las notas que fallas o respondes despacio; todas las notas siguen saliendo</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>Notas en clave de sol, por acierto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>Notas en clave de fa, por acierto</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>Exámenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>Puntuaciones de los exámenes en el tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Estudio de lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>Puntuación de lectura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>Exportar el historial de práctica</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>Clave de do en 3.ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>Clave de do en 4.ª</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>%1: notas en el estudio, por acierto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>No se leyeron notas en el estudio en este periodo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>Sesiones del estudio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>Respuesta mediana</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>Notas por minuto en lecturas con un 90 % de acierto o más</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>Velocidad de lectura en el tiempo, por clave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>Notas por minuto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>A tempo: el tempo más rápido con 90 % o más, por nivel de ritmo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>Figuras más a menudo fuera de tiempo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>Figura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>Adelantadas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>Retrasadas</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>Piezas practicadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>Prácticas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>Mejor tempo al 90 % a tiempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>Última práctica</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>grados conjuntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>terceras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>quintas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>octavas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>acordes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>sol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>bass</source>
        <translation>fa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>do en 3.ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>do en 4.ª</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>sistema de piano</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>Puntuación de lectura a lo largo del tiempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>Aún no hay puntuación de lectura: haz la prueba de nivel o toca las páginas del camino en el estudio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>Minutos practicados al día</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>Tras superar un paso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>Prueba de nivel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>Minutos</translation>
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
        <translation>Ninguna nota débil en este periodo.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>Más débiles: </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>No se pudo escribir el historial en %1.</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>Claves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>Con varias, cada pregunta va en una de ellas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>Clave de &amp;sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>Clave de &amp;fa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>Do en &amp;3.ª</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>Do en &amp;4.ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>&amp;Sistema de piano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>La armadura: las preguntas son notas de esta tonalidad</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>&amp;Tonalidad:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>&amp;Alteraciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>También notas fuera de la tonalidad, con el sostenido, bemol o becuadro que escribiría un músico</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>La nota más grave y la más aguda de cada clave; el sistema de piano usa las de sol y fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>Sol:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>Fa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>Do 3.ª:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>Do 4.ª:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>&amp;Notas sueltas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>Acor&amp;des de la tonalidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>En estado fundamental y en las dos inversiones; toca las tres teclas en cualquier orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>&amp;Frases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>Líneas de notas para leer por adelantado y tocar en orden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>No&amp;mbres de las teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>Los nombres de las notas en las teclas blancas y las letras del teclado del ordenador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>Frases</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>Notas por línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Grados conjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>Grados conjuntos y terceras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>Saltos hasta la quinta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>Saltos hasta la octava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>Con acordes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>A &amp;tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>El cursor avanza solo a este ritmo; una nota no tocada a tiempo es un fallo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> por minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>Leer por a&amp;delantado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>Una nota se oculta cuando el cursor llega a ella, y tantas más como diga el alcance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>alcance </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>hasta detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>Líneas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>&amp;Ritmo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>Compases de una métrica, con figuras, silencios y ligaduras; el nivel dice cuáles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>redondas, blancas y negras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>silencios de negra, 2/4 y 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>blancas con puntillo y ligaduras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>corcheas en pares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>corcheas y negras con puntillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8, 6/8, 9/8 y 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>semicorcheas y corcheas con puntillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>tresillos, síncopas, 5/4 y 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>Cada nivel añade esto a los niveles anteriores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>Compases por página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>Compases:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>Compás:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>Tras un compás de entrada, toca al ritmo del reloj: se juzgan el momento y la duración de cada nota</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> pulsos por minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Metrónomo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>Un clic en cada pulso, el primero de cada compás más fuerte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>Volumen del clic</translation>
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
        <translation>Una nota así de cerca de su tiempo (y a menos de una décima de pulso) es buena</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>Una nota así de cerca de su tiempo (y a menos de un cuarto de pulso) está bien; más lejos, adelantada o atrasada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>bien:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>Buena:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>Tocar con el &amp;clic…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>Cuatro clics y luego pulse una tecla con cada uno de los ocho siguientes: lo que sus toques se retrasan respecto al clic (altavoces, sus manos) se tiene en cuenta al tocar a tiempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>El tempo me sigue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>Un 5 % más rápido tras una página con 95 % o más a tempo, un 5 % más lento tras una por debajo del 80 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>Oír la página al tempo, con el cursor en marcha: la página siguiente, la que espera una serie, la recién tocada o los compases elegidos de la pieza (Ctrl+L); cualquier tecla lo detiene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>Lo que &amp;toqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>Oír las teclas que tocaste en la última página a tempo, tal como las tocaste (Ctrl+Mayús+L)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>Tocado contigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>La otra mano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>Si practicas una mano de una pieza en dos pentagramas, el programa toca la otra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>A&amp;compañamiento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>Con una página generada, el programa toca una nota grave y un acorde de la tonalidad en los tiempos fuertes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>Mostrar el acompañamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>Como un pentagrama bajo la página; nunca se evalúa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>Sigue mi &amp;tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>A tempo: la parte te sigue cuando tocas más rápido o más lento (hasta un tercio del tempo); si no, mantiene el tempo estricto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>Piano eléctrico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Clavecín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Órgano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cuerdas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>Coro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>Instr&amp;umento:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>El volumen de la parte que toca contigo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>Su &amp;volumen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>El volumen de tus propias notas, cuando el programa las hace sonar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>Tus notas:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>&amp;Dejar de escuchar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>E&amp;scuchar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>Estudio de lectura</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>Escuchando su instrumento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>Camino de lectura…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>El camino de pasos, la prueba de nivel y el plan de hoy (%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>Línea %1, nota %2 de %3   Leídas: %4   Fallos: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>Notas leídas: %1   Fallos: %2   Acierto: %3%   Notas por minuto: %4   Alcance mantenido: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>Pulsa Empezar y toca las notas en orden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>Altura: %1%  A tempo: %2%  %3 ± %4 ms  Omitidas: %5  De más: %6  Cortas: %7  Tempo: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>Escuchar: cuenta previa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>Lo que tocaste: compás %1 de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>Escuchar: compás %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>Escuche cuatro clics y luego pulse una tecla con cada uno de los ocho siguientes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>Tocar con el clic: %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>Pocos toques llegaron con los clics, o variaban demasiado; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>Sus toques llegan %1 ms después del clic: las páginas a tiempo lo tienen en cuenta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>Sus toques llegan %1 ms antes del clic: las páginas a tiempo lo tienen en cuenta.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>Abrir una tarea…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>Crear una tarea…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>Resultados de la clase…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>Carpeta de resultados…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>&amp;Empezar intento</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>Salir de la tarea</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>Abrir tarea</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>Escribe primero tu nombre: el profesor lo lee en tu resultado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>No se pudo escribir el resultado en %1. El intento se guarda en tu historial; elige otra carpeta con «Carpeta de resultados…».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>Resultado no escrito</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>para el %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>a tempo, a %1 pulsos por minuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>te espera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>%1 s para mirar antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>sin escuchar antes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>intentos restantes: %1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>intentos ilimitados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>&amp;Empezar ya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>Mira la música: empieza en %1 s (Alt+S empieza ya).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>Resultado escrito: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>No queda ningún intento: ya se hicieron los %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>Carpeta de resultados</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>Entrada: compás %1 de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>A tempo: compás %1 de %2</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>Falta la fuente musical (paquete de Debian lilypond-fonts): las notas se dibujan de forma sencilla.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>correcta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>errónea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>Correctas: %1   Erróneas: %2   Última respuesta: %3 s %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>El archivo no se puede leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>El archivo es demasiado grande para ser una pieza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>El archivo no es MusicXML ni MIDI.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>duraciones más breves que una garrapatea</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>notas por debajo de do0 o por encima de sol9</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>El archivo es MusicXML «timewise»; guárdelo como MusicXML «partwise» y ábralo de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>El archivo está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>El archivo no tiene notas para tocar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>El archivo comprimido está dañado o no indica ninguna partitura.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>Abrir pieza</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>«%1» no se puede abrir. %2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>notas de adorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>ornamentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>letras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>pentagramas después del segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>partes después de la primera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>voces después de la segunda en un pentagrama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>repeticiones (tocadas una vez)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>dobles sostenidos y dobles bemoles (escritos con un solo signo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>ligaduras desde otra voz o una nota anterior (se tocan de nuevo)</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>Esta tarea pide un paso del camino de niveles, que esta versión no puede tocar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>La pieza de la tarea no tiene notas que tocar.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>Archivos MusicXML, MIDI y de tareas (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>Lectura a primera vista</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>Compases %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>Nivel rítmico %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>Abra una pieza o toque primero una serie: todavía no hay nada que guardar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>Hoja de trabajo en PDF</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>Guardar como MusicXML</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>Archivos MusicXML (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>La tarea pide el paso %1 del camino, que tiene %2 pasos.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>La pieza de la tarea no se puede leer.</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>Acierto: %1%%2                  Historial: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>Acierto:%1%%2Velocidad:%3Historial:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>Acelera</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>Tiempo restante: %1              Total: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>¡Déjalo, chico!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>¡Sigue, ánimo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>¡Te hace falta practicar más!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>¡Bien, no aflojes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>¡Excelente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>¡Divino!!!~</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>Boletín de notas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = Boletín de notas =

Puntuación: %1

%2

Preguntas: %3; correctas: %4; erróneas: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.Práctica básica para memorizar las notas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.El ritmo sigue a tu acierto: muy eficaz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.Toca y mira la nota</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.Examen completo, con evaluación y boletín al final</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>Do Re Mi Fa Sol La Si</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1 mayor / %2 menor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>Identificador de dispositivo fuera de rango; revisa el cable.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>El dispositivo ya está en uso; reinicia el ordenador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>No hay memoria disponible; reinicia el ordenador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>Ahora no hay asignación MIDI.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>Puerto MIDI no encontrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>Ningún servidor de sonido (PulseAudio, PipeWire o JACK) respondió; el programa sigue sin sonido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>Salida de sonido no disponible: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>Teclado no conectado: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>Clarinete en si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>Trompeta en si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>Saxofón alto en mi♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>Trompa en fa</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>Clave de fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>Clave de sol o de fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>Sistema de piano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>do mayor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>un sostenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>un bemol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>un sostenido o un bemol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>cualquier tonalidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>hasta %1 sostenidos o bemoles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>alteraciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>sin líneas adicionales</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>una línea adicional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>%1 líneas adicionales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>grados conjuntos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>terceras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>hasta quintas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>hasta octavas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>saltos y acordes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>nivel rítmico %1 en %2 a %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>leyendo %1 por delante</translation>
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
        <translation>Sus opciones no se pueden guardar (no se puede escribir %1); se mantienen hasta que cierre Velmora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>El banco de sonidos no se puede usar: %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Falta la parte de Velmora que escucha los instrumentos; reinstale Velmora para responder con un instrumento.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>No se pudo abrir ningún micrófono: el servidor de sonido no ofrece entrada de sonido. Responda con las teclas.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>El servidor de sonido se detuvo; el sonido volverá solo cuando funcione de nuevo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>No se puede llevar tu historial de práctica (%1). Puedes practicar como siempre; no se registrará nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>El historial de práctica estaba dañado. Se apartó como %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>el archivo del historial es de solo lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>no se puede escribir el archivo del historial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>Tu historial de práctica no se puede guardar ahora (%1); sigue practicando, se guardará en cuanto se pueda.</translation>
    </message>
</context>
</TS>
