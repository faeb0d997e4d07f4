// SPDX-License-Identifier: GPL-3.0-or-later
// "Make an assignment…": a teacher's assignment written from the studio's
// current settings (a generated page or line, with a seed so that every pupil
// gets the same music) or from the piece open, with its title, teacher, tempo,
// mode, attempts, listening, seconds to look and due date.
#pragma once

#include "Assignment.h"
#include "Language.h"
#include "StudioController.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace velmora {

class AssignmentDialog : public QDialog {
    Q_OBJECT
public:
    // `piece`: the piece open in the studio with its chosen part, if any.
    AssignmentDialog(const Language& language, const StudioSettings& studio, const RunSettings& run,
        std::optional<StudioController::PracticePiece> piece, PieceChoice choice, std::uint32_t seed, QWidget* parent = nullptr);

    Assignment assignment() const;
    // Writes the assignment: false (and the dialog says why) when it cannot.
    bool save(const QString& path);
    QString notice() const;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    void askWhereToSave();

    Language m_language;
    StudioSettings m_studio;
    RunSettings m_run;
    std::optional<StudioController::PracticePiece> m_piece;
    PieceChoice m_choice;
    QLineEdit* m_title = nullptr; // edAssignmentTitle
    QLineEdit* m_teacher = nullptr; // edTeacher
    QRadioButton* m_fromSettings = nullptr; // rbFromSettings
    QRadioButton* m_fromPiece = nullptr; // rbFromPiece
    QSpinBox* m_tempo = nullptr; // sbAssignmentTempo
    QComboBox* m_mode = nullptr; // cbAssignmentMode
    QSpinBox* m_attempts = nullptr; // sbAttempts
    QCheckBox* m_listening = nullptr; // cbListeningAllowed
    QSpinBox* m_look = nullptr; // sbLookSeconds
    QCheckBox* m_hasDue = nullptr; // cbDue
    QDateEdit* m_due = nullptr; // deDue
    QSpinBox* m_seed = nullptr; // sbSeed
    QLabel* m_notice = nullptr; // lbAssignmentNotice
};

} // namespace velmora
