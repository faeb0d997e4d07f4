// SPDX-License-Identifier: GPL-3.0-or-later
// The default output: a General MIDI synth inside the program, playing through
// the desktop's audio server, so that sound works with no MIDI setup at all.
#pragma once

#include "MidiInput.h"
#include "MidiOutput.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_sequencer_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_event_t;

namespace velmora {

struct FluidSynthConfig {
    // Empty: the first of Debian's General MIDI soundfonts that exists.
    std::string soundFont;
    // Tried in this order; empty means render offline only (for tests).
    std::vector<std::string> drivers { "pulseaudio", "alsa", "jack" };
    double sampleRate = 48000.0;
    int periodSize = 128;
    int periods = 2;
    // FluidSynth's own default (0.2) leaves a single note near -40 dBFS.
    double gain = 1.0;
    // Through JACK or PulseAudio: silence this long rests the synth's stream
    // until the next note, so that a waiting program costs no CPU.
    std::chrono::milliseconds suspendAfterSilence { 10000 };
    // The monotonic clock in microseconds, which sendLater()'s delays count on.
    std::function<std::int64_t()> clockUs = monotonicMicroseconds;
    // Sounds whose audible onset is found as the soundfont loads (the
    // metronome's wood blocks), so that sendLater() puts that onset on time.
    std::vector<ShortMessage> timedSounds { makeShortMessage(0x99, 76, 100), makeShortMessage(0x99, 77, 100) };
};

class JackAudioStream;
class Microphone;
class PulseAudioStream;

// The first of Debian's General MIDI soundfonts (default-GM.sf2, TimGM6mb.sf2,
// FluidR3_GM.sf2 in /usr/share/sounds/sf2) that exists; empty if none does.
std::string debianGeneralMidiSoundFont();

class FluidSynthOutput final : public MidiOutput {
public:
    explicit FluidSynthOutput(FluidSynthConfig config = {});
    ~FluidSynthOutput() override;
    FluidSynthOutput(const FluidSynthOutput&) = delete;
    FluidSynthOutput& operator=(const FluidSynthOutput&) = delete;

    // No soundfont: MidiError. No synth: MidiNoMemory. No audio server or card: MidiNoSoundServer.
    MidiResult open() override;
    void close() override;
    bool isOpen() const override { return m_synth != nullptr; }
    void send(ShortMessage message) override;
    // Note-ons and note-offs from a driver's thread: FluidSynth's calls are
    // thread-safe and so is waking the JACK stream; a stream being replaced
    // (a server rejoined) or the synth closing waits for such calls to end.
    bool playsFromAnyThread() const override { return true; }
    void sendFromAnyThread(ShortMessage message) override;
    // The note is heard `delayMs` from the call, on the monotonic clock: the
    // moment it becomes audible (its onset, found as the soundfont loads, for
    // the timed sounds) reaches the speakers then, the output's latency as its
    // server reports it counted in. Each period the stream renders anchors its
    // frames to the monotonic clock afresh, and a note starts in the period
    // that puts it on time, in the synth's 64-frame block nearest to it: the
    // audio clock running apart from the monotonic one, a rest, a return to
    // the server's graph or a period the server skipped never make it late.
    // (The stream does not rest while notes wait.) FluidSynth's own drivers
    // go through its sequencer, on the synth's sample clock.
    bool sendLater(ShortMessage message, int delayMs) override;
    // At most this many of them start in one period; more wait for the next.
    static constexpr std::size_t MostStartsInAPeriod = 64;
    void cancelLater() override;
    void reset() override;
    std::string describe() const override;
    void expectNotes() override;
    std::string openWarning() const override { return m_warning; }
    void keepReady(bool ready) override;
    void watchServer(std::function<void()> lost) override { m_serverLostHandler = std::move(lost); }
    bool serverLost() const override;
    bool rejoin() override;

    // Renders frames of stereo audio without a driver (only when opened with no drivers).
    void render(float* left, float* right, int frames);
    const std::string& driverName() const { return m_driverName; }
    double bufferingMs() const { return m_bufferingMs; }
    // The latency the server last reported from the synth to the speakers (0 offline).
    double outputLatencyMs() const override;
    // From a timed sound's note-on to where it becomes audible (a tenth of its peak); 0 for other notes.
    double audibleOnsetMs(ShortMessage message) const;
    double soundFontLoadMs() const { return m_loadMs; }
    // The JACK stream when the synth plays through JACK, else null.
    const JackAudioStream* jackStream() const { return m_jack.get(); }
    // The PulseAudio stream when the synth plays through PulseAudio, else null.
    const PulseAudioStream* pulseStream() const { return m_pulse.get(); }
    // A microphone of the server the synth plays through: a port of its own
    // JACK client, else a PulseAudio record stream. Valid while the synth's
    // stream is: made anew after the server came back.
    std::unique_ptr<Microphone> makeMicrophone();

private:
    bool openJack();
    // The stream's thread: renders `frames`, the first heard at `heardUs`,
    // starting each note due in them; true while others wait.
    bool renderTimed(
        std::int64_t heardUs, int frames, float* left, int leftOffset, int leftStep, float* right, int rightOffset, int rightStep);
    void findAudibleOnsets();
    std::int64_t audibleOnsetUs(ShortMessage message) const;
    bool sequence(ShortMessage message, int delayMs);
    // Whether this FluidSynth, loading samples as they are needed, plays on
    // past each sample's end; if so, a channel's voices are made to end there.
    bool loadingPlaysPastSampleEnds();
    void endVoicesAtSampleEnd(int channel);
    static constexpr int SamplePaddingPoints = 46;
    bool openPulse();
    // Plays through the first of these drivers that opens.
    bool openAudio(const std::vector<std::string>& drivers);

    FluidSynthConfig m_config;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    _fluid_audio_driver_t* m_driver = nullptr;
    _fluid_sequencer_t* m_sequencer = nullptr; // runs on the synth's own sample clock
    short m_sequencerSynth = -1;
    _fluid_event_t* m_event = nullptr; // reused for each note handed to the sequencer
    bool m_endsPastSample = false;
    // Our own streams, in place of FluidSynth's drivers for these two servers:
    // they rest in silence.
    std::unique_ptr<JackAudioStream> m_jack;
    std::unique_ptr<PulseAudioStream> m_pulse;
    std::string m_soundFont;
    std::string m_driverName;
    double m_bufferingMs = 0;
    double m_loadMs = 0;
    std::string m_warning;
    std::function<void()> m_serverLostHandler;
    bool m_keepReady = false;
    // Notes of sendLater() waiting for the stream's next period.
    struct WaitingNote {
        std::int64_t dueUs;
        ShortMessage message;
    };
    std::mutex m_waitingMutex;
    std::vector<WaitingNote> m_waitingNotes;
    std::atomic<bool> m_notesWaiting { false };
    std::atomic<double> m_rate { 48000.0 }; // the synth's sample rate, the server's when it plays through JACK
    std::uint64_t m_renderedFrames = 0; // by the synth since it opened: its blocks start at multiples of 64
    struct AudibleOnset {
        ShortMessage sound; // status and note
        std::int64_t us;
    };
    std::array<AudibleOnset, 8> m_onsets {};
    std::size_t m_onsetCount = 0;
    bool m_audioLost = false; // its server went away; played through again once back
    // Before the synth or its JACK stream changes: no call from another thread
    // uses them until letOtherThreadsIn().
    void keepOtherThreadsOut();
    void letOtherThreadsIn();
    std::atomic<bool> m_otherThreadsWelcome { false };
    std::atomic<int> m_otherThreadCalls { 0 };
};

} // namespace velmora
