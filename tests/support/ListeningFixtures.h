// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds to listen to that no one plays by hand: notes and chords rendered
// by FluidSynth from the General MIDI soundfont at test time, with white or
// pink noise mixed in at a chosen signal-to-noise ratio, and the sounds that
// must answer nothing (silence, noise, speech, the program's own note).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora::fixtures {

constexpr double SampleRate = 48000.0;

enum class Noise { None, White, Pink };

struct Instrument {
    const char* name;
    int program; // General MIDI, from 0
};
// Piano, acoustic guitar, violin, flute, clarinet, trumpet, choir.
const std::vector<Instrument>& instruments();

struct Sound {
    std::string name;
    std::vector<float> samples; // mono, SampleRate
    std::uint64_t onsetFrame = 0; // where the note begins; 0 when there is none
    std::vector<int> notes; // what sounds (concert pitch); empty: nothing to answer
};

// The sampled sets a listening test renders with, each named: Debian's two
// General MIDI soundfonts (either may be the system's default), and a third
// set as a further check.
struct SoundFont {
    const char* name;
    const char* path;
    const char* package; // Debian's, which installs it
};
const std::vector<SoundFont>& debianSoundFonts(); // TimGM6mb, FluidR3_GM
const SoundFont& museScoreGeneralLite();

class Renderer {
public:
    Renderer(); // the system's default General MIDI soundfont
    explicit Renderer(const std::string& soundFont); // a file; not ready when it cannot be loaded
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    bool ready() const { return m_synth != nullptr; }

    // `notes` struck together (`strumMs` apart, lowest first) after `leadSeconds`
    // of quiet, held `holdSeconds`; noise at `snrDb` against the notes' level.
    Sound notes(int program, const std::vector<int>& notes, Noise noise = Noise::None, double snrDb = 0, int strumMs = 0,
        double leadSeconds = 0.3, double holdSeconds = 0.6, unsigned seed = 1);

private:
    void* m_settings = nullptr;
    void* m_synth = nullptr;
    int m_font = -1;
};

// Noise alone, at `levelDb` below full scale.
std::vector<float> noise(Noise kind, double seconds, double levelDb, unsigned seed);
// Adds noise at `snrDb` below the level of `samples` from `from` on (where the sound is).
void addNoise(std::vector<float>& samples, std::uint64_t from, Noise kind, double snrDb, unsigned seed);
// espeak-ng saying `text`, at 48 kHz and -20 dB; empty when espeak-ng is missing.
std::vector<float> speech(const std::string& text);

} // namespace velmora::fixtures
