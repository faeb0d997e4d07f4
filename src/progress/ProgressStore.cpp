// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>

namespace velmora {

namespace {

// Response times in 100 ms steps; the last bucket holds everything slower.
constexpr int Buckets = 64;
// A stored count means nothing without this width: note_days keeps only the counts, so another
// width would give every row already written a different meaning. With 64 buckets the last one
// starts at 6300 ms.
constexpr int BucketMs = 100;

using Histogram = std::array<std::int32_t, Buckets>;

// The counts go into the blob as raw 32-bit integers in the machine's own byte order, 64 * 4 = 256
// bytes. QByteArray copies them, so the blob outlives the histogram.
QByteArray toBlob(const Histogram& histogram)
{
    return QByteArray(reinterpret_cast<const char*>(histogram.data()), static_cast<qsizetype>(sizeof(Histogram)));
}

// Reverses toBlob. The size is the one thing checked: a blob that is not exactly 256 bytes gives a
// histogram of zeros, so that day keeps its answers and right counts but adds no times to a
// median. Changing Buckets would do this to every row already stored.
Histogram fromBlob(const QByteArray& blob)
{
    Histogram histogram {};
    if (blob.size() == static_cast<qsizetype>(sizeof(Histogram)))
        std::copy_n(reinterpret_cast<const std::int32_t*>(blob.constData()), Buckets, histogram.begin());
    return histogram;
}

// These numbers are stored in answers.clef and note_days.clef, and exportCsv reads 0 back as
// treble, so they must not change once files exist.
int clefCode(Clef clef) { return clef == Clef::Treble ? 0 : 1; }

// Each migration takes the schema from the version before it to its own.
const char* const Migrations[][8] = {
    // 1: the first release
    {
        "CREATE TABLE answers (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, mode INTEGER NOT NULL, clef INTEGER NOT NULL,"
        " chord INTEGER NOT NULL, asked TEXT NOT NULL, played TEXT NOT NULL, right INTEGER NOT NULL, response_ms INTEGER)",
        "CREATE TABLE tests (id INTEGER PRIMARY KEY, started_at_ms INTEGER NOT NULL, length_s INTEGER NOT NULL,"
        " questions INTEGER NOT NULL, right INTEGER NOT NULL, score INTEGER NOT NULL, grade TEXT NOT NULL)",
        "CREATE TABLE note_days (day INTEGER NOT NULL, clef INTEGER NOT NULL, note TEXT NOT NULL, answers INTEGER NOT NULL,"
        " right INTEGER NOT NULL, times BLOB NOT NULL, PRIMARY KEY (day, clef, note)) WITHOUT ROWID",
        "CREATE INDEX answers_by_note ON answers (clef, chord, asked, id)",
    },
    // 2: the reading studio
    {
        "CREATE TABLE studio_answers (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, session_ms INTEGER NOT NULL,"
        " staff TEXT NOT NULL, key_fifths INTEGER NOT NULL, asked TEXT NOT NULL, clefs TEXT NOT NULL,"
        " outside_key INTEGER NOT NULL, right INTEGER NOT NULL, response_ms INTEGER NOT NULL)",
        "CREATE INDEX studio_answers_by_time ON studio_answers (at_ms)",
        nullptr,
        nullptr,
    },
    // 3: sight-reading runs
    {
        "CREATE TABLE runs (id INTEGER PRIMARY KEY, started_at_ms INTEGER NOT NULL, staff TEXT NOT NULL, key_fifths INTEGER NOT NULL,"
        " level INTEGER NOT NULL, timed INTEGER NOT NULL, pace INTEGER NOT NULL, read_ahead INTEGER NOT NULL, span INTEGER NOT NULL,"
        " lines INTEGER NOT NULL, notes INTEGER NOT NULL, misses INTEGER NOT NULL, duration_ms INTEGER NOT NULL)",
        "CREATE TABLE run_notes (run INTEGER NOT NULL REFERENCES runs(id), line INTEGER NOT NULL, idx INTEGER NOT NULL,"
        " right INTEGER NOT NULL, at_ms INTEGER NOT NULL)",
        "CREATE INDEX runs_by_time ON runs (started_at_ms)",
        nullptr,
    },
    // 4: what answered (keys, a MIDI keyboard, the microphone); "" before it was kept
    {
        "ALTER TABLE answers ADD COLUMN input TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE studio_answers ADD COLUMN input TEXT NOT NULL DEFAULT ''",
        nullptr,
        nullptr,
    },
    // 5: pages with rhythm, and every note of one played in time
    {
        "ALTER TABLE runs ADD COLUMN rhythm_level INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE runs ADD COLUMN tempo INTEGER NOT NULL DEFAULT 0",
        "CREATE TABLE timed_notes (run INTEGER NOT NULL REFERENCES runs(id), idx INTEGER NOT NULL, note TEXT NOT NULL,"
        " value TEXT NOT NULL, error_ms INTEGER, held_ms INTEGER, grade TEXT NOT NULL, pitch_right INTEGER NOT NULL)",
        nullptr,
    },
    // 6: pieces practised, and the measure of each note played in one
    {
        "ALTER TABLE runs ADD COLUMN piece TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE runs ADD COLUMN hand INTEGER NOT NULL DEFAULT -1",
        "ALTER TABLE run_notes ADD COLUMN measure INTEGER NOT NULL DEFAULT -1",
        "ALTER TABLE timed_notes ADD COLUMN measure INTEGER NOT NULL DEFAULT -1",
        "ALTER TABLE runs ADD COLUMN first_measure INTEGER NOT NULL DEFAULT 0",
        "ALTER TABLE runs ADD COLUMN last_measure INTEGER NOT NULL DEFAULT 0",
        "CREATE INDEX runs_by_piece ON runs (piece, started_at_ms)",
    },
    // 7: the path of steps, reading scores, practice time by day; the practice
    // time already in the history counted into its days
    {
        "CREATE TABLE path_pages (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, step INTEGER NOT NULL, seed INTEGER NOT NULL,"
        " pitch_percent INTEGER NOT NULL, in_time_percent INTEGER NOT NULL, tempo INTEGER NOT NULL, passed INTEGER NOT NULL,"
        " placement INTEGER NOT NULL)",
        "CREATE TABLE reading_scores (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL, step INTEGER NOT NULL, score INTEGER NOT NULL,"
        " placement INTEGER NOT NULL)",
        "CREATE TABLE practice_days (day INTEGER PRIMARY KEY, seconds INTEGER NOT NULL)",
        "CREATE TABLE path_state (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID",
        "CREATE INDEX path_pages_by_step ON path_pages (step, at_ms)",
        // Runs by their length, answers by their response time (20 s at most), on the learner's local days.
        "INSERT INTO practice_days (day, seconds) SELECT day, CAST(SUM(ms) / 1000 AS INTEGER) FROM ("
        " SELECT CAST(julianday(started_at_ms / 1000, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER) AS day, duration_ms AS ms"
        " FROM runs WHERE duration_ms > 0 AND duration_ms < 86400000"
        " UNION ALL SELECT CAST(julianday(at_ms / 1000, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER), MIN(response_ms, 20000)"
        " FROM answers WHERE response_ms > 0"
        " UNION ALL SELECT CAST(julianday(at_ms / 1000, 'unixepoch', 'localtime') - 2440587.5 AS INTEGER), MIN(response_ms, 20000)"
        " FROM studio_answers WHERE response_ms > 0) GROUP BY day HAVING SUM(ms) >= 1000",
    },
};

// Each table as the newest schema has it: its columns, and what makes it anew.
struct TableShape {
    // Put into SQL text without quotes, so it must be a plain identifier.
    const char* name;
    // Compared with the table by name alone, in setAsideDamagedTables. A column listed here but
    // made by none of the create statements would have the table replaced at every open.
    std::vector<const char*> columns;
    // Run in this order: the CREATE TABLE first, then each ALTER that later migrations added to
    // it.
    std::vector<const char*> create;
    // Names only; indexStatement looks up the SQL for each.
    std::vector<const char*> indexes;
};

// The statements are picked from Migrations by position: Migrations[3][0] is the first statement
// of migration 4, which adds input to answers. Putting a statement in front of another in a
// migration shifts these positions. A migration that adds a column or table needs its entry here
// too, or a table rebuilt from this list would lack it.
const std::vector<TableShape>& tableShapes()
{
    // Built on the first call and kept, so the reference handed out stays valid.
    static const std::vector<TableShape> shapes {
        { "answers", { "id", "at_ms", "mode", "clef", "chord", "asked", "played", "right", "response_ms", "input" },
            { Migrations[0][0], Migrations[3][0] }, { "answers_by_note" } },
        { "tests", { "id", "started_at_ms", "length_s", "questions", "right", "score", "grade" }, { Migrations[0][1] }, {} },
        { "note_days", { "day", "clef", "note", "answers", "right", "times" }, { Migrations[0][2] }, {} },
        { "studio_answers",
            { "id", "at_ms", "session_ms", "staff", "key_fifths", "asked", "clefs", "outside_key", "right", "response_ms", "input" },
            { Migrations[1][0], Migrations[3][1] }, { "studio_answers_by_time" } },
        { "runs",
            { "id", "started_at_ms", "staff", "key_fifths", "level", "timed", "pace", "read_ahead", "span", "lines", "notes", "misses",
                "duration_ms", "rhythm_level", "tempo", "piece", "hand", "first_measure", "last_measure" },
            { Migrations[2][0], Migrations[4][0], Migrations[4][1], Migrations[5][0], Migrations[5][1], Migrations[5][4],
                Migrations[5][5] },
            { "runs_by_time", "runs_by_piece" } },
        { "run_notes", { "run", "line", "idx", "right", "at_ms", "measure" }, { Migrations[2][1], Migrations[5][2] }, {} },
        { "timed_notes", { "run", "idx", "note", "value", "error_ms", "held_ms", "grade", "pitch_right", "measure" },
            { Migrations[4][2], Migrations[5][3] }, {} },
        { "path_pages", { "id", "at_ms", "step", "seed", "pitch_percent", "in_time_percent", "tempo", "passed", "placement" },
            { Migrations[6][0] }, { "path_pages_by_step" } },
        { "reading_scores", { "id", "at_ms", "step", "score", "placement" }, { Migrations[6][1] }, {} },
        { "practice_days", { "day", "seconds" }, { Migrations[6][2] }, {} },
        { "path_state", { "name", "value" }, { Migrations[6][3] }, {} },
    };
    return shapes;
}

// The statement that makes an index, from the migrations.
const char* indexStatement(std::string_view index)
{
    // Looks for the name anywhere in the statement's text, so an index name must not be part of
    // one that comes earlier, or the earlier statement would be returned. The null test comes
    // first because the unused slots of a migration are null.
    for (const auto& migration : Migrations)
        for (const char* statement : migration)
            if (statement && std::string_view(statement).find(index) != std::string_view::npos
                && std::string_view(statement).starts_with("CREATE INDEX"))
                return statement;
    // An unknown index gives null, and setAsideDamagedTables then makes none.
    return nullptr;
}

} // namespace

// Makes one CSV field. Text with a comma, a quote or a line break is put in quotes and its own
// quotes are doubled: a"b,c becomes "a""b,c".
QString csvField(const QString& text)
{
    // Other text, the empty string among it, goes out unchanged.
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer pair goes on; the other way round the outer
    // pair would be doubled as well.
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted + '"';
}

// Numbers the days of the local calendar, with 1 January 1970 as day 0. In a zone two hours ahead
// of UTC, 84,600,000 ms (23:30 UTC on day 0) is already 01:30 on the next day and gives 1.
// Migration 7 numbers its practice_days the same way in SQL, and exportPathCsv turns the number
// back into a date. The days of note_days are counted differently, by dividing by DayMs.
std::int64_t localDayOf(std::int64_t atMs)
{
    static const QDate epoch(1970, 1, 1);
    return epoch.daysTo(QDateTime::fromMSecsSinceEpoch(atMs).date());
}

// GenericDataLocation is shared by all applications, so the folder of this one is part of the path
// here. open() creates the folder if it is missing.
QString defaultProgressPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("velmora/progress.db");
}

