// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include <QAccessible>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>

namespace velmora {

namespace {

constexpr int CellWidth = 26;
constexpr int CellHeight = 44;

double accuracyOf(const NoteSummary& summary) { return summary.answers == 0 ? 0 : double(summary.right) / summary.answers; }

// Red for notes mostly missed to green for notes mostly right; slow notes darker.
QColor colourOf(const NoteSummary& summary)
{
    if (summary.answers == 0)
        return QColor(225, 225, 225);
    const int hue = static_cast<int>(120 * accuracyOf(summary));
    const int slowness = summary.medianMs ? std::clamp((*summary.medianMs - 1500) / 30, 0, 100) : 0;
    return QColor::fromHsv(hue, 170, 240 - slowness);
}

// The same measure as the choice of questions: errors, then slowness.
int weakness(const NoteSummary& summary) { return questionWeight(summary.answers, summary.answers - summary.right, summary.medianMs); }

} // namespace

NoteStrip::NoteStrip(const Language& language, QWidget* parent)
    : QWidget(parent)
    , m_language(language)
{
    setMouseTracking(true);
    setFixedHeight(CellHeight + 1);
    setFocusPolicy(Qt::StrongFocus);
}

void NoteStrip::setCurrentCell(int cell)
{
    m_current = m_summaries.empty() ? -1 : std::clamp(cell, 0, static_cast<int>(m_summaries.size()) - 1);
    update();
    if (m_current < 0)
        return;
    const QString figures = describe(m_summaries[static_cast<std::size_t>(m_current)]);
    setAccessibleDescription(figures);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    if (hasFocus()) {
        const QRect area(m_current * CellWidth, 0, CellWidth, CellHeight);
        QToolTip::showText(mapToGlobal(area.bottomLeft()), figures, this, area);
    }
}

void NoteStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    setCurrentCell(m_current < 0 ? 0 : m_current);
}

void NoteStrip::keyPressEvent(QKeyEvent* event)
{
    const int last = static_cast<int>(m_summaries.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentCell(m_current - 1);
        break;
    case Qt::Key_Right:
        setCurrentCell(m_current + 1);
        break;
    case Qt::Key_Home:
        setCurrentCell(0);
        break;
    case Qt::Key_End:
        setCurrentCell(last);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void NoteStrip::setSummaries(std::vector<NoteSummary> summaries)
{
    m_summaries = std::move(summaries);
    // Named once here, not at every paint.
    m_names.clear();
    for (const NoteSummary& summary : m_summaries)
        m_names << QString::fromStdString(noteNameIn(m_language, summary.note));
    updateGeometry();
    if (m_current >= 0)
        setCurrentCell(m_current);
    update();
}

QSize NoteStrip::sizeHint() const { return { static_cast<int>(m_summaries.size()) * CellWidth + 1, CellHeight + 1 }; }

int NoteStrip::cellAt(QPoint point) const
{
    const int cell = point.x() / CellWidth;
    return point.y() >= 0 && point.y() < CellHeight && cell >= 0 && cell < static_cast<int>(m_summaries.size()) ? cell : -1;
}

QString NoteStrip::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

QString NoteStrip::describe(const NoteSummary& summary) const
{
    const QString note = QString::fromStdString(noteNameIn(m_language, summary.note));
    if (summary.answers == 0)
        return translated("%1: not practised in this period", "%1 is a note's name").arg(note);
    const int percent = static_cast<int>(100 * accuracyOf(summary) + 0.5);
    const QString median = summary.medianMs ? QString::number(*summary.medianMs / 1000.0, 'f', 1) : QStringLiteral("-");
    return translated("%1: %3 of %2 right (%4%), median response %5 s",
        "%1 a note's name, %2 its answers, %3 the right ones, %4 their percentage, %5 the median response time in seconds")
        .arg(note)
        .arg(summary.answers)
        .arg(summary.right)
        .arg(percent)
        .arg(median);
}

bool NoteStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos());
        if (cell < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), describe(m_summaries[static_cast<std::size_t>(cell)]), this);
        return true;
    }
    return QWidget::event(event);
}

void NoteStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    for (std::size_t i = 0; i < m_summaries.size(); ++i) {
        const NoteSummary& summary = m_summaries[i];
        const QRect cell(static_cast<int>(i) * CellWidth, 0, CellWidth, CellHeight);
        painter.setPen(QColor(120, 120, 120));
        painter.setBrush(colourOf(summary));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        // The octave on a line of its own where the language's name is long.
        QString name = m_names[static_cast<qsizetype>(i)];
        if (painter.fontMetrics().horizontalAdvance(name) > CellWidth - 2)
            name.insert(name.size() - 1, '\n');
        painter.drawText(cell.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, name);
        if (summary.answers > 0)
            painter.drawText(cell.adjusted(0, 0, 0, -4), Qt::AlignHCenter | Qt::AlignBottom,
                QString::number(static_cast<int>(100 * accuracyOf(summary) + 0.5)) + '%');
    }
    if (hasFocus() && m_current >= 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRect(m_current * CellWidth, 0, CellWidth, CellHeight).adjusted(1, 1, -2, -2));
    }
}

ProgressWindow::ProgressWindow(ProgressStore& store, const Language& language)
    : m_store(store)
    , m_language(language)
{
    setObjectName("Form4");
    setWindowTitle(translated("My progress"));
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(translated("Period:"), this));
    m_period = new QComboBox(this);
    m_period->setObjectName("cbPeriod");
    m_period->setAccessibleName(translated("Period"));
    m_period->addItems({ translated("Last 7 days"), translated("Last 30 days"), translated("All") });
    m_period->setCurrentIndex(1);
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    top->addWidget(m_period);
    top->addStretch();
    m_focus = new QCheckBox(translated("Focus on weak notes"), this);
    m_focus->setObjectName("cbFocus");
    m_focus->setToolTip(translated("Asks the notes you miss or answer slowly more often; every note still comes"));
    connect(m_focus, &QCheckBox::toggled, this, &ProgressWindow::focusOnWeakNotesChanged);
    top->addWidget(m_focus);
    layout->addLayout(top);

    // The main window's practice on one page, the reading studio's on another.
    auto* pages = new QTabWidget(this);
    pages->setObjectName("progressPages");
    auto* practicePage = new QWidget(pages);
    auto* practice = new QVBoxLayout(practicePage);
    const QString clefNames[2] = { translated("Treble clef"), translated("Bass clef") };
    for (int clef = 0; clef < 2; ++clef) {
        practice->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(clefNames[clef]), practicePage));
        m_strips[clef] = new NoteStrip(language, practicePage);
        m_strips[clef]->setObjectName(clef == 0 ? "trebleNotes" : "bassNotes");
        m_strips[clef]->setAccessibleName(
            clef == 0 ? translated("Treble clef notes, by accuracy") : translated("Bass clef notes, by accuracy"));
        practice->addWidget(m_strips[clef]);
        m_weakest[clef] = new QLabel(this);
        m_weakest[clef]->setObjectName(clef == 0 ? "trebleWeakest" : "bassWeakest");
        practice->addWidget(m_weakest[clef]);
    }

    practice->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Tests")), practicePage));
    m_chartHolder = new QWidget(practicePage);
    m_chartHolder->setLayout(new QVBoxLayout);
    m_chartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_chartHolder->setMinimumHeight(220);
    practice->addWidget(m_chartHolder, 1);
    m_tests = new QTableWidget(0, 5, practicePage);
    m_tests->setObjectName("testTable");
    m_tests->setAccessibleName(translated("Tests"));
    m_chartHolder->setAccessibleName(translated("Test scores over time"));
    m_tests->setHorizontalHeaderLabels(
        { translated("Date"), translated("Length"), translated("Questions"), translated("Right"), translated("Score") });
    m_tests->horizontalHeader()->setStretchLastSection(true);
    m_tests->verticalHeader()->hide();
    m_tests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tests->setMinimumHeight(110);
    practice->addWidget(m_tests);

    pages->addTab(practicePage, translated("Practice"));
    pages->addTab(buildStudioPage(), translated("Reading studio"));
    pages->addTab(buildRunsPage(), translated("Runs"));
    pages->addTab(buildScorePage(), translated("Reading score"));
    layout->addWidget(pages, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* exportButton = new QPushButton(translated("Export as CSV…"), this);
    exportButton->setObjectName("btExport");
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(
            this, translated("Export practice history"), QStringLiteral("velmora-progress.csv"), translated("CSV files (*.csv)"));
        if (!path.isEmpty())
            exportTo(path);
    });
    bottom->addWidget(exportButton);
    layout->addLayout(bottom);
    resize(740, 660);
}

