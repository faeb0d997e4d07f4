// SPDX-License-Identifier: GPL-3.0-or-later
#include "FluidSynthOutput.h"

#include "Microphones.h"

#include "Diagnostics.h"
#include "JackAudioStream.h"
#include "PulseAudioStream.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <tuple>

namespace velmora {

FluidSynthOutput::FluidSynthOutput(FluidSynthConfig config)
    : m_config(std::move(config))
{
}

FluidSynthOutput::~FluidSynthOutput() { close(); }

std::string debianGeneralMidiSoundFont()
{
    for (const char* name : { "default-GM.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2" }) {
        const std::filesystem::path path = std::filesystem::path("/usr/share/sounds/sf2") / name;
        std::error_code error;
        if (std::filesystem::exists(path, error))
            return path.string();
    }
    return {};
}

namespace {

// Why a soundfont cannot be played, in a few words; empty when it looks like one.
std::string soundFontProblem(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return "there is no such file";
    if (!std::filesystem::is_regular_file(path, error))
        return "it is not a file";
    std::ifstream file(path, std::ios::binary);
    char header[12] {};
    if (!file.read(header, sizeof header))
        return file.is_open() ? "it is too short to be a soundfont" : "it cannot be read";
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "sfbk", 4) != 0)
        return "it is not a soundfont (.sf2 or .sf3)";
    return {};
}

} // namespace

MidiResult FluidSynthOutput::open()
{
    if (m_synth)
        return MidiOk;
    m_soundFont = m_config.soundFont.empty() ? debianGeneralMidiSoundFont() : m_config.soundFont;
    m_warning.clear();
    if (m_soundFont.empty())
        return MidiError;

    routeLibraryDiagnostics(); // its ALSA and JACK drivers speak through those libraries
    // FluidSynth reports through its own log; a failed driver is our message box's job.
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

    m_settings = new_fluid_settings();
    if (!m_settings)
        return MidiNoMemory;
    fluid_settings_setnum(m_settings, "synth.sample-rate", m_config.sampleRate);
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setnum(m_settings, "synth.gain", m_config.gain);
    // Reverb and chorus cost a few percent of a core even in silence.
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    fluid_settings_setint(m_settings, "audio.period-size", m_config.periodSize);
    fluid_settings_setint(m_settings, "audio.periods", m_config.periods);
    // A JACK server that is not running must fail at once, not after 6 s.
    fluid_settings_setint(m_settings, "audio.jack.autoconnect", 1);
    // (A library switch: libjack reads it.)
    ::setenv("JACK_NO_START_SERVER", "1", 0);

    m_synth = new_fluid_synth(m_settings);
    if (!m_synth) {
        close();
        return MidiNoMemory;
    }
    m_sequencer = new_fluid_sequencer2(0);
    if (m_sequencer)
        m_sequencerSynth = fluid_sequencer_register_fluidsynth(m_sequencer, m_synth);
    // One event for every note handed over: the stream's thread never allocates one.
    m_event = new_fluid_event();
    if (!m_event) {
        close();
        return MidiNoMemory;
    }
    fluid_event_set_source(m_event, -1);
    fluid_event_set_dest(m_event, m_sequencerSynth);
    const auto started = std::chrono::steady_clock::now();
    std::string problem = soundFontProblem(m_soundFont);
    if (problem.empty() && fluid_synth_sfload(m_synth, m_soundFont.c_str(), 1) == FLUID_FAILED)
        problem = "it is damaged or cut short";
    if (!problem.empty()) {
        // A soundfont the learner chose that cannot be played: Debian's own
        // General MIDI soundfont plays instead, and the learner is told why.
        const std::string fallback = debianGeneralMidiSoundFont();
        if (fallback.empty() || fallback == m_soundFont || fluid_synth_sfload(m_synth, fallback.c_str(), 1) == FLUID_FAILED) {
            m_warning = "The soundfont " + m_soundFont + " cannot be played: " + problem + ".";
            close();
            return MidiError;
        }
        m_warning = "The soundfont " + m_soundFont + " cannot be played: " + problem + ". Playing with " + fallback + " instead.";
        m_soundFont = fallback;
    }
    m_loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    m_endsPastSample = loadingPlaysPastSampleEnds();
    for (int channel = 0; channel < fluid_synth_count_midi_channels(m_synth); ++channel)
        endVoicesAtSampleEnd(channel);
    m_rate = m_config.sampleRate;
    m_renderedFrames = 0;
    findAudibleOnsets();

    if (!m_config.drivers.empty() && !openAudio(m_config.drivers)) {
        close();
        return MidiNoSoundServer;
    }
    letOtherThreadsIn();
    return MidiOk;
}