// Qt keeps its connections in one list for the whole process, and adding a name twice replaces the
// first connection. The random name lets several stores exist side by side. No file is touched
// before open().
ProgressStore::ProgressStore()
    : m_connection(QStringLiteral("progress-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

// The connection lives in Qt's list, not in this object, so it has to be taken out of there
// explicitly.
ProgressStore::~ProgressStore() { close(); }

// The name is looked up first because close() removes it from Qt's list. The false stops
// database() from opening the connection merely because someone asked.
bool ProgressStore::isOpen() const { return QSqlDatabase::contains(m_connection) && QSqlDatabase::database(m_connection, false).isOpen(); }

// Does nothing when no connection was added or it is already gone, so open() and the destructor
// can call it at any time.
void ProgressStore::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle lives in its own block because removeDatabase() wants no QSqlDatabase left
        // that still uses the connection; Qt warns and leaves such handles unusable.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Makes at most two attempts: the first with the file as it is, the second with a new file after
// an unreadable one has been renamed. With Unavailable the connection is closed again. With
// ReadOnly it stays open, so the history can be read while writes fail. Tables that had to be
// replaced do not change the result; they are listed in m_damagedTables.
ProgressStore::Opened ProgressStore::open(const QString& path)
{
    // The same connection name is used for every open, so an earlier connection has to go first.
    close();
    m_path = path;
    m_setAside.clear();
    m_damagedTables.clear();
    // Asked before SQLite opens the path, since opening creates a missing file and Fresh could no
    // longer be told from Existing.
    const bool existed = QFileInfo::exists(path);
    // SQLite creates the file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        {
            // This block ends before close() below, so that no handle is left when the connection
            // is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(path);
            if (!db.open())
                m_lastError = db.lastError().text();
            else if (createOrMigrate()) {
                // Runs after the migrations, because it compares each table with the newest
                // schema; a file of an older version would otherwise seem to lack columns.
                setAsideDamagedTables();
                if (!canWrite())
                    return Opened::ReadOnly;
                // Here m_setAside is filled only if the first attempt renamed the file, so
                // ReplacedCorrupt means that the history now starts empty.
                return !existed ? Opened::Fresh : m_setAside.isEmpty() ? Opened::Existing : Opened::ReplacedCorrupt;
            }
        }
        // Only unreadable content, or a folder in the file's place, leads to a rename. A locked
        // file, missing permission or a schema from a newer version leaves the file where it is
        // and ends in Unavailable. The test of m_setAside keeps the second attempt from renaming
        // again.
        const bool notADatabase = QFileInfo(path).exists() && m_setAside.isEmpty()
            && (m_lastError.contains("not a database", Qt::CaseInsensitive) || m_lastError.contains("malformed", Qt::CaseInsensitive)
                || QFileInfo(path).isDir());
        // SQLite must have let go of the file before it is renamed.
        close();
        if (!notADatabase)
            break;
        // Kept for whoever wants to look at it; practice goes on with a new file.
        m_setAside = path + QStringLiteral(".corrupt-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
        // When QFile cannot rename it, QDir tries, which also takes folders. If both fail there is
        // no free path for a new file, and the loop ends.
        if (!QFile::rename(path, m_setAside) && !QDir().rename(path, m_setAside))
            break;
        // These two belong to the file just renamed. Left behind, SQLite would take them for the
        // log of the new file at the same path.
        QFile::remove(path + "-wal");
        QFile::remove(path + "-shm");
    }
    return Opened::Unavailable;
}

// Finds out by trying, since a file without write permission can still open for reading. The trial
// write is rolled back and leaves nothing behind. Another process holding the write lock makes it
// fail too, so ReadOnly can also mean that the file is in use.
bool ProgressStore::canWrite()
{
    // BEGIN IMMEDIATE asks for the write lock at once; a plain BEGIN would wait until the first
    // write.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    bool written = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    // createOrMigrate() has already brought the file to this version, so the number written is the
    // one that is there.
    written = written && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    // Read before the ROLLBACK, because the next exec() replaces the query's error.
    if (!written)
        m_lastError = query.lastError().text();
    // Sent even when BEGIN failed; it then fails as well, and its result does not matter.
    query.exec(QStringLiteral("ROLLBACK"));
    return written;
}

// Each table is handled in its own transaction, so trouble with one does not undo the replacement
// of another. Columns are compared by name; their types and any extra columns are not looked at.
void ProgressStore::setAsideDamagedTables()
{
    // A table that lacks a column of its schema (a file edited by hand, a
    // failed copy) would stop every write: it is kept under another name for
    // whoever wants to look at it, and a new one takes its place. The other
    // tables are left as they are.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // Digits only, so the new name needs no quotes in SQL. All tables replaced in one call share
    // the stamp.
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMddHHmmss");
    for (const TableShape& table : tableShapes()) {
        // table_info gives one row for each column, with the name in field 1. For a table that
        // does not exist it gives no rows, so a missing table also counts as not whole and is
        // created below.
        QStringList present;
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table.name)));
        while (query.next())
            present << query.value(1).toString();
        const bool whole
            = std::ranges::all_of(table.columns, [&present](const char* column) { return present.contains(QLatin1String(column)); });
        if (whole)
            continue;
        const QString aside = QStringLiteral("%1_damaged_%2").arg(QLatin1String(table.name), stamp);
        // SQLite can roll back CREATE, ALTER and DROP like any other change, so a failure halfway
        // leaves the old table under its own name.
        db.transaction();
        bool done = true;
        // An index follows its table through a rename and keeps its name, so without the DROP the
        // CREATE INDEX further down would find the name taken. Once a step fails, done skips all
        // the later ones.
        for (const char* index : table.indexes)
            done = done && query.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(index)));
        // An empty list means there is no table to rename, only one to create.
        if (!present.isEmpty())
            done = done && query.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(table.name), aside));
        // Repeats the table's own history: runs is created with 13 columns, and six ALTER
        // statements bring it to the 19 listed in its shape.
        for (const char* statement : table.create)
            done = done && query.exec(QString::fromUtf8(statement));
        // Comes after the ALTER statements, since an index may need a column they add, as
        // runs_by_piece needs piece.
        for (const char* index : table.indexes)
            if (const char* statement = indexStatement(index))
                done = done && query.exec(QString::fromUtf8(statement));
        // A replacement is reported and added to m_damagedTables only once it is committed.
        if (done && db.commit()) {
            std::fprintf(stderr, "velmora: practice history: the table %s was damaged; it is kept as %s and a new one is used\n",
                table.name, qPrintable(aside));
            m_damagedTables << aside;
        } else {
            // The table stays as it was, and the loop goes on with the next one.
            db.rollback();
        }
    }
}

