// SPDX-License-Identifier: GPL-3.0-or-later
// Assignments: a class of 30 result files (three attempts each at a page of
// 64 notes) read, merged and shown in the class results window; a piece's
// assignment opened in the studio over the real main window and fake devices,
// its page shown to look at and painted. Prints Markdown table rows; asserts nothing.
#include "AssignmentResult.h"
#include "ClassResultsWindow.h"
#include "MusicFont.h"
#include "MusicXml.h"
#include "ScorePage.h"
#include "StudioWindow.h"
#include "WindowRig.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace velmora;
using BenchClock = std::chrono::steady_clock;

namespace {

// Reads the steady clock, so setting the system's time during a run cannot bend a figure.
double millisecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Sorts its own copy, so the caller's samples keep their order. It needs at least one sample: on
// an empty list size() - 1 wraps round and front() has nothing to give.
void printRow(const char* label, std::vector<double> samples, const char* notes)
{
    std::ranges::sort(samples);
    // Picks one sorted sample without interpolating. Of 15 samples, 0.5 gives index 7, the middle
    // one, and 0.99 gives 14.85, cut to 14, so the p99 is then simply the largest.
    const auto at
        = [&](double share) { return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * double(samples.size())))]; };
    std::printf("| %s | %.2f ms | %.2f ms | %.2f–%.2f ms | %s |\n", label, at(0.5), at(0.99), samples.front(), samples.back(), notes);
}

AssignmentResult pupil(int number, const QString& digest)
{
    AssignmentResult result;
    result.pupil = QStringLiteral("Pupil %1").arg(number);
    result.title = QStringLiteral("Week 3");
    result.teacher = QStringLiteral("Ms Ortega");
    result.assignmentDigest = digest;
    for (int a = 1; a <= 3; ++a) {
        Attempt attempt;
        attempt.number = a;
        attempt.finished = QDateTime(QDate(2027, 1, 10), QTime(9, a), Qt::UTC);
        // The remainder keeps the score within 0 to 100: pupil 1's first attempt gets 7 + 13 = 20.
        // It is not counted from the notes below.
        attempt.score = (number * 7 + a * 13) % 101;
        attempt.pitchPercent = attempt.score;
        attempt.rhythmPercent = attempt.score;
        attempt.tempo = 90;
        for (int n = 0; n < 64; ++n) {
            // Every fifth note is a miss, shifted by pupil and attempt so that the files differ:
            // pupil 1's first attempt misses n = 3, 8, 13 and so on.
            const bool missed = (n + number + a) % 5 == 0;
            attempt.notes.push_back({ n / 4, n, 60 + n % 12, missed ? 61 : 60 + n % 12, missed ? 120 : 5, 380, 400,
                missed ? NoteGrade::Late : NoteGrade::Good });
        }
        result.attempts.push_back(attempt);
    }
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString digest(64, QLatin1Char('a'));
    // The files are written once, before any clock starts; all carry the same digest, as results
    // of one assignment.
    for (int p = 1; p <= 30; ++p) {
        const AssignmentResult result = pupil(p, digest);
        writeResultFile(result, folder.filePath(resultFileName(result)));
    }
    std::vector<double> merged;
    std::size_t rows = 0;
    for (int run = 0; run < 15; ++run) {
        // A new window for each run, so that no run finds the files already merged; building and
        // showing it stays outside the measured time.
        ClassResultsWindow window(Language::English, MusicFont::installed());
        window.show();
        const auto start = BenchClock::now();
        window.addFiles({ folder.path() });
        window.grab(); // painted with its table
        merged.push_back(millisecondsSince(start));
        rows = window.table().rows.size();
    }
    char notes[160];
    std::snprintf(
        notes, sizeof notes, "30 files of 3 attempts × 64 notes each read, checked, merged into %zu rows and painted; 15 runs", rows);
    printRow("assignments: 30 result files merged into the class table", merged, notes);

    Assignment assignment;
    assignment.title = QStringLiteral("Minuet");
    assignment.kind = ExerciseKind::Piece;
    const PieceReading piece = readPieceFile(VELMORA_SOURCE_DIR "/assets/pieces/minuet-in-g-both-hands.musicxml");
    if (!piece.piece)
        return 1;
    // The piece is written out again as MusicXML into the assignment, so opening it includes
    // parsing that text.
    assignment.piece = { piece.piece->title, writeMusicXml(*piece.piece), PieceChoice {} };
    assignment.rules = { 100, true, 3, false, 30 };
    const QString path = folder.filePath("minuet.velmora");
    writeAssignmentFile(assignment, path);
    std::vector<double> opened;
    for (int run = 0; run < 15; ++run) {
        // A new rig for each run, so no run starts with the assignment already open. The clock
        // starts only once the studio exists and its results folder points into the temporary one.
        test::WindowRig rig;
        rig.window->showStudio();
        StudioWindow* studio = rig.window->studioWindow();
        studio->setResultsFolderGiven(folder.filePath("results"));
        const auto start = BenchClock::now();
        studio->openAssignment(path);
        rig.window->trainer().studio().startRun(rig.window->trainer().settings().studioRun); // the page to look at
        // Painting happens inside this call, with no event loop needed, so it falls within the
        // measured time.
        studio->grab();
        opened.push_back(millisecondsSince(start));
    }
    printRow("assignments: a piece's assignment opened and its page shown", opened,
        "its file read and checked, the piece's MusicXML read, the studio's page to look at laid out and painted; 15 runs");
    return 0;
}