bool FluidSynthOutput::openAudio(const std::vector<std::string>& drivers)
{
    for (const std::string& driver : drivers) {
        bool opened = false;
        if (driver == "jack")
            opened = openJack();
        else if (driver == "pulseaudio")
            opened = openPulse();
        else {
            fluid_settings_setstr(m_settings, "audio.driver", driver.c_str());
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            opened = m_driver != nullptr;
        }
        if (opened) {
            m_driverName = driver;
            break;
        }
    }
    if (!m_driver && !m_jack && !m_pulse)
        return false;
    int periodSize = 0;
    int periods = 0;
    double rate = 0;
    fluid_settings_getint(m_settings, "audio.period-size", &periodSize);
    fluid_settings_getint(m_settings, "audio.periods", &periods);
    fluid_settings_getnum(m_settings, "synth.sample-rate", &rate);
    if (m_pulse) {
        m_bufferingMs = m_pulse->bufferingMs();
        return true;
    }
    if (m_jack) {
        // JACK's own period and its two-period playback buffer.
        periodSize = static_cast<int>(m_jack->periodFrames());
        periods = 2;
        rate = m_jack->sampleRate();
    }
    if (rate > 0)
        m_bufferingMs = 1000.0 * periodSize * periods / rate;
    return true;
}

bool FluidSynthOutput::serverLost() const
{
    return m_audioLost || (m_jack && m_jack->hasLostServer()) || (m_pulse && m_pulse->hasLostServer());
}

bool FluidSynthOutput::rejoin()
{
    if (!m_synth)
        return false;
    if ((m_jack && m_jack->hasLostServer()) || (m_pulse && m_pulse->hasLostServer())) {
        keepOtherThreadsOut();
        m_jack.reset();
        m_pulse.reset();
        m_audioLost = true;
    }
    if (!m_audioLost)
        return true;
    // Whatever sounded when the server went is not carried over. Only the
    // server that went is asked for: the sound card it left free is its to
    // take back when it restarts, not ours.
    fluid_synth_all_sounds_off(m_synth, -1);
    m_audioLost = !openAudio({ m_driverName });
    letOtherThreadsIn();
    return !m_audioLost;
}

bool FluidSynthOutput::sendLater(ShortMessage message, int delayMs)
{
    if (!m_synth || !m_sequencer || m_sequencerSynth < 0 || (message & 0xF0) != 0x90)
        return false;
    if (m_driver) { // FluidSynth's own driver never rests; it reports no latency
        std::lock_guard lock(m_waitingMutex); // the one event is shared
        return sequence(message, delayMs - static_cast<int>((audibleOnsetUs(message) + 500) / 1000));
    }
    {
        std::lock_guard lock(m_waitingMutex);
        const WaitingNote note { m_config.clockUs() + std::int64_t(std::max(0, delayMs)) * 1000, message };
        // In order of time: the stream's thread hands them over from the front.
        m_waitingNotes.insert(std::upper_bound(m_waitingNotes.begin(), m_waitingNotes.end(), note,
                                  [](const WaitingNote& a, const WaitingNote& b) { return a.dueUs < b.dueUs; }),
            note);
        m_notesWaiting.store(true, std::memory_order_release);
    }
    expectNotes(); // the stream renders again, if it rests
    return true;
}

