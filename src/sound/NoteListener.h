// SPDX-License-Identifier: GPL-3.0-or-later
// Hears the learner's instrument in a microphone's samples: where a note
// starts, and which note it is, or whether the chord that was asked sounds.
// It only confirms what was asked for, so it decides early: a single note
// once its pitch has held still for a few hops after the start, a chord once
// its three notes are all in the spectrum. Sound the program itself started
// a moment before never answers. Plain C++ fed sample by sample, so that
// recorded fixtures and the live capture take the same path.
#pragma once

#include "Listening.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

struct ListenerConfig {
    double sampleRate = 48000.0;
    double tuningA4 = 440.0; // Hz
    int lowestNote = 36; // C2, in MIDI numbers at concert pitch
    int highestNote = 96; // C7
};

class NoteListener {
public:
    static constexpr int HopFrames = 256;

    explicit NoteListener(ListenerConfig config = {});
    ~NoteListener();
    NoteListener(const NoteListener&) = delete;
    NoteListener& operator=(const NoteListener&) = delete;

    // The notes asked for now, at concert pitch; with more than one, a chord.
    void expect(std::vector<int> notes);
    // The program's own sound began at this frame (as the capture counts
    // them): a start heard from then until the echo has had time to come
    // back is the program's, not the learner's.
    void ownSoundAt(std::uint64_t frame);
    void setTuning(double a4Hz);

    // One hop of HopFrames samples; an answer when one is decided in it.
    std::optional<HeardAnswer> listen(const float* hop);

    // The level of the last hop, dB below full scale (-120 for silence).
    double levelDb() const { return m_levelDb; }
    std::uint64_t framesHeard() const { return m_frames; }

    // How long after the program's own note a start is taken as its echo.
    static constexpr double OwnSoundEchoSeconds = 0.35;

private:
    struct Pitch {
        int note = -1; // -1: no clear note
        double exact = 0; // in semitones, MIDI numbering
    };
    // The note of a pitch YIN-FFT found, checked and corrected; none when unclear.
    Pitch pitchOf(double hz);
    struct Attack {
        bool onset = false; // the onset detector fired
        double riseDb = 0; // over the quietest of the last hops
    };
    // A note starting in this hop, and how.
    std::optional<Attack> soundStarted(const float* hop, double levelDb);
    // How many of the hops just before this one (at most `most`) the sound
    // had already risen in: a slow attack is found later than it began.
    int hopsRisenBefore(int most) const;
    std::optional<HeardAnswer> judgeChord();
    double noteHz(int note) const;
    // The tempered note nearest `hz` (and the exact pitch), or -1 when it lies between notes or outside the range.
    int nearestNote(double hz, double* exact) const;
    double magnitudeNear(double hz) const;
    double clarityAt(double hz) const;
    double levelOfLast(std::size_t samples) const; // dB below full scale
    void trackPitch(); // YIN-FFT over the latest hop, caught up after a rest
    double correctOctave(double hz);
    // Whether a pitch is one note's, not the shared pitch below two notes sounding together.
    bool isOneNote(double hz) const;
    void computeSpectrum();
    // The spectrum's peaks at the third, fifth and seventh multiples of `hz`.
    double oddAboveFundamental(double hz) const;
    // Whether the note at `hz` has odd harmonics of its own (see OddHarmonicStandShare).
    bool showsOddHarmonics(double hz) const;
    // How much less the sound repeats at the period of `hz` than at twice it: near 1 for a note at `hz`
    // (or above), large for one an octave below.
    double aperiodicityRatio(double hz) const;
    // The spectrum's peaks at the first eight multiples of `hz` that are
    // multiples of `every` (or, with `others`, that are not).
    double harmonics(double hz, int every, bool others) const;

    ListenerConfig m_config;
    struct Aubio; // aubio's detectors and their buffers
    std::unique_ptr<Aubio> m_aubio;
    std::vector<float> m_history; // the last chord-frame's worth of samples, a ring
    std::size_t m_historyAt = 0;
    std::vector<float> m_window;

    std::vector<int> m_expected;
    std::uint64_t m_frames = 0;
    std::uint64_t m_ownSoundFrom = 0;
    std::uint64_t m_ownSoundUntil = 0;
    double m_levelDb = -120;
    double m_noiseFloorDb = 0; // falls to the first level heard at once

    enum class State { Waiting, Hearing, Done };
    State m_state = State::Waiting;
    std::uint64_t m_startFrame = 0;
    int m_hopsSinceStart = 0;
    int m_candidate = -1;
    int m_agreeing = 0;
    double m_lowestPitch = 0; // the span of the candidate's pitch while it holds
    double m_highestPitch = 0;
    int m_quietHops = 0;
    int m_chordChecksPassed = 0;
    std::uint64_t m_spectrumAt = ~std::uint64_t(0); // the hop (by its end frame) the spectrum was computed for
    bool m_pitchCurrent = false; // YIN-FFT has seen every hop up to the last
    std::array<double, 16> m_recentLevels; // the last hops' levels, a ring
    std::size_t m_recentAt = 0;
    std::array<double, 32> m_hopLevels; // each of the last hops' own level, a ring
    std::size_t m_hopLevelsAt = 0;
    std::vector<int> m_lastAnswer; // what answered last, until it has gone quiet
    bool m_ownSoundRinging = false; // the program's own note started the sound heard now
    int m_silentHops = 0;
    std::optional<HeardAnswer> answer(HeardAnswer heard);
};

} // namespace velmora
