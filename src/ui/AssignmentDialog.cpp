// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssignmentDialog.h"

#include "MusicXml.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

// Builds a form for a pupil's assignment and writes what it holds to a file. The constructor keeps
// its own copies of the settings and the run, so later changes to the studio's settings do not
// reach the form, and presets the fields. assignment() reads the fields back and joins them with
// those copies, save() checks the title and writes the result, and askWhereToSave() only finds the
// path for save(). Outcomes go to the notice label, and the dialog stays open after writing, so
// several assignments can be saved in turn.
AssignmentDialog::AssignmentDialog(const Language& language, const StudioSettings& studio, const RunSettings& run,
    std::optional<StudioController::PracticePiece> piece, PieceChoice choice, std::uint32_t seed, QWidget* parent)
    : QDialog(parent)
    , m_language(language)
    , m_studio(studio)
    , m_run(run)
    , m_piece(std::move(piece))
    , m_choice(choice)
{
    setObjectName("dlgMakeAssignment");
    setWindowTitle(translated("Make an assignment"));
    m_title = new QLineEdit(this);
    m_title->setObjectName("edAssignmentTitle");
    m_title->setMaxLength(LongestAssignmentText);
    m_title->setText(m_piece ? QString::fromStdString(m_piece->title) : translated("Sight-reading"));
    m_teacher = new QLineEdit(this);
    m_teacher->setObjectName("edTeacher");
    m_teacher->setMaxLength(LongestAssignmentText);

    m_fromSettings = new QRadioButton(translated("A page made from the studio's settings"), this);
    m_fromSettings->setObjectName("rbFromSettings");
    m_fromPiece = new QRadioButton(m_piece ? translated("The piece open: %1").arg(QString::fromStdString(m_piece->title))
                                           : translated("The piece open (none is open)"),
        this);
    m_fromPiece->setObjectName("rbFromPiece");
    // Without a piece the choice stays visible but cannot be taken, so the form then gives a
    // generated assignment.
    m_fromPiece->setEnabled(m_piece.has_value());
    auto* source = new QButtonGroup(this); // one group for the pair: see the radio buttons' note in the window
    source->addButton(m_fromSettings);
    source->addButton(m_fromPiece);
    (m_piece ? m_fromPiece : m_fromSettings)->setChecked(true);

    m_tempo = new QSpinBox(this);
    m_tempo->setObjectName("sbAssignmentTempo");
    m_tempo->setRange(SlowestTempo, FastestTempo);
    m_tempo->setValue(std::clamp(run.tempo, SlowestTempo, FastestTempo));
    m_mode = new QComboBox(this);
    m_mode->setObjectName("cbAssignmentMode");
    m_mode->addItem(translated("Wait for the pupil"));
    m_mode->addItem(translated("In time, after a count-in"));
    // Index 0 waits and index 1 keeps time; updateKind and assignment() rely on this order. In
    // time is preset only when the run asks for it and there is a beat to keep: inTime without
    // rhythm and without a piece starts at 0.
    m_mode->setCurrentIndex(run.inTime && (run.rhythm || m_piece) ? 1 : 0);
    m_attempts = new QSpinBox(this);
    m_attempts->setObjectName("sbAttempts");
    m_attempts->setRange(0, MostAttempts);
    // The spin box shows this text in place of its minimum, so a 0 in the rules is what the
    // teacher saw as "any number".
    m_attempts->setSpecialValueText(translated("any number"));
    m_attempts->setValue(3);
    m_listening = new QCheckBox(translated("The pupil may listen to it first"), this);
    m_listening->setObjectName("cbListeningAllowed");
    m_listening->setChecked(true);
    m_look = new QSpinBox(this);
    m_look->setObjectName("sbLookSeconds");
    m_look->setRange(0, LongestLookSeconds);
    m_look->setSuffix(translated(" s", "seconds"));
    m_look->setValue(30);
    m_hasDue = new QCheckBox(translated("Due on"), this);
    m_hasDue->setObjectName("cbDue");
    m_due = new QDateEdit(QDate::currentDate().addDays(7), this);
    m_due->setObjectName("deDue");
    m_due->setCalendarPopup(true);
    m_due->setEnabled(false);
    connect(m_hasDue, &QCheckBox::toggled, m_due, &QWidget::setEnabled);
    m_seed = new QSpinBox(this);
    m_seed->setObjectName("sbSeed");
    m_seed->setRange(1, 999999);
    // Folds the 32-bit seed into the box's range: 0 gives 1, 999998 gives 999999, and 999999 wraps
    // round to 1.
    m_seed->setValue(static_cast<int>(seed % 999999) + 1);
    m_seed->setToolTip(translated("Every pupil gets the music this number makes"));
    const auto updateKind = [this] {
        const bool fromPiece = m_fromPiece->isChecked();
        m_seed->setEnabled(!fromPiece);
        // Without rhythm a line has no beat to keep: it is waited for.
        const bool timeable = fromPiece || m_run.rhythm;
        // Set back before the box is disabled, because assignment() reads the index even then.
        // Going back to the piece frees the box but leaves it at waiting; the earlier choice is
        // not restored.
        if (!timeable)
            m_mode->setCurrentIndex(0);
        m_mode->setEnabled(timeable);
    };
    // The two buttons exclude each other, so this one toggles on a change in either direction and
    // one connection is enough. The first button was checked before the connection existed, hence
    // the direct call after it.
    connect(m_fromPiece, &QRadioButton::toggled, this, updateKind);
    updateKind();

    auto* form = new QFormLayout;
    form->addRow(translated("Title:"), m_title);
    form->addRow(translated("Teacher:"), m_teacher);
    form->addRow(translated("Music:"), m_fromSettings);
    form->addRow(QString(), m_fromPiece);
    form->addRow(translated("Seed:"), m_seed);
    form->addRow(translated("Tempo:"), m_tempo);
    form->addRow(translated("Played:"), m_mode);
    form->addRow(translated("Attempts:"), m_attempts);
    form->addRow(QString(), m_listening);
    form->addRow(translated("Seconds to look first:"), m_look);
    auto* due = new QHBoxLayout;
    due->addWidget(m_hasDue);
    due->addWidget(m_due, 1);
    form->addRow(QString(), due);
    m_notice = new QLabel(this);
    m_notice->setObjectName("lbAssignmentNotice");
    m_notice->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* saveButton = buttons->addButton(translated("Save…"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName("btSaveAssignment");
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(translated("Close"));
    // Joined to the click and not to the button box's accepted signal, so saving does not close
    // the dialog.
    connect(saveButton, &QPushButton::clicked, this, &AssignmentDialog::askWhereToSave);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(m_notice);
    whole->addWidget(buttons);
}

QString AssignmentDialog::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

QString AssignmentDialog::notice() const { return m_notice->text(); }

Assignment AssignmentDialog::assignment() const
{
    Assignment assignment;
    // simplified() trims the ends and turns inner runs of white space into one space. save() tests
    // the title the same way, so a title of blanks counts as empty.
    assignment.title = m_title->text().simplified();
    assignment.teacher = m_teacher->text().simplified();
    // The disabled date field still holds a date a week ahead, so the tick decides whether it
    // counts.
    if (m_hasDue->isChecked())
        assignment.due = m_due->date();
    if (m_fromPiece->isChecked() && m_piece) {
        assignment.kind = ExerciseKind::Piece;
        assignment.piece.title = m_piece->title;
        // The MusicXML is made afresh from the music in memory; besides the music only the title
        // is filled in.
        assignment.piece.musicXml = writeMusicXml(Piece { m_piece->music, m_piece->title, {}, std::nullopt, {} });
        assignment.piece.choice = m_choice;
        assignment.piece.choice.loop = false;
    } else {
        assignment.kind = ExerciseKind::Generated;
        assignment.generated.studio = m_studio;
        assignment.generated.run = m_run;
        // A line count of 0 becomes 1, while 4 stays 4.
        assignment.generated.run.lines = std::max(1, m_run.lines); // an attempt ends
        assignment.generated.run.tempoFollows = false;
        assignment.generated.run.inputLagMs = 0; // the pupil's own
        assignment.generated.seed = static_cast<std::uint32_t>(m_seed->value());
    }
    // The rules are read from the fields for both kinds of assignment, whatever the copied run
    // holds.
    assignment.rules.tempo = m_tempo->value();
    assignment.rules.inTime = m_mode->currentIndex() == 1;
    assignment.rules.attempts = m_attempts->value();
    assignment.rules.listenFirst = m_listening->isChecked();
    assignment.rules.lookSeconds = m_look->value();
    return assignment;
}

// The title is tested before anything is written, so a refused title leaves the disk untouched.
// The result tells the caller, the notice label tells the teacher.
bool AssignmentDialog::save(const QString& path)
{
    if (m_title->text().simplified().isEmpty()) {
        m_notice->setText(translated("Give the assignment a title."));
        return false;
    }
    FileRefusal refusal;
    if (!writeAssignmentFile(assignment(), path, &refusal)) {
        m_notice->setText(translated("%1 could not be written.").arg(path));
        return false;
    }
    m_notice->setText(translated("Written: %1").arg(path));
    return true;
}

void AssignmentDialog::askWhereToSave()
{
    // open() returns at once and the path arrives later by signal, so the dialog is made on the
    // heap and deletes itself when closed. On cancel no file is selected and nothing is written.
    auto* dialog = new QFileDialog(this, translated("Save the assignment"), QString(), translated("Velmora assignments (*.velmora)"));
    dialog->setObjectName("dlgSaveAssignment");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("velmora"));
    dialog->selectFile(m_title->text().simplified() + QLatin1String(AssignmentFileSuffix));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { save(path); });
    dialog->open();
}

} // namespace velmora
