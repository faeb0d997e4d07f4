// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trainer.h"

#include "Diagnostics.h"
#include "InstrumentList.h"

#include <QLocale>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace velmora {

Trainer::Trainer(Devices devices, TrainerView& view)
    : m_notes(devices.notes)
    , m_clock(devices.clock)
    , m_output(devices.output)
    , m_input(devices.input)
    , m_timers(devices.timers)
    , m_dialogs(devices.dialogs)
    , m_language(devices.language)
    , m_view(view)
    , m_settingsFile(devices.settings)
    , m_progressStore(devices.progress)
    , m_wallClockMs(std::move(devices.wallClockMs))
    , m_settingsOnScreen(std::move(devices.onSomeScreen))
    , m_sound(devices.output)
    , m_reports(devices.dialogs)
    , m_session(std::make_unique<PracticeSession>(
          PracticePorts { devices.notes, devices.clock, devices.timers, devices.random, m_sound, m_reports }, devices.language))
    , m_keyboard(devices.notes, *m_session,
          [this](const std::string& name, bool down) {
              logKey(name, down, "");
              m_view.showKeyboardKey(name, down);
          })
    , m_studio(devices.clock, devices.timers, devices.random, m_sound, m_wallClockMs, debugOutput(), devices.language)
    , m_connection(devices.input, devices.output, devices.portWatcher, devices.connectionTimers ? *devices.connectionTimers : m_realTimers)
{
    m_studio.measureErrorsOf = [this](const std::string& piece) {
        std::map<int, ErrorShare> shares;
        if (m_progressStore)
            for (const auto& [measure, errors] : m_progressStore->measureErrors(piece))
                shares[measure] = ErrorShare { errors.errors, errors.notes };
        return shares;
    };
    m_makeMicrophone = std::move(devices.microphone);
    m_makeListening = std::move(devices.listening);
    m_studio.onChanged = [this] {
        updateExpectedNotes();
        emit studioChanged();
    };
    // Whatever the program sounds itself must not be taken for the learner's instrument.
    m_sound.beforeNote = [this] {
        if (m_listening)
            m_listening->ownSoundStarting();
    };
    m_studio.onRecord = [this](RecordedStudioAnswer answer) {
        answer.input = m_answerInput;
        if (m_recorder)
            m_recorder->recordStudio(answer);
    };
    m_studio.onTempoFollowed = [this](int tempo) {
        m_settings.studioRun.tempo = tempo;
        settingsChanged();
    };
    m_studio.onCalibrated = [this](std::optional<int> lagMs) {
        if (!lagMs)
            return; // the lag kept before stays
        m_settings.studioRun.inputLagMs = *lagMs;
        settingsChanged();
    };
    // A page heard is played on the learner's instrument.
    m_studio.pageProgram = [this] {
        const auto& rows = instrumentRows();
        const int row = m_settings.instrumentRow;
        return row >= 0 && row < static_cast<int>(rows.size()) ? programOfRow(rows[static_cast<std::size_t>(row)]).value_or(0) : 0;
    };
    m_studio.onRecordRun = [this](const RecordedRun& run) {
        if (m_recorder)
            m_recorder->recordRun(run);
    };
    m_learnerPath.onChanged = [this] { emit pathChanged(); };
    m_session->setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    m_session->onDisplayChanged = [this, log = debugOutput()] {
        // A question taken back at a clef change is not counted, but the one
        // asked in its place is a new question all the same.
        if (log && m_session->questionsAsked() != m_questionsSeen) {
            m_questionsSeen = m_session->questionsAsked();
            if (!m_session->questionNote().empty())
                std::fprintf(stderr, "velmora: question: %s\n", m_session->questionNote().c_str());
        }
        updateExpectedNotes();
        m_view.showDisplay(m_session->display());
    };
    m_session->onAnswerJudged = [this, log = debugOutput()](const JudgedAnswer& answer) {
        if (m_recorder)
            m_recorder->record(answer, m_answerInput); // queued; written within a second
        if (log)
            std::fprintf(stderr, "velmora: judged %s: asked %s, played %s\n", answer.right ? "right" : "wrong", answer.asked.c_str(),
                answer.played.empty() ? "nothing" : answer.played.c_str());
    };
    m_session->onTestFinished = [this](const FinishedTest& test) {
        if (m_recorder)
            m_recorder->recordTest(test);
    };
    m_session->onSessionReset = [this] { m_view.sessionReset(); };
    // Sounded only when the learner asks: most keyboards have a voice of their own.
    m_keyboard.setSoundKey([this](int note, int velocity, bool played) {
        if (!m_settings.soundKeyboardNotes)
            return;
        if (velocity > 0 && m_listening)
            m_listening->ownSoundStarting();
        if (played && m_connection.soundsOnArrival()) {
            // Sounded on the driver's thread already; a stream resting in
            // silence that only this thread may wake (PulseAudio's) is woken here.
            if (velocity > 0)
                m_output.expectNotes();
            return;
        }
        m_output.send(velocity > 0 ? makeShortMessage(0x90, note, velocity) : makeShortMessage(0x80, note, 0));
    });
    // The driver's threads wake this one without allocating or locking.
    m_connection.wakeForMessages = [this] { m_keyboardWake.wake(); };
    m_connection.wakeForPorts = [this] { m_portsWake.wake(); };
    m_connection.onMessage = [this](const MessageInbox::Message& m) { handleMidiMessage(m.bytes.data(), m.size, m.playedAtUs); };
    m_connection.onSoundBack = [this] {
        if (m_settings.listenToInstrument && !isListening())
            startListening(false); // the synth keeps its instrument; only its stream (and microphone) is new
    };
    m_connection.onKeyboardLetGo = [this] {
        if (m_debugLog)
            std::fprintf(stderr, "velmora: keyboard let go: %s\n", m_keyboardShown.isEmpty() ? "none" : qPrintable(m_keyboardShown));
        // What the old port sent is handled first; then nothing of it stays down.
        m_connection.takeAllMessages();
        m_keyboard.releaseAllKeys();
    };
    m_connection.onChanged = [this] {
        showKeyboardConnection();
        updateOutputReadiness();
        emit keyboardPortsChanged();
    };
    m_settingsSave = m_timers.createTimer(true);
    m_settingsSave->onTimeout = [this] { saveSettings(); };
}

