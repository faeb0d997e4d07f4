// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassResultsWindow.h"

#include "AssignmentFiles.h"
#include "MusicFont.h"
#include "Worksheet.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace velmora {

// Gathers pupils' result files into one table and writes that table, or an assignment's music, to
// disk. addFiles() extends the list of paths, reads the whole list again and merges it into
// m_table; showTable() then redraws the title, rows and labels from m_table alone. Code that
// changes m_table must therefore call showTable() afterwards. exportCsv() takes its rows from
// m_table, while printWorksheet() reads an assignment file of its own and uses the table only to
// compare ids. The askFor and askWhere methods find paths for these and return before the teacher
// has chosen.
ClassResultsWindow::ClassResultsWindow(const Language& language, std::shared_ptr<const MusicFont> font, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_language(language)
    , m_font(std::move(font))
{
    setObjectName("wndClassResults");
    setWindowTitle(translated("Class results"));
    // Left open, this window does not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* open = new QPushButton(translated("Open results…"), this);
    open->setObjectName("btOpenResults");
    auto* folder = new QPushButton(translated("Open a folder…"), this);
    folder->setObjectName("btOpenResultsFolder");
    auto* csv = new QPushButton(translated("Export as CSV…"), this);
    csv->setObjectName("btExportClass");
    auto* worksheet = new QPushButton(translated("Worksheet…"), this);
    worksheet->setObjectName("btClassWorksheet");
    worksheet->setToolTip(translated("The assignment's music as a PDF to print: choose its .velmora file"));
    auto* clear = new QPushButton(translated("Clear"), this);
    clear->setObjectName("btClearClass");
    connect(open, &QPushButton::clicked, this, [this] { askForFiles(false); });
    connect(folder, &QPushButton::clicked, this, [this] { askForFiles(true); });
    connect(csv, &QPushButton::clicked, this, &ClassResultsWindow::askWhereToExport);
    connect(worksheet, &QPushButton::clicked, this, &ClassResultsWindow::askForWorksheet);
    connect(clear, &QPushButton::clicked, this, &ClassResultsWindow::clear);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { open, folder, csv, worksheet, clear })
        buttons->addWidget(button);
    buttons->addStretch(1);

    m_rows = new QTableWidget(0, 6, this);
    m_rows->setObjectName("tblClass");
    m_rows->setHorizontalHeaderLabels(header());
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->verticalHeader()->hide();
    m_rows->horizontalHeader()->setStretchLastSection(true);
    // Set before sorting is enabled, since enabling it sorts at once by the column the indicator
    // shows.
    m_rows->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder); // by pupil, until the teacher chooses
    m_rows->setSortingEnabled(true);
    m_missed = new QLabel(this);
    m_missed->setObjectName("lbMostMissed");
    m_refused = new QLabel(this);
    m_refused->setObjectName("lbRefused");
    m_refused->setWordWrap(true);
    m_refused->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice = new QLabel(this);
    m_notice->setObjectName("lbClassNotice");
    m_notice->setWordWrap(true);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(buttons);
    whole->addWidget(m_rows, 1);
    whole->addWidget(m_missed);
    whole->addWidget(m_refused);
    whole->addWidget(m_notice);
    resize(720, 420);
    // Comes last because showTable() writes to the table and labels made above; with an empty
    // table it also hides the refusals label.
    showTable();
}

QString ClassResultsWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

// One list serves the table's headings and the CSV. Its order must match the column numbers in
// showTable(), and its length the column count given to the table in the constructor.
QStringList ClassResultsWindow::header() const
{
    return { translated("Pupil"), translated("Attempts"), translated("Best score"), translated("Pitch %"), translated("Rhythm %"),
        translated("Tempo") };
}

QString ClassResultsWindow::notice() const { return m_notice->text(); }

void ClassResultsWindow::addFiles(const QStringList& paths)
{
    // The list only grows here, and the merge starts again from all of it, so earlier files are
    // read anew and must still be there.
    m_paths << paths;
    ClassFiles files = readClassFiles(m_paths, m_language);
    m_table = mergeClassResults(
        std::move(files.results), std::move(files.refused), translated("It answers another assignment (%1) than the table's."));
    m_notice->clear();
    showTable();
}

