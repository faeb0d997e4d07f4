// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudioWindow.h"

#include "AssignmentDialog.h"
#include "AssignmentFiles.h"
#include "ClassResultsWindow.h"
#include "MicrophoneMark.h"
#include "MusicFont.h"
#include "PathWindow.h"
#include "PianoStrip.h"
#include "PiecePanel.h"
#include "ScorePage.h"
#include "StudioSettingsPanel.h"
#include "StudioStaffView.h"
#include "Texts.h"
#include "Trainer.h"
#include "Worksheet.h"

#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <map>

namespace velmora {

StudioWindow::StudioWindow(Trainer& trainer, const Language& language, const QStringList& pieceFolders)
    : m_trainer(trainer)
    , m_language(language)
{
    setObjectName("wndStudio");
    setWindowTitle(translated("Reading studio"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* open = new QShortcut(QKeySequence::Open, this);
    connect(open, &QShortcut::activated, this, &StudioWindow::askForPiece);
    auto* listen = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(listen, &QShortcut::activated, this, [this] { listenOrStop(StudioController::ListenTo::Written); });
    auto* listenPlayed = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this);
    connect(listenPlayed, &QShortcut::activated, this, [this] { listenOrStop(StudioController::ListenTo::Played); });
    setAcceptDrops(true);

    m_musicFont = MusicFont::installed();
    m_staff = new StudioStaffView(this, m_musicFont);
    m_staff->setObjectName("studioStaff");
    m_score = new ScorePage(m_musicFont, this);
    m_score->setObjectName("studioScore");
    m_score->hide();
    m_keys = new PianoStrip(this);
    m_keys->setObjectName("studioKeys");
    m_keys->setFocusPolicy(Qt::NoFocus);
    m_status = new QLabel(this);
    m_status->setObjectName("studioStatus");

    m_microphoneMark = new MicrophoneMark(this);
    m_microphoneMark->setToolTip(translated("Listening to your instrument"));
    m_microphoneMark->setVisible(m_trainer.isListening());
    connect(&m_trainer, &Trainer::listeningChanged, m_microphoneMark, &QWidget::setVisible);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_microphoneMark);
    auto* pathButton = new QPushButton(translated("Reading path…"), this);
    pathButton->setObjectName("btPath");
    pathButton->setFocusPolicy(Qt::NoFocus); // the keys typed here are notes
    pathButton->setToolTip(translated("The path of steps, the placement test and today's plan (%1)")
                               .arg(QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText)));
    connect(pathButton, &QPushButton::clicked, this, &StudioWindow::showPath);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, &StudioWindow::showPath);
    statusRow->addWidget(pathButton);
    auto* reading = new QVBoxLayout;
    reading->addWidget(m_staff, 3);
    reading->addWidget(m_score, 3);
    reading->addLayout(statusRow);
    reading->addWidget(m_keys, 1);
    buildAssignmentControls(reading, statusRow);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(reading, 1);
    // The settings scroll where the screen is too low to show them all.
    auto* settingsScroll = new QScrollArea(this);
    settingsScroll->setObjectName("studioSettingsScroll");
    m_library = readPieceLibrary(pieceFolders);
    m_settings = new StudioSettingsPanel(m_language, m_trainer.settings(), m_trainer.studio(), m_library, this);
    QWidget* settings = m_settings;
    settings->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize); // its own height, never squeezed
    settingsScroll->setWidget(settings);
    settingsScroll->setWidgetResizable(true);
    settingsScroll->setFrameShape(QFrame::NoFrame);
    settingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settingsScroll->setMinimumWidth(settingsScroll->widget()->sizeHint().width() + settingsScroll->verticalScrollBar()->sizeHint().width());
    whole->addWidget(settingsScroll);

    connect(m_keys, &PianoStrip::keyPressed, this, [this](int note) { m_trainer.studio().press(note); });
    connect(m_keys, &PianoStrip::keyReleased, this, [this](int note) { m_trainer.studio().release(note); });
    connect(&m_trainer, &Trainer::studioChanged, this, &StudioWindow::refresh);
    connectSettings();
    m_settings->showChoices();
    showLetters();
    refresh();
    resize(980, 460);
    if (const auto& frame = m_trainer.settings().studioGeometry)
        setGeometry(*frame);
}

StudioWindow::~StudioWindow() = default;