Trainer::~Trainer() { shutDown(); }

// --- what the learner does -------------------------------------------------

void Trainer::pressFunctionButton(PracticeMode mode) { m_session->selectMode(mode); }
void Trainer::clickFunctionButton(PracticeMode mode) { m_session->startMode(mode); }
void Trainer::hoverFunctionButton(PracticeMode mode) { m_session->describeMode(mode); }
void Trainer::releaseHelpButton() { m_session->leaveHelp(); }

void Trainer::pressScreenKey(const std::string& noteName, bool repeat)
{
    // The note goes out first; judging can wait that long.
    m_session->soundKey(noteName);
    // The second press of a double click is not an answer: the question it
    // would be judged against may have come with the first press.
    if (!repeat)
        m_session->playNote(noteName);
}

void Trainer::setStudioActive(bool active)
{
    m_studioActive = active;
    updateExpectedNotes();
    if (active)
        m_studio.applyBalance();
    if (active)
        m_keyboard.setPlayElsewhere([this](int note, bool down, std::optional<std::int64_t> playedAtMs) {
            logKey(m_notes.nameOfMidi(note), down, " (studio)");
            m_studio.playFromKeyboard(note, down, playedAtMs);
        });
    else
        m_keyboard.setPlayElsewhere(nullptr);
}

void Trainer::chooseStudioSettings(const StudioSettings& settings)
{
    m_settings.studio = settings; // first: the studio's window reads it when told of the change
    m_studio.setSettings(settings);
    settingsChanged();
}

void Trainer::chooseStudioRun(bool phrases, const RunSettings& run)
{
    m_settings.studioPhrases = phrases;
    m_settings.studioRun = run;
    m_studio.setPhrases(phrases);
    settingsChanged();
}

void Trainer::chooseStudioPlayAlong(const PlayAlong& playAlong)
{
    m_settings.studioPlayAlong = playAlong;
    m_studio.setPlayAlong(playAlong);
    settingsChanged();
}

