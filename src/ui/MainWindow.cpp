// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "Diagnostics.h"
#include "HelpLinks.h"
#include "InstrumentList.h"
#include "InstrumentNames.h"
#include "KeyboardDialog.h"
#include "Magnifier.h"
#include "MicrophoneMark.h"
#include "OnScreenKeyboard.h"
#include "Panels.h"
#include "ProgressWindow.h"
#include "StaffPanel.h"
#include "StudioWindow.h"
#include "WindowFont.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cstdio>

namespace velmora {

namespace {

const QColor PressedButton(190, 190, 190);
const QColor FunctionCaption(200, 100, 200);
const QColor ConnectorGrey(128, 128, 128);

// The test lengths, in list order.
const char* const TestLengthItems[] = {
    //: the lengths of a test, in a narrow list: as short as the language allows
    QT_TRANSLATE_NOOP("velmora::MainWindow", "1Min"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "3Min"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "5Min"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "10Min"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "30Min"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "1Hour"),
    QT_TRANSLATE_NOOP("velmora::MainWindow", "2Hour"),
};

// The drop-down lists' rows are 16 pixels high, whatever the style would make them.
class FixedHeightRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return { QStyledItemDelegate::sizeHint(option, index).width(), 16 };
    }
};

// A list only, its rows of one height. (Its flat look, a one-pixel border
// instead of the sunken frame, comes from the options group's style sheet.)
void makeFlatList(QComboBox* list)
{
    list->setEditable(false);
    list->setItemDelegate(new FixedHeightRows(list));
    // Every row is as high as the first: a style or font change then measures
    // one row, not each of the 176 instruments' names.
    if (auto* rows = qobject_cast<QListView*>(list->view()))
        rows->setUniformItemSizes(true);
}

// The family headers and blank rows of the instrument list name no
// instrument: the arrow keys and the wheel pass over them, and a click on one
// does nothing. They keep the list's own text colour.
void keepHeadersUnselectable(QComboBox* list)
{
    auto* rows = qobject_cast<QStandardItemModel*>(list->model());
    if (!rows)
        return;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (programOfRow(list->itemText(row).toStdString()))
            continue;
        QStandardItem* item = rows->item(row);
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setForeground(list->palette().brush(QPalette::Active, QPalette::Text));
    }
}

template <typename Widget> Widget* place(Widget* widget, const char* name, int x, int y, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(x, y, width, height);
    return widget;
}

// A remembered window position is used where one of the screens shows it.
Trainer::Devices onTheScreens(Trainer::Devices devices)
{
    devices.onSomeScreen = [](QPoint corner) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::ranges::any_of(screens, [corner](const QScreen* screen) { return screen->availableGeometry().contains(corner); });
    };
    return devices;
}

} // namespace

MainWindow::MainWindow(Services services)
    : m_notes(services.devices.notes)
    , m_timers(services.devices.timers)
    , m_dialogs(services.devices.dialogs)
    , m_language(services.devices.language)
    , m_programDir(services.programDir)
    , m_homePageAddress(services.homePageAddress)
    , m_pieceFolders(services.pieceFolders)
    , m_resultsFolder(services.resultsFolder)
    , m_assignmentToOpen(services.assignment)
    , m_trainer(std::make_unique<Trainer>(onTheScreens(std::move(services.devices)), *this))
{
    m_devicesPending = services.openDevicesAfterFirstFrame;
    // The studio opens with the assignment given, once the window is up.
    if (!m_assignmentToOpen.isEmpty())
        QTimer::singleShot(0, this, [this] { openPiece(QFileInfo(m_assignmentToOpen).absoluteFilePath()); });
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Velmora V%1").arg(QStringLiteral(VELMORA_VERSION)));
    setFont(windowFont());
    setFixedSize(915, 341);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);

    buildBanner();
    buildDecoration();
    m_staff = new StaffPanel(this);
    buildFunctionButtons();
    buildOptions();
    buildKeyboard();
    setTabOrder();

    if (services.openProgress && m_devicesPending)
        m_openProgressLater = services.openProgress;
    else
        m_trainer->startRecording(services.openProgress ? services.openProgress() : ProgressStore::Opened::Fresh);
    m_magnifier = std::make_unique<Magnifier>();

    m_startupDelay = m_timers.createTimer(true);
    m_startupDelay->onTimeout = [this] { onStartupDelayElapsed(); };
    m_startupDelay->start(3000);

    applyStartupState();
    connectOptions();
    m_magnifier->onMoved = [this] { m_trainer->setMagnifierPosition(m_magnifier->frameGeometry().topLeft()); };
    m_trainer->restoreSettings();
    // Space or Enter on a focused link would open a browser: the first button has the focus.
    m_functionButtons.front()->setFocus(Qt::OtherFocusReason);

    setWindowIcon(QIcon(QStringLiteral(":/velmora/rose.svg")));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(placeInside(screen->availableGeometry(), size()));
}