QWidget* ProgressWindow::buildStudioPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    for (StaffClef clef : AllStaffClefs) {
        const auto index = static_cast<std::size_t>(clef);
        const char* names[]
            = { QT_TRANSLATE_NOOP("velmora::ProgressWindow", "Treble clef"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "Bass clef"),
                  QT_TRANSLATE_NOOP("velmora::ProgressWindow", "Alto clef"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "Tenor clef") };
        m_studioClefs[index] = new QLabel(QStringLiteral("<b>%1</b>").arg(translated(names[index])), page);
        m_studioStrips[index] = new NoteStrip(m_language, page);
        m_studioStrips[index]->setObjectName(QStringLiteral("studioNotes_") + QString::fromUtf8(clefKey(clef).data()));
        m_studioStrips[index]->setAccessibleName(translated("%1 notes in the studio, by accuracy").arg(translated(names[index])));
        column->addWidget(m_studioClefs[index]);
        column->addWidget(m_studioStrips[index]);
    }
    m_noStudio = new QLabel(translated("No notes read in the studio in this period."), page);
    column->addWidget(m_noStudio);
    column->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Sessions")), page));
    m_studioSessions = new QTableWidget(0, 4, page);
    m_studioSessions->setObjectName("studioSessionTable");
    m_studioSessions->setAccessibleName(translated("Studio sessions"));
    m_studioSessions->setHorizontalHeaderLabels(
        { translated("Date"), translated("Answers"), translated("Right"), translated("Median response") });
    m_studioSessions->horizontalHeader()->setStretchLastSection(true);
    m_studioSessions->verticalHeader()->hide();
    m_studioSessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_studioSessions, 1);
    return page;
}

namespace {

// A chart in place of the one the holder showed before.
void showChart(QWidget* holder, QChart* chart, const char* name)
{
    auto* view = new QChartView(chart, holder);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    if (QLayoutItem* old = holder->layout()->takeAt(0)) {
        delete old->widget();
        delete old;
    }
    holder->layout()->addWidget(view);
}

// Lines of figures over the days: the time axis reaches back a week at least,
// the value axis from 0 past the highest figure (`floor` at least) in steps of 20.
QChart* chartOverDays(const std::vector<QLineSeries*>& lines, double floor)
{
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* time = new QDateTimeAxis;
    time->setFormat("MM-dd");
    auto* value = new QValueAxis;
    value->setLabelFormat("%d");
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 first = now - 7 * DayMs;
    double highest = floor;
    for (QLineSeries* line : lines)
        for (const QPointF& point : line->points()) {
            first = std::min(first, static_cast<qint64>(point.x()));
            highest = std::max(highest, point.y());
        }
    time->setRange(QDateTime::fromMSecsSinceEpoch(first - DayMs / 2), QDateTime::fromMSecsSinceEpoch(now + DayMs / 2));
    value->setRange(0, std::ceil(highest / 20) * 20);
    for (QLineSeries* line : lines) {
        chart->addSeries(line);
        line->attachAxis(time);
        line->attachAxis(value);
    }
    chart->legend()->setVisible(!lines.empty());
    return chart;
}

} // namespace

