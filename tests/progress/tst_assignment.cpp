// SPDX-License-Identifier: GPL-3.0-or-later
// Assignment and result files: each kind written and read back the same, and
// every file that cannot be trusted refused with its reason.
#include "AssignmentResult.h"
#include "MusicXml.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

// Registers the type with Qt's meta-type system, through which the data tables carry FileProblem
// values from addColumn to QFETCH. The macro belongs at global scope, outside any namespace, so
// the name is written in full.
Q_DECLARE_METATYPE(velmora::FileProblem)

namespace {

// Gives a bundled piece as the writer puts it, not as the asset's own bytes. A piece that cannot
// be read gives an empty string instead of an error, so a caller that depends on the text has to
// check it, as the round trip does.
std::string pieceXml(const char* name)
{
    // The macro has to expand to a string literal, since it is joined to the next literal at
    // compile time. The path leads into the source tree, which must therefore still be there when
    // the test runs.
    const PieceReading reading = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/" + std::string(name) + ".musicxml");
    return reading.piece ? writeMusicXml(*reading.piece) : std::string();
}

// The baseline for most tests here: the refusal rows change one value of it at a time, and
// sampleResult takes its digest. A value that the reader would refuse here makes those rows fail
// for the wrong reason.
Assignment generatedAssignment()
{
    Assignment assignment;
    assignment.title = QStringLiteral("Bass clef, week 3");
    assignment.teacher = QStringLiteral("Ms Jääskeläinen");
    assignment.due = QDate(2027, 1, 20);
    assignment.kind = ExerciseKind::Generated;
    GeneratedExercise& exercise = assignment.generated;
    // Above 2147483647 but below 2^32, so a seed that passed through a signed 32-bit number on its
    // way to the file or back would not compare equal.
    exercise.seed = 4000000000u;
    exercise.studio.staves = { StudioStaff::Bass, StudioStaff::Grand };
    exercise.studio.key = KeySignature { -3 };
    exercise.studio.accidentals = true;
    exercise.studio.ranges[static_cast<std::size_t>(StaffClef::Bass)] = { 14, 30 };
    exercise.run.length = 16;
    exercise.run.level = RunLevel::Fifths;
    exercise.run.lines = 3;
    exercise.run.rhythm = true;
    exercise.run.rhythmLevel = 4;
    exercise.run.meter = TimeSignature { 3, 4 };
    exercise.run.inTime = true;
    exercise.run.tempo = 72;
    exercise.run.goodWithinMs = 40;
    // Filled by position, so these values depend on the order in which the rules type declares its
    // members.
    assignment.rules = { 72, true, 3, false, 20 };
    return assignment;
}

// The lower hand is chosen, which needs a piece with two staves, and the measures run from 2 to 9.
// The refusal rows build on both: another piece's text under the same hand, and a last measure of
// 1, are wrong only because of these values.
Assignment pieceAssignment()
{
    Assignment assignment;
    assignment.title = QStringLiteral("Minuet, left hand");
    assignment.kind = ExerciseKind::Piece;
    assignment.piece = { "Minuet in G", pieceXml("minuet-in-g-both-hands"), { 1, 2, 9, false } };
    return assignment;
}

// Bytes that do not parse give an empty object without any error, so this is meant for bytes that
// a writer or bytesOf has made.
QJsonObject objectOf(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

// The object with the value at a dotted path replaced (or removed, when undefined).
QJsonObject changed(QJsonObject object, QStringView path, const QJsonValue& value)
{
    // Only the first dot splits the path, and the recursion takes the rest:
    // "exercise.settings.runLength" goes to "exercise", then "settings", and the part without a
    // dot is the key that is changed.
    const qsizetype dot = path.indexOf('.');
    if (dot < 0) {
        if (value.isUndefined())
            object.remove(path.toString());
        else
            object.insert(path.toString(), value);
        return object;
    }
    const QString key = path.first(dot).toString();
    // JSON objects are values, so the changed child must be put back into its parent or the change
    // would be lost. A key that is missing on the way counts as an empty object and is created. An
    // array counts as empty too, so paths cannot lead into the attempts of a result.
    object.insert(key, changed(object.value(key).toObject(), path.sliced(dot + 1), value));
    return object;
}

// Indented by default, and with the keys in the order QJsonObject keeps, so cases made this way
// also show that the reader does not depend on the writer's layout.
QByteArray bytesOf(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

// Two attempts that differ in what they leave out: the first is unfinished but has timings, the
// second is completed and has none. Between them the round trip meets optional values both filled
// and empty.
AssignmentResult sampleResult()
{
    AssignmentResult result;
    result.pupil = QStringLiteral("王小明");
    result.title = QStringLiteral("Bass clef, week 3");
    result.teacher = QStringLiteral("Ms Jääskeläinen");
    result.assignmentDigest = assignmentDigest(generatedAssignment());
    Attempt first;
    first.number = 1;
    // The time is given in UTC, so the moment it names does not depend on the time zone of the
    // machine that runs the test.
    first.finished = QDateTime(QDate(2027, 1, 12), QTime(17, 4, 31), Qt::UTC);
    first.completed = false;
    // The missed note has -1 where the others have a second key number, and empty optionals where
    // they hold numbers, so absence has to survive the file as well.
    first.notes = { { 0, 0, 48, 48, -12, 380, 416, NoteGrade::Good }, { 0, 1, 52, 53, 90, 200, 416, NoteGrade::Late },
        { 1, 2, 55, -1, std::nullopt, std::nullopt, 833, NoteGrade::Missed } };
    // A third has no finite decimal form, so the file must carry enough digits for the number to
    // compare equal after reading.
    first.pitchPercent = 100.0 / 3;
    first.rhythmPercent = 33.3;
    first.tempo = 72;
    // badResultsAreRefused_data looks for this score as text in the written file, so another value
    // here has to be changed there too.
    first.score = 41;
    // Starts as a copy, so what is not set below stays as in the first attempt, the pitch
    // percentage for one. The later day and the number 2 are what the expected file names end
    // with.
    Attempt second = first;
    second.number = 2;
    second.finished = first.finished.addDays(1);
    second.completed = true;
    second.notes = { { 0, 0, 48, 48, std::nullopt, std::nullopt, std::nullopt, NoteGrade::Right },
        { 0, 1, 52, 50, std::nullopt, std::nullopt, std::nullopt, NoteGrade::Wrong } };
    second.rhythmPercent.reset();
    second.tempo = 0;
    second.score = 50;
    result.attempts = { first, second };
    return result;
}

// A result's content with a value changed and its checksum made anew, as a
// program would have written it: what the reader then refuses is the value.
QByteArray resigned(const QJsonObject& object)
{
    // The old checksum is taken out before hashing, because the checksum covers the content
    // without itself. Hashing with it still in place would give a value that the reader reports as
    // edited.
    QJsonObject content = object;
    content.remove("checksum");
    // The hash is taken over the compact form, whose keys come in sorted order whatever the order
    // of insertion. The bytes returned are indented all the same: the checksum belongs to the
    // content, not to its layout.
    content.insert("checksum",
        QString::fromLatin1(
            QCryptographicHash::hash(QJsonDocument(content).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256).toHex()));
    return bytesOf(content);
}

} // namespace

// Qt Test runs the private slots in turn, and a slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once a row. The good files come from the writers;
// the bad ones are cut, edited through changed, or given a new checksum by resigned. A reading
// holds either a value or a refusal, and the refusal tests check its problem, its field and that
// there is text for the user.
class AssignmentTest : public QObject {
    Q_OBJECT
private slots:
    void assignmentsRoundTrip_data()
    {
        // The number picks the assignment in the test below: 0 the generated one, 2 the piece, and
        // 1 a default Assignment turned into a path step.
        QTest::addColumn<int>("which");
        QTest::newRow("generated, every rule set") << 0;
        QTest::newRow("a step of the path, no due date") << 1;
        QTest::newRow("a piece's measures and hand") << 2;
    }
    void assignmentsRoundTrip()
    {
        QFETCH(int, which);
        Assignment assignment = which == 0 ? generatedAssignment() : which == 2 ? pieceAssignment() : Assignment {};
        if (which == 1) {
            assignment.title = QStringLiteral("Step 12");
            assignment.kind = ExerciseKind::PathStep;
            assignment.pathStep = 12;
            // The highest count allowed has to pass here; one more is refused in the table of bad
            // assignments.
            assignment.rules.attempts = MostAttempts;
        }
        // An empty text means that the asset could not be read. Stopping here shows that, instead
        // of a refusal from the reader further down.
        QVERIFY(which != 2 || !assignment.piece.musicXml.empty());
        const QByteArray bytes = writeAssignment(assignment);
        const AssignmentReading reading = readAssignment(bytes);
        QVERIFY2(reading.assignment, qPrintable(reading.refusal.field + ' ' + reading.refusal.detail));
        QCOMPARE(*reading.assignment, assignment);
        // Writing what was read must give the same bytes, which also catches a value that changes
        // its written form on the way through.
        QCOMPARE(writeAssignment(*reading.assignment), bytes);
        QCOMPARE(assignmentDigest(*reading.assignment), assignmentDigest(assignment));

        QTemporaryDir folder;
        const QString path = folder.filePath("a.velmora");
        QVERIFY(writeAssignmentFile(assignment, path));
        // An optional that is empty never equals a value, so this line fails on a refused file
        // too.
        QCOMPARE(readAssignmentFile(path).assignment, assignment);
    }

    void theDigestFollowsTheContent()
    {
        Assignment assignment = generatedAssignment();
        const QString digest = assignmentDigest(assignment);
        QCOMPARE(digest.size(), 64);
        // One step of the seed is the smallest change there is to the exercise, and the digest has
        // to show it.
        assignment.generated.seed += 1;
        QVERIFY(assignmentDigest(assignment) != digest);
        // A layout of its own (spaces, another order of keys) is the same content.
        const QByteArray compact = QJsonDocument(objectOf(writeAssignment(generatedAssignment()))).toJson(QJsonDocument::Compact);
        // The digest is reached in two ways, computed from the assignment that was read and
        // reported by the reader for the file. Both have to agree with the digest of the original.
        QCOMPARE(assignmentDigest(*readAssignment(compact).assignment), digest);
        QCOMPARE(readAssignment(compact).digest, digest);
        // A key a later release adds is content too: that release and this one give its file the same digest.
        const QByteArray later = bytesOf(changed(objectOf(compact), u"rules.metronomeVoice", "cowbell"));
        const AssignmentReading reading = readAssignment(later);
        // The unknown key has no place in Assignment, so the value equals the original while the
        // digest differs. The reader's digest therefore has to come from the file's content; one
        // computed from the value would miss the key.
        QCOMPARE(*reading.assignment, generatedAssignment());
        QVERIFY(reading.digest != digest);
        QCOMPARE(reading.digest, readAssignment(QJsonDocument(objectOf(later)).toJson(QJsonDocument::Indented)).digest);
    }

    void badAssignmentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QString>("field");
        const QByteArray good = writeAssignment(generatedAssignment());
        const QJsonObject object = objectOf(good);
        const QJsonObject piece = objectOf(writeAssignment(pieceAssignment()));
        // Every call starts from the same unchanged object, so a row has just the one fault it
        // names and the expected field is not in doubt.
        auto with = [&](const char* path, const QJsonValue& value) { return bytesOf(changed(object, QString::fromLatin1(path), value)); };
        auto withPiece
            = [&](const char* path, const QJsonValue& value) { return bytesOf(changed(piece, QString::fromLatin1(path), value)); };
        // An undefined value is how these rows ask changed to remove a key instead of setting it.
        const QJsonValue missing = QJsonValue(QJsonValue::Undefined);

        QTest::newRow("MusicXML") << QByteArray(pieceXml("hot-cross-buns").c_str()) << FileProblem::NotJson << "";
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << FileProblem::NotJson << "";
        QTest::newRow("empty") << QByteArray() << FileProblem::Truncated << "";
        QTest::newRow("cut in half") << good.left(good.size() / 2) << FileProblem::Truncated << "";
        // Trimmed first: if the text ends in a line break, taking off one character would remove
        // only that and leave a valid file.
        QTest::newRow("last brace lost") << good.trimmed().chopped(1) << FileProblem::Truncated << "";
        // Just one byte over the limit and nothing but spaces. The expected answer is the size and
        // not a parse error, so the size has to be looked at first.
        QTest::newRow("too large") << QByteArray(LargestAssignmentBytes + 1, ' ') << FileProblem::TooLarge << "";
        QTest::newRow("a list") << QByteArray("[1, 2]") << FileProblem::WrongKind << "";
        QTest::newRow("another program's JSON") << with("format", missing) << FileProblem::WrongKind << "";
        QTest::newRow("a result") << writeResult(sampleResult()) << FileProblem::WrongKind << "";
        QTest::newRow("newer version") << with("version", 2) << FileProblem::NewerVersion << "version";
        QTest::newRow("version as text") << with("version", "1") << FileProblem::BadField << "version";
        QTest::newRow("version 0.5") << with("version", 0.5) << FileProblem::BadField << "version";
        QTest::newRow("no version") << with("version", missing) << FileProblem::MissingField << "version";
        QTest::newRow("no title") << with("title", missing) << FileProblem::MissingField << "title";
        QTest::newRow("title a number") << with("title", 3) << FileProblem::BadField << "title";
        QTest::newRow("title too long") << with("title", QString(LongestAssignmentText + 1, 'x')) << FileProblem::BadField << "title";
        QTest::newRow("due 30 February") << with("due", "2027-02-30") << FileProblem::BadField << "due";
        QTest::newRow("no exercise") << with("exercise", missing) << FileProblem::MissingField << "exercise";
        QTest::newRow("unknown kind") << with("exercise.kind", "quiz") << FileProblem::BadField << "exercise.kind";
        QTest::newRow("negative seed") << with("exercise.seed", -1) << FileProblem::BadField << "exercise.seed";
        // 4294967296 is 2^32, one more than the largest 32-bit seed, and a double holds it
        // exactly.
        QTest::newRow("seed beyond 32 bits") << with("exercise.seed", 4294967296.0) << FileProblem::BadField << "exercise.seed";
        QTest::newRow("unknown staff") << with("exercise.settings.studioStaves", "treble,soprano") << FileProblem::BadField
                                       << "exercise.settings.studioStaves";
        QTest::newRow("range off the staff") << with("exercise.settings.studioRangeTreble", "C1-C8") << FileProblem::BadField
                                             << "exercise.settings.studioRangeTreble";
        QTest::newRow("line of 50 notes") << with("exercise.settings.runLength", 50) << FileProblem::BadField
                                          << "exercise.settings.runLength";
        QTest::newRow("no end") << with("exercise.settings.runLines", 0) << FileProblem::BadField << "exercise.settings.runLines";
        QTest::newRow("meter 5/7") << with("exercise.settings.runMeter", "5/7") << FileProblem::BadField << "exercise.settings.runMeter";
        QTest::newRow("good wider than ok") << with("exercise.settings.runGoodWithin", 200) << FileProblem::BadField
                                            << "exercise.settings.runGoodWithin";
        QTest::newRow("tempo 300") << with("rules.tempo", 300) << FileProblem::BadField << "rules.tempo";
        QTest::newRow("tempo 20") << with("rules.tempo", 20) << FileProblem::BadField << "rules.tempo";
        QTest::newRow("100 attempts") << with("rules.attempts", MostAttempts + 1) << FileProblem::BadField << "rules.attempts";
        QTest::newRow("a fraction of an attempt") << with("rules.attempts", 1.5) << FileProblem::BadField << "rules.attempts";
        QTest::newRow("looking back in time") << with("rules.lookSeconds", -1) << FileProblem::BadField << "rules.lookSeconds";
        QTest::newRow("no listening rule") << with("rules.listenFirst", missing) << FileProblem::MissingField << "rules.listenFirst";
        QTest::newRow("in time as text") << with("rules.inTime", "yes") << FileProblem::BadField << "rules.inTime";
        // The inner call replaces the whole exercise, so the generated seed and settings are gone,
        // and the outer call then adds the step to what is left.
        QTest::newRow("path step 0") << bytesOf(
            changed(changed(object, u"exercise", QJsonObject { { "kind", "path" } }), u"exercise.step", 0))
                                     << FileProblem::BadField << "exercise.step";
        QTest::newRow("piece not MusicXML") << withPiece("exercise.musicXml", "<html/>") << FileProblem::PieceUnreadable
                                            << "exercise.musicXml";
        QTest::newRow("no piece") << withPiece("exercise.musicXml", missing) << FileProblem::MissingField << "exercise.musicXml";
        QTest::newRow("third hand") << withPiece("exercise.hand", 2) << FileProblem::BadField << "exercise.hand";
        // The hand stays the lower one while the text becomes that of a piece with one staff. The
        // text itself can be read, so the refusal has to name the hand.
        QTest::newRow("lower hand of one staff")
            << bytesOf(changed(piece, u"exercise.musicXml", QString::fromStdString(pieceXml("hot-cross-buns")))) << FileProblem::BadField
            << "exercise.hand";
        QTest::newRow("measure beyond the piece")
            << withPiece("exercise.firstMeasure", 400) << FileProblem::BadField << "exercise.firstMeasure";
        QTest::newRow("last before first") << withPiece("exercise.lastMeasure", 1) << FileProblem::BadField << "exercise.lastMeasure";
    }
    void badAssignmentsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileProblem, problem);
        QFETCH(QString, field);
        const AssignmentReading reading = readAssignment(bytes);
        QVERIFY(!reading.assignment);
        QCOMPARE(reading.refusal.problem, problem);
        QCOMPARE(reading.refusal.field, field);
        const QString text = refusalText(Language::English, reading.refusal);
        QVERIFY(!text.isEmpty());
        // The message has to name the field, so that a teacher can find it. A newer version and an
        // unreadable piece are exempt, as is a refusal without a field.
        QVERIFY(field.isEmpty() || problem == FileProblem::NewerVersion || problem == FileProblem::PieceUnreadable || text.contains(field));
    }

    void aNewerVersionSaysWhich()
    {
        const QByteArray bytes = bytesOf(changed(objectOf(writeAssignment(Assignment {})), u"version", 7));
        QVERIFY(refusalText(Language::English, readAssignment(bytes).refusal).contains("version 7"));
    }

    void keysOfTheSameVersionItDoesNotKnowAreIgnored()
    {
        QJsonObject object = objectOf(writeAssignment(generatedAssignment()));
        object = changed(object, u"rules.metronomeVoice", "cowbell");
        object = changed(object, u"exercise.settings.runClickVolume", 12);
        // Ignored at both depths, in the rules and in the nested settings, so the value equals the
        // one written without them.
        QCOMPARE(readAssignment(bytesOf(object)).assignment, generatedAssignment());
    }

    void filesAreMeasuredBeforeTheyAreRead()
    {
        QTemporaryDir folder;
        // Sparse: a file that size would take no disk, only a reader that reads it all would notice.
        QFile huge(folder.filePath("huge.velmora"));
        // One tebibyte. The cast comes before the shift because shifting a plain int by 40 places
        // is undefined.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 40));
        huge.close();
        QCOMPARE(readAssignmentFile(huge.fileName()).refusal.problem, FileProblem::TooLarge);
        QCOMPARE(readResultFile(huge.fileName()).refusal.problem, FileProblem::TooLarge);
        QCOMPARE(readAssignmentFile(folder.path()).refusal.problem, FileProblem::Unreadable);
        QCOMPARE(readAssignmentFile(folder.filePath("none.velmora")).refusal.problem, FileProblem::Unreadable);
        FileRefusal refusal;
        // The folders on the way do not exist, and the writer has to report that through the
        // refusal instead of creating them.
        QVERIFY(!writeAssignmentFile(Assignment {}, folder.filePath("no/such/folder/a.velmora"), &refusal));
        QCOMPARE(refusal.problem, FileProblem::Unwritable);
        QVERIFY(!refusalText(Language::English, refusal).isEmpty());
    }

    void resultsRoundTrip()
    {
        const AssignmentResult result = sampleResult();
        const QByteArray bytes = writeResult(result);
        const ResultReading reading = readResult(bytes);
        QVERIFY2(reading.result, qPrintable(reading.refusal.field));
        QCOMPARE(*reading.result, result);
        QCOMPARE(writeResult(*reading.result), bytes);
        // Laid out anew (indented, as an editor might) it is still the same content.
        QCOMPARE(readResult(QJsonDocument(objectOf(bytes)).toJson(QJsonDocument::Indented)).result, result);

        QTemporaryDir folder;
        // The name holds the pupil's Chinese characters, so the file functions are tried with a
        // path beyond ASCII as well.
        const QString path = folder.filePath(resultFileName(result));
        QVERIFY(writeResultFile(result, path));
        QCOMPARE(readResultFile(path).result, result);
    }

    void badResultsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QString>("field");
        const QByteArray good = writeResult(sampleResult());
        const QJsonObject object = objectOf(good);
        const QJsonValue missing = QJsonValue(QJsonValue::Undefined);
        QByteArray score = good;
        // replace does nothing when it finds no match, and the row below would then hold a good
        // file. This check makes a changed layout or score show up here.
        QVERIFY(score.contains("\"score\":41"));
        score.replace("\"score\":41", "\"score\":91");
        QByteArray name = good;
        name.replace("王小明", "王小朋");

        QTest::newRow("a score raised by hand") << score << FileProblem::Edited << "checksum";
        QTest::newRow("a name changed by hand") << name << FileProblem::Edited << "checksum";
        QTest::newRow("one note removed") << bytesOf(changed(object, u"attempts", QJsonArray {})) << FileProblem::Edited << "checksum";
        QTest::newRow("no checksum") << bytesOf(changed(object, u"checksum", missing)) << FileProblem::MissingField << "checksum";
        QTest::newRow("cut off") << good.left(good.size() - 20) << FileProblem::Truncated << "";
        QTest::newRow("damaged in the middle") << QByteArray(good).replace(good.size() / 2, 4, "\0\0\0\0") << FileProblem::NotJson << "";
        QTest::newRow("too large") << QByteArray(LargestResultBytes + 1, ' ') << FileProblem::TooLarge << "";
        QTest::newRow("an assignment") << writeAssignment(generatedAssignment()) << FileProblem::WrongKind << "";
        QTest::newRow("newer version") << resigned(changed(object, u"version", 2)) << FileProblem::NewerVersion << "version";
        // Values a program would not write, with a checksum made to match them.
        QTest::newRow("no pupil") << resigned(changed(object, u"pupil", missing)) << FileProblem::MissingField << "pupil";
        QTest::newRow("digest not hex") << resigned(changed(object, u"assignment.digest", QString(64, 'z'))) << FileProblem::BadField
                                        << "assignment.digest";
        // Taken apart by hand because changed cannot reach into arrays. Each level is a copy, so
        // an edit has to be put back upwards: note into notes, notes into attempt, attempt into
        // attempts.
        QJsonArray attempts = object.value("attempts").toArray();
        QJsonObject attempt = attempts[0].toObject();
        attempt.insert("score", 101);
        attempts[0] = attempt;
        QTest::newRow("score 101") << resigned(changed(object, u"attempts", attempts)) << FileProblem::BadField << "attempts[0].score";
        // The score is made valid again, as is the grade further down, so that the next row has
        // only its own fault.
        attempt.insert("score", 41);
        QJsonArray notes = attempt.value("notes").toArray();
        QJsonObject note = notes[1].toObject();
        note.insert("grade", "superb");
        notes[1] = note;
        attempt.insert("notes", notes);
        attempts[0] = attempt;
        QTest::newRow("unknown grade") << resigned(changed(object, u"attempts", attempts)) << FileProblem::BadField
                                       << "attempts[0].notes[1].grade";
        note.insert("grade", "late");
        note.insert("asked", 128);
        notes[1] = note;
        attempt.insert("notes", notes);
        attempts[0] = attempt;
        QTest::newRow("key 128") << resigned(changed(object, u"attempts", attempts)) << FileProblem::BadField
                                 << "attempts[0].notes[1].asked";
        attempt.insert("finished", "yesterday");
        // Emptying the notes also removes the bad key of the row before, which could otherwise be
        // the fault that is reported.
        attempt.insert("notes", QJsonArray {});
        attempts[0] = attempt;
        QTest::newRow("finished yesterday") << resigned(changed(object, u"attempts", attempts)) << FileProblem::BadField
                                            << "attempts[0].finished";
    }
    void badResultsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(FileProblem, problem);
        QFETCH(QString, field);
        const ResultReading reading = readResult(bytes);
        QVERIFY(!reading.result);
        QCOMPARE(reading.refusal.problem, problem);
        QCOMPARE(reading.refusal.field, field);
        QVERIFY(!refusalText(Language::English, reading.refusal).isEmpty());
    }

    void resultFileNamesTellPupilsApart_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Anna Keller"
                               << "Minuet in G"
                               << "Anna-Keller_Minuet-in-G_2027-01-13_2.velmora-result";
        QTest::newRow("any script") << "王小明"
                                    << "Étude nº 3"
                                    << "王小明_Étude-nº-3_2027-01-13_2.velmora-result";
        // Separators, dots and the colon give way to single hyphens, and none is left at the ends:
        // the colon and backslash after C become one hyphen, and the leading dots and slashes
        // vanish.
        QTest::newRow("a path") << "../../etc/passwd"
                                << "C:\\Windows\\x"
                                << "etc-passwd_C-Windows-x_2027-01-13_2.velmora-result";
        QTest::newRow("control characters") << QString("Tom\n\t\x01") << ". .."
                                            << "Tom_assignment_2027-01-13_2.velmora-result";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "pupil_assignment_2027-01-13_2.velmora-result";
        QTest::newRow("long") << QString(300, 'a') << "x" << QString(40, 'a') + "_x_2027-01-13_2.velmora-result";
    }
    void resultFileNamesTellPupilsApart()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, title);
        QFETCH(QString, name);
        AssignmentResult result = sampleResult();
        result.pupil = pupil;
        result.title = title;
        QCOMPARE(resultFileName(result), name);
        // Joined to a folder, the name must still lie directly in it, which a separator or a
        // leading ".." left in the name would break.
        QCOMPARE(QFileInfo(QDir("/tmp").filePath(resultFileName(result))).absolutePath(), QStringLiteral("/tmp"));
    }
};

// Runs with a core application and needs no display. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(AssignmentTest)
#include "tst_assignment.moc"