void StudioWindow::showPath()
{
    if (!m_pathWindow)
        m_pathWindow = std::make_unique<PathWindow>(m_trainer, m_language, m_library, *this, [this] {
            show();
            raise();
            activateWindow();
            m_staff->setFocus();
        });
    m_pathWindow->show();
    m_pathWindow->raise();
    m_pathWindow->activateWindow();
}

void StudioWindow::connectSettings()
{
    connect(m_settings, &StudioSettingsPanel::settingsChosen, this,
        [this](const StudioSettings& settings) { m_trainer.chooseStudioSettings(settings); });
    connect(m_settings, &StudioSettingsPanel::practiceChosen, this, [this](bool phrases, const RunSettings& run) {
        m_trainer.chooseStudioPractice(phrases, run);
        m_settings->showChoices();
        refresh();
    });
    connect(m_settings, &StudioSettingsPanel::playAlongChosen, this,
        [this](const PlayAlong& playAlong) { m_trainer.chooseStudioPlayAlong(playAlong); });
    connect(m_settings, &StudioSettingsPanel::startStopClicked, this, &StudioWindow::startOrStopRun);
    connect(m_settings, &StudioSettingsPanel::listenClicked, this,
        [this](bool played) { listenOrStop(played ? StudioController::ListenTo::Played : StudioController::ListenTo::Written); });
    connect(m_settings, &StudioSettingsPanel::calibrateClicked, this, [this] {
        m_trainer.studio().startCalibration(m_trainer.settings().studioRun.clickVolume);
        m_staff->setFocus();
    });
    connect(m_settings, &StudioSettingsPanel::keyNamesToggled, this, [this](bool on, bool chosen) {
        if (chosen)
            m_trainer.setStudioKeyNames(on);
        showLetters();
    });
    PiecePanel* pieces = m_settings->piecePanel();
    connect(pieces, &PiecePanel::openRequested, this, &StudioWindow::askForPiece);
    connect(pieces, &PiecePanel::libraryPieceChosen, this, [this](const QString& path) {
        if (path.isEmpty())
            closePiece();
        else
            openPiece(path);
    });
    connect(pieces, &PiecePanel::choiceChanged, this, [this, pieces] {
        m_trainer.studio().stopRun();
        m_trainer.studio().choosePiecePart(pieces->choice());
        refresh();
    });
    connect(pieces, &PiecePanel::saveMusicXmlRequested, this, [this] { askWhereToSave(false); });
    connect(pieces, &PiecePanel::worksheetRequested, this, [this] { askWhereToSave(true); });
}

QString StudioWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

bool StudioWindow::runUnderWay() const
{
    const StudioController& studio = m_trainer.studio();
    const StudioListening* listening = studio.listening();
    return studio.isRunning() && (!listening || listening->pausedRun);
}

// Start while a page is only listened to ends the listening and plays it.
void StudioWindow::startOrStopRun()
{
    StudioController& studio = m_trainer.studio();
    if (runUnderWay()) {
        studio.stopRun();
    } else {
        studio.stopListening();
        studio.startRun(m_trainer.settings().studioRun);
    }
    m_staff->setFocus();
}

// Listening under way stops; else the page is heard, where it can be (the
// shortcut does nothing where listening is hidden or there is no page).
void StudioWindow::listenOrStop(StudioController::ListenTo what)
{
    StudioController& studio = m_trainer.studio();
    if (studio.listening())
        studio.stopListening();
    else
        studio.listen(m_trainer.settings().studioRun, what);
    m_staff->setFocus();
}

QString StudioWindow::musicFontNotice() const
{
    if (!m_trainer.settings().studioRun.rhythm || m_musicFont->isLoaded())
        return {};
    return QStringLiteral("   ") + translated("The music font is missing (Debian package lilypond-fonts): notes are drawn plainly.");
}

void StudioWindow::showLetters()
{
    if (m_settings->keyNamesShown())
        m_keys->setKeyNames(
            [this](int note) { return QString::fromStdString(noteNameIn(m_language, spell(note, KeySignature {}).name())); });
    else
        m_keys->setKeyNames({});
    m_keys->setLetters(m_typing.letters());
}

