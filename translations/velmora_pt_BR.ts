<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>Treino de leitura de partitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>Aprenda a ler notas na pauta com um piano na tela ou um teclado MIDI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>música;notas;pauta;partitura;leitura à primeira vista;piano;MIDI;percepção musical;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>Aprenda a ler notas na pauta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>O Velmora mostra uma nota de cada vez numa pauta de cinco linhas, na clave de sol ou na clave de fá. Você responde apertando a tecla correspondente do piano na tela ou de um teclado MIDI, e ouve a nota por um sintetizador General MIDI embutido, com o instrumento que escolher.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>Quatro formas de praticar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>Prática básica, uma nota depois da outra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>Treino intensivo, mais rápido enquanto você acerta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>Prática livre: toque qualquer tecla e veja a nota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>Um teste cronometrado com boletim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>Prática básica na clave de sol</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>Criar uma tarefa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>Leitura à primeira vista</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>Uma página feita com as configurações do estúdio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>A peça aberta: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>A peça aberta (nenhuma está aberta)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>Esperar o aluno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>No tempo, após a contagem</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>quantas quiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>O aluno pode ouvir antes</translation>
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
        <translation>Entrega em</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>Cada aluno recebe a música que este número gera</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Professor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>Música:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Andamento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>Tocada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>Segundos para olhar antes:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>Dê um título à tarefa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>Gravado: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>Salvar a tarefa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Tarefas do Velmora (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>O arquivo não pode ser lido: ele não existe, é uma pasta ou não há permissão para lê-lo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>O arquivo é maior do que uma tarefa ou um resultado pode ser: não é nenhum dos dois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>O arquivo não é uma tarefa nem um resultado do Velmora: seu texto não pode ser lido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>O arquivo termina antes do fim: foi cortado, talvez ao copiar ou baixar. Peça-o de novo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>Isto é o resultado de um aluno, não uma tarefa: abra-o em Resultados da turma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>Isto é uma tarefa, não o resultado de um aluno: abra-a no estúdio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>O arquivo não é uma tarefa nem um resultado do Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>O arquivo foi feito por um Velmora mais novo (versão do formato %1). Atualize o Velmora para abri-lo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>O arquivo está danificado: falta &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>O arquivo está danificado: o Velmora não pode usar o valor de &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>A peça desta tarefa está danificada e não pode ser lida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>Este resultado foi alterado depois de gravado, à mão ou por dano no caminho: sua soma de verificação não confere com o conteúdo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>Resultados da turma</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>Abrir resultados…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>Abrir uma pasta…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>Folha de exercícios…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>A música da tarefa em PDF para imprimir: escolha o arquivo .velmora dela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>Tentativas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>Melhor nota</translation>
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
        <translation>Andamento</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>Responde a outra tarefa (%1), não à da tabela.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>Resultados da turma: %1</translation>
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
        <translation>Compassos mais errados: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>Recusado: %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>Gravado: %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>Não é possível abrir &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>Esta tarefa não tem uma página de música para imprimir: linhas sem ritmo são feitas ao tocar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>entrega em %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>Gravado: %1 (esta tarefa não é a dos resultados da tabela)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>Abrir uma pasta de resultados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>Abrir resultados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Resultados do Velmora (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>Exportar como CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>A tarefa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Tarefas do Velmora (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>Folha de exercícios em PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>Ajuda.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>Piano de cauda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>Piano brilhante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>Piano elétrico de cauda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>Piano de bar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>Piano elétrico com chorus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Cravo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>Clavicórdio</translation>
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
        <translation>Caixinha de música</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>Vibrafone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>Xilofone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>Sinos tubulares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>Saltério</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>Órgão Hammond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>Órgão percussivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>Órgão de rock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>Órgão de igreja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>Harmônio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>Acordeão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>Gaita de boca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>Bandoneón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Violão (náilon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>Violão (aço)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitarra elétrica (jazz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>Guitarra elétrica (limpa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>Guitarra elétrica (abafada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>Guitarra saturada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>Guitarra com distorção</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>Harmônicos de guitarra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>Baixo acústico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>Baixo elétrico (dedos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>Baixo elétrico (palheta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>Baixo fretless</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>Baixo slap 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>Baixo slap 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>Baixo sintetizado 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>Baixo sintetizado 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>Violoncelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>Contrabaixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>Cordas em trêmulo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>Cordas em pizzicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>Harpa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>Tímpanos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>Conjunto de cordas 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>Conjunto de cordas 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>Cordas sintetizadas 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>Cordas sintetizadas 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>Coro “aah”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>Voz “ooh”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>Voz sintetizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>Ataque de orquestra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Muted Trumpet</source>
        <translation>Trompete com surdina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>Trompa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>Naipe de metais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>Metais sintetizados 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>Metais sintetizados 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>Saxofone soprano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>Saxofone alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>Saxofone tenor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>Saxofone barítono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>Oboé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>Corne-inglês</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>Fagote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>Clarinete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>Flautim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flauta transversal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>Flauta doce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>Flauta de Pã</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>Garrafa soprada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>Assobio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>Solo 1 (quadrada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>Solo 2 (dente de serra)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>Solo 3 (calíope)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>Solo 4 (chiff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>Solo 5 (charang)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>Solo 6 (voz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>Solo 7 (quintas)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>Solo 8 (baixo e solo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>Fundo 1 (new age)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>Fundo 2 (quente)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>Fundo 3 (polissintetizador)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>Fundo 4 (coro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>Fundo 5 (arco)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>Fundo 6 (metálico)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>Fundo 7 (halo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>Fundo 8 (varredura)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>Efeito 1 (chuva)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>Efeito 2 (trilha sonora)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>Efeito 3 (cristal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>Efeito 4 (atmosfera)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>Efeito 5 (brilho)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>Efeito 6 (duendes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>Efeito 7 (ecos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>Efeito 8 (ficção científica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sitar</source>
        <translation>Cítara</translation>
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
        <translation>Gaita de foles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>Rabeca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>Sininho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>Agogô</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>Steel drums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>Bloco de madeira</translation>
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
        <translation>Prato invertido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>Ruído de trastes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>Ruído de respiração</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>Beira-mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>Canto de pássaro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>Toque de telefone</translation>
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
        <translation>Tiro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Pianos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>Percussão cromática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Órgãos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitarras e violões</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Baixos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cordas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>Metais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>Palhetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>Flautas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>Solos sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>Fundos sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>Efeitos sintetizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>Instrumentos do mundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>Percussão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>Efeitos sonoros</translation>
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
        <translation>Um teclado escolhido pelo nome é reconectado sempre que volta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>&amp;Teclado a usar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>Conectado agora:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>&amp;Fazer soar as teclas que toco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>Para um teclado sem alto-falantes: o programa toca o que você toca, com o instrumento escolhido</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>&amp;Ouvir meu instrumento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>Toque a nota lida no seu próprio instrumento: o programa a ouve e a julga como uma tecla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>As notas são escritas para este instrumento e julgadas pelo som real</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>Meu &amp;instrumento:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>A altura do Lá4 com que seu instrumento está afinado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>&amp;Afinação Lá4:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>Entrada de so&amp;m:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>Ouve por:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>Nível de entrada:</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>Não está ouvindo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>Escolha do servidor de som</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>O microfone está saturando: abaixe o nível ou afaste-se um pouco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>O microfone quase não ouve: aproxime-o ou aumente o nível.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>O primeiro encontrado</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>Nenhum teclado</translation>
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
        <translation>Meu progresso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Estúdio de leitura</translation>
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
        <translation>   3. Livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. Teste geral</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. Ajuda</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>FUNÇÕES</translation>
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
        <translation>Clave fá</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>Nota única</translation>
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
        <translation>De ouvido</translation>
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
        <translation>Nome das teclas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>Mostrar a tecla certa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>Na prática básica, uma resposta errada mostra a tecla certa no teclado e a toca; a próxima nota vem 1,5 s depois</translation>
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
        <translation>Duração do teste:</translation>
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
        <translation>Ouvindo seu instrumento</translation>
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
        <translation>Nenhum teclado MIDI conectado; um teclado plugado é conectado sozinho</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>O documento de ajuda “%1” não foi encontrado.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>Nenhum programa conseguiu abrir o documento de ajuda. Ele está em:
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1: não praticada neste período</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1: %3 de %2 certas (%4%), resposta mediana %5 s</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>Caminho de leitura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>&amp;Meta:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> minutos por dia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>Plano de hoje</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>Teste de nivelamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>Páginas no tempo que sobem o caminho enquanto você acompanha, no máximo seis minutos de música. Ele dá a etapa por onde começar e uma pontuação de leitura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>Fazer o teste de &amp;nivelamento</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>O caminho</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>As etapas do caminho</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>&amp;Tocar minha etapa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>&amp;Ficar com a etapa escolhida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>Voltar a uma etapa mais fácil ou pular para uma mais difícil</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>Etapa %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>semibreves</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>mínimas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>semínimas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>colcheias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>semicolcheias</translation>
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
        <translation>%1 pontuadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1 em tercinas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>%1 páginas da etapa %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>Suas notas mais fracas: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 páginas de olho nas figuras mais vezes adiantadas ou atrasadas: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>Uma peça no seu nível: %1</translation>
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
        <translation>Praticado hoje: %1 de %2 minutos   Dias seguidos: %3 (recorde %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>&amp;Começar o plano de hoje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>&amp;Começar o plano de hoje (%1 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>&amp;Próximo: item %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>&amp;Começar de novo o plano de hoje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>Nivelamento: %1; pontuação de leitura %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>Ainda não feito nesta sessão.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>Pontuação de leitura: %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>Pontuação de leitura: nenhuma ainda; faça o teste de nivelamento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>Sua etapa: %1 (de %2). Páginas vencidas seguidas: %3 de %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>sua etapa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>vencida</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>Teste de nivelamento: página %1, %2:%3 de no máximo 6:00 de música</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>Peça</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>Peças</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>Linhas geradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>Nível %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>&amp;Abrir peça…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>Um arquivo MusicXML (.musicxml, .mxl ou .xml) ou MIDI (.mid), como os programas de notação o salvam (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>Ambas as mãos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>Mão direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>Mão esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>&amp;Mãos:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>Os compassos de novo e de novo até parar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>Compassos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>Salvar como &amp;MusicXML…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>Os compassos da peça, ou a página da última série, para um programa de notação</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>&amp;Folha de exercícios em PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>O mesmo como página para imprimir, com título e nível</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>Meu progresso</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>Reforçar notas fracas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>Pergunta mais vezes as notas que você erra ou responde devagar; todas as notas continuam aparecendo</translation>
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
        <translation>Clave de fá</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>Notas na clave de sol, por acerto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>Notas na clave de fá, por acerto</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>Tests</source>
        <translation>Testes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test scores over time</source>
        <translation>Notas dos testes ao longo do tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>Certas</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Estúdio de leitura</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>Leituras</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>Pontuação de leitura</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>Exportar como CSV…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>Exportar histórico de prática</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>Clave de dó na 3ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>Clave de dó na 4ª</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>%1: notas no estúdio, por acerto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>Nenhuma nota lida no estúdio neste período.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>Sessões no estúdio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>Resposta mediana</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>Notas por minuto em leituras com 90 % de acerto ou mais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>Velocidade de leitura ao longo do tempo, por clave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Tom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>Lidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>Erros</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>Acerto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>Notas por minuto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>No tempo: o tempo mais rápido com 90 % ou mais, por nível de ritmo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>Figuras mais vezes fora do tempo</translation>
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
        <translation>Adiantadas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>Atrasadas</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>Peças praticadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>Peça</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>Práticas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>Melhor andamento com 90 % no tempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>Última prática</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>graus conjuntos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>terças</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>quintas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>oitavas</translation>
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
        <translation>fá</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>dó na 3ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>dó na 4ª</translation>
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
        <translation>Pontuação de leitura ao longo do tempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>Ainda não há pontuação de leitura: faça o teste de nivelamento ou toque as páginas do caminho no estúdio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>Minutos praticados por dia</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>Ao vencer uma etapa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>Teste de nivelamento</translation>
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
        <translation>Nenhuma nota fraca neste período.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>Mais fracas: </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>Não foi possível gravar o histórico em %1.</translation>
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
        <translation>Com várias, cada pergunta vem em uma delas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>Clave de &amp;sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>Clave de &amp;fá</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>Dó na &amp;3ª</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>Dó na &amp;4ª</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>&amp;Sistema de piano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>A armadura: as perguntas são notas deste tom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>&amp;Tom:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>&amp;Acidentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>Também notas fora do tom, com o sustenido, bemol ou bequadro que um músico escreveria</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Extensão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>A nota mais grave e a mais aguda de cada clave; o sistema de piano usa as de sol e de fá</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>Sol:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>Fá:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>Dó 3ª:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>Dó 4ª:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>&amp;Notas soltas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>Acor&amp;des do tom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>No estado fundamental e nas duas inversões; toque as três teclas em qualquer ordem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>&amp;Frases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>Linhas de notas para ler adiantado e tocar em ordem</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>No&amp;mes das teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>Os nomes das notas nas teclas brancas e as letras do teclado do computador</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>Frases</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>Notas por linha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Graus conjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>Graus conjuntos e terças</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>Saltos até a quinta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>Saltos até a oitava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>Com acordes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>Com &amp;tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>O cursor avança sozinho nesse andamento; uma nota não tocada a tempo é um erro</translation>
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
        <translation>Ler a&amp;diantado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>Uma nota some quando o cursor chega nela, e mais tantas quanto o alcance disser</translation>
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
        <translation>até parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>&amp;Ritmo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>Compassos em uma fórmula de compasso, com figuras, pausas e ligaduras; o nível diz quais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>semibreves, mínimas e semínimas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>pausas de semínima, 2/4 e 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>mínimas pontuadas e ligaduras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>colcheias em pares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>colcheias e semínimas pontuadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8, 6/8, 9/8 e 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>semicolcheias e colcheias pontuadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>tercinas, síncopes, 5/4 e 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>Cada nível acrescenta isto aos níveis anteriores</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>Compassos por página</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>Compassos:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>Fórmula:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>No tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>Depois de um compasso de contagem, toque com o relógio: o momento e a duração de cada nota são avaliados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> batidas por minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Metrônomo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>Um clique em cada batida, a primeira de cada compasso mais forte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>Volume do clique</translation>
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
        <translation>Uma nota tão perto do seu tempo (e a menos de um décimo de tempo) está boa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>Uma nota tão perto do seu tempo (e a menos de um quarto de tempo) está ok; mais longe, adiantada ou atrasada</translation>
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
        <translation>Boa:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>Tocar com o &amp;clique…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>Quatro cliques, depois toque uma tecla com cada um dos oito seguintes: o atraso dos seus toques em relação ao clique (alto-falantes, suas mãos) é levado em conta ao tocar no tempo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>O tempo me acompanha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>5 % mais rápido depois de uma página com 95 % ou mais no tempo, 5 % mais lento depois de uma abaixo de 80 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>Ouvir a página no andamento, com o cursor andando: a próxima página, aquela em que uma sequência espera, a que acabou de ser tocada ou os compassos escolhidos da peça (Ctrl+L); qualquer tecla para</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>O que &amp;toquei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>Ouvir as teclas que você tocou na última página no tempo, como as tocou (Ctrl+Shift+L)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>Tocado com você</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>A outra mão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>Ao praticar uma mão de uma peça em dois pentagramas, o programa toca a outra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>A&amp;companhamento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>Com uma página gerada, o programa toca uma nota grave e um acorde da tonalidade nos tempos fortes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>Mostrar o acompanhamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>Como um pentagrama abaixo da página; nunca é avaliado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>Segue meu &amp;andamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>No tempo: a parte segue você quando toca mais rápido ou mais devagar (até um terço do andamento); senão mantém o andamento estrito</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>Piano elétrico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Cravo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Órgão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Violão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cordas</translation>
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
        <translation>O volume da parte tocada com você</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>Seu &amp;volume:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>O volume das suas próprias notas, quando o programa as faz soar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>Suas notas:</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>&amp;Parar de ouvir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>&amp;Ouvir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>&amp;Começar</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>Estúdio de leitura</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>Ouvindo seu instrumento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>Caminho de leitura…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>O caminho de etapas, o teste de nivelamento e o plano de hoje (%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>Linha %1, nota %2 de %3   Lidas: %4   Erros: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>Notas lidas: %1   Erros: %2   Acerto: %3%   Notas por minuto: %4   Alcance mantido: %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>Aperte Começar e toque as notas em ordem.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>Altura: %1%  No tempo: %2%  %3 ± %4 ms  Faltaram: %5  A mais: %6  Curtas: %7  Tempo: %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>Ouvir: contagem…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>O que você tocou: compasso %1 de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>Ouvir: compasso %1 de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>Ouça quatro cliques, depois toque uma tecla com cada um dos oito seguintes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>Tocar com o clique: %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>Poucos toques vieram com os cliques, ou variaram demais; tente de novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>Seus toques vêm %1 ms depois do clique: as páginas no tempo levam isso em conta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>Seus toques vêm %1 ms antes do clique: as páginas no tempo levam isso em conta.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>Abrir uma tarefa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>Criar uma tarefa…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>Resultados da turma…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>Pasta dos resultados…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>&amp;Iniciar tentativa</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>Sair da tarefa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>Abrir tarefa</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>Escreva primeiro seu nome: o professor o lê no seu resultado.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>Não foi possível gravar o resultado em %1. A tentativa fica no seu histórico; escolha outra pasta em &quot;Pasta dos resultados…&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>Resultado não gravado</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>entrega em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>no tempo, a %1 batidas por minuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>espera por você</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>%1 s para olhar antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>sem ouvir antes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>tentativas restantes: %1 de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>tentativas ilimitadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>&amp;Iniciar agora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>Olhe a música: começa em %1 s (Alt+S começa já).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>Resultado gravado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>Não resta nenhuma tentativa: as %1 já foram feitas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>Pasta dos resultados</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>Contagem: compasso %1 de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>No tempo: compasso %1 de %2</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>Falta a fonte musical (pacote Debian lilypond-fonts): as notas são desenhadas de forma simples.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>certa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>errada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>Certas: %1   Erradas: %2   Última resposta: %3 s %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>O arquivo não pode ser lido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>O arquivo é grande demais para ser uma peça.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>O arquivo não é MusicXML nem MIDI.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>durações mais curtas que uma quartifusa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>notas abaixo de dó0 ou acima de sol9</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>O arquivo é MusicXML “timewise”; salve-o como MusicXML “partwise” e abra-o de novo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>O arquivo não tem notas para tocar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>O arquivo compactado está danificado ou não indica nenhuma partitura.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>Abrir peça</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>“%1” não pode ser aberto. %2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>apojaturas</translation>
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
        <translation>pautas depois da segunda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>partes depois da primeira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>vozes depois da segunda numa pauta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>repetições (tocadas uma vez)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>dobrados sustenidos e dobrados bemóis (escritos com um só sinal)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>ligaduras vindas de outra voz ou de uma nota anterior (tocadas de novo)</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>Esta tarefa pede um passo do caminho de níveis, que esta versão não consegue tocar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>A peça da tarefa não tem notas para tocar.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>Não lido: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>Arquivos MusicXML, MIDI e de tarefas (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>Leitura à primeira vista</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>Compassos %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>Nível %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>Nível rítmico %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>Abra uma peça ou toque uma série primeiro: ainda não há nada para salvar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>Folha de exercícios em PDF</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>Salvar como MusicXML</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>Arquivos MusicXML (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>Não foi possível gravar %1.</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>A tarefa pede o passo %1 do caminho, que tem %2 passos.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>Não é possível ler a peça da tarefa.</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>Acerto: %1%%2                  Histórico: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>Acerto:%1%%2Veloc.:%3Histórico:%4</translation>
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
        <translation>Tempo restante: %1              Total: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>Desista, garoto!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>Continue, força!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>Você precisa praticar mais!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>Boa, não pare agora!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>Excelente!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>Divino!!!~</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>Boletim</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = Boletim =

Nota: %1

%2

Perguntas: %3; certas: %4; erradas: %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.Prática básica para memorizar as notas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.O ritmo acompanha o seu acerto: muito eficaz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.Toque e veja a nota</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.Teste geral, com avaliação e boletim no final</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>Dó Ré Mi Fá Sol Lá Si</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1 maior / %2 menor</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>ID do dispositivo fora do intervalo; verifique o cabo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>O dispositivo já está em uso; reinicie o computador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>Sem memória disponível; reinicie o computador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>Não há mapeamento MIDI no momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>Porta MIDI não encontrada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>Nenhum servidor de som (PulseAudio, PipeWire ou JACK) respondeu; o programa continua sem som.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>Saída de som indisponível: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>Teclado não conectado: </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>Erro</translation>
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
        <translation>Violino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flauta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Violão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>Clarinete em si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>Trompete em si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>Saxofone alto em mi♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>Trompa em fá</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>Clave de sol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>Clave de fá</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>Clave de sol ou de fá</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>Sistema de piano</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>dó maior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>um sustenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>um bemol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>um sustenido ou um bemol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>qualquer tonalidade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>até %1 sustenidos ou bemóis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>acidentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>sem linhas suplementares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>uma linha suplementar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>%1 linhas suplementares</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>graus conjuntos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>terças</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>até quintas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>até oitavas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>saltos e acordes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>nível rítmico %1 em %2 a %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>lendo %1 à frente</translation>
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
        <translation>Suas escolhas não podem ser salvas (não é possível gravar %1); elas valem até o Velmora ser fechado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>O banco de sons não pode ser usado: %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>Falta a parte do Velmora que ouve instrumentos; reinstale o Velmora para responder num instrumento.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>Não foi possível abrir um microfone: o servidor de som não oferece entrada de som. Responda com as teclas.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>O servidor de som parou; o som volta sozinho quando ele estiver rodando de novo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>Não é possível manter seu histórico de prática (%1). Você pode praticar normalmente; nada será registrado.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>O histórico de prática estava danificado. Ele foi guardado como %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>o arquivo do histórico é somente leitura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>não é possível gravar o arquivo do histórico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>Seu histórico de prática não pode ser salvo agora (%1); continue praticando, ele será salvo assim que possível.</translation>
    </message>
</context>
</TS>