bool FluidSynthOutput::renderTimed(
    std::int64_t heardUs, int frames, float* left, int leftOffset, int leftStep, float* right, int rightOffset, int rightStep)
{
    // The notes that start in these frames, at their frames: room for a
    // chord of both hands, its releases, a part played with it and a click
    // in one period, on the stack.
    struct Start {
        int at;
        ShortMessage message;
    };
    std::array<Start, MostStartsInAPeriod> starts {};
    std::size_t count = 0;
    bool waiting = false;
    if (m_notesWaiting.load(std::memory_order_acquire)) {
        // Never waits: a caller adding notes right now leaves them for the next period.
        std::unique_lock lock(m_waitingMutex, std::try_to_lock);
        waiting = !lock.owns_lock();
        if (lock.owns_lock()) {
            constexpr std::int64_t Block = 64; // FluidSynth's: a note-on takes effect where one starts
            constexpr std::int64_t LatestUs = 50'000; // a note whose time passed long ago (the server was away) is not played late
            const double framesPerUs = m_rate.load(std::memory_order_relaxed) / 1e6;
            const auto end = static_cast<std::int64_t>(m_renderedFrames) + frames;
            auto scanned = m_waitingNotes.begin(); // past the last note looked at: the rest is later
            for (; scanned != m_waitingNotes.end(); ++scanned) {
                WaitingNote& note = *scanned;
                const std::int64_t startUs = note.dueUs - audibleOnsetUs(note.message);
                const auto frame
                    = static_cast<std::int64_t>(m_renderedFrames) + std::llround(static_cast<double>(startUs - heardUs) * framesPerUs);
                const std::int64_t block = (frame + Block / 2) / Block * Block;
                if (block >= end || count == starts.size()) {
                    // In time order: none after it starts here (a later note's longer onset could, by a few ms).
                    if (startUs - heardUs > static_cast<std::int64_t>(static_cast<double>(frames) / framesPerUs) + LatestUs)
                        break;
                    continue;
                }
                if (heardUs - startUs <= LatestUs)
                    starts[count++] = { static_cast<int>(std::max<std::int64_t>(0, block - static_cast<std::int64_t>(m_renderedFrames))),
                        note.message };
                note.message = 0; // taken
            }
            // Only the front looked at is searched for the notes taken; the rest moves up in one copy.
            m_waitingNotes.erase(
                std::remove_if(m_waitingNotes.begin(), scanned, [](const WaitingNote& n) { return n.message == 0; }), scanned);
            m_notesWaiting.store(!m_waitingNotes.empty(), std::memory_order_release);
            waiting = !m_waitingNotes.empty();
        }
    }
    // In frame order, keeping the order they were due in within a block (a
    // key let go before it is struck again): an insertion sort, stable and
    // without allocating, on a handful of nearly sorted notes.
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && starts[j - 1].at > starts[j].at; --j)
            std::swap(starts[j - 1], starts[j]);
    int done = 0;
    const auto renderTo = [&](int to) {
        if (to > done)
            fluid_synth_write_float(
                m_synth, to - done, left, leftOffset + done * leftStep, leftStep, right, rightOffset + done * rightStep, rightStep);
        done = std::max(done, to);
    };
    for (std::size_t i = 0; i < count; ++i) {
        renderTo(starts[i].at);
        const ShortMessage message = starts[i].message;
        fluid_synth_noteon(
            m_synth, static_cast<int>(message & 0x0F), static_cast<int>((message >> 8) & 0x7F), static_cast<int>((message >> 16) & 0x7F));
    }
    renderTo(frames);
    m_renderedFrames += static_cast<std::uint64_t>(frames);
    return waiting;
}

void FluidSynthOutput::findAudibleOnsets()
{
    // Each sound rendered alone from a block's start, before any stream plays
    // the synth. Its onset is where it first reaches a tenth of its peak
    // (-20 dB): where a click is heard against its own loudness, whatever its velocity.
    constexpr int Frames = 4800; // 100 ms at 48 kHz, a whole number of blocks; a click peaks within a few ms
    std::vector<float> left(Frames), right(Frames);
    m_onsetCount = 0;
    for (const ShortMessage sound : m_config.timedSounds) {
        if (m_onsetCount == m_onsets.size() || (sound & 0xF0) != 0x90)
            continue;
        fluid_synth_noteon(m_synth, static_cast<int>(sound & 0x0F), static_cast<int>((sound >> 8) & 0x7F),
            std::max(1, static_cast<int>((sound >> 16) & 0x7F)));
        fluid_synth_write_float(m_synth, Frames, left.data(), 0, 1, right.data(), 0, 1);
        fluid_synth_all_sounds_off(m_synth, -1);
        m_renderedFrames += Frames;
        float peak = 0;
        for (int i = 0; i < Frames; ++i)
            peak = std::max({ peak, std::abs(left[static_cast<std::size_t>(i)]), std::abs(right[static_cast<std::size_t>(i)]) });
        if (peak <= 0)
            continue; // no sound in this soundfont: nothing to time
        int onset = 0;
        while (std::max(std::abs(left[static_cast<std::size_t>(onset)]), std::abs(right[static_cast<std::size_t>(onset)])) < peak / 10)
            ++onset;
        m_onsets[m_onsetCount++] = { sound & 0x7FFF, static_cast<std::int64_t>(std::llround(onset * 1e6 / m_rate.load())) };
    }
}

std::int64_t FluidSynthOutput::audibleOnsetUs(ShortMessage message) const
{
    for (std::size_t i = 0; i < m_onsetCount; ++i)
        if (m_onsets[i].sound == (message & 0x7FFF))
            return m_onsets[i].us;
    return 0;
}