void ClassResultsWindow::clear()
{
    // The paths go together with the table; if they stayed, the next addFiles() would bring the
    // old results back.
    m_paths.clear();
    m_table = {};
    m_notice->clear();
    showTable();
}

void ClassResultsWindow::showTable()
{
    setWindowTitle(
        m_table.assignmentTitle.isEmpty() ? translated("Class results") : translated("Class results: %1").arg(m_table.assignmentTitle));
    // With sorting on, filling a cell of the sort column can move its row at once, and the pupil's
    // remaining cells would land in another row.
    m_rows->setSortingEnabled(false); // rows filled in place, then sorted as the teacher chose
    m_rows->setRowCount(static_cast<int>(m_table.rows.size()));
    const auto cell = [this](int row, int column, const QVariant& value) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, value); // numbers sort as numbers
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table takes ownership of the item and deletes the one it replaces, so redrawing
        // leaks nothing.
        m_rows->setItem(row, column, item);
    };
    for (int r = 0; r < static_cast<int>(m_table.rows.size()); ++r) {
        const ClassRow& row = m_table.rows[static_cast<std::size_t>(r)];
        cell(r, 0, row.pupil);
        cell(r, 1, row.attempts);
        cell(r, 2, qRound(row.bestScore));
        // Accuracy is held as a fraction and shown as a whole percentage: 0.874 becomes 87.
        cell(r, 3, qRound(row.pitchAccuracy * 100));
        // A dash means there is no rhythm accuracy to show, which differs from an accuracy of 0.
        cell(r, 4, row.rhythmAccuracy ? QVariant(qRound(*row.rhythmAccuracy * 100)) : QVariant(QStringLiteral("–")));
        cell(r, 5, row.tempo > 0 ? QVariant(row.tempo) : QVariant(QStringLiteral("–")));
    }
    // Sorts straight away by the column and direction last chosen, so a redraw keeps the teacher's
    // order.
    m_rows->setSortingEnabled(true);
    QStringList missed;
    // A measure 12 with 5 missed notes reads "12 (5 notes)"; the entries are then joined with
    // commas into one line.
    for (const ClassTable::MissedMeasure& measure : m_table.mostMissed)
        missed << translated("%1 (%2 notes)", "a measure's number and the notes the class missed in it")
                      .arg(measure.measure)
                      .arg(measure.misses);
    m_missed->setText(missed.isEmpty() ? QString() : translated("Measures most missed: %1").arg(missed.join(QStringLiteral(", "))));
    QStringList refused;
    for (const RefusedResult& file : m_table.refused)
        refused << translated("Refused: %1: %2").arg(QFileInfo(file.path).fileName(), file.reason);
    m_refused->setText(refused.join('\n'));
    m_refused->setVisible(!refused.isEmpty());
}

bool ClassResultsWindow::exportCsv(const QString& path)
{
    // Sorting on screen moves only the widget's items, so the order chosen there does not reach
    // the CSV.
    const QByteArray text = classTableCsv(m_table, header()).toUtf8();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A failed open
    // or a short write stops the chain before that, and a file already at the path keeps its
    // contents.
    if (!(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())) {
        m_notice->setText(translated("%1 could not be written.").arg(path));
        return false;
    }
    m_notice->setText(translated("Written: %1").arg(path));
    return true;
}