QWidget* ProgressWindow::buildRunsPage()
{
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Notes a minute, in runs at 90 % accuracy or more")), page));
    m_runChartHolder = new QWidget(page);
    m_runChartHolder->setObjectName("runChartHolder");
    m_runChartHolder->setAccessibleName(translated("Reading speed over time, by clef"));
    m_runChartHolder->setLayout(new QVBoxLayout);
    m_runChartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_runChartHolder->setMinimumHeight(220);
    column->addWidget(m_runChartHolder, 1);
    m_runs = new QTableWidget(0, 8, page);
    m_runs->setObjectName("runTable");
    m_runs->setAccessibleName(translated("Runs"));
    m_runs->setHorizontalHeaderLabels({ translated("Date"), translated("Clef"), translated("Key"), translated("Level"), translated("Read"),
        translated("Misses"), translated("Accuracy"), translated("Notes a minute") });
    m_runs->horizontalHeader()->setStretchLastSection(true);
    m_runs->verticalHeader()->hide();
    m_runs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_runs, 1);

    m_timed = new QWidget(page);
    m_timed->setObjectName("timedPages");
    auto* timed = new QHBoxLayout(m_timed);
    timed->setContentsMargins(0, 0, 0, 0);
    auto* tempoColumn = new QVBoxLayout;
    tempoColumn->addWidget(
        new QLabel(QStringLiteral("<b>%1</b>").arg(translated("In time: the fastest tempo at 90 % or more, by rhythm level")), m_timed));
    m_timedChartHolder = new QWidget(m_timed);
    m_timedChartHolder->setObjectName("timedChartHolder");
    m_timedChartHolder->setLayout(new QVBoxLayout);
    m_timedChartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_timedChartHolder->setMinimumHeight(180);
    tempoColumn->addWidget(m_timedChartHolder, 1);
    timed->addLayout(tempoColumn, 2);
    auto* valueColumn = new QVBoxLayout;
    valueColumn->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Note values most often off time")), m_timed));
    m_valueTiming = new QTableWidget(0, 4, m_timed);
    m_valueTiming->setObjectName("valueTimingTable");
    m_valueTiming->setHorizontalHeaderLabels({ translated("Value"), translated("Notes"), translated("Early"), translated("Late") });
    m_valueTiming->verticalHeader()->hide();
    m_valueTiming->setEditTriggers(QAbstractItemView::NoEditTriggers);
    valueColumn->addWidget(m_valueTiming, 1);
    timed->addLayout(valueColumn, 1);
    column->addWidget(m_timed, 1);

    m_piecesPart = new QWidget(page);
    auto* pieces = new QVBoxLayout(m_piecesPart);
    pieces->setContentsMargins(0, 0, 0, 0);
    pieces->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Pieces practised")), m_piecesPart));
    m_pieces = new QTableWidget(0, 4, m_piecesPart);
    m_pieces->setObjectName("pieceTable");
    m_pieces->setAccessibleName(translated("Pieces practised"));
    m_pieces->setHorizontalHeaderLabels(
        { translated("Piece"), translated("Practices"), translated("Best tempo at 90 % in time"), translated("Last practised") });
    m_pieces->horizontalHeader()->setStretchLastSection(true);
    m_pieces->verticalHeader()->hide();
    m_pieces->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pieces->addWidget(m_pieces, 1);
    column->addWidget(m_piecesPart, 1);
    return page;
}