// The version is kept in the file as user_version, which is 0 in a new file, so a new file runs
// through every migration and an old one only through those it lacks. Each step commits on its
// own: after a failure the file stays at the last version reached, and the next open continues
// from there.
bool ProgressStore::createOrMigrate()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // WAL: a killed process loses only what it had not committed, and readers never wait.
    if (!query.exec("PRAGMA journal_mode=WAL") || !query.exec("PRAGMA synchronous=NORMAL") || !query.exec("PRAGMA user_version")
        || !query.next()) {
        m_lastError = query.lastError().text();
        return false;
    }
    int version = query.value(0).toInt();
    // A schema from a newer version is refused before any table is changed. The message holds
    // neither phrase that open() looks for, so the file is not renamed.
    if (version > SchemaVersion) {
        m_lastError = QStringLiteral("made by a newer Velmora (schema %1)").arg(version);
        return false;
    }
    // The row index is the version the file has now: Migrations[0] takes it from 0 to 1, and a
    // file at version 5 starts with Migrations[5], the sixth. Migrations therefore needs a row for
    // each version below SchemaVersion, and a row must not change once files have passed it.
    for (; version < SchemaVersion; ++version) {
        // Tables and version number change together or not at all. If the tables were kept without
        // the number, the next open would run the same CREATE TABLE again and fail on it.
        db.transaction();
        for (const char* statement : Migrations[version])
            if (statement && !query.exec(QString::fromUtf8(statement))) {
                // Taken from the query before the rollback is issued.
                m_lastError = query.lastError().text();
                db.rollback();
                return false;
            }
        query.exec(QStringLiteral("PRAGMA user_version=%1").arg(version + 1));
        if (!db.commit()) {
            m_lastError = db.lastError().text();
            return false;
        }
    }
    return true;
}