double FluidSynthOutput::audibleOnsetMs(ShortMessage message) const { return static_cast<double>(audibleOnsetUs(message)) / 1000.0; }

double FluidSynthOutput::outputLatencyMs() const
{
    if (m_jack)
        return 1000.0 * m_jack->playbackLatencyFrames() / m_jack->sampleRate();
    if (m_pulse)
        return m_pulse->latencyMs();
    return 0;
}

bool FluidSynthOutput::sequence(ShortMessage message, int delayMs)
{
    // The sequencer copies the event: the same one serves every note.
    fluid_event_noteon(
        m_event, static_cast<int>(message & 0x0F), static_cast<short>((message >> 8) & 0x7F), static_cast<short>((message >> 16) & 0x7F));
    return fluid_sequencer_send_at(m_sequencer, m_event, static_cast<unsigned int>(std::max(0, delayMs)), 0) == FLUID_OK;
}

bool FluidSynthOutput::loadingPlaysPastSampleEnds()
{
    int dynamic = 0;
    fluid_settings_getint(m_settings, "synth.dynamic-sample-loading", &dynamic);
    int major = 0;
    int minor = 0;
    int micro = 0;
    fluid_version(&major, &minor, &micro);
    // FluidSynth mended it after 2.4.3. The compressed samples of an SF3
    // file are loaded without those points.
    std::string extension = std::filesystem::path(m_soundFont).extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool compressed = extension == ".sf3";
    return dynamic != 0 && !compressed && std::make_tuple(major, minor, micro) <= std::make_tuple(2, 4, 3);
}

void FluidSynthOutput::endVoicesAtSampleEnd(int channel)
{
    // Loaded on its own, a sample's data takes in the 46 points that follow
    // it in the file (the soundfont standard's zero padding) and the voice
    // plays them: TimGM6mb has 32 zeros there, then the next sample's start,
    // heard as a second click some 110 ms after every wood block. A channel's
    // offset to every sample's end takes them off again.
    if (m_endsPastSample)
        fluid_synth_set_gen(m_synth, channel, GEN_ENDADDROFS, -SamplePaddingPoints);
}

void FluidSynthOutput::cancelLater()
{
    {
        std::lock_guard lock(m_waitingMutex);
        m_waitingNotes.clear();
        m_notesWaiting.store(false, std::memory_order_release);
    }
    if (m_sequencer && m_sequencerSynth >= 0)
        fluid_sequencer_remove_events(m_sequencer, -1, m_sequencerSynth, -1);
}

void FluidSynthOutput::keepOtherThreadsOut()
{
    m_otherThreadsWelcome = false;
    // A call that came in before the door closed ends within microseconds; it is waited for, not polled.
    for (int calls = m_otherThreadCalls.load(); calls != 0; calls = m_otherThreadCalls.load())
        m_otherThreadCalls.wait(calls);
}

void FluidSynthOutput::letOtherThreadsIn() { m_otherThreadsWelcome = m_synth != nullptr; }

void FluidSynthOutput::sendFromAnyThread(ShortMessage message)
{
    ++m_otherThreadCalls;
    if (m_otherThreadsWelcome) {
        const int status = static_cast<int>(message & 0xF0);
        const int channel = static_cast<int>(message & 0x0F);
        const int note = static_cast<int>((message >> 8) & 0x7F);
        const int velocity = static_cast<int>((message >> 16) & 0x7F);
        if (status == 0x90 && velocity > 0) {
            if (m_jack)
                m_jack->wake();
            fluid_synth_noteon(m_synth, channel, note, velocity);
        } else if (status == 0x80 || status == 0x90) {
            fluid_synth_noteoff(m_synth, channel, note);
        }
    }
    if (--m_otherThreadCalls == 0)
        m_otherThreadCalls.notify_all();
}

bool FluidSynthOutput::openJack()
{
    auto stream = std::make_unique<JackAudioStream>();
    const auto render = [](void* context, float* left, float* right, std::uint32_t frames, std::int64_t heardUs) {
        // No rest while notes wait: they start only in a period that renders.
        return static_cast<FluidSynthOutput*>(context)->renderTimed(heardUs, static_cast<int>(frames), left, 0, 1, right, 0, 1);
    };
    if (!stream->open(render, this, { "velmora", m_config.suspendAfterSilence, m_serverLostHandler }))
        return false;
    if (stream->sampleRate() != m_config.sampleRate) {
        // The server's rate rules; the synth follows it (its voices are all silent now).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        fluid_synth_set_sample_rate(m_synth, static_cast<float>(stream->sampleRate()));
#pragma GCC diagnostic pop
        fluid_settings_setnum(m_settings, "synth.sample-rate", stream->sampleRate());
    }
    m_rate = stream->sampleRate();
    m_jack = std::move(stream);
    m_jack->setStayInGraph(m_keepReady);
    return true;
}