void ProgressWindow::refreshTimed(const std::vector<RecordedRun>& runs, std::optional<std::int64_t> since)
{
    // A line a rhythm level: each page played in time at 90 % or more, at its tempo.
    std::map<int, QLineSeries*> lines;
    bool anyTimed = false;
    for (const RecordedRun& run : runs) {
        if (run.tempo <= 0 || !run.piece.empty()) // pieces have a table of their own
            continue;
        anyTimed = true;
        if (run.accuracy() < 0.9)
            continue;
        QLineSeries*& line = lines[run.rhythmLevel];
        if (!line) {
            line = new QLineSeries;
            line->setName(translated("level %1").arg(run.rhythmLevel));
            line->setPointsVisible(true);
            line->setObjectName(QStringLiteral("level%1").arg(run.rhythmLevel));
        }
        line->append(double(run.startedAtMs), run.tempo);
    }
    std::vector<QLineSeries*> series;
    for (const auto& [level, line] : lines)
        series.push_back(line);
    QChart* chart = chartOverDays(series, 120);
    showChart(m_timedChartHolder, chart, "timedChart");
    const std::vector<ProgressStore::ValueTiming> values = m_store.timingByValue(since);
    m_valueTiming->setRowCount(static_cast<int>(values.size()));
    for (int row = 0; row < static_cast<int>(values.size()); ++row) {
        const ProgressStore::ValueTiming& value = values[static_cast<std::size_t>(row)];
        const QStringList cells { QString::fromStdString(value.value), QString::number(value.notes), QString::number(value.early),
            QString::number(value.late) };
        for (int column = 0; column < cells.size(); ++column)
            m_valueTiming->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_valueTiming->resizeColumnsToContents();
    m_timed->setVisible(anyTimed);
}

// Every piece ever practised, the most recent first, with its best tempo in time.
void ProgressWindow::refreshPieces()
{
    const std::vector<ProgressStore::PieceSummary> pieces = m_store.pieces();
    m_pieces->setRowCount(static_cast<int>(pieces.size()));
    for (int row = 0; row < static_cast<int>(pieces.size()); ++row) {
        const ProgressStore::PieceSummary& piece = pieces[static_cast<std::size_t>(row)];
        QString name = QString::fromStdString(piece.piece);
        name = name.left(name.lastIndexOf('.') > 0 ? name.lastIndexOf('.') : name.size());
        const QStringList cells { name, QString::number(piece.practices),
            piece.bestTempo > 0 ? QString::number(piece.bestTempo) : QStringLiteral("–"),
            QDateTime::fromMSecsSinceEpoch(piece.lastAtMs).toString("yyyy-MM-dd HH:mm") };
        for (int column = 0; column < cells.size(); ++column)
            m_pieces->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_pieces->resizeColumnsToContents();
    m_piecesPart->setVisible(!pieces.empty());
}

void ProgressWindow::refreshRuns(std::optional<std::int64_t> since)
{
    const std::vector<RecordedRun> runs = m_store.runs(since);
    const char* levels[] = { QT_TRANSLATE_NOOP("velmora::ProgressWindow", "steps"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "skips"),
        QT_TRANSLATE_NOOP("velmora::ProgressWindow", "fifths"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "octaves"),
        QT_TRANSLATE_NOOP("velmora::ProgressWindow", "triads") };
    const char* staves[] = { QT_TRANSLATE_NOOP("velmora::ProgressWindow", "treble"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "bass"),
        QT_TRANSLATE_NOOP("velmora::ProgressWindow", "alto"), QT_TRANSLATE_NOOP("velmora::ProgressWindow", "tenor"),
        QT_TRANSLATE_NOOP("velmora::ProgressWindow", "grand staff") };
    const auto staffName = [&](const std::string& key) {
        const auto staff = staffOfKey(key);
        return staff ? translated(staves[static_cast<std::size_t>(*staff)]) : QString::fromStdString(key);
    };
    m_runs->setRowCount(static_cast<int>(runs.size()));
    for (int row = 0; row < static_cast<int>(runs.size()); ++row) {
        const RecordedRun& run = runs[runs.size() - 1 - static_cast<std::size_t>(row)]; // newest first
        const QStringList cells { QDateTime::fromMSecsSinceEpoch(run.startedAtMs).toString("yyyy-MM-dd HH:mm"), staffName(run.staff),
            QString::fromStdString(noteNameIn(m_language, KeySignature { run.keyFifths }.majorTonic().pitchName())),
            translated(levels[std::clamp(run.level, 0, 4)]), QString::number(run.notesRead), QString::number(run.misses),
            QStringLiteral("%1%").arg(qRound(run.accuracy() * 100)), QString::number(qRound(run.notesPerMinute())) };
        for (int column = 0; column < cells.size(); ++column)
            m_runs->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_runs->resizeColumnsToContents();

    // One line a clef, of the runs read at 90 % or more.
    std::map<std::string, QLineSeries*> lines;
    for (const RecordedRun& run : runs) {
        if (run.accuracy() < 0.9)
            continue;
        QLineSeries*& line = lines[run.staff];
        if (!line) {
            line = new QLineSeries;
            line->setName(staffName(run.staff));
            line->setPointsVisible(true);
            line->setObjectName(QString::fromStdString(run.staff));
        }
        line->append(double(run.startedAtMs), run.notesPerMinute());
    }
    std::vector<QLineSeries*> series;
    for (const auto& [staff, line] : lines)
        series.push_back(line);
    QChart* chart = chartOverDays(series, 60);
    showChart(m_runChartHolder, chart, "runChart");
    refreshTimed(runs, since);
    refreshPieces();
}

QWidget* ProgressWindow::buildScorePage()
{
    auto* page = new QWidget(this);
    page->setObjectName("readingScorePage");
    auto* column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Reading score over time")), page));
    m_scoreChartHolder = new QWidget(page);
    m_scoreChartHolder->setObjectName("readingScoreChartHolder");
    m_scoreChartHolder->setAccessibleName(translated("Reading score over time"));
    m_scoreChartHolder->setLayout(new QVBoxLayout);
    m_scoreChartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_scoreChartHolder->setMinimumHeight(220);
    column->addWidget(m_scoreChartHolder, 1);
    m_noScore = new QLabel(translated("No reading score yet: take the placement test or play the path's pages in the studio."), page);
    m_noScore->setObjectName("noReadingScore");
    m_noScore->setWordWrap(true);
    column->addWidget(m_noScore);
    column->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(translated("Minutes practised a day")), page));
    m_practiceChartHolder = new QWidget(page);
    m_practiceChartHolder->setObjectName("practiceChartHolder");
    m_practiceChartHolder->setAccessibleName(translated("Minutes practised a day"));
    m_practiceChartHolder->setLayout(new QVBoxLayout);
    m_practiceChartHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_practiceChartHolder->setMinimumHeight(180);
    column->addWidget(m_practiceChartHolder, 1);
    return page;
}

void ProgressWindow::refreshScores(std::optional<std::int64_t> since)
{
    // Scores after pages on the path as a line, the placement tests' as points of their own.
    auto* pages = new QLineSeries;
    pages->setName(translated("After a step passed"));
    pages->setObjectName("pathScores");
    pages->setPointsVisible(true);
    auto* tests = new QLineSeries;
    tests->setName(translated("Placement test"));
    tests->setObjectName("placementScores");
    tests->setPointsVisible(true);
    bool any = false;
    for (const RecordedReadingScore& score : m_store.readingScores())
        if (!since || score.atMs >= *since) {
            (score.placement ? tests : pages)->append(double(score.atMs), score.score);
            any = true;
        }
    m_noScore->setVisible(!any);
    showChart(m_scoreChartHolder, chartOverDays({ pages, tests }, 100), "readingScoreChart");

    auto* minutes = new QLineSeries;
    minutes->setName(translated("Minutes"));
    minutes->setObjectName("practiceMinutes");
    minutes->setPointsVisible(true);
    // A day is drawn at its noon, so that its point sits between the date ticks.
    const std::optional<std::int64_t> sinceDay = since ? std::optional(localDayOf(*since)) : std::nullopt;
    for (const RecordedPracticeDay& day : m_store.practiceDays(sinceDay))
        minutes->append(
            double(QDateTime(QDate(1970, 1, 1).addDays(day.day), QTime(12, 0)).toMSecsSinceEpoch()), std::round(day.seconds / 6.0) / 10.0);
    showChart(m_practiceChartHolder, chartOverDays({ minutes }, 20), "practiceChart");
}

void ProgressWindow::refreshStudio(std::optional<std::int64_t> since)
{
    bool any = false;
    for (StaffClef clef : AllStaffClefs) {
        const auto index = static_cast<std::size_t>(clef);
        std::vector<NoteSummary> summaries = m_store.studioNoteSummaries(clefKey(clef), since);
        // Only the clefs practised in the period.
        m_studioClefs[index]->setVisible(!summaries.empty());
        m_studioStrips[index]->setVisible(!summaries.empty());
        any |= !summaries.empty();
        m_studioStrips[index]->setSummaries(std::move(summaries));
    }
    m_noStudio->setVisible(!any);
    const std::vector<StudioSessionSummary> sessions = m_store.studioSessions(since);
    m_studioSessions->setRowCount(static_cast<int>(sessions.size()));
    for (int row = 0; row < static_cast<int>(sessions.size()); ++row) {
        const StudioSessionSummary& session = sessions[sessions.size() - 1 - static_cast<std::size_t>(row)]; // newest first
        const QStringList cells { QDateTime::fromMSecsSinceEpoch(session.startedAtMs).toString("yyyy-MM-dd HH:mm"),
            QString::number(session.answers), QString::number(session.right),
            translated("%1 s", "a time in seconds").arg(QString::number(session.medianMs / 1000.0, 'f', 1)) };
        for (int column = 0; column < cells.size(); ++column)
            m_studioSessions->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_studioSessions->resizeColumnsToContents();
}

QString ProgressWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void ProgressWindow::setFocusOnWeakNotes(bool on)
{
    const QSignalBlocker quiet(m_focus);
    m_focus->setChecked(on);
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

std::vector<std::string> ProgressWindow::weakestNotes(const std::vector<NoteSummary>& summaries, std::size_t count)
{
    std::vector<const NoteSummary*> answered;
    for (const NoteSummary& summary : summaries)
        if (summary.answers > 0 && weakness(summary) > questionWeight(1, 0, std::nullopt))
            answered.push_back(&summary);
    std::ranges::stable_sort(answered, [](const NoteSummary* a, const NoteSummary* b) { return weakness(*a) > weakness(*b); });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < answered.size() && i < count; ++i)
        names.push_back(answered[i]->note);
    return names;
}

void ProgressWindow::refresh()
{
    std::optional<std::int64_t> since;
    const std::int64_t today = QDateTime::currentMSecsSinceEpoch() / DayMs * DayMs;
    if (m_period->currentIndex() == 0)
        since = today - 6 * DayMs;
    else if (m_period->currentIndex() == 1)
        since = today - 29 * DayMs;
    for (int clef = 0; clef < 2; ++clef) {
        std::vector<NoteSummary> summaries = m_store.noteSummaries(clef == 0 ? Clef::Treble : Clef::Bass, since);
        QStringList weakest;
        for (const std::string& note : weakestNotes(summaries))
            weakest << QString::fromStdString(noteNameIn(m_language, note));
        m_weakest[clef]->setText(
            weakest.isEmpty() ? translated("No weak notes in this period.") : translated("Weakest: ") + weakest.join(QStringLiteral(", ")));
        m_strips[clef]->setSummaries(std::move(summaries));
    }
    refreshStudio(since);
    refreshRuns(since);
    refreshScores(since);
    const std::vector<RecordedTest> tests = m_store.tests();
    fillTests(tests);
    buildChart(tests);
}

void ProgressWindow::fillTests(const std::vector<RecordedTest>& tests)
{
    m_tests->setRowCount(static_cast<int>(tests.size()));
    for (int row = 0; row < static_cast<int>(tests.size()); ++row) {
        // Newest first.
        const RecordedTest& test = tests[tests.size() - 1 - static_cast<std::size_t>(row)];
        const QStringList cells { QDateTime::fromMSecsSinceEpoch(test.startedAtMs).toString("yyyy-MM-dd HH:mm"),
            QString::fromStdString(formatSeconds(test.lengthSeconds)), QString::number(test.questions), QString::number(test.right),
            QStringLiteral("%1  %2").arg(test.score).arg(QString::fromStdString(gradeText(m_language, test.score))) };
        for (int column = 0; column < cells.size(); ++column)
            m_tests->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_tests->resizeColumnsToContents();
}

void ProgressWindow::buildChart(const std::vector<RecordedTest>& tests)
{
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* time = new QDateTimeAxis;
    time->setFormat("MM-dd");
    auto* score = new QValueAxis;
    score->setRange(0, 100);
    score->setTickCount(6);
    score->setLabelFormat("%d");
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(score, Qt::AlignLeft);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 first = tests.empty() ? now - 7 * DayMs : std::min<qint64>(tests.front().startedAtMs, now - DayMs);
    const qint64 last = tests.empty() ? now : std::max<qint64>(tests.back().startedAtMs, first + DayMs);
    time->setRange(QDateTime::fromMSecsSinceEpoch(first - DayMs / 2), QDateTime::fromMSecsSinceEpoch(last + DayMs / 2));
    // Ticks at least a day apart, so that no date is labelled twice.
    const qint64 days = (last - first + DayMs + DayMs - 1) / DayMs;
    time->setTickCount(static_cast<int>(std::clamp<qint64>(days + 1, 2, 8)));
    // The grade bands of the score report, light, behind the scores.
    const struct {
        int low, high;
        QColor colour;
    } bands[] = { { 0, 20, QColor(250, 215, 215) }, { 20, 50, QColor(250, 232, 210) }, { 50, 60, QColor(250, 245, 205) },
        { 60, 70, QColor(235, 245, 205) }, { 70, 80, QColor(215, 240, 210) }, { 80, 99, QColor(200, 232, 220) },
        { 99, 100, QColor(205, 220, 245) } };
    for (const auto& band : bands) {
        auto* lower = new QLineSeries(chart);
        auto* upper = new QLineSeries(chart);
        for (qint64 x : { first - DayMs, last + DayMs }) {
            lower->append(double(x), band.low);
            upper->append(double(x), band.high);
        }
        auto* area = new QAreaSeries(upper, lower);
        area->setBrush(band.colour);
        area->setPen(Qt::NoPen);
        chart->addSeries(area);
        area->attachAxis(time);
        area->attachAxis(score);
    }
    auto* line = new QLineSeries;
    auto* points = new QScatterSeries;
    points->setMarkerSize(7);
    for (const RecordedTest& test : tests) {
        line->append(double(test.startedAtMs), test.score);
        points->append(double(test.startedAtMs), test.score);
    }
    for (QXYSeries* series : std::initializer_list<QXYSeries*> { line, points }) {
        series->setColor(QColor(40, 80, 160));
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(score);
    }
    showChart(m_chartHolder, chart, "scoreChart");
}

bool ProgressWindow::exportTo(const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && m_store.exportCsv(file) && file.commit())
        return true;
    QMessageBox::warning(
        this, translated("Export"), translated("The history could not be written to %1.").replace(QStringLiteral("%1"), path));
    return false;
}

} // namespace velmora