MainWindow::~MainWindow() { shutDown(); }

QPoint MainWindow::placeInside(const QRect& available, QSize windowSize)
{
    // Centred; a window larger than the screen starts at its top-left corner
    // (and keeps its layout: it can be moved to see the rest).
    const QPoint centred = available.center() - QRect(QPoint(), windowSize).center();
    return { std::max(available.left(), centred.x()), std::max(available.top(), centred.y()) };
}

BevelPanel* MainWindow::keyOf(const QString& noteName) const { return m_keys->keyOf(noteName); }

void MainWindow::buildBanner()
{
    place(new VectorPicture(":/velmora/rose.svg", this), "Image4", 20, 5, 48, 48);
    auto* bevel = place(new QFrame(this), "Bevel1", 8, 64, 209, 2);
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_homePageLink = place(new LinkLabel(this), "Label9", 15, 130, 218, 13);
    QFont linkFont = windowFont();
    linkFont.setUnderline(true);
    m_homePageLink->setFont(linkFont);
    m_homePageLink->setText(
        translated("%1", "the home page link: %1 is the address; Chinese says \"latest download\" before it").arg(m_homePageAddress));
    // A build without a home page shows no link that would lead nowhere.
    m_homePageLink->setVisible(homePageUrl(m_homePageAddress).isValid());
    connect(m_homePageLink, &LinkLabel::clicked, this, [this] { onHomePageLinkClicked(); });
    // Below the home-page link's place.
    m_progressLink = addLink("lbProgress", 148, translated("My progress"), Qt::CTRL | Qt::Key_P, &MainWindow::showProgress);
    m_studioLink = addLink("lbStudio", 166, translated("Reading studio"), Qt::CTRL | Qt::Key_R, &MainWindow::showStudio);
    // Above the home-page link, so that the studio sits under "My progress".
    m_keyboardLink = addLink("lbKeyboard", 112, translated("MIDI keyboard…"), Qt::CTRL | Qt::Key_K, &MainWindow::showKeyboardDialog);
}

LinkLabel* MainWindow::addLink(const char* name, int y, const QString& text, QKeyCombination shortcut, void (MainWindow::*open)())
{
    auto* link = place(new LinkLabel(this), name, 15, y, 218, 13);
    link->setFont(m_homePageLink->font());
    link->setText(text);
    link->setToolTip(QKeySequence(shortcut).toString(QKeySequence::PortableText));
    connect(link, &LinkLabel::clicked, this, open);
    connect(new QShortcut(QKeySequence(shortcut), this), &QShortcut::activated, this, open);
    return link;
}