void Trainer::chooseStudioPractice(bool phrases, const RunSettings& run)
{
    const bool begins = phrases && !m_settings.studioPhrases;
    chooseStudioRun(phrases, run);
    if (!phrases)
        m_studio.stopRun();
    else if (begins)
        m_studio.startRun(run); // choosing phrases starts the first run
}

StudioController::PieceOpening Trainer::openStudioPiece(const QString& path)
{
    StudioController::PieceOpening opening = m_studio.openPiece(path);
    if (opening.piece) {
        // Phrases with rhythm, at the piece's own tempo where it gives one; the learner presses Start.
        RunSettings run = m_settings.studioRun;
        run.rhythm = true;
        if (opening.piece->tempo)
            run.tempo = *opening.piece->tempo;
        chooseStudioRun(true, run);
    }
    return opening;
}

void Trainer::setStudioKeyNames(bool on)
{
    m_settings.studioKeyNames = on;
    settingsChanged();
}

void Trainer::setStudioGeometry(const QRect& frame)
{
    m_settings.studioGeometry = frame;
    settingsChanged();
}

void Trainer::setPupilName(const QString& name)
{
    m_settings.pupilName = name.simplified().left(LongestPupilName);
    settingsChanged();
}

void Trainer::setResultsFolder(const QString& folder)
{
    m_settings.resultsFolder = folder;
    settingsChanged();
}

void Trainer::chooseClef(Clef clef)
{
    m_settings.clef = clef;
    m_session->changeClef(clef);
    settingsChanged();
}

template <typename Field, typename Value> void Trainer::changeSetting(Field LearnerSettings::*setting, Value&& value)
{
    m_settings.*setting = std::forward<Value>(value);
    syncSessionOptions();
    settingsChanged();
}

void Trainer::chooseChords(bool chords) { changeSetting(&LearnerSettings::chords, chords); }
void Trainer::setAutoPlay(bool on) { changeSetting(&LearnerSettings::autoPlay, on); }
void Trainer::setShowCorrectKey(bool on) { changeSetting(&LearnerSettings::showCorrectKey, on); }
void Trainer::setShowKeyNames(bool on) { changeSetting(&LearnerSettings::showKeyNames, on); }
void Trainer::setTestSeconds(int seconds) { changeSetting(&LearnerSettings::testSeconds, seconds); }
void Trainer::setMagnify(bool on) { changeSetting(&LearnerSettings::magnify, on); }
void Trainer::setMagnifierPosition(QPoint topLeft) { changeSetting(&LearnerSettings::magnifierPosition, topLeft); }
void Trainer::setFocusOnWeakNotes(bool on) { changeSetting(&LearnerSettings::focusWeakNotes, on); }

void Trainer::setListening(bool on)
{
    changeSetting(&LearnerSettings::listen, on);
    m_session->onListeningChanged();
}

void Trainer::chooseInstrument(int row, bool byTheLearner)
{
    if (byTheLearner && m_settings.instrumentRow != row) {
        m_settings.instrumentRow = row;
        settingsChanged();
    }
    const auto& rows = instrumentRows();
    if (row >= 0 && row < static_cast<int>(rows.size()))
        if (const auto program = programOfRow(rows[static_cast<std::size_t>(row)]))
            m_output.send(programChangeMessage(*program));
}

void Trainer::syncSessionOptions()
{
    PracticeOptions& options = m_session->options();
    options.clef = m_settings.clef;
    options.listen = m_settings.listen;
    options.autoPlay = m_settings.autoPlay;
    options.showCorrectKeyAfterWrong = m_settings.showCorrectKey;
    options.chords = m_settings.chords;
    options.testSeconds = m_settings.testSeconds;
    options.focusWeakNotes = m_settings.focusWeakNotes;
}

// --- settings ----------------------------------------------------------------

void Trainer::restoreSettings()
{
    if (!m_settingsFile) {
        syncSessionOptions();
        return;
    }
    bool damaged = false;
    m_settings = m_settingsFile->load(m_settingsOnScreen, &damaged);
    syncSessionOptions();
    m_studio.setSettings(m_settings.studio);
    m_studio.setPhrases(m_settings.studioPhrases);
    m_studio.setPlayAlong(m_settings.studioPlayAlong, false); // sounded once the studio is in use
    m_input.setWantedPort(m_settings.keyboardPort.toStdString());
    applyInstrumentRange();
    m_restoringSettings = true;
    m_view.showSettings(m_settings);
    m_restoringSettings = false;
    m_settingsDirty = false;
    if (m_devicesOpened && !m_settings.keyboardPort.isEmpty())
        m_connection.lookAtPorts(); // opened before the settings were read: the chosen keyboard now
    if (damaged)
        saveSettings(); // rewritten whole, without what had to be dropped
}

