// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window Form4: for each clef the notes of its question range
// coloured by accuracy and speed over a chosen period, the five weakest notes,
// the test scores over time against the grade bands, a table of the tests,
// the reading score over time and the minutes practised a day,
// the option to focus on weak notes, and an export of everything as CSV.
#pragma once

#include "Notation.h"
#include "ProgressStore.h"
#include "Studio.h"
#include "Texts.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace velmora {

// A row of cells, one for each white key of a clef's question range.
class NoteStrip : public QWidget {
    Q_OBJECT
public:
    NoteStrip(const Language& language, QWidget* parent);
    void setSummaries(std::vector<NoteSummary> summaries);
    const std::vector<NoteSummary>& summaries() const { return m_summaries; }
    // What the pointer over a cell shows.
    QString describe(const NoteSummary& summary) const;
    QString translated(const char* source, const char* comment = nullptr) const;
    QSize sizeHint() const override;
    // The cell the keyboard is on (Left, Right, Home, End), -1 for none.
    int currentCell() const { return m_current; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int cellAt(QPoint point) const;
    // The keyboard's cell: its figures as the tooltip shows them, for the
    // learner and for screen readers.
    void setCurrentCell(int cell);
    Language m_language;
    std::vector<NoteSummary> m_summaries;
    QStringList m_names; // each summary's note as the language names it
    int m_current = -1;
};

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(ProgressStore& store, const Language& language);
    // Reads the store again (the window is refreshed each time it is shown).
    void refresh();
    void setFocusOnWeakNotes(bool on);
    // The five weakest notes of the clef's strip, weakest first.
    static std::vector<std::string> weakestNotes(const std::vector<NoteSummary>& summaries, std::size_t count = 5);
    // Writes the CSV export to `path`; false and a message box when it cannot.
    bool exportTo(const QString& path);

signals:
    void focusOnWeakNotesChanged(bool on);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    void buildChart(const std::vector<RecordedTest>& tests);
    void fillTests(const std::vector<RecordedTest>& tests);

    ProgressStore& m_store;
    Language m_language;
    QComboBox* m_period = nullptr;
    NoteStrip* m_strips[2] = {};
    QLabel* m_weakest[2] = {};
    QCheckBox* m_focus = nullptr;
    QWidget* m_chartHolder = nullptr;
    QTableWidget* m_tests = nullptr;
    QWidget* buildStudioPage();
    void refreshStudio(std::optional<std::int64_t> since);
    std::array<QLabel*, 4> m_studioClefs {};
    std::array<NoteStrip*, 4> m_studioStrips {};
    QLabel* m_noStudio = nullptr;
    QTableWidget* m_studioSessions = nullptr;
    QWidget* buildRunsPage();
    void refreshRuns(std::optional<std::int64_t> since);
    QWidget* m_runChartHolder = nullptr;
    QTableWidget* m_runs = nullptr;
    // Pages played in time: the fastest tempo at 90 % or more by rhythm level, and the values most often off time.
    QWidget* m_timed = nullptr;
    QWidget* m_timedChartHolder = nullptr;
    QTableWidget* m_valueTiming = nullptr;
    QWidget* m_piecesPart = nullptr; // shown once a piece was practised
    QTableWidget* m_pieces = nullptr; // pieceTable
    void refreshPieces();
    void refreshTimed(const std::vector<RecordedRun>& runs, std::optional<std::int64_t> since);
    // The reading score over time and the minutes practised a day.
    QWidget* buildScorePage();
    void refreshScores(std::optional<std::int64_t> since);
    QWidget* m_scoreChartHolder = nullptr;
    QLabel* m_noScore = nullptr;
    QWidget* m_practiceChartHolder = nullptr;
};

} // namespace velmora