namespace {

// A played note's colour, by how it went.
QColor colourOf(Standing standing)
{
    switch (standing) {
    case Standing::InTime:
        return QColor(0, 140, 0);
    case Standing::Ok:
        return QColor(120, 140, 0);
    case Standing::EarlyOrLate:
        return QColor(220, 120, 0);
    case Standing::Wrong:
        break;
    }
    return QColor(210, 30, 30);
}

// Deeper where more of a measure's notes went wrong.
QColor shadeOf(const ErrorShare& share) { return QColor(230, 60, 40, 20 + 90 * share.errors / share.notes); }

template <typename... Cases> struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

void StudioWindow::refresh()
{
    m_settings->followSettings();
    const StudioController& studio = m_trainer.studio();
    m_keys->setHeldKeys(studio.heldKeys());
    const StudioView view = studio.view();
    if (m_trainer.settings().studioPhrases)
        m_settings->showRunning(runUnderWay());
    const RunSettings& run = m_trainer.settings().studioRun;
    m_settings->showListening(!run.listeningHidden && m_trainer.settings().studioPhrases, view.listening,
        studio.canListen(run, StudioController::ListenTo::Written), studio.canListen(run, StudioController::ListenTo::Played));
    switch (view.shows) {
    case StudioView::Shows::AsBefore:
        break;
    case StudioView::Shows::Question:
        m_score->hide();
        m_staff->setVisible(true);
        m_staff->show(*view.question, *view.found, view.room);
        break;
    case StudioView::Shows::Line:
    case StudioView::Shows::Staff:
    case StudioView::Shows::Page: {
        m_score->setFollowAhead(view.followAhead);
        std::map<int, QColor> colours;
        for (const auto& [onset, standing] : view.onsets)
            colours[onset] = colourOf(standing);
        m_score->setOnsetColours(std::move(colours));
        std::vector<ScorePage::TimingMark> marks;
        for (const StudioView::Mark& mark : view.marks)
            marks.push_back({ mark.onset, mark.errorMs, colourOf(mark.standing) });
        m_score->setTimingMarks(std::move(marks), view.marksOkMs);
        std::map<int, QColor> shades;
        for (const auto& [measure, share] : view.measureShades)
            shades[measure] = shadeOf(share);
        m_score->setFirstMeasureNumber(view.firstMeasureNumber);
        m_score->setMeasureShades(std::move(shades));
        const bool page = view.shows == StudioView::Shows::Page;
        m_score->setVisible(page);
        m_staff->setVisible(!page);
        if (page)
            m_score->showMusic(*view.music, view.cursor, view.missed, view.cursorKeysFound, view.hidden);
        else if (view.line)
            m_staff->showLine(*view.line, view.staff, view.key, view.room);
        else
            m_staff->show(StudioQuestion { view.staff, view.key, {} }, {}, view.room);
        break;
    }
    }
    m_status->setText(statusText(view));
    showAssignment();
}

QString StudioWindow::statusText(const StudioView& view) const
{
    const QString notice = musicFontNotice();
    return std::visit(
        Overloaded {
            [this](const StudioFigures::Answers& answers) {
                const QString last = answers.lastResponseMs ? QString::number(static_cast<double>(*answers.lastResponseMs) / 1000.0, 'f', 2)
                                                            : QStringLiteral("–");
                const QString verdict = !answers.lastRight ? QString() : *answers.lastRight ? translated("right") : translated("wrong");
                return translated("Right: %1   Wrong: %2   Last answer: %3 s %4", "%4 says whether the last answer was right or wrong")
                    .arg(answers.right)
                    .arg(answers.wrong)
                    .arg(last, verdict);
            },
            [this, &notice](const StudioFigures::RunUnderWay& run) {
                return translated("Line %1, note %2 of %3   Read: %4   Missed: %5")
                           .arg(run.line)
                           .arg(run.note)
                           .arg(run.notes)
                           .arg(run.result.notesRead)
                           .arg(run.result.misses)
                    + notice;
            },
            [this, &notice](const StudioFigures::RunOver& over) {
                const Run::Result& result = over.result;
                return translated("Notes read: %1   Misses: %2   Accuracy: %3%   Notes a minute: %4   Span kept: %5")
                           .arg(result.notesRead)
                           .arg(result.misses)
                           .arg(qRound(result.accuracy * 100))
                           .arg(qRound(result.notesPerMinute))
                           .arg(result.spanKept ? QString::number(*result.spanKept) : QStringLiteral("–"))
                    + notice;
            },
            [this, &notice](const StudioFigures::NoRunYet&) { return translated("Press Start, then play the notes in order.") + notice; },
            [this, &notice](const StudioFigures::CountIn& count) {
                return translated("Count-in: bar %1 of %2").arg(count.bar).arg(count.bars) + notice;
            },
            [this, &notice](
                const StudioFigures::InTimeBar& bar) { return translated("In time: bar %1 of %2").arg(bar.bar).arg(bar.bars) + notice; },
            [this](const StudioFigures::PagePlayed& played) {
                const TimingResult& result = *played.result;
                return translated("Pitch: %1%  In time: %2%  %3 ± %4 ms  Missed: %5  Extra: %6  Too short: %7  Tempo: %8",
                    "%3 is the mean timing error, signed; %8 the tempo the learner kept")
                    .arg(qRound(result.pitchAccuracy * 100))
                    .arg(qRound(result.rhythmAccuracy * 100))
                    .arg(QString::asprintf("%+.0f", result.meanErrorMs))
                    .arg(qRound(result.spreadMs))
                    .arg(result.missed)
                    .arg(result.extra.size())
                    .arg(result.heldTooShort)
                    .arg(qRound(result.keptTempo));
            },
            [this](const StudioFigures::Listening& heard) {
                if (heard.bar == 0)
                    return translated("Listen: counted in…");
                return (heard.played ? translated("What you played: bar %1 of %2") : translated("Listen: bar %1 of %2"))
                    .arg(heard.bar)
                    .arg(heard.bars);
            },
            [this](const StudioFigures::CalibrationCountIn&) {
                return translated("Listen to four clicks, then tap any key with each of the next eight.");
            },
            [this](const StudioFigures::CalibrationTaps& taps) {
                return translated("Tap with the click: %1 of %2").arg(taps.matched).arg(taps.taps);
            },
            [this](const StudioFigures::CalibrationOver& over) {
                if (!over.lagMs)
                    return translated("Not enough taps came with the clicks, or they wandered; try again.");
                return *over.lagMs >= 0
                    ? translated("Your taps come %1 ms after the click: pages played in time allow for it.").arg(*over.lagMs)
                    : translated("Your taps come %1 ms before the click: pages played in time allow for it.").arg(-*over.lagMs);
            },
        },
        view.status);
}

void StudioWindow::keyPressEvent(QKeyEvent* event)
{
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto typed = m_typing.keyDown(event->key(), event->nativeScanCode(), modified, event->isAutoRepeat());
    switch (typed.what) {
    case ComputerKeyboard::KeyDown::OctaveMoved:
        showLetters();
        return;
    case ComputerKeyboard::KeyDown::NoteStarted:
        m_trainer.studio().press(typed.note, m_trainer.studio().timeOfKeyEvent(event->timestamp()));
        return;
    case ComputerKeyboard::KeyDown::AlreadyDown:
        return;
    case ComputerKeyboard::KeyDown::NotAKey:
        break;
    }
    QWidget::keyPressEvent(event);
}

void StudioWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (const auto note = m_typing.keyUp(event->key(), event->nativeScanCode(), event->isAutoRepeat())) {
        m_trainer.studio().release(*note, m_trainer.studio().timeOfKeyEvent(event->timestamp()));
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void StudioWindow::releaseTypedKeys()
{
    for (const auto& [key, note] : m_typing.releaseAll())
        m_trainer.studio().release(note);
}

void StudioWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        // The path's window plays into the studio too.
        m_trainer.setStudioActive(isActiveWindow() || (m_pathWindow && m_pathWindow->isActiveWindow()));
        if (!isActiveWindow())
            releaseTypedKeys(); // their key-up events go elsewhere now
    }
    QWidget::changeEvent(event);
}

void StudioWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_trainer.studio().begin();
    // With phrases chosen, a run starts as the studio opens, as a question would.
    if (m_trainer.settings().studioPhrases && !m_trainer.studio().isRunning() && !m_trainer.studio().holdsAssignment())
        m_trainer.studio().startRun(m_trainer.settings().studioRun);
}

void StudioWindow::closeEvent(QCloseEvent* event)
{
    // A run does not go on behind a closed window: it ends, and is kept.
    m_trainer.studio().stopRun();
    releaseTypedKeys();
    m_trainer.setStudioActive(false);
    QWidget::closeEvent(event);
}

void StudioWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        m_trainer.setStudioGeometry(geometry());
}

void StudioWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        m_trainer.setStudioGeometry(geometry());
}

// --- pieces -------------------------------------------------------------------

namespace {

bool isPieceFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("musicxml") || suffix == QLatin1String("mxl") || suffix == QLatin1String("xml")
        || suffix == QLatin1String("mid") || suffix == QLatin1String("midi") || suffix == QLatin1String("velmora");
}

} // namespace

bool StudioWindow::openPiece(const QString& path)
{
    if (path.endsWith(QLatin1String(AssignmentFileSuffix), Qt::CaseInsensitive))
        return openAssignment(path);
    // A piece of one's own leaves an assignment held, once it has opened:
    // a file that cannot be read leaves the assignment as it was.
    const bool heldAssignment = m_trainer.studio().holdsAssignment();
    const StudioController::PieceOpening opening = m_trainer.openStudioPiece(path);
    if (!opening.piece) {
        m_trainer.dialogs().show(Dialogs::Icon::Error, translated("Open piece"),
            translated("\"%1\" cannot be opened. %2").arg(QFileInfo(path).fileName(), opening.reason));
        return false;
    }
    if (heldAssignment)
        leaveAssignment(); // the studio has left it already; the bar goes too
    const StudioController::OpenedPiece& piece = *opening.piece;
    m_piecePath = path;
    m_settings->piecePanel()->showPiece(piece.title, piece.measures, piece.staves,
        piece.leftOut.isEmpty() ? QString() : translated("Not read: %1").arg(piece.leftOut.join(QStringLiteral(", "))));
    m_settings->showChoices();
    refresh();
    return true;
}

