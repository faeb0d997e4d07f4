// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListeningFixtures.h"

#include "FluidSynthOutput.h"

#include <fluidsynth.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace velmora::fixtures {

const std::vector<Instrument>& instruments()
{
    static const std::vector<Instrument> all {
        { "piano", 0 },
        { "guitar", 24 },
        { "violin", 40 },
        { "flute", 73 },
        { "clarinet", 71 },
        { "trumpet", 56 },
        { "choir", 52 },
    };
    return all;
}

const std::vector<SoundFont>& debianSoundFonts()
{
    static const std::vector<SoundFont> all {
        { "TimGM6mb", "/usr/share/sounds/sf2/TimGM6mb.sf2", "timgm6mb-soundfont" },
        { "FluidR3_GM", "/usr/share/sounds/sf2/FluidR3_GM.sf2", "fluid-soundfont-gm" },
    };
    return all;
}

const SoundFont& museScoreGeneralLite()
{
    static const SoundFont font { "MuseScore_General_Lite", "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
        "musescore-general-soundfont-small" };
    return font;
}

namespace {

double rmsOf(const float* samples, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// White noise, or pink by Paul Kellet's filter; unit-less, scaled by the caller.
std::vector<float> rawNoise(Noise kind, std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<float> gauss(0.0f, 1.0f);
    std::vector<float> samples(count);
    float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
    for (float& sample : samples) {
        const float white = gauss(random);
        if (kind != Noise::Pink) {
            sample = white;
            continue;
        }
        b0 = 0.99886f * b0 + white * 0.0555179f;
        b1 = 0.99332f * b1 + white * 0.0750759f;
        b2 = 0.96900f * b2 + white * 0.1538520f;
        b3 = 0.86650f * b3 + white * 0.3104856f;
        b4 = 0.55000f * b4 + white * 0.5329522f;
        b5 = -0.7616f * b5 - white * 0.0168980f;
        sample = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362f;
        b6 = white * 0.115926f;
    }
    return samples;
}

void scaleTo(std::vector<float>& samples, double levelDb)
{
    const double rms = rmsOf(samples.data(), samples.size());
    if (rms <= 0)
        return;
    const auto gain = static_cast<float>(std::pow(10.0, levelDb / 20.0) / rms);
    for (float& sample : samples)
        sample *= gain;
}

} // namespace

std::vector<float> noise(Noise kind, double seconds, double levelDb, unsigned seed)
{
    auto samples = rawNoise(kind, static_cast<std::size_t>(seconds * SampleRate), seed);
    scaleTo(samples, levelDb);
    return samples;
}

void addNoise(std::vector<float>& samples, std::uint64_t from, Noise kind, double snrDb, unsigned seed)
{
    if (kind == Noise::None || from >= samples.size())
        return;
    // The signal's level over its first half second, where a note is strongest.
    const std::size_t span = std::min<std::size_t>(samples.size() - from, static_cast<std::size_t>(0.5 * SampleRate));
    const double signalDb = 20.0 * std::log10(std::max(1e-9, rmsOf(samples.data() + from, span)));
    const auto added = noise(kind, static_cast<double>(samples.size()) / SampleRate, signalDb - snrDb, seed);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += added[i];
}

Renderer::Renderer()
    : Renderer(debianGeneralMidiSoundFont())
{
}

Renderer::Renderer(const std::string& font)
{
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    std::error_code error;
    if (font.empty() || !std::filesystem::exists(font, error))
        return;
    auto* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    auto* synth = new_fluid_synth(settings);
    m_settings = settings;
    if (!synth || (m_font = fluid_synth_sfload(synth, font.c_str(), 1)) == FLUID_FAILED) {
        if (synth)
            delete_fluid_synth(synth);
        return;
    }
    m_synth = synth;
}

Renderer::~Renderer()
{
    if (m_synth)
        delete_fluid_synth(static_cast<fluid_synth_t*>(m_synth));
    if (m_settings)
        delete_fluid_settings(static_cast<fluid_settings_t*>(m_settings));
}

Sound Renderer::notes(int program, const std::vector<int>& notes, Noise noiseKind, double snrDb, int strumMs, double leadSeconds,
    double holdSeconds, unsigned seed)
{
    Sound sound;
    auto* synth = static_cast<fluid_synth_t*>(m_synth);
    if (!synth)
        return sound;
    // Whatever the last sound left ringing (a choir's release, the reverb) dies away first.
    fluid_synth_all_sounds_off(synth, -1);
    fluid_synth_system_reset(synth);
    std::vector<float> flush(4096);
    for (int i = 0; i < 12; ++i)
        fluid_synth_write_float(synth, 4096, flush.data(), 0, 1, flush.data(), 0, 1);
    fluid_synth_program_change(synth, 0, program);
    const auto lead = static_cast<std::size_t>(leadSeconds * SampleRate);
    const auto strum = static_cast<std::size_t>(strumMs * SampleRate / 1000.0);
    const auto hold = static_cast<std::size_t>(holdSeconds * SampleRate);
    const auto tail = static_cast<std::size_t>(0.3 * SampleRate);
    const std::size_t total = lead + strum * notes.size() + hold + tail;
    std::vector<float> left(total), right(total);

    // Rendered in stretches between events; each note starts on its own frame.
    std::size_t at = 0;
    auto renderUntil = [&](std::size_t frame) {
        while (at < frame) {
            const int count = static_cast<int>(std::min<std::size_t>(frame - at, 4096));
            fluid_synth_write_float(synth, count, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += static_cast<std::size_t>(count);
        }
    };
    std::vector<int> sorted = notes;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        renderUntil(lead + i * strum);
        fluid_synth_noteon(synth, 0, sorted[i], 100);
    }
    renderUntil(lead + strum * (sorted.size() - 1) + hold);
    for (int note : sorted)
        fluid_synth_noteoff(synth, 0, note);
    renderUntil(total);

    sound.samples.resize(total);
    for (std::size_t i = 0; i < total; ++i)
        sound.samples[i] = 0.5f * (left[i] + right[i]);
    sound.onsetFrame = lead;
    sound.notes = sorted;
    addNoise(sound.samples, lead, noiseKind, snrDb, seed);
    return sound;
}

std::vector<float> speech(const std::string& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("speech.wav");
    QProcess espeak;
    espeak.start("espeak-ng", { "-w", path, QString::fromStdString(text) });
    if (!espeak.waitForFinished(20000) || espeak.exitCode() != 0)
        return {};
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A plain 16-bit mono WAV: find its "data" chunk and its rate.
    if (bytes.size() < 44)
        return {};
    std::uint32_t rate = 0;
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::size_t data = 12;
    std::uint32_t dataSize = 0;
    while (data + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + data + 4, 4);
        if (std::memcmp(bytes.data() + data, "data", 4) == 0) {
            dataSize = std::min<std::uint32_t>(size, static_cast<std::uint32_t>(bytes.size() - data - 8));
            data += 8;
            break;
        }
        data += 8 + size;
    }
    if (!dataSize || !rate)
        return {};
    std::vector<float> source(dataSize / 2);
    for (std::size_t i = 0; i < source.size(); ++i) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + data + 2 * i, 2);
        source[i] = static_cast<float>(value) / 32768.0f;
    }
    // To 48 kHz, linearly.
    const double step = rate / SampleRate;
    std::vector<float> samples(static_cast<std::size_t>(static_cast<double>(source.size()) / step));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double position = static_cast<double>(i) * step;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        const float next = index + 1 < source.size() ? source[index + 1] : source[index];
        samples[i] = static_cast<float>(source[index] * (1.0 - fraction) + next * fraction);
    }
    scaleTo(samples, -20.0);
    return samples;
}

} // namespace velmora::fixtures
