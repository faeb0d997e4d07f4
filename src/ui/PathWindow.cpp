// SPDX-License-Identifier: GPL-3.0-or-later
#include "PathWindow.h"

#include "Texts.h"
#include "Trainer.h"

#include <QDateTime>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmora {

PathWindow::PathWindow(Trainer& trainer, const Language& language, const std::vector<LibraryPiece>& library, const QWidget& studio,
    std::function<void()> showStudio)
    : m_trainer(trainer)
    , m_language(language)
    , m_studio(studio)
    , m_showStudio(std::move(showStudio))
{
    for (const LibraryPiece& piece : library)
        m_library.push_back({ piece.level, piece.path.toStdString(), piece.title.toStdString() });
    setObjectName("wndPath");
    setWindowTitle(translated("Reading path"));
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    auto* column = new QVBoxLayout(this);

    auto* today = new QGroupBox(translated("Today"), this);
    today->setObjectName("todayBox");
    auto* todayColumn = new QVBoxLayout(today);
    m_todayFigures = new QLabel(today);
    m_todayFigures->setObjectName("todayFigures");
    todayColumn->addWidget(m_todayFigures);
    auto* goalRow = new QHBoxLayout;
    auto* goalLabel = new QLabel(translated("&Goal:"), today);
    m_goal = new QSpinBox(today);
    m_goal->setObjectName("sbGoal");
    m_goal->setRange(0, LearnerPath::MostGoalMinutes);
    m_goal->setSuffix(translated(" minutes a day", "after the goal's number"));
    goalLabel->setBuddy(m_goal);
    connect(m_goal, &QSpinBox::valueChanged, this, [this](int minutes) { m_trainer.learnerPath().setGoalMinutes(minutes); });
    goalRow->addWidget(goalLabel);
    goalRow->addWidget(m_goal);
    goalRow->addStretch();
    todayColumn->addLayout(goalRow);
    m_plan = new QListWidget(today);
    m_plan->setObjectName("todayPlan");
    m_plan->setAccessibleName(translated("Today's plan"));
    m_plan->setSelectionMode(QAbstractItemView::NoSelection);
    m_plan->setMaximumHeight(100);
    todayColumn->addWidget(m_plan);
    m_startToday = new QPushButton(today);
    m_startToday->setObjectName("btToday");
    connect(m_startToday, &QPushButton::clicked, this,
        [this] { play([this] { m_trainer.learnerPath().startToday(m_library, m_trainer.settings().studioRun); }); });
    todayColumn->addWidget(m_startToday, 0, Qt::AlignLeft);
    column->addWidget(today);

    auto* placement = new QGroupBox(translated("Placement test"), this);
    placement->setObjectName("placementBox");
    auto* placementColumn = new QVBoxLayout(placement);
    auto* explained = new QLabel(translated("Pages in time that climb the path while you keep up, at most six minutes of music. "
                                            "It gives the step to start at and a reading score."),
        placement);
    explained->setWordWrap(true);
    placementColumn->addWidget(explained);
    m_placement = new QPushButton(translated("Take the &placement test"), placement);
    m_placement->setObjectName("btPlacement");
    connect(m_placement, &QPushButton::clicked, this,
        [this] { play([this] { m_trainer.learnerPath().startPlacement(m_trainer.settings().studioRun); }); });
    placementColumn->addWidget(m_placement, 0, Qt::AlignLeft);
    m_placementResult = new QLabel(placement);
    m_placementResult->setObjectName("placementResult");
    m_placementResult->setWordWrap(true);
    placementColumn->addWidget(m_placementResult);
    column->addWidget(placement);

    auto* path = new QGroupBox(translated("The path"), this);
    path->setObjectName("pathBox");
    auto* pathColumn = new QVBoxLayout(path);
    m_score = new QLabel(path);
    m_score->setObjectName("readingScore");
    pathColumn->addWidget(m_score);
    m_standing = new QLabel(path);
    m_standing->setObjectName("pathStanding");
    m_standing->setWordWrap(true);
    pathColumn->addWidget(m_standing);
    m_steps = new QListWidget(path);
    m_steps->setObjectName("pathSteps");
    m_steps->setAccessibleName(translated("The steps of the path"));
    pathColumn->addWidget(m_steps, 1);
    auto* buttons = new QHBoxLayout;
    m_playStep = new QPushButton(translated("P&lay my step"), path);
    m_playStep->setObjectName("btPlayStep");
    connect(m_playStep, &QPushButton::clicked, this,
        [this] { play([this] { m_trainer.learnerPath().playStep(m_trainer.settings().studioRun); }); });
    m_goToStep = new QPushButton(translated("&Make the chosen step mine"), path);
    m_goToStep->setObjectName("btGoToStep");
    m_goToStep->setToolTip(translated("Go back to an easier step or jump ahead to a harder one"));
    connect(m_goToStep, &QPushButton::clicked, this, [this] {
        if (m_steps->currentRow() >= 0)
            m_trainer.learnerPath().goToStep(m_steps->currentRow());
    });
    connect(m_steps, &QListWidget::itemActivated, m_goToStep, &QPushButton::click);
    m_stop = new QPushButton(translated("S&top"), path);
    m_stop->setObjectName("btStopPath");
    connect(m_stop, &QPushButton::clicked, this, [this] { m_trainer.studio().stopRun(); });
    buttons->addWidget(m_playStep);
    buttons->addWidget(m_goToStep);
    buttons->addStretch();
    buttons->addWidget(m_stop);
    pathColumn->addLayout(buttons);
    column->addWidget(path, 1);

    // Read from the history after the event that changed it, never within a key's handling.
    connect(&m_trainer, &Trainer::pathChanged, this, &PathWindow::refresh, Qt::QueuedConnection);
    // The studio changes at every key and beat: only what is under way is shown
    // then, the history is read again when something starts or ends.
    connect(&m_trainer, &Trainer::studioChanged, this, [this] {
        if (m_trainer.studio().isRunning() != m_shownRunning) {
            showUnderWay();
            QMetaObject::invokeMethod(this, &PathWindow::refresh, Qt::QueuedConnection);
        } else if (m_shownRunning && isVisible())
            showUnderWay();
    });
    fillSteps();
    refresh();
    resize(760, 720);
}