void StudioWindow::closePiece()
{
    m_trainer.studio().closePiece();
    m_settings->piecePanel()->showPiece({}, 0, 1, {});
    m_settings->showChoices();
    refresh();
}

void StudioWindow::askForPiece()
{
    auto* dialog = new QFileDialog(this, translated("Open piece"), QString(),
        translated("MusicXML, MIDI and assignment files (*.musicxml *.mxl *.xml *.mid *.midi *.velmora)"));
    dialog->setObjectName("dlgOpenPiece");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { openPiece(path); });
    dialog->open(); // not modal to the event loop: the studio keeps running behind it
}

bool StudioWindow::saveMusicXml(const QString& path) { return m_trainer.studio().saveMusicXml(path, translated("Sight-reading")); }

bool StudioWindow::saveWorksheet(const QString& path)
{
    const auto music = m_trainer.studio().musicToSave();
    if (!music || !m_musicFont)
        return false;
    QString subtitle;
    if (music->pieceTitle) {
        subtitle = translated("Measures %1 to %2")
                       .arg(music->firstMeasure + 1)
                       .arg(music->firstMeasure + static_cast<int>(music->music.measures.size()));
        if (const auto level = m_settings->piecePanel()->levelOf(m_piecePath))
            subtitle = translated("Level %1", "a library piece's level").arg(*level) + QStringLiteral(" · ") + subtitle;
    } else
        subtitle = translated("Rhythm level %1").arg(m_trainer.settings().studioRun.rhythmLevel);
    const QString title = music->pieceTitle ? QString::fromStdString(*music->pieceTitle) : translated("Sight-reading");
    return writeWorksheet(path, m_trainer.studio().worksheetParts(), title, subtitle, *m_musicFont);
}

void StudioWindow::askWhereToSave(bool worksheet)
{
    const auto music = m_trainer.studio().musicToSave();
    if (!music) {
        m_status->setText(translated("Open a piece or play a run first: there is nothing to save yet."));
        return;
    }
    const QString title = music->pieceTitle ? QString::fromStdString(*music->pieceTitle) : translated("Sight-reading");
    auto* dialog = new QFileDialog(this, worksheet ? translated("Worksheet as PDF") : translated("Save as MusicXML"), QString(),
        worksheet ? translated("PDF files (*.pdf)") : translated("MusicXML files (*.musicxml)"));
    dialog->setObjectName(worksheet ? "dlgSaveWorksheet" : "dlgSaveMusicXml");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(worksheet ? QStringLiteral("pdf") : QStringLiteral("musicxml"));
    dialog->selectFile(title + (worksheet ? QStringLiteral(".pdf") : QStringLiteral(".musicxml")));
    connect(dialog, &QFileDialog::fileSelected, this, [this, worksheet](const QString& path) {
        if (!(worksheet ? saveWorksheet(path) : saveMusicXml(path)))
            m_trainer.dialogs().show(Dialogs::Icon::Error, worksheet ? translated("Worksheet as PDF") : translated("Save as MusicXML"),
                translated("%1 could not be written.").arg(path));
    });
    dialog->open();
}

void StudioWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && isPieceFile(urls.front().toLocalFile()))
        event->acceptProposedAction();
}

void StudioWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && openPiece(urls.front().toLocalFile()))
        event->acceptProposedAction();
}

// --- assignments ----------------------------------------------------------------

void StudioWindow::buildAssignmentControls(QVBoxLayout* reading, QHBoxLayout* statusRow)
{
    m_assignments = new QToolButton(this);
    m_assignments->setObjectName("btAssignments");
    m_assignments->setText(translated("Assignments"));
    m_assignments->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_assignments);
    menu->setObjectName("mnAssignments");
    menu->addAction(translated("Open an assignment…"), this, &StudioWindow::askForPiece);
    menu->addAction(translated("Make an assignment…"), this, &StudioWindow::showMakeAssignment);
    menu->addAction(translated("Class results…"), this, &StudioWindow::showClassResults);
    menu->addAction(translated("Folder for results…"), this, &StudioWindow::askForResultsFolder);
    m_assignments->setMenu(menu);
    statusRow->addWidget(m_assignments);

    m_assignmentBar = new QFrame(this);
    m_assignmentBar->setObjectName("frmAssignment");
    static_cast<QFrame*>(m_assignmentBar)->setFrameShape(QFrame::StyledPanel);
    m_assignmentText = new QLabel(m_assignmentBar);
    m_assignmentText->setObjectName("lbAssignment");
    m_assignmentText->setWordWrap(true);
    m_assignmentRules = new QLabel(m_assignmentBar);
    m_assignmentRules->setObjectName("lbAssignmentRules");
    m_assignmentRules->setWordWrap(true);
    m_attemptsLeft = new QLabel(m_assignmentBar);
    m_attemptsLeft->setObjectName("lbAttemptsLeft");
    m_assignmentNotice = new QLabel(m_assignmentBar);
    m_assignmentNotice->setObjectName("lbAssignmentStanding");
    m_assignmentNotice->setWordWrap(true);
    m_pupilName = new QLineEdit(m_assignmentBar);
    m_pupilName->setObjectName("edPupilName");
    m_pupilName->setPlaceholderText(translated("Your name"));
    m_pupilName->setMaxLength(LongestPupilName);
    // Room for a first name and a family name, whatever else the bar holds.
    m_pupilName->setMinimumWidth(m_pupilName->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 14);
    m_pupilName->setText(m_trainer.settings().pupilName);
    connect(m_pupilName, &QLineEdit::editingFinished, this, &StudioWindow::holdAgainForPupil);
    m_attemptButton = new QPushButton(translated("&Start attempt"), m_assignmentBar); // Alt+S, as Start in the settings
    m_attemptButton->setObjectName("btAttempt");
    connect(m_attemptButton, &QPushButton::clicked, this, &StudioWindow::startOrStopAttempt);
    // Listening first, where the assignment allows it (the settings' Listen is out of reach while it is held).
    m_assignmentListen = new QPushButton(translated("Listen"), m_assignmentBar);
    m_assignmentListen->setObjectName("btAssignmentListen");
    connect(m_assignmentListen, &QPushButton::clicked, this, [this] { listenOrStop(StudioController::ListenTo::Written); });
    auto* leave = new QPushButton(translated("Leave assignment"), m_assignmentBar);
    leave->setObjectName("btLeaveAssignment");
    connect(leave, &QPushButton::clicked, this, &StudioWindow::leaveAssignment);
    // The rules on a line of their own, the width of the music; the pupil's controls under them.
    auto* bar = new QVBoxLayout(m_assignmentBar);
    bar->addWidget(m_assignmentText);
    bar->addWidget(m_assignmentRules);
    bar->addWidget(m_assignmentNotice);
    auto* row = new QHBoxLayout;
    bar->addLayout(row);
    row->addWidget(new QLabel(translated("Name:"), m_assignmentBar));
    row->addWidget(m_pupilName);
    row->addWidget(m_attemptsLeft);
    row->addWidget(m_attemptButton);
    row->addWidget(m_assignmentListen);
    row->addStretch(1);
    row->addWidget(leave);
    reading->insertWidget(0, m_assignmentBar);
    m_assignmentBar->hide();
    // The window may go before the trainer or after it (the main window ends the trainer first).
    m_trainer.studio().onAssignedAttempt = [window = QPointer<StudioWindow>(this)](const AssignedAttempt& attempt) {
        if (window)
            window->writeAttemptResult(attempt);
    };
}