void MainWindow::buildDecoration()
{
    place(new ShapeWidget(ShapeWidget::Kind::RoundRectangle, Qt::white, Qt::black, this), "Shape3", 241, 24, 145, 143);
    const struct {
        const char* name;
        int x, y, w, h;
    } bars[] = { { "Shape4", 578, 28, 17, 2 }, { "Shape5", 577, 60, 17, 2 }, { "Shape6", 577, 91, 17, 2 }, { "Shape7", 577, 123, 17, 2 },
        { "Shape8", 577, 158, 33, 2 }, { "Shape9", 593, 28, 3, 131 } };
    for (const auto& bar : bars)
        place(new ShapeWidget(ShapeWidget::Kind::Rectangle, ConnectorGrey, QColor(), this), bar.name, bar.x, bar.y, bar.w, bar.h);
    place(new ShapeWidget(ShapeWidget::Kind::Rectangle, QColor(0, 128, 0), QColor(), this), "Shape1", 8, 181, 901, 4);
}

void MainWindow::buildFunctionButtons()
{
    //: the function buttons: left-aligned and indented by three blanks, except in Chinese, which centres them without blanks
    const QString captions[] = { translated("   1. Basic"), translated("   2. Enhanced"), translated("   3. Capriccioso"),
        translated("   4. Integration Test"), translated("   5. Help") };
    for (int number = 1; number <= 5; ++number) {
        const QByteArray name = "Panel" + QByteArray::number(66 + number);
        auto* button = place(new BevelPanel(this), name.constData(), 449, 16 + 32 * (number - 1), 129, 25);
        button->setCaption(captions[number - 1]);
        if (!m_language.isChinese())
            button->setCaptionAlignment(Qt::AlignLeft);
        button->hint = QStringLiteral("FUNC");
        button->setCursor(Qt::ArrowCursor);
        button->setFocusPolicy(Qt::TabFocus); // reached by Tab; a mouse press leaves no focus frame
        button->setProperty("tag", number);
        m_functionButtons.push_back(button);
        const auto mode = static_cast<PracticeMode>(number);
        connect(button, &BevelPanel::pressed, this, [this, mode](Qt::MouseButton) { onFunctionButtonPressed(mode); });
        if (mode == ModeHelp) {
            connect(button, &BevelPanel::released, this, [this](Qt::MouseButton) { onHelpButtonReleased(); });
            connect(button, &BevelPanel::clicked, this, [this] { onHelpButtonClicked(); });
        } else {
            button->setMouseTracking(true);
            connect(button, &BevelPanel::hovered, this, [this, mode] { m_trainer->hoverFunctionButton(mode); });
            connect(button, &BevelPanel::clicked, this, [this, mode] { m_trainer->clickFunctionButton(mode); });
        }
    }
}

