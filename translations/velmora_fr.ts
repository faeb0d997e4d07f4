<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/translate_desktop.cpp" line="+32"/>
        <source>Staff Notation Trainer</source>
        <translation>Entraîneur de lecture de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff with an on-screen piano or a MIDI keyboard</source>
        <translation>Apprendre à lire les notes sur la portée avec un piano à l’écran ou un clavier MIDI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music;notes;staff;sight-reading;piano;MIDI;ear training;</source>
        <extracomment>search words, each ending with a semicolon</extracomment>
        <translation>musique;notes;portée;solfège;déchiffrage;piano;MIDI;formation de l’oreille;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Learn to read notes on the staff</source>
        <translation>Apprendre à lire les notes sur la portée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velmora shows one note at a time on a five-line staff, with the treble or the bass clef. You answer by pressing the matching key of the on-screen piano or of a MIDI keyboard, and hear it through a built-in General MIDI synthesizer with the instrument you choose.</source>
        <translation>Velmora affiche une note à la fois sur une portée de cinq lignes, en clé de sol ou en clé de fa. Vous répondez en appuyant sur la touche correspondante du piano à l’écran ou d’un clavier MIDI, et vous l’entendez grâce à un synthétiseur General MIDI intégré, avec l’instrument de votre choix.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Four ways to practise:</source>
        <translation>Quatre façons de s’exercer :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice, one note after another</source>
        <translation>Pratique de base, une note après l’autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhanced training, faster while you keep answering right</source>
        <translation>Entraînement intensif, plus rapide tant que vous répondez juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free practice: play any key and see its note</source>
        <translation>Jeu libre : jouez une touche et voyez sa note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A timed test with a score report</source>
        <translation>Un test chronométré avec un bulletin de notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic practice with the treble clef</source>
        <translation>Pratique de base en clé de sol</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentDialog</name>
    <message>
        <location filename="../src/ui/AssignmentDialog.cpp" line="+35"/>
        <source>Make an assignment</source>
        <translation>Créer un devoir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight-reading</source>
        <translation>Lecture à vue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A page made from the studio&apos;s settings</source>
        <translation>Une page faite des réglages du studio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece open: %1</source>
        <translation>Le morceau ouvert : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The piece open (none is open)</source>
        <translation>Le morceau ouvert (aucun n&apos;est ouvert)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Wait for the pupil</source>
        <translation>Attendre l&apos;élève</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time, after a count-in</source>
        <translation>En mesure, après le décompte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>any number</source>
        <translation>autant qu&apos;il veut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pupil may listen to it first</source>
        <translation>L&apos;élève peut l&apos;écouter d&apos;abord</translation>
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
        <translation>À rendre le</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every pupil gets the music this number makes</source>
        <translation>Chaque élève reçoit la musique que donne ce nombre</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Professeur :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music:</source>
        <translation>Musique :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played:</source>
        <translation>Jouée :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Essais :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Seconds to look first:</source>
        <translation>Secondes pour regarder d&apos;abord :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Give the assignment a title.</source>
        <translation>Donnez un titre au devoir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the assignment</source>
        <translation>Enregistrer le devoir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Devoirs Velmora (*.velmora)</translation>
    </message>
</context>
<context>
    <name>velmora::AssignmentFile</name>
    <message>
        <location filename="../src/progress/Assignment.cpp" line="+266"/>
        <source>The file cannot be read: it is missing, it is a folder, or it may not be read.</source>
        <translation>Le fichier ne peut pas être lu : il manque, c&apos;est un dossier ou sa lecture n&apos;est pas permise.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is larger than any assignment or result can be: it is not one.</source>
        <translation>Le fichier est plus grand que ne peut l&apos;être un devoir ou un résultat : ce n&apos;en est pas un.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is not an assignment or a result of Velmora: its text cannot be read.</source>
        <translation>Le fichier n&apos;est ni un devoir ni un résultat de Velmora : son texte est illisible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file stops before its end: it was cut off, perhaps while copying or downloading it. Ask for it again.</source>
        <translation>Le fichier s&apos;arrête avant sa fin : il a été tronqué, peut-être pendant une copie ou un téléchargement. Demandez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is a pupil&apos;s result, not an assignment: open it in Class results.</source>
        <translation>Ceci est le résultat d&apos;un élève, pas un devoir : ouvrez-le dans Résultats de la classe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is an assignment, not a pupil&apos;s result: open it in the studio.</source>
        <translation>Ceci est un devoir, pas le résultat d&apos;un élève : ouvrez-le dans le studio.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file is not an assignment or a result of Velmora.</source>
        <translation>Le fichier n&apos;est ni un devoir ni un résultat de Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was made by a newer Velmora (format version %1). Update Velmora to open it.</source>
        <translation>Le fichier a été créé par un Velmora plus récent (version de format %1). Mettez Velmora à jour pour l&apos;ouvrir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged: &quot;%1&quot; is missing.</source>
        <translation>Le fichier est endommagé : « %1 » manque.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is damaged: the value of &quot;%1&quot; is not one Velmora can use.</source>
        <translation>Le fichier est endommagé : Velmora ne peut pas utiliser la valeur de « %1 ».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The piece in this assignment is damaged and cannot be read.</source>
        <translation>Le morceau de ce devoir est endommagé et ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This result was changed after it was written, by hand or by damage on the way: its checksum does not match its content.</source>
        <translation>Ce résultat a été modifié après son écriture, à la main ou par un dommage en route : sa somme de contrôle ne correspond pas à son contenu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file could not be written: %1</source>
        <translation>Le fichier n&apos;a pas pu être écrit : %1</translation>
    </message>