// Stores the whole batch in one transaction, all of it or nothing. That matters most for
// note_days, whose rows are added to: after a failed batch the same answers can be written again
// without being counted twice. A closed store gives false and leaves m_lastError as it was.
bool ProgressStore::write(const std::vector<RecordedAnswer>& answers, const std::vector<RecordedTest>& tests,
    const std::vector<RecordedStudioAnswer>& studio, const std::vector<RecordedRun>& runs)
{
    if (!isOpen())
        return false;
    // Nothing to store counts as success and takes no write lock.
    if (answers.empty() && tests.empty() && studio.empty() && runs.empty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    // Ends the batch after a failed statement. The error text is taken first, then everything
    // written so far is undone; the false it returns lets callers leave with a single return.
    auto fail = [&](const QSqlQuery& failed) {
        m_lastError = failed.lastError().text();
        db.rollback();
        return false;
    };
    // Each statement is prepared once and run for every row. addBindValue() fills the question
    // marks from left to right and starts again at the first after exec(), so the calls must keep
    // the order of the column list.
    QSqlQuery insert(db);
    insert.prepare(
        "INSERT INTO answers (at_ms, mode, clef, chord, asked, played, right, response_ms, input) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // SQL cannot add two histogram blobs, so a day's row is read, changed here and written back
    // whole. INSERT OR REPLACE finds the old row by the primary key of day, clef and note. Sharing
    // the transaction with the answers keeps the totals in step with them.
    QSqlQuery readDay(db);
    readDay.prepare("SELECT answers, right, times FROM note_days WHERE day = ? AND clef = ? AND note = ?");
    QSqlQuery writeDay(db);
    writeDay.prepare("INSERT OR REPLACE INTO note_days (day, clef, note, answers, right, times) VALUES (?, ?, ?, ?, ?, ?)");
    for (const RecordedAnswer& recorded : answers) {
        const JudgedAnswer& answer = recorded.answer;
        insert.addBindValue(QVariant::fromValue<qint64>(recorded.atMs));
        insert.addBindValue(int(answer.mode));
        insert.addBindValue(clefCode(answer.clef));
        insert.addBindValue(answer.chord ? 1 : 0);
        insert.addBindValue(QString::fromStdString(answer.asked));
        insert.addBindValue(QString::fromStdString(answer.played));
        insert.addBindValue(answer.right ? 1 : 0);
        // An answer without a time is stored as NULL, not 0; recentAnswers gives it back as -1.
        insert.addBindValue(answer.responseMs ? QVariant::fromValue<qint64>(*answer.responseMs) : QVariant());
        insert.addBindValue(QString::fromStdString(recorded.input));
        if (!insert.exec())
            return fail(insert);
        // Chords are kept in answers only, so noteSummaries, which reads note_days, counts single
        // notes alone.
        if (answer.chord)
            continue;
        // A plain division, not localDayOf(). noteSummaries divides its starting time in the same
        // way, so the two have to change together.
        const qint64 day = recorded.atMs / DayMs;
        readDay.addBindValue(day);
        readDay.addBindValue(clefCode(answer.clef));
        readDay.addBindValue(QString::fromStdString(answer.asked));
        if (!readDay.exec())
            return fail(readDay);
        // The first answer for a note on a day finds no row and starts from these zeros.
        int count = 0;
        int right = 0;
        Histogram times {};
        if (readDay.next()) {
            count = readDay.value(0).toInt();
            right = readDay.value(1).toInt();
            times = fromBlob(readDay.value(2).toByteArray());
        }
        // Ends the read before the same row is replaced, so that no open cursor stays on the
        // table.
        readDay.finish();
        ++count;
        right += answer.right ? 1 : 0;
        // 1234 ms falls into bucket 12, 7000 ms would be bucket 70 and is held at 63, and a
        // negative time goes into bucket 0. An answer without a time is counted above but not
        // here, so the histogram can add up to less than count.
        if (answer.responseMs)
            ++times[static_cast<std::size_t>(std::clamp<long long>(*answer.responseMs / BucketMs, 0, Buckets - 1))];
        writeDay.addBindValue(day);
        writeDay.addBindValue(clefCode(answer.clef));
        writeDay.addBindValue(QString::fromStdString(answer.asked));
        writeDay.addBindValue(count);
        writeDay.addBindValue(right);
        writeDay.addBindValue(toBlob(times));
        if (!writeDay.exec())
            return fail(writeDay);
    }
    QSqlQuery insertTest(db);
    insertTest.prepare("INSERT INTO tests (started_at_ms, length_s, questions, right, score, grade) VALUES (?, ?, ?, ?, ?, ?)");
    for (const RecordedTest& test : tests) {
        insertTest.addBindValue(QVariant::fromValue<qint64>(test.startedAtMs));
        insertTest.addBindValue(test.lengthSeconds);
        insertTest.addBindValue(test.questions);
        insertTest.addBindValue(test.right);
        insertTest.addBindValue(test.score);
        insertTest.addBindValue(QString::fromStdString(test.grade));
        if (!insertTest.exec())
            return fail(insertTest);
    }
    // Unlike in answers, response_ms cannot be NULL here, so a time is bound for each row.
    QSqlQuery insertStudio(db);
    insertStudio.prepare("INSERT INTO studio_answers (at_ms, session_ms, staff, key_fifths, asked, clefs, outside_key, right, response_ms,"
                         " input) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const RecordedStudioAnswer& answer : studio) {
        insertStudio.addBindValue(QVariant::fromValue<qint64>(answer.atMs));
        insertStudio.addBindValue(QVariant::fromValue<qint64>(answer.sessionMs));
        insertStudio.addBindValue(QString::fromStdString(answer.staff));
        insertStudio.addBindValue(answer.keyFifths);
        insertStudio.addBindValue(QString::fromStdString(answer.asked));
        insertStudio.addBindValue(QString::fromStdString(answer.clefs));
        insertStudio.addBindValue(answer.outsideKey ? 1 : 0);
        insertStudio.addBindValue(answer.right ? 1 : 0);
        insertStudio.addBindValue(QVariant::fromValue<qint64>(answer.responseMs));
        insertStudio.addBindValue(QString::fromStdString(answer.input));
        if (!insertStudio.exec())
            return fail(insertStudio);
    }
    QSqlQuery insertRun(db);
    insertRun.prepare("INSERT INTO runs (started_at_ms, staff, key_fifths, level, timed, pace, read_ahead, span, lines, notes, misses,"
                      " duration_ms, rhythm_level, tempo, piece, hand, first_measure, last_measure)"
                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery insertTimedNote(db);
    insertTimedNote.prepare("INSERT INTO timed_notes (run, idx, note, value, error_ms, held_ms, grade, pitch_right, measure)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery insertRunNote(db);
    insertRunNote.prepare("INSERT INTO run_notes (run, line, idx, right, at_ms, measure) VALUES (?, ?, ?, ?, ?, ?)");
    for (const RecordedRun& run : runs) {
        // The order of this list is the order of the 18 columns in the INSERT. Two neighbouring
        // numbers swapped would be stored without an error, so a new column has to go to the same
        // place in both.
        for (const QVariant& value : { QVariant::fromValue<qint64>(run.startedAtMs), QVariant(QString::fromStdString(run.staff)),
                 QVariant(run.keyFifths), QVariant(run.level), QVariant(run.timed ? 1 : 0), QVariant(run.pace),
                 QVariant(run.readAhead ? 1 : 0), QVariant(run.span), QVariant(run.lines), QVariant(run.notesRead), QVariant(run.misses),
                 QVariant::fromValue<qint64>(run.durationMs), QVariant(run.rhythmLevel), QVariant(run.tempo),
                 QVariant(QString::fromStdString(run.piece)), QVariant(run.hand), QVariant(run.firstMeasure), QVariant(run.lastMeasure) })
            insertRun.addBindValue(value);
        if (!insertRun.exec())
            return fail(insertRun);
        // Read right after the insert, because SQLite keeps one last row id for the whole
        // connection and the note inserts below change it. It ties the rows of run_notes and
        // timed_notes to their run.
        const QVariant id = insertRun.lastInsertId();
        for (const RecordedRun::Note& note : run.notes) {
            insertRunNote.addBindValue(id);
            insertRunNote.addBindValue(note.line);
            insertRunNote.addBindValue(note.index);
            insertRunNote.addBindValue(note.right ? 1 : 0);
            insertRunNote.addBindValue(QVariant::fromValue<qint64>(note.atMs));
            insertRunNote.addBindValue(note.measure);
            if (!insertRunNote.exec())
                return fail(insertRunNote);
        }
        for (const RecordedRun::TimedNote& note : run.timedNotes) {
            // A missing error or held time becomes NULL, so it stays distinct from a real 0 ms,
            // and exportCsv leaves the field empty.
            for (const QVariant& value :
                { id, QVariant(note.index), QVariant(QString::fromStdString(note.note)), QVariant(QString::fromStdString(note.value)),
                    note.errorMs ? QVariant(*note.errorMs) : QVariant(), note.heldMs ? QVariant(*note.heldMs) : QVariant(),
                    QVariant(QString::fromStdString(note.grade)), QVariant(note.pitchRight ? 1 : 0), QVariant(note.measure) })
                insertTimedNote.addBindValue(value);
            if (!insertTimedNote.exec())
                return fail(insertTimedNote);
        }
    }
    // A failed commit, as on a full disk, can leave the transaction open. The rollback ends it, so
    // that the next write can begin one.
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Stores pages, scores and practice time in one transaction, in the manner of write(). The seconds
// are an amount to add, not a day's new total, so the same map written twice counts double; after
// false from a failed statement nothing has been added.
bool ProgressStore::writePath(const std::vector<RecordedPathPage>& pages, const std::vector<RecordedReadingScore>& scores,
    const std::map<std::int64_t, int>& practiceSecondsByDay)
{
    if (!isOpen())
        return false;
    if (pages.empty() && scores.empty() && practiceSecondsByDay.empty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    auto fail = [&](const QSqlQuery& failed) {
        m_lastError = failed.lastError().text();
        db.rollback();
        return false;
    };
    QSqlQuery insertPage(db);
    insertPage.prepare("INSERT INTO path_pages (at_ms, step, seed, pitch_percent, in_time_percent, tempo, passed, placement)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const RecordedPathPage& page : pages) {
        // The seed goes in as a 64-bit number, because an unsigned 32-bit value above
        // 2,147,483,647 does not fit an int; pathPages narrows it again.
        for (const QVariant& value : { QVariant::fromValue<qint64>(page.atMs), QVariant(page.step), QVariant::fromValue<qint64>(page.seed),
                 QVariant(page.pitchPercent), QVariant(page.inTimePercent), QVariant(page.tempo), QVariant(page.passed ? 1 : 0),
                 QVariant(page.placement ? 1 : 0) })
            insertPage.addBindValue(value);
        if (!insertPage.exec())
            return fail(insertPage);
    }
    QSqlQuery insertScore(db);
    insertScore.prepare("INSERT INTO reading_scores (at_ms, step, score, placement) VALUES (?, ?, ?, ?)");
    for (const RecordedReadingScore& score : scores) {
        for (const QVariant& value :
            { QVariant::fromValue<qint64>(score.atMs), QVariant(score.step), QVariant(score.score), QVariant(score.placement ? 1 : 0) })
            insertScore.addBindValue(value);
        if (!insertScore.exec())
            return fail(insertScore);
    }
    // A day without a row gets one; otherwise the new seconds, which SQLite calls excluded, are
    // added to those stored. With 300 s stored, another 120 s makes 420.
    QSqlQuery addDay(db);
    addDay.prepare(
        "INSERT INTO practice_days (day, seconds) VALUES (?, ?) ON CONFLICT (day) DO UPDATE SET seconds = seconds + excluded.seconds");
    for (const auto& [day, seconds] : practiceSecondsByDay) {
        addDay.addBindValue(QVariant::fromValue<qint64>(day));
        addDay.addBindValue(seconds);
        if (!addDay.exec())
            return fail(addDay);
    }
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Gives the pages of one step, or of all steps when none is named, oldest first; pages with the
// same time keep the order in which they were written.
std::vector<RecordedPathPage> ProgressStore::pathPages(std::optional<int> step) const
{
    std::vector<RecordedPathPage> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare("SELECT at_ms, step, seed, pitch_percent, in_time_percent, tempo, passed, placement FROM path_pages"
                  " WHERE ? IS NULL OR step = ? ORDER BY at_ms, id");
    // An empty QVariant is bound as NULL, which makes "? IS NULL" true for every row, so one
    // statement serves both cases. It is bound twice because the statement has two question marks.
    const QVariant chosen = step ? QVariant(*step) : QVariant();
    query.addBindValue(chosen);
    query.addBindValue(chosen);
    // The result is not looked at: if the query fails, next() gives false and the list stays
    // empty, as it does for a history without pages. The other list readers in this class work the
    // same way.
    query.exec();
    while (query.next())
        result.push_back({ query.value(0).toLongLong(), query.value(1).toInt(), static_cast<std::uint32_t>(query.value(2).toLongLong()),
            query.value(3).toInt(), query.value(4).toInt(), query.value(5).toInt(), query.value(6).toInt() != 0,
            query.value(7).toInt() != 0 });
    return result;
}

// Oldest first; the id decides between scores with the same time. A closed store gives an empty
// list.
std::vector<RecordedReadingScore> ProgressStore::readingScores() const
{
    std::vector<RecordedReadingScore> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.exec("SELECT at_ms, step, score, placement FROM reading_scores ORDER BY at_ms, id");
    while (query.next())
        result.push_back({ query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt() != 0 });
    return result;
}

// sinceDay is a day number as localDayOf() makes it, and that day itself is included. Days without
// practice have no entry, so the days in the result need not follow one another without gaps.
std::vector<RecordedPracticeDay> ProgressStore::practiceDays(std::optional<std::int64_t> sinceDay) const
{
    std::vector<RecordedPracticeDay> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare("SELECT day, seconds FROM practice_days WHERE day >= ? AND seconds > 0 ORDER BY day");
    // The smallest possible number stands for "no limit", so the same WHERE works with and without
    // a first day. The other queries that take an optional start do likewise.
    query.addBindValue(QVariant::fromValue<qint64>(sinceDay.value_or(std::numeric_limits<qint64>::min())));
    query.exec();
    while (query.next())
        result.push_back({ query.value(0).toLongLong(), query.value(1).toInt() });
    return result;
}

// Gives nothing when the store is closed, the name has no row or the query fails; a stored 0 is a
// value and comes back as 0.
std::optional<int> ProgressStore::pathValue(const char* name) const
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare("SELECT value FROM path_state WHERE name = ?");
    query.addBindValue(QString::fromLatin1(name));
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return std::nullopt;
}

// The name is the primary key, so a second value for it replaces the first. The statement is a
// transaction of its own and does not share one with writePath().
bool ProgressStore::setPathValue(const char* name, int value)
{
    if (!isOpen())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare("INSERT OR REPLACE INTO path_state (name, value) VALUES (?, ?)");
    query.addBindValue(QString::fromLatin1(name));
    query.addBindValue(value);
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

namespace {

// Takes the lower of the two middle values when their number is even: 300, 100, 200, 400 gives
// index (4 - 1) / 2 = 1 and so 200. An empty list gives 0. The list is taken by value because
// nth_element changes its order.
int medianOf(std::vector<int> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

// Sums up the studio's single-note answers by note. clef has to equal the whole clefs column of a
// row. Only notes that were answered appear, unlike in noteSummaries, which also lists the others
// in its range.
std::vector<NoteSummary> ProgressStore::studioNoteSummaries(std::string_view clef, std::optional<std::int64_t> sinceMs) const
{
    struct Sum {
        int step = 0;
        int answers = 0;
        int right = 0;
        std::vector<int> times;
    };
    std::map<std::string, Sum> sums;
    if (isOpen()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        // Single notes only: a chord's wrong key says nothing of one note.
        query.prepare("SELECT asked, right, response_ms FROM studio_answers WHERE clefs = ? AND at_ms >= ? AND instr(asked, ' ') = 0");
        // A string_view need not end in a zero byte, so the length is passed along.
        query.addBindValue(QString::fromUtf8(clef.data(), static_cast<qsizetype>(clef.size())));
        query.addBindValue(QVariant::fromValue<qint64>(sinceMs.value_or(std::numeric_limits<qint64>::min())));
        query.exec();
        while (query.next()) {
            const std::string note = query.value(0).toString().toStdString();
            Sum& sum = sums[note];
            sum.answers += 1;
            sum.right += query.value(1).toInt();
            sum.times.push_back(query.value(2).toInt());
        }
    }
    // The map sorts names as text, which would put A4 before C4, so the entries are copied out and
    // sorted by pitch.
    std::vector<std::pair<std::string, Sum>> ordered(sums.begin(), sums.end());
    // Lowest first: by the letter's place, then flat before natural before sharp.
    const auto place = [](const std::string& name) {
        // Octave times 100, letter times 10, then -1, 0 or 1 for the accidental: C#4 is 401, Bb4
        // is 459 and C5 is 500. The steps are wide enough that an accidental cannot move a note
        // past the next letter. The name must not be empty and must end in a one-digit octave. The
        // search for a flat starts at the second character, after the letter.
        static const std::string_view letters = "CDEFGAB";
        const int alter = name.find('#') != std::string::npos ? 1 : name.find('b', 1) != std::string::npos ? -1 : 0;
        return (name.back() - '0') * 100 + static_cast<int>(letters.find(name.front())) * 10 + alter;
    };
    std::sort(ordered.begin(), ordered.end(), [&place](const auto& a, const auto& b) { return place(a.first) < place(b.first); });
    std::vector<NoteSummary> summaries;
    for (auto& [note, sum] : ordered) {
        const int median = medianOf(sum.times);
        // The median is rounded to the nearest 100 ms: 1240 gives 1290 / 100 = 12 and so 1200,
        // while 1250 gives 1300.
        summaries.push_back({ note, sum.answers, sum.right, (median + 50) / 100 * 100 });
    }
    return summaries;
}

// Reads the runs table alone, oldest first: the notes and timedNotes of each run stay empty, so a
// run from here is not the whole of what write() stored.
std::vector<RecordedRun> ProgressStore::runs(std::optional<std::int64_t> sinceMs) const
{
    std::vector<RecordedRun> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(
        "SELECT started_at_ms, staff, key_fifths, level, timed, pace, read_ahead, span, lines, notes, misses, duration_ms,"
        " rhythm_level, tempo, piece, hand, first_measure, last_measure FROM runs WHERE started_at_ms >= ? ORDER BY started_at_ms");
    query.addBindValue(QVariant::fromValue<qint64>(sinceMs.value_or(std::numeric_limits<qint64>::min())));
    query.exec();
    while (query.next()) {
        // The fields are read by their place in the SELECT, so a column added there belongs at its
        // end or moves the numbers below.
        RecordedRun run;
        run.startedAtMs = query.value(0).toLongLong();
        run.staff = query.value(1).toString().toStdString();
        run.keyFifths = query.value(2).toInt();
        run.level = query.value(3).toInt();
        run.timed = query.value(4).toInt() != 0;
        run.pace = query.value(5).toInt();
        run.readAhead = query.value(6).toInt() != 0;
        run.span = query.value(7).toInt();
        run.lines = query.value(8).toInt();
        run.notesRead = query.value(9).toInt();
        run.misses = query.value(10).toInt();
        run.durationMs = query.value(11).toLongLong();
        run.rhythmLevel = query.value(12).toInt();
        run.tempo = query.value(13).toInt();
        run.piece = query.value(14).toString().toStdString();
        run.hand = query.value(15).toInt();
        run.firstMeasure = query.value(16).toInt();
        run.lastMeasure = query.value(17).toInt();
        // A row no run can have written (a damaged file) is left out, not drawn as nonsense.
        constexpr int MostNotes = 1'000'000;
        // A run with a length of 0 ms is left out by this test too.
        if (run.notesRead < 0 || run.misses < 0 || run.notesRead > MostNotes || run.misses > MostNotes || run.durationMs <= 0)
            continue;
        result.push_back(run);
    }
    return result;
}

// Counts, for each note value, the notes played and those graded early or late, with the values
// most often off their time first. timed_notes has no date of its own, so the limit goes through
// the start of the run. A comparison in SQLite is 1 or 0, so SUM over it counts the rows where it
// holds.
std::vector<ProgressStore::ValueTiming> ProgressStore::timingByValue(std::optional<std::int64_t> sinceMs) const
{
    std::vector<ValueTiming> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare("SELECT value, COUNT(*), SUM(grade = 'early'), SUM(grade = 'late') FROM timed_notes"
                  " WHERE run IN (SELECT id FROM runs WHERE started_at_ms >= ?) GROUP BY value");
    query.addBindValue(QVariant::fromValue<qint64>(sinceMs.value_or(std::numeric_limits<qint64>::min())));
    query.exec();
    while (query.next())
        result.push_back(
            { query.value(0).toString().toStdString(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt() });
    // Compares shares, not counts: 3 of 10 off their time (0.3) come before 5 of 50 (0.1). The
    // cast is needed, as whole-number division would make both 0. Equal shares stay in the order
    // the query gave.
    std::ranges::stable_sort(result, [](const ValueTiming& a, const ValueTiming& b) {
        // The share off its time, the larger first.
        return static_cast<double>(a.early + a.late) / std::max(1, a.notes) > static_cast<double>(b.early + b.late) / std::max(1, b.notes);
    });
    return result;
}

std::vector<ProgressStore::NoteInTime> ProgressStore::notesInTime(std::optional<std::int64_t> sinceMs) const
{
    std::vector<NoteInTime> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare("SELECT note, COUNT(*), SUM(pitch_right = 0) FROM timed_notes WHERE run IN (SELECT id FROM runs WHERE started_at_ms >= ?)"
                  " GROUP BY note ORDER BY SUM(pitch_right = 0) * 1.0 / COUNT(*) DESC, note");
    query.addBindValue(QVariant::fromValue<qint64>(sinceMs.value_or(std::numeric_limits<qint64>::min())));
    query.exec();
    while (query.next())
        result.push_back({ query.value(0).toString().toStdString(), query.value(1).toInt(), query.value(2).toInt() });
    return result;
}

// Sums up the runs of each named piece, the one played last coming first. The last field is the
// highest tempo of a run with at least 90 % right, worked out in whole numbers: 18 notes and 2
// misses pass, since 180 >= 20 * 9 = 180, and 17 and 3 do not, since 170 < 180. Without such a run
// it is 0.
std::vector<ProgressStore::PieceSummary> ProgressStore::pieces() const
{
    std::vector<PieceSummary> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // In time at 90 % or more: notes in time of all the notes judged.
    query.exec("SELECT piece, COUNT(*), MAX(started_at_ms),"
               " MAX(CASE WHEN tempo > 0 AND notes + misses > 0 AND notes * 10 >= (notes + misses) * 9 THEN tempo ELSE 0 END)"
               " FROM runs WHERE piece != '' GROUP BY piece ORDER BY MAX(started_at_ms) DESC");
    while (query.next())
        result.push_back(
            { query.value(0).toString().toStdString(), query.value(1).toInt(), query.value(2).toLongLong(), query.value(3).toInt() });
    return result;
}

// Brings together both kinds of notes of a piece, those in run_notes and those in timed_notes. A
// timed note is an error if its pitch is wrong or its grade is neither good nor ok. Rows with
// measure -1, the column's default, are left out. UNION ALL matters: a plain UNION would merge two
// equal rows and lose one table's count.
std::map<int, ProgressStore::MeasureErrors> ProgressStore::measureErrors(const std::string& piece) const
{
    std::map<int, MeasureErrors> result;
    if (!isOpen())
        return result;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(
        "SELECT measure, COUNT(*), SUM(right = 0) FROM run_notes WHERE measure >= 0 AND run IN (SELECT id FROM runs WHERE piece = ?)"
        " GROUP BY measure"
        " UNION ALL SELECT measure, COUNT(*), SUM(pitch_right = 0 OR grade NOT IN ('good', 'ok')) FROM timed_notes"
        " WHERE measure >= 0 AND run IN (SELECT id FROM runs WHERE piece = ?) GROUP BY measure");
    // Bound twice, once for each half of the UNION.
    query.addBindValue(QString::fromStdString(piece));
    query.addBindValue(QString::fromStdString(piece));
    query.exec();
    while (query.next()) {
        // A measure can come twice, once from each table, so the numbers are added: 8 notes with 1
        // error and 4 with 2 make 12 with 3. The first use of a measure creates its entry.
        MeasureErrors& errors = result[query.value(0).toInt()];
        errors.notes += query.value(1).toInt();
        errors.errors += query.value(2).toInt();
    }
    return result;
}

// Puts the answers together by session_ms. The limit applies to the time of each answer, so a
// session that began before it is included with its later answers only. The map's order makes the
// result oldest first.
std::vector<StudioSessionSummary> ProgressStore::studioSessions(std::optional<std::int64_t> sinceMs) const
{
    std::map<std::int64_t, std::pair<StudioSessionSummary, std::vector<int>>> sessions;
    if (isOpen()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        query.prepare("SELECT session_ms, right, response_ms FROM studio_answers WHERE at_ms >= ?");
        query.addBindValue(QVariant::fromValue<qint64>(sinceMs.value_or(std::numeric_limits<qint64>::min())));
        query.exec();
        while (query.next()) {
            const std::int64_t started = query.value(0).toLongLong();
            // Creates the session at its first answer; later answers reach the same entry through
            // the references.
            auto& [summary, times] = sessions[started];
            summary.startedAtMs = started;
            summary.answers += 1;
            summary.right += query.value(1).toInt();
            times.push_back(query.value(2).toInt());
        }
    }
    std::vector<StudioSessionSummary> result;
    for (auto& entry : sessions) {
        // The times are needed until all rows are read, so the median is taken last. It is not
        // rounded here, unlike in studioNoteSummaries.
        entry.second.first.medianMs = medianOf(entry.second.second);
        result.push_back(entry.second.first);
    }
    return result;
}

// Works from the day totals in note_days, not from the single answers, so its median is only as
// fine as the histogram's buckets. It lists every natural note in the clef's range; one without
// answers has zeros and no median.
std::vector<NoteSummary> ProgressStore::noteSummaries(Clef clef, std::optional<std::int64_t> sinceMs) const
{
    struct Sum {
        int answers = 0;
        int right = 0;
        Histogram times {};
    };
    std::map<std::string, Sum> sums;
    if (isOpen()) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        query.prepare("SELECT note, answers, right, times FROM note_days WHERE clef = ? AND day >= ?");
        query.addBindValue(clefCode(clef));
        // The start is cut down to its day, so a time in the middle of a day takes in the whole of
        // that day.
        query.addBindValue(sinceMs ? *sinceMs / DayMs : std::numeric_limits<qint64>::min());
        query.exec();
        while (query.next()) {
            Sum& sum = sums[query.value(0).toString().toStdString()];
            sum.answers += query.value(1).toInt();
            sum.right += query.value(2).toInt();
            const Histogram times = fromBlob(query.value(3).toByteArray());
            // Histograms of several days can be added bucket by bucket; medians of single days
            // could not be combined like this.
            for (std::size_t i = 0; i < times.size(); ++i)
                sum.times[i] += times[i];
        }
    }
    const NoteTable notes;
    const QuestionRange range = questionRangeOf(clef);
    std::vector<NoteSummary> summaries;
    for (int index = range.firstNote; index < range.firstNote + range.count; ++index) {
        if (notes[index].isSharp)
            continue;
        NoteSummary summary { notes[index].name, 0, 0, std::nullopt };
        // find() and not [], so that a note without answers is not added to the map.
        if (const auto found = sums.find(summary.note); found != sums.end()) {
            summary.answers = found->second.answers;
            summary.right = found->second.right;
            // Counts only answers that had a time, which can be fewer than summary.answers. With 0
            // the loop below does not run and the median stays empty.
            long long timed = 0;
            for (int count : found->second.times)
                timed += count;
            long long seen = 0;
            for (std::size_t i = 0; i < found->second.times.size() && timed > 0; ++i) {
                seen += found->second.times[i];
                // The median lies in the first bucket where at least half of the times have been
                // seen; doubling avoids a fraction. With 3 times in bucket 8 and 2 in bucket 12,
                // timed is 5, and 2 * 3 = 6 reaches it at bucket 8.
                if (2 * seen >= timed) {
                    // The middle of the bucket stands for it: bucket 8 gives 850 ms. The last
                    // bucket gives 6350 ms however slow its answers were.
                    summary.medianMs = static_cast<int>(i) * BucketMs + BucketMs / 2;
                    break;
                }
            }
        }
        summaries.push_back(summary);
    }
    return summaries;
}

// All tests, oldest first. The braces below fill RecordedTest by position, so the SELECT has to
// keep the order of its fields.
std::vector<RecordedTest> ProgressStore::tests() const
{
    std::vector<RecordedTest> found;
    if (!isOpen())
        return found;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.exec("SELECT started_at_ms, length_s, questions, right, score, grade FROM tests ORDER BY started_at_ms");
    while (query.next())
        found.push_back({ query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(), query.value(3).toInt(),
            query.value(4).toInt(), query.value(5).toString().toStdString() });
    return found;
}

// Gives one entry for each natural note in the clef's range, also for notes without answers, with
// its newest single-note answers, at most count of them. Chords are left out.
std::vector<std::pair<std::string, RecentAnswers>> ProgressStore::recentAnswers(Clef clef, int count) const
{
    std::vector<std::pair<std::string, RecentAnswers>> recent;
    if (!isOpen())
        return recent;
    const NoteTable notes;
    const QuestionRange range = questionRangeOf(clef);
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The newest rows have to be picked by descending id for LIMIT to keep the right ones. The
    // index answers_by_note holds clef, chord, asked and id in this order, so each note is found
    // without a scan or a sort.
    query.prepare("SELECT right, response_ms FROM answers WHERE clef = ? AND chord = 0 AND asked = ? ORDER BY id DESC LIMIT ?");
    for (int index = range.firstNote; index < range.firstNote + range.count; ++index) {
        if (notes[index].isSharp)
            continue;
        query.addBindValue(clefCode(clef));
        query.addBindValue(QString::fromStdString(notes[index].name));
        query.addBindValue(count);
        query.exec();
        RecentAnswers answers;
        while (query.next()) {
            // The rows come newest first, and putting each at the front turns them round, so the
            // lists run from oldest to newest. Both lists grow together, so one index means the
            // same answer in both.
            answers.right.insert(answers.right.begin(), query.value(0).toBool());
            // -1 marks an answer without a time and keeps the two lists equally long.
            answers.responseMs.insert(answers.responseMs.begin(), query.value(1).isNull() ? -1 : query.value(1).toInt());
        }
        recent.emplace_back(notes[index].name, std::move(answers));
    }
    return recent;
}

// Limits how large the file may grow, in database pages; a write that needs more then fails as on
// a full disk. SQLite keeps the limit for the connection and not in the file, so it has to be set
// again after each open(), and on a closed store the call does nothing.
void ProgressStore::setMaximumPages(int pages)
{
    if (isOpen())
        QSqlQuery(QSqlDatabase::database(m_connection, false)).exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages));
}

// Returns SQLite's "ok" for a sound file, otherwise the first problem it lists, or the error text
// if the check could not run.
QString ProgressStore::integrityCheck() const
{
    if (!isOpen())
        return QStringLiteral("closed");
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return query.exec("PRAGMA integrity_check") && query.next() ? query.value(0).toString() : query.lastError().text();
}

// Writes one CSV stream made of sections, each with its own header; the first field of a row names
// its kind. The answers and tests sections have their header even when empty. After a failed write
// the flag written skips all that follows, and the result is false.
bool ProgressStore::exportCsv(QIODevice& out) const
{
    if (!isOpen())
        return false;
    // Writes one line, with each field passed through csvField() and a CRLF at its end. QIODevice
    // gives -1 on an error, which makes this false.
    auto row = [&out](const QStringList& fields) {
        QStringList quoted;
        for (const QString& field : fields)
            quoted << csvField(field);
        return out.write((quoted.join(',') + "\r\n").toUtf8()) >= 0;
    };
    // Local time to the second, without milliseconds or a zone.
    auto time = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate); };
    // Indexed by the stored mode number. The clamp below brings anything outside 0 to 5 to one of
    // the empty ends, so an unknown mode gives an empty field and no read past the array.
    static const char* const Modes[] = { "", "basic", "enhanced", "free", "test", "" };
    // The same query is used for each section in turn; a new exec() drops the rows of the one
    // before, so each section must be read to its end first.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    bool written = row({ "record", "time", "mode", "clef", "kind", "asked", "played", "right", "response_ms", "input" });
    query.exec("SELECT at_ms, mode, clef, chord, asked, played, right, response_ms, input FROM answers ORDER BY id");
    while (written && query.next())
        written = row({ "answer", time(query.value(0).toLongLong()), Modes[std::clamp(query.value(1).toInt(), 0, 5)],
            query.value(2).toInt() == 0 ? "treble" : "bass", query.value(3).toInt() ? "chord" : "note", query.value(4).toString(),
            query.value(5).toString(), query.value(6).toInt() ? "yes" : "no", query.value(7).isNull() ? "" : query.value(7).toString(),
            query.value(8).toString() });
    written = written && row({ "record", "start", "length_s", "questions", "right", "score", "grade" });
    query.exec("SELECT started_at_ms, length_s, questions, right, score, grade FROM tests ORDER BY started_at_ms");
    while (written && query.next())
        written = row({ "test", time(query.value(0).toLongLong()), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString(), query.value(5).toString() });
    // The runs' sections only where there are runs: an export without them reads as it always did.
    // A run is named by its id: two runs may start within one second.
    query.exec("SELECT id, started_at_ms, staff, key_fifths, level, timed, pace, read_ahead, span, lines, notes, misses, duration_ms,"
               " rhythm_level, tempo, piece, hand, first_measure, last_measure FROM runs ORDER BY started_at_ms, id");
    bool runsHeaded = false;
    while (written && query.next()) {
        // exchange() gives the old value and sets true, so the header is written before the first
        // run only.
        if (!std::exchange(runsHeaded, true))
            written = row({ "record", "run", "start", "staff", "key_fifths", "level", "timed", "pace", "read_ahead", "span", "lines",
                "notes", "misses", "duration_ms", "rhythm_level", "tempo", "piece", "hand", "first_measure", "last_measure" });
        written = written
            && row({ "run", query.value(0).toString(), time(query.value(1).toLongLong()), query.value(2).toString(),
                query.value(3).toString(), query.value(4).toString(), query.value(5).toInt() ? "yes" : "no", query.value(6).toString(),
                query.value(7).toInt() ? "yes" : "no", query.value(8).toString(), query.value(9).toString(), query.value(10).toString(),
                query.value(11).toString(), query.value(12).toString(), query.value(13).toString(), query.value(14).toString(),
                query.value(15).toString(), query.value(16).toString(), query.value(17).toString(), query.value(18).toString() });
    }
    // Depends on there being runs, not notes, so runs without stored notes still give this header.
    if (runsHeaded)
        written = written && row({ "record", "run", "line", "index", "right", "at_ms", "measure" });
    // run_notes has no id column, so SQLite's own rowid keeps the notes of a run in the order they
    // were written.
    query.exec("SELECT run, line, idx, right, at_ms, measure FROM run_notes ORDER BY run, rowid");
    while (written && query.next())
        written = row({ "run_note", query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toInt() ? "yes" : "no", query.value(4).toString(), query.value(5).toString() });
    // Every note of the pages played in time, where there are any.
    query.exec("SELECT run, idx, note, value, error_ms, held_ms, grade, pitch_right, measure FROM timed_notes ORDER BY run, idx");
    bool timedHeaded = false;
    while (written && query.next()) {
        if (!std::exchange(timedHeaded, true))
            written = row({ "record", "run", "index", "note", "value", "error_ms", "held_ms", "grade", "pitch_right", "measure" });
        written = written
            && row(
                { "timed_note", query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                    query.value(4).isNull() ? "" : query.value(4).toString(), query.value(5).isNull() ? "" : query.value(5).toString(),
                    query.value(6).toString(), query.value(7).toInt() ? "yes" : "no", query.value(8).toString() });
    }
    // Both lambdas are handed on, so the last sections are quoted and dated like the ones above.
    return written && exportPathCsv(row, time);
}

// A template because the lambdas of exportCsv() have types without a name. It asks nothing about
// the store being open; exportCsv() has done that before calling it.
template <typename Row, typename Time> bool ProgressStore::exportPathCsv(const Row& row, const Time& time) const
{
    // Each of the path's sections only where it has rows, as the runs'.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    bool written = true;
    // Reads from the row the query stands on at the moment of the call, so it serves the pages and
    // the scores alike.
    const auto yesNo = [&query](int column) { return QString(query.value(column).toInt() ? "yes" : "no"); };
    query.exec("SELECT at_ms, step, seed, pitch_percent, in_time_percent, tempo, passed, placement FROM path_pages ORDER BY at_ms, id");
    // headed lives inside the loop, so each section starts without a header and writes one only if
    // it has a row.
    for (bool headed = false; written && query.next();) {
        if (!std::exchange(headed, true))
            written = row({ "record", "time", "step", "seed", "pitch_percent", "in_time_percent", "tempo", "passed", "placement" });
        written = written
            && row({ "path_page", time(query.value(0).toLongLong()), query.value(1).toString(), query.value(2).toString(),
                query.value(3).toString(), query.value(4).toString(), query.value(5).toString(), yesNo(6), yesNo(7) });
    }
    query.exec("SELECT at_ms, step, score, placement FROM reading_scores ORDER BY at_ms, id");
    for (bool headed = false; written && query.next();) {
        if (!std::exchange(headed, true))
            written = row({ "record", "time", "step", "score", "placement" });
        written = written
            && row({ "reading_score", time(query.value(0).toLongLong()), query.value(1).toString(), query.value(2).toString(), yesNo(3) });
    }
    query.exec("SELECT day, seconds FROM practice_days ORDER BY day");
    for (bool headed = false; written && query.next();) {
        if (!std::exchange(headed, true))
            written = row({ "record", "date", "seconds" });
        // Turns the day number back into its date, the reverse of localDayOf(): day 31 is 1
        // February 1970. No time zone enters here, since the number already counts local days.
        written = written
            && row({ "practice_day", QDate(1970, 1, 1).addDays(query.value(0).toLongLong()).toString(Qt::ISODate),
                query.value(1).toString() });
    }
    // The values set by setPathValue(), one row for each name and sorted by it, so unchanged
    // values are written in the same order each time.
    query.exec("SELECT name, value FROM path_state ORDER BY name");
    for (bool headed = false; written && query.next();) {
        if (!std::exchange(headed, true))
            written = row({ "record", "name", "value" });
        written = written && row({ "path_state", query.value(0).toString(), query.value(1).toString() });
    }
    return written;
}

} // namespace velmora