QString StudioWindow::resultsFolder() const { return resultsFolderOf(m_resultsFolderGiven, m_trainer.settings().resultsFolder); }

bool StudioWindow::openAssignment(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const AssignmentReading reading = readAssignmentFile(path);
    if (!reading.assignment) {
        std::fprintf(stderr, "velmora: assignment %s not opened: %s\n", qPrintable(path), qPrintable(reading.refusal.detail));
        m_trainer.dialogs().show(Dialogs::Icon::Error, translated("Open assignment"),
            translated("\"%1\" cannot be opened. %2").arg(name, refusalText(m_language, reading.refusal)));
        return false;
    }
    auto held = heldAssignmentOf(*reading.assignment, m_language, reading.digest);
    if (const auto* reason = std::get_if<QString>(&held)) {
        m_trainer.dialogs().show(
            Dialogs::Icon::Error, translated("Open assignment"), translated("\"%1\" cannot be opened. %2").arg(name, *reason));
        return false;
    }
    const HeldAssignment& assignment = std::get<HeldAssignment>(held);
    if (m_trainer.studio().holdsAssignment())
        leaveAssignment(); // an attempt under way at the other one is written first
    m_attempts = earlierAttempts(resultsFolder(), QString::fromStdString(assignment.id), m_pupilName->text().simplified());
    const int made = m_attempts.empty() ? 0 : m_attempts.back().number;
    if (const QString reason = m_trainer.studio().holdAssignment(assignment, made); !reason.isEmpty()) {
        m_trainer.dialogs().show(
            Dialogs::Icon::Error, translated("Open assignment"), translated("\"%1\" cannot be opened. %2").arg(name, reason));
        return false;
    }
    std::fprintf(stderr, "velmora: assignment %s opened\n", qPrintable(path));
    m_assignmentPath = path;
    m_resultTrouble.clear();
    m_lastResultPath.clear();
    refresh();
    if (m_pupilName->text().simplified().isEmpty())
        m_pupilName->setFocus();
    return true;
}

void StudioWindow::leaveAssignment()
{
    m_trainer.studio().leaveAssignment(); // an attempt under way is written first
    m_assignmentPath.clear();
    m_attempts.clear();
    m_settings->showChoices();
    refresh();
}

// A new name: the attempts counted are that pupil's.
void StudioWindow::holdAgainForPupil()
{
    const QString name = m_pupilName->text().simplified();
    if (name == m_trainer.settings().pupilName)
        return;
    m_trainer.setPupilName(name);
    const StudioController& studio = m_trainer.studio();
    const auto standing = studio.assignmentStanding();
    if (!standing || runUnderWay() || standing->lookSecondsLeft)
        return;
    const HeldAssignment assignment = *standing->assignment;
    m_attempts = earlierAttempts(resultsFolder(), QString::fromStdString(assignment.id), name);
    m_trainer.studio().holdAssignment(assignment, m_attempts.empty() ? 0 : m_attempts.back().number);
    refresh();
}

void StudioWindow::startOrStopAttempt()
{
    StudioController& studio = m_trainer.studio();
    if (!runUnderWay() && !studio.assignmentStanding()->lookSecondsLeft && m_pupilName->text().simplified().isEmpty()) {
        m_assignmentNotice->setText(translated("Write your name first: the teacher reads it on your result."));
        m_pupilName->setFocus();
        return;
    }
    holdAgainForPupil();
    startOrStopRun();
}

void StudioWindow::writeAttemptResult(const AssignedAttempt& done)
{
    const auto standing = m_trainer.studio().assignmentStanding();
    if (!standing)
        return;
    std::erase_if(m_attempts, [&done](const Attempt& kept) { return kept.number == done.attempt.number; });
    m_attempts.push_back(done.attempt);
    const QString folder = resultsFolder();
    const ResultWriting writing = writeAttempts(folder, *standing->assignment, m_pupilName->text().simplified(), m_attempts);
    if (writing.refusal) {
        std::fprintf(stderr, "velmora: result not written to %s: %s\n", qPrintable(folder), qPrintable(writing.refusal.detail));
        m_resultTrouble = translated("The result could not be written to %1. The attempt is kept in your history; choose another folder "
                                     "with \"Folder for results…\".")
                              .arg(folder);
        m_lastResultPath.clear();
        m_trainer.dialogs().show(Dialogs::Icon::Error, translated("Result not written"), m_resultTrouble);
        return;
    }
    std::fprintf(stderr, "velmora: result written: %s\n", qPrintable(writing.path));
    m_resultTrouble.clear();
    m_lastResultPath = writing.path;
}