bool FluidSynthOutput::openPulse()
{
    auto stream = std::make_unique<PulseAudioStream>();
    const auto render = [](void* context, float* interleaved, std::uint32_t frames, std::int64_t heardUs) {
        // What is rendered here plays after the stream's buffer, longer once
        // it has filled: the server's latency, read at each buffer, says when.
        return static_cast<FluidSynthOutput*>(context)->renderTimed(
            heardUs, static_cast<int>(frames), interleaved, 0, 2, interleaved, 1, 2);
    };
    const auto bufferFrames = static_cast<std::uint32_t>(m_config.periodSize * m_config.periods);
    if (!stream->open(render, this, { m_config.sampleRate, bufferFrames, m_config.suspendAfterSilence, m_serverLostHandler }))
        return false;
    m_pulse = std::move(stream);
    return true;
}

void FluidSynthOutput::close()
{
    keepOtherThreadsOut();
    // Their threads render the synth: gone before the synth is.
    m_jack.reset();
    m_pulse.reset();
    m_audioLost = false;
    cancelLater();
    if (m_driver)
        delete_fluid_audio_driver(m_driver);
    if (m_sequencer)
        delete_fluid_sequencer(m_sequencer);
    m_sequencer = nullptr;
    if (m_event)
        delete_fluid_event(m_event);
    m_event = nullptr;
    m_sequencerSynth = -1;
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
    m_driver = nullptr;
    m_synth = nullptr;
    m_settings = nullptr;
}

void FluidSynthOutput::send(ShortMessage message)
{
    if (!m_synth)
        return;
    const int status = static_cast<int>(message & 0xFF);
    const int channel = status & 0x0F;
    const int data1 = static_cast<int>((message >> 8) & 0x7F);
    const int data2 = static_cast<int>((message >> 16) & 0x7F);
    switch (status & 0xF0) {
    case 0x90:
        if (data2 > 0) {
            expectNotes();
            fluid_synth_noteon(m_synth, channel, data1, data2);
            break;
        }
        [[fallthrough]];
    case 0x80:
        fluid_synth_noteoff(m_synth, channel, data1);
        break;
    case 0xB0:
        fluid_synth_cc(m_synth, channel, data1, data2);
        if (data1 == 121) // resetting the controllers clears the channel's offsets too
            endVoicesAtSampleEnd(channel);
        break;
    case 0xC0:
        fluid_synth_program_change(m_synth, channel, data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(m_synth, channel, data1 | (data2 << 7));
        break;
    default:
        break;
    }
}

void FluidSynthOutput::reset()
{
    if (m_synth)
        fluid_synth_all_sounds_off(m_synth, -1);
}

std::string FluidSynthOutput::describe() const
{
    std::ostringstream text;
    text << "embedded synth: " << (m_synth ? "open" : "closed") << ", soundfont " << m_soundFont;
    if (!m_driverName.empty())
        text << ", audio driver " << m_driverName << ", buffering " << m_bufferingMs << " ms";
    if (m_onsetCount > 0)
        text << ", click heard " << audibleOnsetMs(m_onsets[0].sound) << " ms after its start";
    return text.str();
}

void FluidSynthOutput::keepReady(bool ready)
{
    // Only JACK's stream pays for a rest with a late first note; PulseAudio
    // uncorks in about a millisecond and rests as before.
    m_keepReady = ready;
    if (m_jack)
        m_jack->setStayInGraph(ready);
}

void FluidSynthOutput::expectNotes()
{
    if (m_jack)
        m_jack->wake();
    if (m_pulse)
        m_pulse->wake();
}

void FluidSynthOutput::render(float* left, float* right, int frames)
{
    if (m_synth && !m_driver && !m_jack && !m_pulse)
        renderTimed(m_config.clockUs(), frames, left, 0, 1, right, 0, 1); // heard as it is rendered
}

std::unique_ptr<Microphone> FluidSynthOutput::makeMicrophone()
{
    if (m_jack)
        return std::make_unique<JackMicrophone>(*m_jack);
    return std::make_unique<PulseMicrophone>(m_config.sampleRate);
}

} // namespace velmora