void MainWindow::buildOptions()
{
    auto* group = place(new QGroupBox(translated("FUNCTION"), this), "GroupBox1", 608, 8, 298, 137);
    // Small indicators close to their captions, so the captions fit their places.
    group->setStyleSheet(QStringLiteral("* { font-family: 'Tahoma', 'DejaVu Sans', 'WenQuanYi Micro Hei'; font-size: 11px; }"
                                        "QCheckBox, QRadioButton { spacing: 3px; }"
                                        "QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; }"
                                        // The lists' flat look, here rather than on each list: one
                                        // style sheet to parse and apply (about 5 ms at start-up).
                                        "QComboBox { border: 1px solid rgb(128, 128, 128); padding: 0px 2px; background: white; }"
                                        // The flat border hides the style's focus frame: a list with the focus says so.
                                        "QComboBox:focus { border: 1px solid palette(highlight); }"));
    m_trebleClef = place(new QRadioButton(translated("High pitch", "treble clef"), group), "rbHigh", 16, 24, 65, 17);
    m_bassClef = place(
        new QRadioButton(translated("Low pitch", "bass clef; Chinese ends it with six blanks and a bar"), group), "rbLow", 78, 24, 91, 17);
    m_trebleClef->setChecked(true);
    // Each pair is its own exclusive group: left to Qt's automatic exclusivity,
    // the clef pair would also take in the question-kind pair nested in the
    // same group box, and a click on the checked clef would uncheck it.
    auto* clefs = new QButtonGroup(group);
    clefs->setExclusive(true);
    clefs->addButton(m_trebleClef);
    clefs->addButton(m_bassClef);
    QPalette black = m_bassClef->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    m_bassClef->setPalette(black);
    auto* kinds = place(new QWidget(group), "Panel11", 144, 17, 147, 25);
    auto* single = place(new QRadioButton(translated("Single note", "questions of one note"), kinds), "rbSingle", 14, 7, 69, 17);
    m_chords = place(new QRadioButton(translated("Mix", "questions of chords"), kinds), "rbMix", 85, 7, 60, 17);
    single->setChecked(true);
    auto* questionKinds = new QButtonGroup(group);
    questionKinds->setExclusive(true);
    questionKinds->addButton(single);
    questionKinds->addButton(m_chords);
    m_listening = place(
        new QCheckBox(translated("Listen mode", "listening practice: the note is heard, not shown"), group), "cbListen", 16, 46, 77, 17);
    m_autoPlay = place(new QCheckBox(translated("Autoplay", "each question's note is played"), group), "cbAutoPlay", 96, 46, 77, 17);
    m_autoPlay->setChecked(true);
    m_showKeyNames
        = place(new QCheckBox(translated("Show keyname", "note names on the on-screen keys"), group), "cbShowKey", 176, 46, 105, 17);
    m_showCorrectKey = place(new QCheckBox(translated("Show correct key after wrong"), group), "cbCorrect", 16, 69, 167, 17);
    m_showCorrectKey->setToolTip(
        translated("In basic practice, a wrong answer shows the right key on the keyboard and plays it; the next note comes 1.5 s later"));
    m_magnify = place(new QCheckBox(translated("Zoom In", "shows the magnifier window"), group), "cbZoomIn", 176, 69, 95, 17);
    place(new QLabel(translated("Integration test time:"), group), "Label10", 16, 92, 121, 13);
    m_testLength = place(new QComboBox(group), "cbTime", 132, 86, 69, 22);
    for (const char* length : TestLengthItems)
        m_testLength->addItem(translated(length));
    place(new QLabel(translated("Select a tone:", "label of the instrument list; Chinese ends it with a blank"), group), "Label11", 16, 115,
        55, 13);
    m_instrumentList = place(new QComboBox(group), "cbYS", 88, 111, 201, 22);
    // English and Chinese keep the list's own rows (English and Chinese names
    // side by side); every other language names the programs in its words.
    if (m_language.isChinese() || m_language.code() == QLatin1String("en"))
        for (const std::string& row : instrumentRows())
            m_instrumentList->addItem(QString::fromStdString(row));
    else
        m_instrumentList->addItems(instrumentRowsIn(m_language));
    keepHeadersUnselectable(m_instrumentList);
    m_instrumentList->setMaxVisibleItems(20);
    makeFlatList(m_testLength);
    makeFlatList(m_instrumentList);

    m_status = place(new QLabel(this), "st", 608, 153, 297, 16);
    m_status->setAutoFillBackground(true);
    QPalette grey = m_status->palette();
    grey.setColor(QPalette::Window, ConnectorGrey);
    grey.setColor(QPalette::WindowText, Qt::white);
    m_status->setPalette(grey);
    m_status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_status->setLineWidth(1);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MainWindow::connectOptions()
{
    // Each control tells the trainer what it now says; the trainer keeps the
    // session's options and the remembered settings in step.
    for (const auto& choice : { std::pair { m_trebleClef, Clef::Treble }, std::pair { m_bassClef, Clef::Bass } })
        connect(choice.first, &QRadioButton::toggled, this, [this, clef = choice.second](bool on) {
            if (!on)
                return;
            m_staff->showClef(clef);
            m_trainer->chooseClef(clef);
        });
    connect(m_chords, &QRadioButton::toggled, this, [this](bool on) { m_trainer->chooseChords(on); });
    connect(m_listening, &QCheckBox::toggled, this, [this](bool on) { m_trainer->setListening(on); });
    connect(m_autoPlay, &QCheckBox::toggled, this, [this](bool on) { m_trainer->setAutoPlay(on); });
    connect(m_showCorrectKey, &QCheckBox::toggled, this, [this](bool on) { m_trainer->setShowCorrectKey(on); });
    connect(m_showKeyNames, &QCheckBox::toggled, this, [this](bool shown) {
        m_keys->setNamesShown(shown);
        m_trainer->setShowKeyNames(shown);
        showComputerKeys();
    });
    connect(m_magnify, &QCheckBox::toggled, this, [this](bool on) { m_trainer->setMagnify(on); });
    connect(m_magnify, &QCheckBox::clicked, this, [this] { onMagnifierToggled(); });
    connect(m_testLength, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_trainer->setTestSeconds(TestLengths[static_cast<std::size_t>(std::clamp(index, 0, 6))]); });
    // Only a choice of the learner's sends a program change, not one the program makes.
    connect(m_instrumentList, &QComboBox::activated, this, [this](int row) { m_trainer->chooseInstrument(row, true); });
}