void StudioWindow::showAssignment()
{
    const auto standing = m_trainer.studio().assignmentStanding();
    m_assignmentBar->setVisible(standing.has_value());
    m_settings->setEnabled(!standing); // the assignment's settings, not the learner's
    if (!standing)
        return;
    const HeldAssignment& assignment = *standing->assignment;
    // Who and when on the first line, the rules on the second, the attempts left by Start.
    QStringList heading { QStringLiteral("<b>%1</b>").arg(QString::fromStdString(assignment.title).toHtmlEscaped()) };
    if (!assignment.teacher.empty())
        heading << translated("from %1").arg(QString::fromStdString(assignment.teacher)).toHtmlEscaped();
    if (!assignment.due.empty())
        heading << translated("due %1").arg(QString::fromStdString(assignment.due)).toHtmlEscaped();
    m_assignmentText->setText(heading.join(QStringLiteral(" · ")));
    QStringList rules;
    rules << (assignment.inTime ? translated("in time at %1 beats a minute").arg(assignment.tempo) : translated("waits for you"));
    if (assignment.lookSeconds > 0)
        rules << translated("%1 s to look first").arg(assignment.lookSeconds);
    if (!assignment.listening)
        rules << translated("no listening first");
    m_assignmentRules->setText(rules.join(QStringLiteral(" · ")));
    m_attemptsLeft->setText(standing->attemptsLeft
            ? translated("attempts left: %1 of %2").arg(*standing->attemptsLeft).arg(assignment.attempts)
            : translated("any number of attempts"));
    const bool running = runUnderWay() || standing->lookSecondsLeft;
    m_attemptButton->setText(standing->lookSecondsLeft ? translated("&Start now")
            : running                                  ? translated("&Stop")
                                                       : translated("&Start attempt"));
    m_pupilName->setEnabled(!running);
    const StudioController& studio = m_trainer.studio();
    m_assignmentListen->setVisible(standing->listeningAllowed);
    m_assignmentListen->setText(studio.listening() ? translated("Stop") : translated("Listen"));
    m_assignmentListen->setEnabled(studio.listening() || studio.canListen(m_trainer.settings().studioRun));
    QStringList notice;
    if (standing->lookSecondsLeft)
        notice << translated("Look at the music: it starts in %1 s (Alt+S plays it now).").arg(*standing->lookSecondsLeft);
    if (!m_resultTrouble.isEmpty())
        notice << m_resultTrouble;
    else if (!m_lastResultPath.isEmpty())
        notice << translated("Result written: %1").arg(QDir::toNativeSeparators(m_lastResultPath));
    if (standing->refused || (standing->attemptsLeft && *standing->attemptsLeft == 0 && !running))
        notice << translated("No attempt is left: all %1 have been made.").arg(assignment.attempts);
    m_assignmentNotice->setText(notice.join('\n'));
    m_assignmentNotice->setVisible(!notice.isEmpty());
}

void StudioWindow::askForResultsFolder()
{
    auto* dialog = new QFileDialog(this, translated("Folder for results"), resultsFolder());
    dialog->setObjectName("dlgResultsFolder");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& folder) {
        m_trainer.setResultsFolder(folder);
        refresh();
    });
    dialog->open();
}

void StudioWindow::showMakeAssignment()
{
    if (!m_assignmentDialog) {
        const StudioController& studio = m_trainer.studio();
        m_assignmentDialog = new AssignmentDialog(m_language, m_trainer.settings().studio, m_trainer.settings().studioRun, studio.piece(),
            studio.pieceChoice(), static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff), this);
        m_assignmentDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_assignmentDialog->show();
    m_assignmentDialog->raise();
}

AssignmentDialog* StudioWindow::assignmentDialog() const { return m_assignmentDialog.data(); }

void StudioWindow::showClassResults()
{
    if (!m_classResults)
        m_classResults = std::make_unique<ClassResultsWindow>(m_language, m_musicFont);
    m_classResults->show();
    m_classResults->raise();
    m_classResults->activateWindow();
}

} // namespace velmora