void Trainer::settingsChanged()
{
    if (!m_settingsFile || m_restoringSettings || m_closed)
        return;
    m_settingsDirty = true;
    if (!m_settingsSave->isActive())
        m_settingsSave->start(1000);
}

void Trainer::saveSettings()
{
    if (!m_settingsFile)
        return;
    m_settingsDirty = false;
    if (m_settingsFile->save(m_settings) || m_settingsNotSavedSaid)
        return;
    // Said once: the choices still hold for this session.
    m_settingsNotSavedSaid = true; // the notice goes to the terminal too
    m_view.showNotice(translated(
        "Your choices cannot be saved (%1 cannot be written); they hold until Velmora is closed.", "%1 is the path of the settings file")
                          .arg(m_settingsFile->path()));
}

// --- devices -------------------------------------------------------------------

void Trainer::openDevices()
{
    m_output.watchServer([this] { QMetaObject::invokeMethod(this, &Trainer::onSoundServerLost, Qt::QueuedConnection); });
    const MidiResult outputResult = m_output.open();
    if (const std::string warning = m_output.openWarning(); !warning.empty()) {
        std::fprintf(stderr, "velmora: %s\n", warning.c_str());
        m_dialogs.show(Dialogs::Icon::Information, QString::fromStdString(errorCaption(m_language)),
            translated("%1",
                "a soundfont that cannot be played: %1 is the synthesizer's own words, in English; a translation may say before it "
                "that the soundfont cannot be used")
                .arg(QString::fromStdString(warning)));
    }
    if (outputResult != MidiOk)
        reportDeviceFailure(MidiDevice::Output, outputResult);
    // A developer's switch (the bench sets it), read where it acts.
    else if (const std::string about = m_output.describe();
             !about.empty() && (debugOutput() || qEnvironmentVariableIsSet("VELMORA_REPORT_STARTUP")))
        std::fprintf(stderr, "velmora: %s\n", about.c_str());

    updateOutputReadiness();
    const MidiResult inputResult = m_connection.open();
    // Most learners play with the mouse: no keyboard attached is no error.
    if (inputResult != MidiOk && inputResult != MidiBadDeviceId)
        reportDeviceFailure(MidiDevice::Input, inputResult);
    showKeyboardConnection();
    updateOutputReadiness();
    m_devicesOpened = true;
    if (m_settings.listenToInstrument)
        startListening(true); // the microphone belongs to the sound server the output now plays through
    if (!m_pendingNotice.isEmpty())
        m_view.showNotice(std::exchange(m_pendingNotice, QString()));
    if (!m_progressTrouble.isEmpty())
        reportProgressTrouble(std::exchange(m_progressTrouble, QString()));
}

void Trainer::reportDeviceFailure(MidiDevice device, MidiResult result)
{
    // One line for the terminal, in place of the libraries' own; the box for the learner.
    std::fprintf(stderr, "velmora: %s: %s\n", device == MidiDevice::Output ? "sound output" : "MIDI keyboard",
        reasonText(Language::English, device, result).c_str());
    m_dialogs.show(Dialogs::Icon::Error, QString::fromStdString(errorCaption(m_language)),
        QString::fromStdString(midiFailureText(m_language, device, result)));
}

QString Trainer::connectedKeyboard() const { return m_input.isOpen() ? QString::fromStdString(m_input.portName()) : QString(); }

void Trainer::chooseKeyboard(const QString& port)
{
    if (port == m_settings.keyboardPort)
        return;
    m_settings.keyboardPort = port;
    m_input.setWantedPort(port.toStdString());
    settingsChanged();
    m_connection.lookAtPorts(); // connected at once, and the dialog shows it
}

// --- the learner's instrument, through the microphone -----------------------------

