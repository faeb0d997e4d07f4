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

#include <QWidget>

#include <memory>

class QLabel;

namespace velmora {

class MusicFont;
class PathWindow;
class PianoStrip;
class ScorePage;
class StudioSettingsPanel;
class StudioStaffView;
class Trainer;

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
};

} // namespace velmora