void MainWindow::buildKeyboard()
{
    m_keys = new OnScreenKeyboard(this);
    connect(m_keys, &OnScreenKeyboard::keyPressed, this, &MainWindow::onKeyPressed);
    connect(m_keys, &OnScreenKeyboard::keyReleased, this, &MainWindow::onKeyReleased);
    // Just above the top key's right end, while the instrument is listened to.
    m_microphoneMark = new MicrophoneMark(this);
    m_microphoneMark->move(890, 166);
    m_microphoneMark->setToolTip(translated("Listening to your instrument"));
    connect(m_trainer.get(), &Trainer::listeningChanged, this, [this](bool listening) {
        m_microphoneMark->setVisible(listening);
        if (m_keyboardDialog) {
            m_keyboardDialog->showMicrophone(listening ? m_trainer->microphoneDescription() : QString());
            m_keyboardDialog->showSources(m_trainer->microphoneSources(), m_trainer->settings().microphoneSource);
        }
    });
}

void MainWindow::setTabOrder()
{
    QList<QWidget*> chain { m_keyboardLink, m_homePageLink, m_progressLink, m_studioLink };
    for (BevelPanel* button : m_functionButtons)
        chain << button;
    chain << m_trebleClef << findChild<QWidget*>("rbSingle") << m_listening << m_autoPlay << m_showKeyNames << m_showCorrectKey << m_magnify
          << m_testLength << m_instrumentList;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void MainWindow::applyStartupState()
{
    // Outside Chinese the instrument list starts on its third row, until the
    // start-up timer puts it back on the first.
    if (!m_language.isChinese())
        m_instrumentList->setCurrentIndex(2);
    // Labels grow to their caption, as auto-sized labels do.
    for (const char* name : { "Label10", "Label11" }) {
        auto* label = findChild<QLabel*>(name);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    // The session counters start cleared; the application title by language.
    QCoreApplication::setApplicationName(translated("Velmora V1.0", "the application's name; Chinese leaves out the version"));
    for (BevelPanel* button : m_functionButtons)
        button->setCaptionColour(FunctionCaption);
    if (!m_programDir.endsWith('/'))
        m_programDir += '/';
    normaliseKeyNames();
    showComputerKeys();
    if (debugOutput()) {
        const QString document = helpDocument();
        std::fprintf(stderr, "velmora: help document: %s\n", document.isEmpty() ? "none found" : qPrintable(document));
    }
    if (!m_devicesPending)
        m_trainer->openDevices();
}

QString MainWindow::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void MainWindow::normaliseKeyNames()
{
    m_keys->normaliseKeyNames();
    if (noteNameIn(m_language, "B") != "B" || noteNameIn(m_language, "C") != "C")
        m_keys->nameWhiteKeys([this](const QString& note) { return QString::fromStdString(noteNameIn(m_language, note.toStdString())); });
    // The function buttons keep their captions and take them as their hints.
    for (BevelPanel* button : m_functionButtons)
        button->hint = button->caption();
}

void MainWindow::showProgress()
{
    if (!m_progressWindow) {
        m_progressWindow
            = std::make_unique<ProgressWindow>(m_trainer->progressStore() ? *m_trainer->progressStore() : m_noHistory, m_language);
        m_progressWindow->setFocusOnWeakNotes(m_trainer->settings().focusWeakNotes);
        connect(m_progressWindow.get(), &ProgressWindow::focusOnWeakNotesChanged, this,
            [this](bool on) { m_trainer->setFocusOnWeakNotes(on); });
    }
    m_trainer->flushHistory(); // the window shows every answer so far
    m_progressWindow->show();
    m_progressWindow->raise();
    m_progressWindow->activateWindow();
}
void MainWindow::showSettings(const LearnerSettings& saved)
{
    (saved.clef == Clef::Bass ? m_bassClef : m_trebleClef)->setChecked(true);
    (saved.chords ? m_chords : findChild<QRadioButton*>("rbSingle"))->setChecked(true);
    m_listening->setChecked(saved.listen);
    m_autoPlay->setChecked(saved.autoPlay);
    m_showKeyNames->setChecked(saved.showKeyNames);
    m_keys->setNamesShown(saved.showKeyNames);
    m_showCorrectKey->setChecked(saved.showCorrectKey);
    m_testLength->setCurrentIndex(static_cast<int>(std::ranges::find(TestLengths, saved.testSeconds) - TestLengths.begin()));
    if (saved.magnifierPosition)
        m_magnifier->move(*saved.magnifierPosition);
    if (saved.magnify) {
        m_magnify->setChecked(true);
        // Where the learner left it; switched on by hand it is placed above the window again.
        if (saved.magnifierPosition) {
            m_magnifier->show();
            m_magnifier->whenFramed([this] { captureStaffForMagnifier(); });
        } else {
            onMagnifierToggled();
        }
    }
}
void MainWindow::showNotice(const QString& text)
{
    std::fprintf(stderr, "velmora: %s\n", qPrintable(text));
    // On the status line until the practice writes there again.
    m_status->setText(text);
}
void MainWindow::showKeyboardDialog()
{
    if (!m_keyboardDialog) {
        m_keyboardDialog = new KeyboardDialog(m_language, this);
        connect(m_keyboardDialog, &KeyboardDialog::wantedPortChosen, m_trainer.get(), &Trainer::chooseKeyboard);
        connect(m_keyboardDialog, &KeyboardDialog::soundKeysToggled, m_trainer.get(), &Trainer::setSoundKeyboardNotes);
        connect(m_trainer.get(), &Trainer::keyboardPortsChanged, this, &MainWindow::refreshKeyboardDialog);
        connect(m_keyboardDialog, &KeyboardDialog::listenToggled, m_trainer.get(), &Trainer::setListenToInstrument);
        connect(m_keyboardDialog, &KeyboardDialog::instrumentChosen, m_trainer.get(), &Trainer::chooseInstrumentPreset);
        connect(m_keyboardDialog, &KeyboardDialog::tuningChosen, m_trainer.get(), &Trainer::setTuningA4);
        connect(m_keyboardDialog, &KeyboardDialog::sourceChosen, m_trainer.get(), &Trainer::chooseMicrophoneSource);
        m_keyboardDialog->setLevelSource([trainer = m_trainer.get()] { return trainer->microphoneLevelDb(); });
    }
    m_keyboardDialog->setSoundKeys(m_trainer->settings().soundKeyboardNotes);
    const LearnerSettings& settings = m_trainer->settings();
    m_keyboardDialog->showInstrument(settings.listenToInstrument, settings.instrumentPreset, settings.tuningA4);
    m_keyboardDialog->showMicrophone(m_trainer->isListening() ? m_trainer->microphoneDescription() : QString());
    m_keyboardDialog->showSources(m_trainer->microphoneSources(), settings.microphoneSource);
    refreshKeyboardDialog();
    m_keyboardDialog->show();
    m_keyboardDialog->raise();
    m_keyboardDialog->activateWindow();
}
void MainWindow::showStudio()
{
    if (!m_studio) {
        m_studio = std::make_unique<StudioWindow>(*m_trainer, m_language, m_pieceFolders);
        m_studio->setResultsFolderGiven(m_resultsFolder);
    }
    m_studio->show();
    m_studio->raise();
    m_studio->activateWindow();
}

bool MainWindow::openPiece(const QString& path)
{
    showStudio();
    return m_studio->openPiece(path);
}

void MainWindow::showComputerKeys() { m_keys->showComputerKeys(m_notes, m_typing.letters(), m_showKeyNames->isChecked()); }

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Space and Return keep their meanings; the lists took their letters before this.
    const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto typed = m_typing.keyDown(event->key(), event->nativeScanCode(), modified, event->isAutoRepeat());
    switch (typed.what) {
    case ComputerKeyboard::KeyDown::OctaveMoved:
        showComputerKeys();
        return;
    case ComputerKeyboard::KeyDown::NoteStarted: {
        const std::string name = m_notes.nameOfMidi(typed.note);
        m_trainer->pressScreenKey(name, false);
        showKeyboardKey(name, true);
        return;
    }
    case ComputerKeyboard::KeyDown::AlreadyDown:
        return;
    case ComputerKeyboard::KeyDown::NotAKey:
        break;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (const auto note = m_typing.keyUp(event->key(), event->nativeScanCode(), event->isAutoRepeat())) {
        showKeyboardKey(m_notes.nameOfMidi(*note), false);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void MainWindow::releaseTypedKeys()
{
    for (const auto& [key, note] : m_typing.releaseAll())
        showKeyboardKey(m_notes.nameOfMidi(note), false);
}

void MainWindow::changeEvent(QEvent* event)
{
    // Keys still down when the window loses the keyboard never send their key-up here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        releaseTypedKeys();
    QWidget::changeEvent(event);
}

void MainWindow::refreshKeyboardDialog()
{
    if (m_keyboardDialog)
        m_keyboardDialog->showPorts(m_trainer->keyboardPorts(), m_trainer->wantedKeyboard(), m_trainer->connectedKeyboard());
}
void MainWindow::showKeyboardConnection(const QString& port)
{
    if (!port.isEmpty())
        m_keys->setStatusTip(translated("MIDI keyboard: %1").arg(port));
    else
        m_keys->setStatusTip(translated("No MIDI keyboard attached; one plugged in is connected by itself"));
}

void MainWindow::showKeyboardKey(const std::string& noteName, bool down)
{
    if (BevelPanel* key = keyOf(QString::fromStdString(noteName))) {
        const bool black = isBlackKey(noteName);
        down ? m_keys->showKeyDown(key, black) : m_keys->showKeyUp(key, black);
    }
}
void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_devicesPending) {
        m_devicesPending = false;
        QTimer::singleShot(0, this, [this] {
            if (m_trainer->isShutDown())
                return;
            if (m_openProgressLater)
                m_trainer->startRecording(std::exchange(m_openProgressLater, {})());
            m_trainer->openDevices();
        });
    }
}
void MainWindow::enterEvent(QEnterEvent* event)
{
    // After a long silence the synth may have left the audio server's graph;
    // the pointer on its way to a key gives it the time to come back.
    m_trainer->expectNotes();
    QWidget::enterEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    shutDown();
    event->accept();
}

void MainWindow::shutDown()
{
    if (m_trainer->isShutDown())
        return;
    if (m_progressWindow)
        m_progressWindow->close();
    m_startupDelay->stop();
    m_trainer->shutDown();
    if (m_magnifier)
        m_magnifier->close();
}
void MainWindow::onStartupDelayElapsed()
{
    for (int row = 0; row < m_instrumentList->count(); ++row)
        m_instrumentList->setItemText(row, QString::fromStdString(shortenBlanks(m_instrumentList->itemText(row).toStdString())));
    const int row = m_trainer->settings().instrumentRow;
    m_instrumentList->setCurrentIndex(row);
    if (row != 0)
        m_trainer->chooseInstrument(row, false);
    openHomePage();
}
void MainWindow::onKeyPressed(BevelPanel* key, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // The note goes out first; the key's new look is painted after this handler.
    m_trainer->pressScreenKey(key->hint.toStdString(), key->isDoubleClickPress());
    m_keys->showKeyDown(key, OnScreenKeyboard::isBlack(key));
}
void MainWindow::onKeyReleased(BevelPanel* key) { m_keys->showKeyUp(key, OnScreenKeyboard::isBlack(key)); }

void MainWindow::onFunctionButtonPressed(PracticeMode mode)
{
    for (BevelPanel* button : m_functionButtons)
        showReleased(button);
    BevelPanel* pressed = m_functionButtons[static_cast<std::size_t>(mode - 1)];
    pressed->setBevel(Bevel::Lowered);
    pressed->setBackground(PressedButton);
    m_trainer->pressFunctionButton(mode);
}

void MainWindow::onHelpButtonReleased()
{
    showReleased(m_functionButtons.back());
    m_trainer->releaseHelpButton();
}

void MainWindow::showReleased(BevelPanel* button)
{
    button->setBackground(palette().color(QPalette::Button));
    button->setBevel(Bevel::Raised);
}

QString MainWindow::helpDocument() const
{
    QStringList folders { m_programDir };
    folders << installedDocumentFolders();
    return findHelpDocument(m_language, folders);
}

void MainWindow::onHelpButtonClicked()
{
    const QString document = helpDocument();
    if (document.isEmpty()) {
        const QString name = helpDocumentName(m_language);
        m_dialogs.show(Dialogs::Icon::Error, QString::fromStdString(errorCaption(m_language)),
            translated("The help document \"%1\" was not found.").arg(name));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        return;
    // No program on this desktop opens documents: the learner can still find it.
    std::fprintf(stderr, "velmora: no program could open the help document %s\n", qPrintable(document));
    m_dialogs.show(Dialogs::Icon::Information, QString::fromStdString(errorCaption(m_language)),
        translated("No program could open the help document. You will find it at:\n%1").arg(document));
}

void MainWindow::onHomePageLinkClicked() { openHomePage(); }

void MainWindow::openHomePage()
{
    const QUrl home = homePageUrl(m_homePageAddress);
    if (home.isValid())
        QDesktopServices::openUrl(home);
}

void MainWindow::onMagnifierToggled()
{
    Magnifier& zoom = *m_magnifier;
    zoom.setVisible(m_magnify->isChecked());
    if (!m_magnify->isChecked())
        return;
    zoom.raise();
    zoom.activateWindow();
    // Placed by its outer size, which the window manager's frame decides.
    zoom.whenFramed([this] { placeMagnifier(); });
}

void MainWindow::placeMagnifier()
{
    Magnifier& zoom = *m_magnifier;
    // Where the window system places windows itself, the placement is skipped.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        const int top = zoom.frameGeometry().top();
        if (top < 0) {
            const int shift = 2 * ((-top + 1) / 2);
            zoom.move(zoom.pos() + QPoint(0, shift));
            move(pos() + QPoint(0, shift));
        }
        zoom.move(frameGeometry().left(), frameGeometry().top() - zoom.frameGeometry().height());
    }
    captureStaffForMagnifier();
}

void MainWindow::captureStaffForMagnifier()
{
    if (!m_magnify || !m_magnify->isChecked())
        return;
    // The staff panel and the row above it, from the window's own rendering.
    m_magnifier->setPicture(grab(QRect(252, 11, 172, 142)));
}

void MainWindow::showDisplay(const StaffDisplay& display)
{
    m_staff->render(display);
    m_status->setText(QString::fromStdString(display.statusText));
    m_autoPlay->setEnabled(display.autoPlayEnabled);
    auto names = [](const std::vector<std::string>& notes) {
        QStringList list;
        for (const std::string& note : notes)
            list << QString::fromStdString(note);
        return list;
    };
    m_keys->showSessionKeys(names(display.correctKeys), names(display.chordKeysPlayed));
}
} // namespace velmora