void Trainer::setListenToInstrument(bool on)
{
    m_settings.listenToInstrument = on;
    settingsChanged();
    if (on && m_devicesOpened)
        startListening(true);
    else
        stopListening();
    applyInstrumentRange();
}

void Trainer::chooseInstrumentPreset(const QString& id)
{
    m_settings.instrumentPreset = QString::fromUtf8(instrumentPreset(id.toStdString()).id);
    settingsChanged();
    applyInstrumentRange();
    updateExpectedNotes();
}

void Trainer::setTuningA4(int hz)
{
    m_settings.tuningA4 = std::clamp(hz, LowestTuningA4, HighestTuningA4);
    settingsChanged();
    if (m_listening)
        m_listening->setTuning(m_settings.tuningA4);
}

std::vector<std::string> Trainer::microphoneSources()
{
    if (m_microphone)
        return m_microphone->sources();
    const auto microphone = m_makeMicrophone && m_devicesOpened ? m_makeMicrophone() : nullptr;
    return microphone ? microphone->sources() : std::vector<std::string> {};
}

void Trainer::chooseMicrophoneSource(const QString& source)
{
    if (source == m_settings.microphoneSource)
        return;
    m_settings.microphoneSource = source;
    settingsChanged();
    if (isListening())
        startListening(true); // heard from the new source at once
}

void Trainer::startListening(bool reportFailure)
{
    stopListening();
    if (!m_listening) {
        std::string why = "no listening part";
        m_listening = m_makeListening ? m_makeListening(why) : nullptr;
        if (!m_listening) {
            std::fprintf(stderr, "velmora: cannot listen to an instrument: %s\n", why.c_str());
            if (reportFailure)
                m_view.showNotice(translated("The part of Velmora that listens to instruments is missing; reinstall Velmora to answer on "
                                             "an instrument."));
            emit listeningChanged(false);
            return;
        }
    }
    m_microphone = m_makeMicrophone ? m_makeMicrophone() : nullptr;
    if (m_microphone)
        m_microphone->chooseSource(m_settings.microphoneSource.toStdString());
    const bool started = m_microphone && m_listening->start(*m_microphone, m_settings.tuningA4, [this](const HeardAnswer& heard) {
        // The listening thread's word, handled on this one, like a key.
        QMetaObject::invokeMethod(
            this, [this, heard] { hear(heard); }, Qt::QueuedConnection);
    });
    if (!started) {
        m_microphone.reset();
        std::fprintf(stderr, "velmora: no sound input to listen to\n");
        if (reportFailure)
            m_view.showNotice(translated("No microphone could be opened: the sound server gives no sound input. Answer with the keys."));
        emit listeningChanged(false);
        return;
    }
    if (debugOutput())
        std::fprintf(stderr, "velmora: listening to %s\n", m_microphone->describe().c_str());
    updateExpectedNotes();
    emit listeningChanged(true);
}

void Trainer::stopListening()
{
    const bool was = isListening();
    if (m_listening)
        m_listening->stop();
    m_microphone.reset();
    if (was)
        emit listeningChanged(false);
}

QString Trainer::microphoneDescription() const
{
    return isListening() && m_microphone ? QString::fromStdString(m_microphone->describe()) : QString();
}

const InstrumentPreset& Trainer::chosenInstrument() const { return instrumentPreset(m_settings.instrumentPreset.toStdString()); }

void Trainer::applyInstrumentRange()
{
    const InstrumentPreset& preset = chosenInstrument();
    if (m_settings.listenToInstrument)
        m_session->setWrittenRange(preset.lowestWritten, preset.highestWritten);
    else
        m_session->setWrittenRange(0, 127);
}

void Trainer::updateExpectedNotes()
{
    if (!isListening())
        return;
    std::vector<int> written;
    if (m_studioActive) {
        const Run* run = m_studio.run();
        const std::set<int> keys = run && !run->isFinished() && run->cursor() < static_cast<int>(run->line().size())
            ? run->line()[static_cast<std::size_t>(run->cursor())].keys()
            : m_studio.session().question().keys();
        written.assign(keys.begin(), keys.end());
    } else {
        const std::string& asked = m_session->questionNote();
        std::vector<std::string> names;
        if (!asked.empty())
            names.push_back(asked);
        else
            names.assign(m_session->questionChord().begin(), m_session->questionChord().end());
        for (const std::string& name : names)
            if (const NoteEntry* entry = m_notes.find(name))
                written.push_back(entry->midiNote);
    }
    const int transposition = chosenInstrument().transposition;
    for (int& note : written)
        note -= transposition; // what sounds
    m_listening->expect(std::move(written));
}