QString PathWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

QString PathWindow::stepText(int step) const
{
    const std::vector<PathStep>& steps = m_trainer.learnerPath().path();
    const QString name = step >= 0 && step < static_cast<int>(steps.size())
        ? velmora::stepName(steps[static_cast<std::size_t>(step)], m_language)
        : QString();
    return translated("Step %1").arg(step + 1) + (name.isEmpty() ? QString() : QStringLiteral(": ") + name);
}

void PathWindow::fillSteps()
{
    const std::vector<PathStep>& steps = m_trainer.learnerPath().path();
    m_steps->clear();
    for (int step = 0; step < static_cast<int>(steps.size()); ++step)
        m_steps->addItem(stepText(step));
}

// What the learner starts is played in the studio, brought forward first:
// a studio shown again starts what it starts when opened, and this comes after.
void PathWindow::play(const std::function<void()>& start)
{
    if (m_showStudio)
        m_showStudio();
    start();
    refresh();
}

QString PathWindow::valueText(const std::string& value) const
{
    if (value.empty())
        return {};
    const char* names[] = { QT_TRANSLATE_NOOP("velmora::PathWindow", "whole notes"), QT_TRANSLATE_NOOP("velmora::PathWindow", "half notes"),
        QT_TRANSLATE_NOOP("velmora::PathWindow", "quarter notes"), QT_TRANSLATE_NOOP("velmora::PathWindow", "eighth notes"),
        QT_TRANSLATE_NOOP("velmora::PathWindow", "sixteenth notes"), QT_TRANSLATE_NOOP("velmora::PathWindow", "32nd notes") };
    const std::string letters = "whqest";
    const std::size_t letter = letters.find(value.front());
    if (letter == std::string::npos)
        return QString::fromStdString(value);
    QString text = translated(names[letter]);
    if (value.find('.') != std::string::npos)
        text = translated("dotted %1", "a dotted note value: %1 is its name").arg(text);
    if (value.find('3') != std::string::npos)
        text = translated("%1 in triplets", "%1 is a note value's name").arg(text);
    return text;
}

QString PathWindow::describe(const TodayItem& item) const
{
    QString what;
    switch (item.kind) {
    case TodayItem::Kind::StepPages:
        what = translated("%1 pages of step %2").arg(item.pages).arg(item.step + 1);
        break;
    case TodayItem::Kind::WeakNotes: {
        QStringList notes;
        for (const std::string& note : item.notes)
            notes << QString::fromStdString(noteNameIn(m_language, note));
        what = translated("Your weakest notes: %1").arg(notes.join(QStringLiteral(", ")));
        break;
    }
    case TodayItem::Kind::NoteValues: {
        QStringList values;
        for (const std::string& value : item.values)
            values << valueText(value);
        what = translated("%1 pages watching the values most often early or late: %2")
                   .arg(item.pages)
                   .arg(values.join(QStringLiteral(", ")));
        break;
    }
    case TodayItem::Kind::Piece:
        what = translated("A piece at your level: %1").arg(item.piece ? QString::fromStdString(item.piece->title) : QString());
        break;
    }
    return translated("%1 (%2 min)", "an item of today's plan and its minutes").arg(what).arg(item.minutes);
}

