// SPDX-License-Identifier: GPL-3.0-or-later
// The reading path (wndPath), opened from the reading studio: today's plan
// with the day's practice time, the streak and the goal; the placement test;
// the steps of the path with the learner's and those passed, to play, go
// back to or jump ahead to. A view of the trainer's LearnerPath: it shows
// what that says and forwards what the learner chooses; the pages themselves
// are played in the studio, which is brought forward for them.
#pragma once

#include "Language.h"
#include "PieceLibrary.h"
#include "Today.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace velmora {

class Trainer;

class PathWindow : public QWidget {
    Q_OBJECT
public:
    // `library`: the pieces today's plan may choose from; `studio` is the
    // studio's window, where the pages are played, and `showStudio` brings
    // it forward.
    PathWindow(Trainer& trainer, const Language& language, const std::vector<LibraryPiece>& library, const QWidget& studio,
        std::function<void()> showStudio);

    // Shows the path, the plan and the figures as they stand.
    void refresh();
    // An item of today's plan in the learner's words.
    QString describe(const TodayItem& item) const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    QString valueText(const std::string& value) const;
    QString stepText(int step) const;
    void fillSteps();
    void showUnderWay();
    void play(const std::function<void()>& start);

    Trainer& m_trainer;
    Language m_language;
    std::vector<PlanPiece> m_library;
    const QWidget& m_studio;
    std::function<void()> m_showStudio;
    QLabel* m_todayFigures = nullptr; // todayFigures
    QSpinBox* m_goal = nullptr; // sbGoal
    QListWidget* m_plan = nullptr; // todayPlan
    QPushButton* m_startToday = nullptr; // btToday
    QPushButton* m_placement = nullptr; // btPlacement
    QLabel* m_placementResult = nullptr; // placementResult
    QLabel* m_standing = nullptr; // pathStanding
    QListWidget* m_steps = nullptr; // pathSteps
    QPushButton* m_playStep = nullptr; // btPlayStep
    QPushButton* m_goToStep = nullptr; // btGoToStep
    QPushButton* m_stop = nullptr; // btStopPath
    QLabel* m_score = nullptr; // readingScore
    bool m_shownRunning = false;
    int m_todayItems = 0;
};

} // namespace velmora