void Trainer::handleMidiMessage(const unsigned char* bytes, std::size_t size, std::optional<std::int64_t> playedAtUs)
{
    m_answerInput = "midi";
    m_keyboard.handleMidiMessage(bytes, size, playedAtUs ? practiceTimeOf(*playedAtUs) : m_clock.nowMs());
    m_answerInput = "keys";
}

void Trainer::showKeyboardConnection()
{
    const QString port = connectedKeyboard();
    if (m_debugLog && port != m_keyboardShown)
        std::fprintf(stderr, "velmora: keyboard connected: %s\n", port.isEmpty() ? "none" : qPrintable(port));
    m_keyboardShown = port;
    m_view.showKeyboardConnection(port);
}

void Trainer::logKey(const std::string& name, bool down, const char* where) const
{
    if (m_debugLog)
        std::fprintf(stderr, "velmora: keyboard: %s %s%s\n", name.c_str(), down ? "down" : "up", where);
}

std::int64_t Trainer::practiceTimeOf(std::int64_t playedAtUs) const
{
    // The practice's clock is the monotonic clock in milliseconds (SteadyClock).
    // A JACK event is stamped with its place in the period being processed,
    // which runs up to a period ahead of the clock; clamping it to now would
    // judge it early by as much.
    constexpr std::int64_t PlausibleMs = 10000;
    constexpr std::int64_t LongestPeriodMs = 50;
    const std::int64_t now = m_clock.nowMs();
    const std::int64_t playedAt = (playedAtUs + 500) / 1000;
    return playedAt - now <= LongestPeriodMs && now - playedAt < PlausibleMs ? playedAt : now;
}

void Trainer::hear(const HeardAnswer& heard)
{
    if (m_closed)
        return;
    m_answerInput = "microphone";
    const auto keysAgain = qScopeGuard([this] { m_answerInput = "keys"; });
    const int transposition = chosenInstrument().transposition;
    if (debugOutput()) {
        std::string notes;
        for (int note : heard.notes) {
            if (!notes.empty())
                notes += ' ';
            notes += m_notes.nameOfMidi(note + transposition);
        }
        std::fprintf(stderr, "velmora: heard %s%s\n", notes.c_str(), heard.chord ? " (the chord asked)" : "");
    }
    if (m_studioActive) {
        if (m_studio.listening())
            return; // the microphone hears the page being played, not the learner
        // All of a chord's keys down, at the time the sound began where the
        // microphone can tell; a heard note has no release, so its length is
        // not judged.
        const std::optional<std::int64_t> startedAt = heard.startUs ? std::optional(practiceTimeOf(*heard.startUs)) : std::nullopt;
        for (int sounding : heard.notes)
            m_studio.playFromKeyboard(sounding + transposition, true, startedAt);
        for (int sounding : heard.notes)
            m_studio.letGoUnjudged(sounding + transposition);
        return;
    }
    for (int sounding : heard.notes) {
        const std::string name = m_notes.nameOfMidi(sounding + transposition);
        if (name.empty())
            continue;
        m_view.showKeyboardKey(name, true);
        m_session->playNote(name);
        // A heard note has no key to let go of: its key shows down for a moment.
        QTimer::singleShot(HeardKeyShownMs, this, [this, name] { m_view.showKeyboardKey(name, false); });
    }
}

void Trainer::setSoundKeyboardNotes(bool on)
{
    m_settings.soundKeyboardNotes = on;
    settingsChanged();
    updateOutputReadiness();
}

void Trainer::updateOutputReadiness()
{
    m_connection.setSoundOnArrival(m_settings.soundKeyboardNotes && m_output.playsFromAnyThread());
    m_studio.setKeyboardSounded(m_settings.soundKeyboardNotes);
    m_output.keepReady(m_settings.soundKeyboardNotes && m_input.isOpen() && m_input.connectedThroughJack());
}