void PathWindow::refresh()
{
    LearnerPath& path = m_trainer.learnerPath();
    const Streak streak = path.streak();
    const int minutesToday = path.secondsToday() / 60;
    m_todayFigures->setText(translated("Practised today: %1 of %2 minutes   Days in a row: %3 (best %4)")
                                .arg(minutesToday)
                                .arg(path.goalMinutes())
                                .arg(streak.current)
                                .arg(streak.best));
    {
        const QSignalBlocker quiet(m_goal);
        m_goal->setValue(path.goalMinutes());
    }
    const TodayPlan& plan = path.todayPlan(m_library);
    m_plan->clear();
    for (std::size_t i = 0; i < plan.items.size(); ++i) {
        auto* row = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(describe(plan.items[i])), m_plan);
        // Started items are greyed, the next one stands out.
        if (static_cast<int>(i) < path.todayItemsStarted())
            row->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        else if (static_cast<int>(i) == path.todayItemsStarted()) {
            QFont bold = row->font();
            bold.setBold(true);
            row->setFont(bold);
        }
    }
    const int next = path.todayItemsStarted();
    const int items = static_cast<int>(plan.items.size());
    if (items == 0)
        m_startToday->setText(translated("&Start today's plan"));
    else if (next == 0)
        m_startToday->setText(translated("&Start today's plan (%1 min)").arg(plan.minutes));
    else if (next < items)
        m_startToday->setText(translated("&Next: item %1 of %2").arg(next + 1).arg(items));
    else
        m_startToday->setText(translated("&Start today's plan again"));
    m_todayItems = items;

    if (const auto& result = path.lastPlacement())
        m_placementResult->setText(translated("Placement: %1; reading score %2.").arg(stepText(result->startStep)).arg(result->score));
    else
        m_placementResult->setText(translated("Not taken yet in this session."));

    const auto score = path.lastScore();
    m_score->setText(score ? translated("Reading score: %1 (%2)")
                                 .arg(score->score)
                                 .arg(QDateTime::fromMSecsSinceEpoch(score->atMs).toString(QStringLiteral("yyyy-MM-dd")))
                           : translated("Reading score: none yet; take the placement test."));
    const int step = path.step();
    const int toPass = path.path().empty() ? 0 : path.path()[static_cast<std::size_t>(step)].pagesToPass;
    m_standing->setText(translated("Your step: %1 (of %2). Pages passed in a row: %3 of %4.")
                            .arg(stepText(step))
                            .arg(path.path().size())
                            .arg(path.passedInARow())
                            .arg(toPass));
    for (int row = 0; row < m_steps->count(); ++row) {
        QListWidgetItem* item = m_steps->item(row);
        const bool passed = path.passedSteps().contains(row);
        const QString mark = row == step ? QStringLiteral("▶ ") : passed ? QStringLiteral("✓ ") : QStringLiteral("    ");
        item->setText(mark + stepText(row));
        QFont font = item->font();
        font.setBold(row == step);
        item->setFont(font);
        item->setData(Qt::AccessibleDescriptionRole, row == step ? translated("your step") : passed ? translated("passed") : QString());
    }
    showUnderWay();
}

// What is under way: the buttons, and the placement test's page and time.
void PathWindow::showUnderWay()
{
    const StudioController& studio = m_trainer.studio();
    const bool running = m_shownRunning = studio.isRunning();
    m_startToday->setEnabled(!running && m_todayItems > 0);
    m_placement->setEnabled(!running);
    m_playStep->setEnabled(!running);
    m_goToStep->setEnabled(!running);
    m_stop->setEnabled(running);
    if (!running || !studio.placement())
        return;
    const StudioView view = studio.view();
    if (!view.path || !view.path->placement)
        return;
    const auto seconds = static_cast<int>(view.path->placementMusicMs / 1000);
    m_placementResult->setText(translated("Placement test: page %1, %2:%3 of at most 6:00 of music")
                                   .arg(view.path->placementPage)
                                   .arg(seconds / 60)
                                   .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void PathWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_trainer.flushHistory(); // the day's practice as it stands
    refresh();
    m_steps->setCurrentRow(m_trainer.learnerPath().step());
}

void PathWindow::changeEvent(QEvent* event)
{
    // The path's pages are the studio's: a MIDI keyboard plays into them while
    // this window is in front too. The window taking over is active already
    // when this one hears it is not.
    if (event->type() == QEvent::ActivationChange)
        m_trainer.setStudioActive(isActiveWindow() || m_studio.isActiveWindow());
    QWidget::changeEvent(event);
}

} // namespace velmora