</context>
<context>
    <name>velmora::ClassResultsWindow</name>
    <message>
        <location filename="../src/ui/ClassResultsWindow.cpp" line="+28"/>
        <location line="+86"/>
        <location line="+98"/>
        <source>Class results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <location line="-182"/>
        <source>Open results…</source>
        <translation>Ouvrir des résultats…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open a folder…</source>
        <translation>Ouvrir un dossier…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export as CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Worksheet…</source>
        <translation>Feuille d&apos;exercices…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The assignment&apos;s music as a PDF to print: choose its .velmora file</source>
        <translation>La musique du devoir en PDF à imprimer : choisissez son fichier .velmora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch %</source>
        <translation>Hauteur %</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm %</source>
        <translation>Rythme %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>It answers another assignment (%1) than the table&apos;s.</source>
        <translation>Il répond à un autre devoir (%1) que celui du tableau.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Class results: %1</source>
        <translation>Résultats de la classe : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 (%2 notes)</source>
        <comment>a measure&apos;s number and the notes the class missed in it</comment>
        <translation>%1 (%2 notes)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Measures most missed: %1</source>
        <translation>Mesures les plus manquées : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refused: %1: %2</source>
        <translation>Refusé : %1 : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+34"/>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+5"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>« %1 » ne peut pas être ouvert. %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This assignment has no page of music to print: lines without rhythm are made as they are played.</source>
        <translation>Ce devoir n&apos;a pas de page de musique à imprimer : les lignes sans rythme se font en jouant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>due %1</source>
        <translation>à rendre le %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Written: %1 (this assignment is not the one the table&apos;s results answer)</source>
        <translation>Écrit : %1 (ce devoir n&apos;est pas celui des résultats du tableau)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Open a folder of results</source>
        <translation>Ouvrir un dossier de résultats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open results</source>
        <translation>Ouvrir des résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora results (*.velmora-result)</source>
        <translation>Résultats Velmora (*.velmora-result)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export as CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The assignment</source>
        <translation>Le devoir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Velmora assignments (*.velmora)</source>
        <translation>Devoirs Velmora (*.velmora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Worksheet as PDF</source>
        <translation>Feuille d&apos;exercices en PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>velmora::HelpLinks</name>
    <message>
        <location filename="../src/ui/HelpLinks.cpp" line="+12"/>
        <source>Readme.txt</source>
        <comment>file name of the help document in this language, a plain file name: the document itself is added beside Readme.txt</comment>
        <translation>Aide.txt</translation>
    </message>
</context>
<context>
    <name>velmora::Instruments</name>
    <message>
        <location filename="../src/ui/InstrumentNames.cpp" line="+16"/>
        <source>Acoustic Grand Piano</source>
        <translation>Piano à queue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright Acoustic Piano</source>
        <translation>Piano brillant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Grand Piano</source>
        <translation>Piano électrique à queue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Honky-tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhodes Piano</source>
        <translation>Piano Rhodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chorused Piano</source>
        <translation>Piano électrique avec chorus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clavichord</source>
        <translation>Clavicorde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hammond Organ</source>
        <translation>Orgue Hammond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church Organ</source>
        <translation>Orgue d’église</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accordian</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango Accordian</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare classique (nylon)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare folk (acier)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (claire)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overdriven Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distortion Guitar</source>
        <translation>Guitare distorsion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acoustic Bass</source>
        <translation>Contrebasse acoustique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass(finger)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric Bass (pick)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir Aahs</source>
        <translation>Chœur « aah »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice Oohs</source>
        <translation>Voix « ooh »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orchestra Hit</source>
        <translation>Coup d’orchestre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trumpet</source>
        <translation>Trompette</translation>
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
        <translation>Trompette en sourdine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French Horn</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottle Blow</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whistle</source>
        <translation>Sifflet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (carré)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 3 (caliope lead)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 4 (chiff lead)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voix)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quintes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead 8 (bass+lead)</source>
        <translation>Lead 8 (basse et lead)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 1 (new age)</source>
        <translation>Nappe 1 (new age)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 2 (warm)</source>
        <translation>Nappe 2 (chaude)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 3 (polysynth)</source>
        <translation>Nappe 3 (polysynthé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 4 (choir)</source>
        <translation>Nappe 4 (chœur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 5 (bowed)</source>
        <translation>Nappe 5 (archet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 6 (metallic)</source>
        <translation>Nappe 6 (métallique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 7 (halo)</source>
        <translation>Nappe 7 (halo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pad 8 (sweep)</source>
        <translation>Nappe 8 (balayage)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 1 (rain)</source>
        <translation>Effet 1 (pluie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 2 (soundtrack)</source>
        <translation>Effet 2 (bande sonore)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 3 (crystal)</source>
        <translation>Effet 3 (cristal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 4 (atmosphere)</source>
        <translation>Effet 4 (atmosphère)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 5 (brightness)</source>
        <translation>Effet 5 (brillance)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 6 (goblins)</source>
        <translation>Effet 6 (gobelins)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 7 (echoes)</source>
        <translation>Effet 7 (échos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FX 8 (sci-fi)</source>
        <translation>Effet 8 (science-fiction)</translation>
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
        <translation>Cornemuse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fiddle</source>
        <translation>Violon folk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steel Drums</source>
        <translation>Steel-drums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Woodblock</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taiko Drum</source>
        <translation>Tambour taiko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bird Tweet</source>
        <translation>Chant d’oiseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Pianos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chromatic Percussion</source>
        <translation>Percussions chromatiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Orgues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitares</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Basses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cordes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ensemble</source>
        <translation>Ensembles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brass</source>
        <translation>Cuivres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reed</source>
        <translation>Anches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pipe</source>
        <translation>Flûtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Lead</source>
        <translation>Leads synthé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Pad</source>
        <translation>Nappes synthé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Synth Effects</source>
        <translation>Effets synthé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ethnic</source>
        <translation>Instruments du monde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussive</source>
        <translation>Percussions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
</context>
<context>
    <name>velmora::KeyboardDialog</name>
    <message>
        <location filename="../src/ui/KeyboardDialog.cpp" line="+25"/>
        <source>Ways to play</source>
        <translation>Façons de jouer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard</source>
        <translation>Clavier MIDI</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A keyboard chosen by name is connected again whenever it comes back</source>
        <translation>Un clavier choisi par son nom est reconnecté chaque fois qu’il revient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Keyboard to use:</source>
        <translation>&amp;Clavier à utiliser :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected now:</source>
        <translation>Connecté :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sound the keys I play</source>
        <translation>Faire &amp;sonner les touches jouées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For a keyboard without speakers: the program plays what you play, with the chosen instrument</source>
        <translation>Pour un clavier sans haut-parleurs : le programme joue ce que vous jouez, avec l’instrument choisi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Listen to my instrument</source>
        <translation>Écouter &amp;mon instrument</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the note you read on your own instrument: the program hears it and judges it as a key</source>
        <translation>Jouez la note lue sur votre propre instrument : le programme l’entend et la juge comme une touche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Notes are written for this instrument and judged by the pitch it sounds</source>
        <translation>Les notes sont écrites pour cet instrument et jugées d’après le son réel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My &amp;instrument:</source>
        <translation>Mon &amp;instrument :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The pitch of A4 your instrument is tuned to</source>
        <translation>La hauteur du la 4 sur laquelle votre instrument est accordé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4 &amp;tuning:</source>
        <translation>&amp;Diapason (la 4) :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sound in&amp;put:</source>
        <translation>&amp;Entrée son :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hearing from:</source>
        <translation>Entend par :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input level:</source>
        <translation>Niveau d’entrée :</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Not listening</source>
        <translation>N’écoute pas</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The sound server&apos;s choice</source>
        <translation>Choix du serveur de son</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The microphone is too loud and clips: turn its level down, or move back from it.</source>
        <translation>Le microphone sature : baissez son niveau ou éloignez-vous un peu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The microphone hears very little: bring it closer, or turn its level up.</source>
        <translation>Le microphone n’entend presque rien : rapprochez-le ou montez son niveau.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The first one found</source>
        <translation>Le premier trouvé</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>%1 (not plugged in)</source>
        <translation>%1 (non branché)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No keyboard</source>
        <translation>Aucun clavier</translation>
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
        <translation>Mes progrès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Studio de lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI keyboard…</source>
        <translation>Clavier MIDI…</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>   1. Basic</source>
        <extracomment>the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks</extracomment>
        <translation>   1. Bases</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   2. Enhanced</source>
        <translation>   2. Entraînement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   3. Capriccioso</source>
        <translation>   3. Jeu libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>   4. Integration Test</source>
        <translation>   4. Test complet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>   5. Help</source>
        <translation>   5. Aide</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>FUNCTION</source>
        <translation>FONCTIONS</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>High pitch</source>
        <comment>treble clef</comment>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low pitch</source>
        <comment>bass clef; Chinese ends it with six blanks and a bar</comment>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Single note</source>
        <comment>questions of one note</comment>
        <translation>Note seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mix</source>
        <comment>questions of chords</comment>
        <translation>Accords</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Listen mode</source>
        <comment>listening practice: the note is heard, not shown</comment>
        <translation>Écoute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autoplay</source>
        <comment>each question&apos;s note is played</comment>
        <translation>Jouer la note</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show keyname</source>
        <comment>note names on the on-screen keys</comment>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct key after wrong</source>
        <translation>Montrer la bonne touche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later</source>
        <translation>Dans la pratique de base, une mauvaise réponse montre la bonne touche sur le clavier et la joue ; la note suivante vient 1,5 s plus tard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom In</source>
        <comment>shows the magnifier window</comment>
        <translation>Loupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integration test time:</source>
        <translation>Durée du test :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a tone:</source>
        <comment>label of the instrument list; Chinese ends it with a blank</comment>
        <translation>Timbre :</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Listening to your instrument</source>
        <translation>Écoute votre instrument</translation>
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
        <translation>Clavier MIDI : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No MIDI keyboard attached; one plugged in is connected by itself</source>
        <translation>Aucun clavier MIDI branché ; un clavier branché est connecté automatiquement</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>The help document &quot;%1&quot; was not found.</source>
        <translation>Le document d’aide « %1 » est introuvable.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No program could open the help document. You will find it at:
%1</source>
        <translation>Aucun programme n’a pu ouvrir le document d’aide. Vous le trouverez ici :
%1</translation>
    </message>
</context>
<context>
    <name>velmora::NoteStrip</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+142"/>
        <source>%1: not practised in this period</source>
        <comment>%1 is a note&apos;s name</comment>
        <translation>%1 : pas travaillée pendant cette période</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %3 of %2 right (%4%), median response %5 s</source>
        <comment>%1 a note&apos;s name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds</comment>
        <translation>%1 : %3 sur %2 justes (%4 %), temps de réponse médian %5 s</translation>
    </message>
</context>
<context>
    <name>velmora::PathWindow</name>
    <message>
        <location filename="../src/ui/PathWindow.cpp" line="+31"/>
        <source>Reading path</source>
        <translation>Parcours de lecture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Goal:</source>
        <translation>&amp;Objectif :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> minutes a day</source>
        <comment>after the goal&apos;s number</comment>
        <translation> minutes par jour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s plan</source>
        <translation>Plan du jour</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Placement test</source>
        <translation>Test de niveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages in time that climb the path while you keep up, at most six minutes of music. It gives the step to start at and a reading score.</source>
        <translation>Des pages en mesure qui montent le parcours tant que vous suivez, six minutes de musique au plus. Il donne l&apos;étape où commencer et un score de lecture.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Take the &amp;placement test</source>
        <translation>&amp;Passer le test de niveau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The path</source>
        <translation>Le parcours</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The steps of the path</source>
        <translation>Les étapes du parcours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;lay my step</source>
        <translation>&amp;Jouer mon étape</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Make the chosen step mine</source>
        <translation>Prendre l&apos;étape &amp;choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go back to an easier step or jump ahead to a harder one</source>
        <translation>Revenir à une étape plus facile ou sauter à une plus difficile</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>whole notes</source>
        <translation>rondes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>half notes</source>
        <translation>blanches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter notes</source>
        <translation>noires</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>eighth notes</source>
        <translation>croches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenth notes</source>
        <translation>doubles croches</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>32nd notes</source>
        <translation>triples croches</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dotted %1</source>
        <comment>a dotted note value: %1 is its name</comment>
        <translation>%1 pointées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 in triplets</source>
        <comment>%1 is a note value&apos;s name</comment>
        <translation>%1 en triolets</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 pages of step %2</source>
        <translation>%1 pages de l&apos;étape %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your weakest notes: %1</source>
        <translation>Vos notes les plus faibles : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pages watching the values most often early or late: %2</source>
        <translation>%1 pages attentives aux valeurs le plus souvent en avance ou en retard : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A piece at your level: %1</source>
        <translation>Un morceau à votre niveau : %1</translation>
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
        <translation>Travaillé aujourd&apos;hui : %1 sur %2 minutes   Jours de suite : %3 (record %4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Start today&apos;s plan</source>
        <translation>&amp;Commencer le plan du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan (%1 min)</source>
        <translation>&amp;Commencer le plan du jour (%1 min)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Next: item %1 of %2</source>
        <translation>&amp;Suivant : élément %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start today&apos;s plan again</source>
        <translation>&amp;Recommencer le plan du jour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement: %1; reading score %2.</source>
        <translation>Placement : %1 ; score de lecture %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not taken yet in this session.</source>
        <translation>Pas encore passé dans cette séance.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: %1 (%2)</source>
        <translation>Score de lecture : %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading score: none yet; take the placement test.</source>
        <translation>Score de lecture : aucun pour l&apos;instant ; passez le test de niveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your step: %1 (of %2). Pages passed in a row: %3 of %4.</source>
        <translation>Votre étape : %1 (sur %2). Pages réussies de suite : %3 sur %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>your step</source>
        <translation>votre étape</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>passed</source>
        <translation>réussie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Placement test: page %1, %2:%3 of at most 6:00 of music</source>
        <translation>Test de niveau : page %1, %2:%3 sur 6:00 de musique au plus</translation>
    </message>
</context>
<context>
    <name>velmora::PiecePanel</name>
    <message>
        <location filename="../src/ui/PiecePanel.cpp" line="+20"/>
        <source>Piece</source>
        <translation>Morceau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pieces</source>
        <translation>Morceaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generated lines</source>
        <translation>Lignes générées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1: %2</source>
        <comment>a library piece&apos;s level and title</comment>
        <translation>Niveau %1 : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open piece…</source>
        <translation>&amp;Ouvrir un morceau…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)</source>
        <translation>Un fichier MusicXML (.musicxml, .mxl ou .xml) ou MIDI (.mid), tel que les logiciels de notation les enregistrent (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Both hands</source>
        <translation>Deux mains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Han&amp;ds:</source>
        <translation>&amp;Mains :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The measures again and again until stopped</source>
        <translation>Les mesures encore et encore jusqu’à l’arrêt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Measures:</source>
        <translation>Mesures :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as &amp;MusicXML…</source>
        <translation>Enregistrer en &amp;MusicXML…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The piece&apos;s measures, or the page of the last run, for a notation program</source>
        <translation>Les mesures du morceau, ou la page de la dernière série, pour un logiciel de notation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Worksheet as PDF…</source>
        <translation>&amp;Fiche en PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The same as a page to print, with its title and level</source>
        <translation>La même chose en page à imprimer, avec son titre et son niveau</translation>
    </message>
</context>
<context>
    <name>velmora::ProgressWindow</name>
    <message>
        <location filename="../src/ui/ProgressWindow.cpp" line="+58"/>
        <source>My progress</source>
        <translation>Mes progrès</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Period:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Focus on weak notes</source>
        <translation>Insister sur les notes faibles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asks the notes you miss or answer slowly more often; every note still comes</source>
        <translation>Demande plus souvent les notes que vous manquez ou trouvez lentement ; toutes les notes restent au programme</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Treble clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Bass clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Treble clef notes, by accuracy</source>
        <translation>Notes en clé de sol, par réussite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass clef notes, by accuracy</source>
        <translation>Notes en clé de fa, par réussite</translation>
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
        <translation>Résultats des tests dans le temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+71"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+51"/>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Practice</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reading studio</source>
        <translation>Studio de lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+112"/>
        <source>Runs</source>
        <translation>Lectures</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Reading score</source>
        <translation>Score de lecture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export as CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export practice history</source>
        <translation>Exporter l’historique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alto clef</source>
        <translation>Clé d’ut 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor clef</source>
        <translation>Clé d’ut 4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 notes in the studio, by accuracy</source>
        <translation>%1 : notes du studio, par réussite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No notes read in the studio in this period.</source>
        <translation>Aucune note lue au studio pendant cette période.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Studio sessions</source>
        <translation>Séances au studio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Median response</source>
        <translation>Temps de réponse médian</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Notes a minute, in runs at 90 % accuracy or more</source>
        <translation>Notes par minute, lectures réussies à 90 % ou plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading speed over time, by clef</source>
        <translation>Vitesse de lecture dans le temps, par clé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clef</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read</source>
        <translation>Lues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misses</source>
        <translation>Fautes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accuracy</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes a minute</source>
        <translation>Notes par minute</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>In time: the fastest tempo at 90 % or more, by rhythm level</source>
        <translation>En mesure : le tempo le plus rapide à 90 % ou plus, par niveau de rythme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note values most often off time</source>
        <translation>Valeurs le plus souvent hors du temps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Early</source>
        <translation>En avance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Pieces practised</source>
        <translation>Morceaux travaillés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Piece</source>
        <translation>Morceau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Practices</source>
        <translation>Séances</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best tempo at 90 % in time</source>
        <translation>Meilleur tempo à 90 % en mesure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last practised</source>
        <translation>Dernière séance</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>steps</source>
        <translation>conjoint</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>skips</source>
        <translation>tierces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifths</source>
        <translation>quintes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octaves</source>
        <translation>octaves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triads</source>
        <translation>accords</translation>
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
        <translation>ut 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tenor</source>
        <translation>ut 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grand staff</source>
        <translation>grand système</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Reading score over time</source>
        <translation>Score de lecture dans le temps</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No reading score yet: take the placement test or play the path&apos;s pages in the studio.</source>
        <translation>Pas encore de score de lecture : passez le test de niveau ou jouez les pages du parcours dans le studio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <source>Minutes practised a day</source>
        <translation>Minutes travaillées par jour</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After a step passed</source>
        <translation>Après une étape réussie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Placement test</source>
        <translation>Test de niveau</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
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
        <translation>Aucune note faible pendant cette période.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weakest: </source>
        <translation>Les plus faibles : </translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The history could not be written to %1.</source>
        <translation>L’historique n’a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>velmora::StudioSettingsPanel</name>
    <message>
        <location filename="../src/ui/StudioSettingsPanel.cpp" line="+37"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With more than one, each question is on one of them</source>
        <translation>Avec plusieurs clés, chaque question est dans l’une d’elles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Treble</source>
        <translation>Clé de &amp;sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bass</source>
        <translation>Clé de &amp;fa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A&amp;lto</source>
        <translation>Clé d’ut &amp;3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;enor</source>
        <translation>Clé d’ut &amp;4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Grand staff</source>
        <translation>&amp;Grand système</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The key signature: the questions are notes of this key</source>
        <translation>L’armure : les questions sont des notes de cette tonalité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Key:</source>
        <translation>&amp;Tonalité :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Accidentals</source>
        <translation>&amp;Altérations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also notes outside the key, with the sharp, flat or natural a musician would write</source>
        <translation>Aussi des notes hors de la tonalité, avec le dièse, le bémol ou le bécarre qu’écrirait un musicien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Range</source>
        <translation>Tessiture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lowest and the highest note asked on each clef; the grand staff takes the treble&apos;s and the bass&apos;s</source>
        <translation>La note la plus grave et la plus aiguë demandées dans chaque clé ; le grand système prend celles des clés de sol et de fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble:</source>
        <translation>Sol :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass:</source>
        <translation>Fa :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto:</source>
        <translation>Ut 3 :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor:</source>
        <translation>Ut 4 :</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Single &amp;notes</source>
        <translation>&amp;Notes seules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;riads of the key</source>
        <translation>Acco&amp;rds de la tonalité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In root position and both inversions; play the three keys in any order</source>
        <translation>À l’état fondamental et dans les deux renversements ; jouez les trois touches dans n’importe quel ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Phrases</source>
        <translation>&amp;Phrases</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines of notes to read ahead and play in order</source>
        <translation>Des lignes de notes à lire d’avance et à jouer dans l’ordre</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Key na&amp;mes</source>
        <translation>Noms des &amp;touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note names on the white keys, and the computer keyboard&apos;s letters</source>
        <translation>Le nom des notes sur les touches blanches, et les lettres du clavier de l’ordinateur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Phrases</source>
        <translation>Phrases</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes to a line</source>
        <translation>Notes par ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steps</source>
        <translation>Mouvement conjoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps and skips</source>
        <translation>Conjoint et tierces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to a fifth</source>
        <translation>Sauts jusqu’à la quinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaps up to an octave</source>
        <translation>Sauts jusqu’à l’octave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With triads</source>
        <translation>Avec accords</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;imed</source>
        <translation>M&amp;esuré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The cursor moves on by itself at this pace; a note not played in time is a miss</source>
        <translation>Le curseur avance seul à ce tempo ; une note non jouée à temps est une faute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> a minute</source>
        <comment>after the notes per minute of the pace</comment>
        <translation> par minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read a&amp;head</source>
        <translation>Lire d’a&amp;vance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note hides when the cursor reaches it, and as many beyond it as the span says</source>
        <translation>Une note se cache quand le curseur l’atteint, et autant après elle que l’indique la portée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>span </source>
        <comment>before the number of notes hidden beyond the cursor</comment>
        <translation>portée </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>until stopped</source>
        <translation>jusqu’à l’arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rh&amp;ythm</source>
        <translation>R&amp;ythme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars in a meter, with note values, rests and ties; the level says which</source>
        <translation>Des mesures dans une métrique, avec valeurs de notes, silences et liaisons ; le niveau dit lesquelles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>whole, half and quarter notes</source>
        <translation>rondes, blanches et noires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quarter rests, 2/4 and 3/4</source>
        <translation>soupirs, 2/4 et 3/4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted halves and ties</source>
        <translation>blanches pointées et liaisons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paired eighths</source>
        <translation>croches par deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eighths and dotted quarters</source>
        <translation>croches et noires pointées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3/8, 6/8, 9/8 and 12/8</source>
        <translation>3/8, 6/8, 9/8 et 12/8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixteenths and dotted eighths</source>
        <translation>doubles croches et croches pointées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>triplets, syncopation, 5/4 and 7/8</source>
        <translation>triolets, syncopes, 5/4 et 7/8</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each level adds these to the levels before it</source>
        <translation>Chaque niveau ajoute ceci aux niveaux précédents</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bars to a page</source>
        <translation>Mesures par page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bars:</source>
        <translation>Mesures :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meter:</source>
        <translation>Métrique :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In time</source>
        <translation>En mesure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>After a bar counted in, play with the clock: every note&apos;s time and length are judged</source>
        <translation>Après une mesure décomptée, jouez avec l’horloge : le moment et la durée de chaque note sont jugés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> beats a minute</source>
        <comment>after the tempo</comment>
        <translation> temps par minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click on every beat, the first of each bar louder</source>
        <translation>Un clic à chaque temps, le premier de chaque mesure plus fort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The click&apos;s volume</source>
        <translation>Volume du clic</translation>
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
        <translation>Une note aussi proche de son temps (et à moins d’un dixième de temps) est bonne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A note this close to its time (and within a quarter of a beat) is ok; farther, early or late</source>
        <translation>Une note aussi proche de son temps (et à moins d’un quart de temps) est correcte ; plus loin, en avance ou en retard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ok:</source>
        <comment>the window within which a note is ok</comment>
        <translation>correct :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Good:</source>
        <comment>the window within which a note is good</comment>
        <translation>Bonne :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap &amp;with the click…</source>
        <translation>Taper avec le &amp;clic…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Four clicks, then tap any key with each of the next eight: what your taps lag the click by (the speakers, your hands) is allowed for when you play in time</source>
        <translation>Quatre clics, puis tapez une touche avec chacun des huit suivants : le retard de vos frappes sur le clic (haut-parleurs, vos mains) est pris en compte quand vous jouez en mesure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tempo follows me</source>
        <translation>Le tempo me suit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5 % faster after a page at 95 % or more in time, 5 % slower after one below 80 %</source>
        <translation>5 % plus vite après une page à 95 % ou plus en mesure, 5 % plus lent après une page sous 80 %</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hear the page at the tempo, the cursor moving: the next page, the one a run waits on, the page just played or the piece&apos;s chosen measures (Ctrl+L); any key stops it</source>
        <translation>Entendre la page au tempo, le curseur avançant : la page suivante, celle où attend une série, la page qui vient d&apos;être jouée ou les mesures choisies du morceau (Ctrl+L) ; toute touche l&apos;arrête</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>What I &amp;played</source>
        <translation>Ce que j&apos;ai &amp;joué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hear the keys you played on the last page in time, as you played them (Ctrl+Shift+L)</source>
        <translation>Entendre les touches jouées sur la dernière page en mesure, comme vous les avez jouées (Ctrl+Maj+L)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Played with you</source>
        <translation>Joué avec vous</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The other hand</source>
        <translation>L’autre main</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Practising one hand of a piece on two staves, the program plays the other</source>
        <translation>Quand vous travaillez une main d’un morceau sur deux portées, le programme joue l’autre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;ccompaniment</source>
        <translation>A&amp;ccompagnement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With a generated page, the program plays a bass note and a chord of the key on the strong beats</source>
        <translation>Avec une page générée, le programme joue une basse et un accord de la tonalité sur les temps forts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show the accompaniment</source>
        <translation>Afficher l’accompagnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As a staff below the page; it is never judged</source>
        <translation>Sur une portée sous la page ; il n’est jamais évalué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Follows my tempo</source>
        <translation>Suit mon &amp;tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In time: the part follows you when you play faster or slower (within a third of the tempo); else it keeps strict time</source>
        <translation>En mesure : la partie vous suit quand vous jouez plus vite ou plus lentement (jusqu’à un tiers du tempo) ; sinon elle garde strictement la mesure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Electric piano</source>
        <translation>Piano électrique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Orgue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strings</source>
        <translation>Cordes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choir</source>
        <translation>Chœur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Instr&amp;ument:</source>
        <translation>Instr&amp;ument :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of the part played with you</source>
        <translation>Le volume de la partie jouée avec vous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its &amp;volume:</source>
        <translation>Son &amp;volume :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The volume of your own notes, where the program sounds them</source>
        <translation>Le volume de vos propres notes, quand le programme les fait entendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your notes:</source>
        <translation>Vos notes :</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Stop &amp;listening</source>
        <translation>&amp;Arrêter l&apos;écoute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Stop</source>
        <translation>Arr&amp;êter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
</context>
<context>
    <name>velmora::StudioWindow</name>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+48"/>
        <source>Reading studio</source>
        <translation>Studio de lecture</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Listening to your instrument</source>
        <translation>Écoute votre instrument</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading path…</source>
        <translation>Parcours de lecture…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The path of steps, the placement test and today&apos;s plan (%1)</source>
        <translation>Le parcours par étapes, le test de niveau et le plan du jour (%1)</translation>
    </message>
    <message>
        <location line="+233"/>
        <source>Line %1, note %2 of %3   Read: %4   Missed: %5</source>
        <translation>Ligne %1, note %2 sur %3   Lues : %4   Fautes : %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5</source>
        <translation>Notes lues : %1   Fautes : %2   Réussite : %3%   Notes par minute : %4   Portée tenue : %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Press Start, then play the notes in order.</source>
        <translation>Appuyez sur Démarrer, puis jouez les notes dans l’ordre.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8</source>
        <comment>%3 is the mean timing error, signed; %8 the tempo the learner kept</comment>
        <translation>Hauteur : %1 %  En mesure : %2 %  %3 ± %4 ms  Manquées : %5  En trop : %6  Trop courtes : %7  Tempo : %8</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Listen: counted in…</source>
        <translation>Écoute : mesure comptée…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What you played: bar %1 of %2</source>
        <translation>Ce que vous avez joué : mesure %1 sur %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Listen: bar %1 of %2</source>
        <translation>Écoute : mesure %1 sur %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Listen to four clicks, then tap any key with each of the next eight.</source>
        <translation>Écoutez quatre clics, puis tapez une touche avec chacun des huit suivants.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tap with the click: %1 of %2</source>
        <translation>Taper avec le clic : %1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not enough taps came with the clicks, or they wandered; try again.</source>
        <translation>Trop peu de frappes sont venues avec les clics, ou elles variaient trop ; recommencez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your taps come %1 ms after the click: pages played in time allow for it.</source>
        <translation>Vos frappes arrivent %1 ms après le clic : les pages jouées en mesure en tiennent compte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your taps come %1 ms before the click: pages played in time allow for it.</source>
        <translation>Vos frappes arrivent %1 ms avant le clic : les pages jouées en mesure en tiennent compte.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Assignments</source>
        <translation>Devoirs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open an assignment…</source>
        <translation>Ouvrir un devoir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make an assignment…</source>
        <translation>Créer un devoir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class results…</source>
        <translation>Résultats de la classe…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder for results…</source>
        <translation>Dossier des résultats…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+160"/>
        <source>&amp;Start attempt</source>
        <translation>&amp;Commencer l&apos;essai</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+160"/>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>Leave assignment</source>
        <translation>Quitter le devoir</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+7"/>
        <location line="+10"/>
        <source>Open assignment</source>
        <translation>Ouvrir le devoir</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Write your name first: the teacher reads it on your result.</source>
        <translation>Écrivez d&apos;abord votre nom : le professeur le lit sur votre résultat.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The result could not be written to %1. The attempt is kept in your history; choose another folder with &quot;Folder for results…&quot;.</source>
        <translation>Le résultat n&apos;a pas pu être écrit dans %1. L&apos;essai est gardé dans votre historique ; choisissez un autre dossier avec « Dossier des résultats… ».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result not written</source>
        <translation>Résultat non écrit</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>due %1</source>
        <translation>à rendre le %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>in time at %1 beats a minute</source>
        <translation>en mesure à %1 temps par minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>waits for you</source>
        <translation>vous attend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 s to look first</source>
        <translation>%1 s pour regarder d&apos;abord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no listening first</source>
        <translation>sans écoute préalable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>attempts left: %1 of %2</source>
        <translation>essais restants : %1 sur %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>any number of attempts</source>
        <translation>essais illimités</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start now</source>
        <translation>&amp;Commencer maintenant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Look at the music: it starts in %1 s (Alt+S plays it now).</source>
        <translation>Regardez la musique : elle commence dans %1 s (Alt+S la lance tout de suite).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result written: %1</source>
        <translation>Résultat écrit : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No attempt is left: all %1 have been made.</source>
        <translation>Il ne reste aucun essai : les %1 ont été faits.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Folder for results</source>
        <translation>Dossier des résultats</translation>
    </message>
    <message>
        <location line="-446"/>
        <source>Count-in: bar %1 of %2</source>
        <translation>Décompte : mesure %1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In time: bar %1 of %2</source>
        <translation>En mesure : mesure %1 sur %2</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.</source>
        <translation>La police musicale manque (paquet Debian lilypond-fonts) : les notes sont dessinées simplement.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right: %1   Wrong: %2   Last answer: %3 s %4</source>
        <comment>%4 says whether the last answer was right or wrong</comment>
        <translation>Justes : %1   Fausses : %2   Dernière réponse : %3 s %4</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+848"/>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file is too large to be a piece.</source>
        <translation>Le fichier est trop grand pour un morceau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is neither MusicXML nor MIDI.</source>
        <translation>Le fichier n’est ni du MusicXML ni du MIDI.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>lengths shorter than a 128th</source>
        <translation>les durées plus brèves qu’une quintuple croche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>notes below C0 or above G9</source>
        <translation>les notes sous do0 ou au-dessus de sol9</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>The file is timewise MusicXML; save it as partwise MusicXML and open it again.</source>
        <translation>Le fichier est du MusicXML « timewise » ; enregistrez-le en MusicXML « partwise » et ouvrez-le à nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file is damaged.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has no notes to play.</source>
        <translation>Le fichier ne contient aucune note à jouer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The compressed file is damaged, or names no score.</source>
        <translation>Le fichier compressé est endommagé, ou ne désigne aucune partition.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="+165"/>
        <location line="+23"/>
        <source>Open piece</source>
        <translation>Ouvrir un morceau</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+167"/>
        <location line="+6"/>
        <location line="+10"/>
        <source>&quot;%1&quot; cannot be opened. %2</source>
        <translation>« %1 » ne peut pas être ouvert. %2</translation>
    </message>
    <message>
        <location filename="../src/trainer/StudioController.cpp" line="+21"/>
        <source>grace notes</source>
        <translation>les appoggiatures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ornaments</source>
        <translation>les ornements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lyrics</source>
        <translation>les paroles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staves after the second</source>
        <translation>les portées après la deuxième</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>parts after the first</source>
        <translation>les parties après la première</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>voices after the second on a staff</source>
        <translation>les voix après la deuxième sur une portée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>repeats (played once)</source>
        <translation>les reprises (jouées une fois)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double sharps and flats (written with one sign)</source>
        <translation>les doubles dièses et doubles bémols (écrits avec un seul signe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ties from another voice or an earlier note (struck again)</source>
        <translation>les liaisons venant d’une autre voix ou d’une note antérieure (rejouées)</translation>
    </message>
    <message>
        <location line="+530"/>
        <source>This assignment asks for a step of the path of levels, which this version cannot play.</source>
        <translation>Ce devoir demande une étape du parcours de niveaux, que cette version ne peut pas jouer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The assignment&apos;s piece has no notes to play.</source>
        <translation>Le morceau du devoir n&apos;a aucune note à jouer.</translation>
    </message>
    <message>
        <location filename="../src/ui/StudioWindow.cpp" line="-177"/>
        <source>Not read: %1</source>
        <translation>Non lu : %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</source>
        <translation>Fichiers MusicXML, MIDI et de devoirs (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+16"/>
        <location line="+11"/>
        <source>Sight-reading</source>
        <translation>Lecture à vue</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Measures %1 to %2</source>
        <translation>Mesures %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level %1</source>
        <comment>a library piece&apos;s level</comment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm level %1</source>
        <translation>Niveau rythmique %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open a piece or play a run first: there is nothing to save yet.</source>
        <translation>Ouvrez un morceau ou jouez d’abord une série : il n’y a encore rien à enregistrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>Worksheet as PDF</source>
        <translation>Fiche en PDF</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Save as MusicXML</source>
        <translation>Enregistrer en MusicXML</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MusicXML files (*.musicxml)</source>
        <translation>Fichiers MusicXML (*.musicxml)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be written.</source>
        <translation>%1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../src/trainer/AssignmentFiles.cpp" line="+41"/>
        <source>The assignment asks for step %1 of the path, which has %2 steps.</source>
        <translation>Le devoir demande l&apos;étape %1 du parcours, qui en compte %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The assignment&apos;s piece cannot be read.</source>
        <translation>Le morceau du devoir ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>velmora::Texts</name>
    <message>
        <location filename="../src/practice/Texts.cpp" line="+50"/>
        <source>Precision: %1%%2                  History: %3</source>
        <comment>status line of basic practice: %1 the precision, %2 an arrow for its trend, %3 the history of right and wrong; keep the 18 blanks</comment>
        <translation>Réussite : %1%%2                  Historique : %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Precision:%1%%2Resp.Speed:%3History:%4</source>
        <comment>status line of enhanced training: %1 the precision, %2 its trend, %3 the response speed as a row of marks, %4 the history; no blanks between the pieces</comment>
        <translation>Réussite:%1%%2Vitesse:%3Hist.:%4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SpdUp</source>
        <comment>end of the status line when the pace quickens</comment>
        <translation>Accél.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remain Time: %1              Total: %2</source>
        <comment>status line of the test: %1 the time left as h:m:s, %2 the questions asked; keep the 14 blanks</comment>
        <translation>Temps restant : %1              Total : %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Give up,my boy!</source>
        <comment>grade for a test score of 0 to 20</comment>
        <translation>Laisse tomber, mon petit !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go on!</source>
        <comment>grade for a test score of 21 to 50</comment>
        <translation>Continue, courage !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>you need more exercise!</source>
        <comment>grade for a test score of 51 to 60</comment>
        <translation>Il faut encore t’exercer !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nice,add oil!</source>
        <comment>grade for a test score of 61 to 70</comment>
        <translation>Des progrès, ne lâche rien !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect!</source>
        <comment>grade for a test score of 71 to 80</comment>
        <translation>Très bien !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very Perfect!</source>
        <comment>grade for a test score of 81 to 99</comment>
        <translation>Excellent !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>God is coming!!!~</source>
        <comment>grade for a test score of 100</comment>
        <translation>Divin !!!~</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Score Report</source>
        <comment>title of the score report box</comment>
        <translation>Bulletin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>      = Score Report =

Score: %1

%2

Total: %3; Correct: %4; Wrong: %5</source>
        <comment>the score report: %1 the score, %2 the grade, %3 questions asked, %4 right, %5 wrong</comment>
        <translation>      = Bulletin =

Score : %1

%2

Questions : %3 ; justes : %4 ; fausses : %5</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.Grounded Practise</source>
        <comment>status line while the pointer is over the basic practice button</comment>
        <translation>1.Exercice de base pour retenir les notes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.Smart issue note to enhanced learning effect</source>
        <comment>status line over the enhanced training button</comment>
        <translation>2.Le rythme suit votre réussite : très efficace</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>3.Show the note by play</source>
        <comment>status line over the free practice button</comment>
        <translation>3.Jouez et voyez la note</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>4.Integration testing,will issue score report on test finished. </source>
        <comment>status line over the test button</comment>
        <translation>4.Test complet, avec bilan et bulletin à la fin</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>C D E F G A B</source>
        <comment>the names of the notes C D E F G A B as the language&apos;s music schools name them, on the keys and in the progress window: short, a key is 25 pixels wide</comment>
        <translation>Do Ré Mi Fa Sol La Si</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>%1 major / %2 minor</source>
        <comment>a key signature: %1 the major key&apos;s tonic, %2 its relative minor&apos;s</comment>
        <translation>%1 majeur / %2 mineur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Device ID out of range,please check the cable connecting well.</source>
        <translation>Identifiant de périphérique hors limites, vérifiez le câble.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The resouce is not inough,restart the PC.</source>
        <translation>Le périphérique est déjà utilisé, redémarrez l’ordinateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can not allocate RAM,restart the PC.</source>
        <translation>Mémoire insuffisante, redémarrez l’ordinateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There has no MIDI mapping now.</source>
        <translation>Aucune correspondance MIDI pour le moment.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MIDI port not found</source>
        <translation>Port MIDI introuvable.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound server (PulseAudio, PipeWire or JACK) answered; the program plays on in silence.</source>
        <translation>Aucun serveur de son (PulseAudio, PipeWire ou JACK) n’a répondu ; le programme continue sans son.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Init sound card failed.</source>
        <comment>the reason follows without a blank</comment>
        <translation>Sortie son indisponible : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attached keyboard connecting failed:</source>
        <comment>the reason follows without a blank</comment>
        <translation>Clavier non connecté : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Error</source>
        <comment>title of the error boxes</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/practice/InstrumentPresets.cpp" line="+13"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ clarinet</source>
        <translation>Clarinette en si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B♭ trumpet</source>
        <translation>Trompette en si♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E♭ alto saxophone</source>
        <translation>Saxophone alto en mi♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F horn</source>
        <translation>Cor en fa</translation>
    </message>
    <message>
        <location filename="../src/practice/Path.cpp" line="+145"/>
        <source>Treble clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bass clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble or bass clef</source>
        <translation>Clé de sol ou de fa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Grand staff</source>
        <translation>Grand système</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>C major</source>
        <translation>do majeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp</source>
        <translation>un dièse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one flat</source>
        <translation>un bémol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one sharp or flat</source>
        <translation>un dièse ou un bémol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any key</source>
        <translation>toutes les tonalités</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1 sharps or flats</source>
        <translation>jusqu&apos;à %1 dièses ou bémols</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>accidentals</source>
        <translation>altérations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>on the staff</source>
        <translation>sans lignes supplémentaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>one ledger line</source>
        <translation>une ligne supplémentaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ledger lines</source>
        <translation>%1 lignes supplémentaires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>steps</source>
        <translation>mouvement conjoint</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skips</source>
        <translation>tierces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to fifths</source>
        <translation>jusqu&apos;aux quintes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>up to octaves</source>
        <translation>jusqu&apos;aux octaves</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>leaps and triads</source>
        <translation>sauts et accords</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rhythm level %1 in %2 at %3</source>
        <translation>niveau rythmique %1 en %2 à %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>reading %1 ahead</source>
        <translation>lire %1 à l&apos;avance</translation>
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
        <translation>Vos choix ne peuvent pas être enregistrés (%1 ne peut pas être écrit) ; ils restent valables jusqu’à la fermeture de Velmora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1</source>
        <comment>a soundfont that cannot be played: %1 is the synthesizer&apos;s own words, in English; a translation may say before it that the soundfont cannot be used</comment>
        <translation>La banque de sons est inutilisable : %1</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on an instrument.</source>
        <translation>La partie de Velmora qui écoute les instruments est absente ; réinstallez Velmora pour répondre sur un instrument.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No microphone could be opened: the sound server gives no sound input. Answer with the keys.</source>
        <translation>Aucun microphone n’a pu être ouvert : le serveur de son n’offre aucune entrée. Répondez avec les touches.</translation>
    </message>
    <message>
        <location line="+159"/>
        <source>The sound server stopped; sound comes back by itself when it is running again.</source>
        <translation>Le serveur de son s’est arrêté ; le son reviendra tout seul quand il tournera de nouveau.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.</source>
        <comment>%1 is the database&apos;s own reason, in English</comment>
        <translation>Votre historique ne peut pas être tenu (%1). Vous pouvez vous exercer comme d’habitude ; rien ne sera enregistré.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>The practice history was damaged. It was set aside as %1, and a new one has been started.</source>
        <comment>%1 is the path of the damaged file</comment>
        <translation>L’historique était endommagé. Il a été mis de côté sous %1, et un nouveau a été commencé.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the history file is read-only</source>
        <translation>le fichier d’historique est en lecture seule</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the history file cannot be written</source>
        <translation>le fichier d’historique ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.</source>
        <comment>%1 is the reason</comment>
        <translation>Votre historique ne peut pas être enregistré pour l’instant (%1) ; continuez, il sera enregistré dès que possible.</translation>
    </message>
</context>
</TS>