void Trainer::onSoundServerLost()
{
    if (m_closed)
        return;
    // Said once, quietly: the learner may go on with the mouse, and sound
    // comes back by itself when the server does.
    m_view.showNotice(translated("The sound server stopped; sound comes back by itself when it is running again."));
    stopListening(); // heard again once the server is back
    m_connection.retryServers();
}

// --- the practice history ------------------------------------------------------

void Trainer::startRecording(ProgressStore::Opened opened)
{
    if (!m_progressStore)
        return;
    if (opened == ProgressStore::Opened::Unavailable) {
        reportProgressTrouble(translated("Your practice history cannot be kept (%1). You can practise as usual; nothing will be recorded.",
            "%1 is the database's own reason, in English")
                                  .arg(m_progressStore->lastError()));
        return;
    }
    if (opened == ProgressStore::Opened::ReplacedCorrupt)
        reportProgressTrouble(translated("The practice history was damaged. It was set aside as %1, and a new one has been started.",
            "%1 is the path of the damaged file")
                                  .arg(m_progressStore->setAside()));
    // A damaged table is said the same way; the rest of the history is kept.
    for (const QString& aside : m_progressStore->damagedTables())
        reportProgressTrouble(translated("The practice history was damaged. It was set aside as %1, and a new one has been started.",
            "%1 is the path of the damaged file")
                                  .arg(QStringLiteral("%1 (%2)").arg(m_progressStore->path(), aside)));
    m_recorder = std::make_unique<ProgressRecorder>(*m_progressStore, m_timers, m_wallClockMs);
    m_recorder->onWritten = [this] { updateQuestionWeights(); };
    // A history that cannot be written blocks nothing: a quiet word in the
    // learner's terms, SQLite's own on the terminal, and writing resumes by itself.
    m_recorder->onFailure = [this](const QString& reason) { reportHistoryNotSaved(reason); };
    m_recorder->onResumed = [] { std::fprintf(stderr, "velmora: practice history: saved again\n"); };
    if (opened == ProgressStore::Opened::ReadOnly)
        reportHistoryNotSaved(m_progressStore->lastError());
    updateQuestionWeights();
    m_learnerPath.attach(m_progressStore, m_recorder.get());
}

void Trainer::reportHistoryNotSaved(const QString& reason)
{
    std::fprintf(stderr, "velmora: practice history: cannot write: %s\n", qPrintable(reason));
    QString why;
    if (reason.contains(QLatin1String("full"), Qt::CaseInsensitive))
        why = translated("the disk is full");
    else if (reason.contains(QLatin1String("readonly"), Qt::CaseInsensitive)
        || reason.contains(QLatin1String("read-only"), Qt::CaseInsensitive))
        why = translated("the history file is read-only");
    else
        why = translated("the history file cannot be written");
    const QString text
        = translated("Your practice history cannot be saved just now (%1); practise on, it is saved once it can be.", "%1 is the reason")
              .arg(why);
    if (!m_devicesOpened)
        m_pendingNotice = text; // after the devices' boxes, if any
    else
        m_view.showNotice(text);
}

QString Trainer::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void Trainer::reportProgressTrouble(const QString& text)
{
    // At start-up it waits for the devices' boxes; later it is shown at once.
    if (!m_devicesOpened) {
        m_progressTrouble = text;
        return;
    }
    std::fprintf(stderr, "velmora: practice history: %s\n", qPrintable(text));
    m_dialogs.show(Dialogs::Icon::Error, QString::fromStdString(errorCaption(m_language)), text);
}

void Trainer::updateQuestionWeights()
{
    if (!m_recorder)
        return;
    for (Clef clef : { Clef::Treble, Clef::Bass })
        m_session->setQuestionWeights(clef, m_recorder->weights(clef));
}

void Trainer::flushHistory()
{
    if (m_recorder)
        m_recorder->flush();
}

void Trainer::shutDown()
{
    if (m_closed)
        return;
    m_closed = true;
    m_studio.stopRun(); // a run under way is kept, however the program ends
    flushHistory();
    if (m_settingsDirty)
        saveSettings();
    m_settingsSave->stop();
    m_connection.stop();
    stopListening(); // first: the microphone may be a port of the output's own client
    m_output.close();
    m_input.close();
}

} // namespace velmora