// Each step that fails sets its own notice and returns false before the PDF is begun, apart from
// the writing itself.
bool ClassResultsWindow::printWorksheet(const QString& assignmentPath, const QString& pdfPath)
{
    const AssignmentReading reading = readAssignmentFile(assignmentPath);
    if (!reading.assignment) {
        m_notice->setText(
            translated("\"%1\" cannot be opened. %2").arg(QFileInfo(assignmentPath).fileName(), refusalText(m_language, reading.refusal)));
        return false;
    }
    const auto held = heldAssignmentOf(*reading.assignment, m_language, reading.digest);
    // The result holds either the assignment or a text saying why it cannot be used. The text is
    // dealt with first, which the std::get below relies on.
    if (const auto* reason = std::get_if<QString>(&held)) {
        m_notice->setText(translated("\"%1\" cannot be opened. %2").arg(QFileInfo(assignmentPath).fileName(), *reason));
        return false;
    }
    const HeldAssignment& assignment = std::get<HeldAssignment>(held);
    const std::vector<Music> parts = worksheetPartsOf(assignment);
    if (parts.empty()) {
        m_notice->setText(translated("This assignment has no page of music to print: lines without rhythm are made as they are played."));
        return false;
    }
    // The dot is put in only between two parts: a teacher alone or a due date alone stands without
    // it.
    QString subtitle = QString::fromStdString(assignment.teacher);
    if (!assignment.due.empty())
        subtitle
            += (subtitle.isEmpty() ? QString() : QStringLiteral(" · ")) + translated("due %1").arg(QString::fromStdString(assignment.due));
    // The font is tested first because it is dereferenced in the call; without one, nothing is
    // drawn and the same notice appears.
    if (!m_font || !writeWorksheet(pdfPath, parts, QString::fromStdString(assignment.title), subtitle, *m_font)) {
        m_notice->setText(translated("%1 could not be written.").arg(pdfPath));
        return false;
    }
    // A different assignment is no failure: the PDF is written and the notice only mentions it. An
    // empty table has no id to compare.
    if (!m_table.assignmentId.empty() && m_table.assignmentId != assignment.id)
        m_notice->setText(translated("Written: %1 (this assignment is not the one the table's results answer)").arg(pdfPath));
    else
        m_notice->setText(translated("Written: %1").arg(pdfPath));
    return true;
}

void ClassResultsWindow::askForFiles(bool folder)
{
    auto* dialog = new QFileDialog(this, folder ? translated("Open a folder of results") : translated("Open results"), QString(),
        translated("Velmora results (*.velmora-result)"));
    dialog->setObjectName("dlgOpenResults");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Directory mode gives one folder, the other mode one or more files; both arrive as a list
    // through filesSelected, so one handler serves the two buttons.
    dialog->setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFiles);
    connect(dialog, &QFileDialog::filesSelected, this, [this](const QStringList& paths) { addFiles(paths); });
    dialog->open();
}

void ClassResultsWindow::askWhereToExport()
{
    auto* dialog = new QFileDialog(this, translated("Export as CSV"), QString(), translated("CSV files (*.csv)"));
    dialog->setObjectName("dlgExportClass");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(
        (m_table.assignmentTitle.isEmpty() ? translated("Class results") : m_table.assignmentTitle) + QStringLiteral(".csv"));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { exportCsv(path); });
    dialog->open();
}

void ClassResultsWindow::askForWorksheet()
{
    auto* dialog = new QFileDialog(this, translated("The assignment"), QString(), translated("Velmora assignments (*.velmora)"));
    dialog->setObjectName("dlgClassAssignment");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The second dialog opens only once an assignment is chosen. Its parent is the window and not
    // the first dialog, which deletes itself on closing and would take a child with it.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& assignment) {
        auto* save = new QFileDialog(this, translated("Worksheet as PDF"), QString(), translated("PDF files (*.pdf)"));
        save->setObjectName("dlgClassWorksheet");
        save->setAttribute(Qt::WA_DeleteOnClose);
        save->setAcceptMode(QFileDialog::AcceptSave);
        save->setDefaultSuffix(QStringLiteral("pdf"));
        // Only the last suffix is dropped: "scales.v2.velmora" suggests "scales.v2.pdf".
        save->selectFile(QFileInfo(assignment).completeBaseName() + QStringLiteral(".pdf"));
        // The assignment's path is captured by value, since the reference is gone by the time the
        // PDF's name is chosen.
        connect(save, &QFileDialog::fileSelected, this, [this, assignment](const QString& pdf) { printWorksheet(assignment, pdf); });
        save->open();
    });
    dialog->open();
}

} // namespace velmora
