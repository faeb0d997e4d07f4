// SPDX-License-Identifier: GPL-3.0-or-later
// The reading studio: a resizable window with its own staff, piano and
// settings column, a view of the trainer's studio controller: it paints the
// controller's view, forwards what the learner does and asks for files.
// One at a time; its size, place and choices are remembered.
#pragma once

#include "ComputerKeyboard.h"
#include "Language.h"
#include "PieceLibrary.h"
#include "StudioController.h"
#include "StudioView.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace velmora {

class MusicFont;
class PathWindow;
class PianoStrip;
class ScorePage;
class StudioSettingsPanel;
class StudioStaffView;
class Trainer;
class AssignmentDialog;
class ClassResultsWindow;
struct AssignedAttempt;
struct Attempt;

class StudioWindow : public QWidget {
    Q_OBJECT
public:
    // `pieceFolders`: where the library of pieces may be, the first found taken.
    StudioWindow(Trainer& trainer, const Language& language, const QStringList& pieceFolders = {});
    ~StudioWindow() override;

    StudioStaffView* staff() const { return m_staff; }
    ScorePage* score() const { return m_score; }
    PianoStrip* keys() const { return m_keys; }
    // Shows the session as it stands: question, found keys, held keys, counts.
    void refresh();
    // A MusicXML file to practise: false (and a message saying why) when it cannot be read.
    bool openPiece(const QString& path);
    // Back to generated lines.
    void closePiece();
    // What "Save as MusicXML…" and "Worksheet as PDF…" write, without asking where.
    bool saveMusicXml(const QString& path);
    bool saveWorksheet(const QString& path);
    // The reading path's window (its button, Ctrl+G), made when first opened.
    void showPath();
    PathWindow* pathWindow() const { return m_pathWindow.get(); }

    // A teacher's assignment (.velmora) the studio holds to until it is left:
    // false (and a message saying why) when it cannot be read or held to.
    bool openAssignment(const QString& path);
    void leaveAssignment();
    // Where results go when given on the command line (before the learner's choice).
    void setResultsFolderGiven(const QString& folder) { m_resultsFolderGiven = folder; }
    QString resultsFolder() const;
    // The last result written, empty before one is.
    const QString& lastResultPath() const { return m_lastResultPath; }
    void showMakeAssignment();
    AssignmentDialog* assignmentDialog() const;
    void showClassResults();
    ClassResultsWindow* classResultsWindow() const { return m_classResults.get(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    void showLetters();
    void releaseTypedKeys();

    void connectSettings();
    void startOrStopRun();
    void listenOrStop(StudioController::ListenTo what);
    QString statusText(const StudioView& view) const;
    QString musicFontNotice() const;
    void askForPiece();
    void askWhereToSave(bool worksheet);

    Trainer& m_trainer;
    Language m_language;
    ComputerKeyboard m_typing;
    StudioStaffView* m_staff = nullptr;
    std::shared_ptr<const MusicFont> m_musicFont;
    ScorePage* m_score = nullptr; // studioScore: a run's page with rhythm
    PianoStrip* m_keys = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_microphoneMark = nullptr; // imgMicrophone
    StudioSettingsPanel* m_settings = nullptr;
    QString m_piecePath;
    std::vector<LibraryPiece> m_library;
    std::unique_ptr<PathWindow> m_pathWindow;

    // Assignments.
    void buildAssignmentControls(QVBoxLayout* reading, QHBoxLayout* statusRow);
    void showAssignment();
    void startOrStopAttempt();
    void writeAttemptResult(const AssignedAttempt& attempt);
    void holdAgainForPupil();
    void askForResultsFolder();
    QWidget* m_assignmentBar = nullptr; // frmAssignment
    QLabel* m_assignmentText = nullptr; // lbAssignment: title, teacher, due date
    QLabel* m_assignmentRules = nullptr; // lbAssignmentRules
    QLabel* m_attemptsLeft = nullptr; // lbAttemptsLeft
    QLabel* m_assignmentNotice = nullptr; // lbAssignmentStanding
    QLineEdit* m_pupilName = nullptr; // edPupilName
    QPushButton* m_attemptButton = nullptr; // btAttempt
    QPushButton* m_assignmentListen = nullptr; // btAssignmentListen
    QToolButton* m_assignments = nullptr; // btAssignments
    QString m_assignmentPath;
    QString m_resultsFolderGiven;
    QString m_lastResultPath;
    QString m_resultTrouble;
    std::vector<Attempt> m_attempts; // of the pupil at the assignment held, earlier ones too
    QPointer<AssignmentDialog> m_assignmentDialog;
    std::unique_ptr<ClassResultsWindow> m_classResults;
};

} // namespace velmora
