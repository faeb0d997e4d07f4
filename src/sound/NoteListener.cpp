// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteListener.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// Pitch from aubio's YIN-FFT over the last 2048 samples (43 ms at 48 kHz:
// nearly three periods of C2), a new estimate every hop.
constexpr unsigned PitchWindow = 2048;
constexpr unsigned OnsetWindow = 1024;
constexpr std::size_t LevelWindow = 1024;
// The chord check looks at a longer frame: 4096 samples (85 ms) give bins
// of 11.7 Hz, which a peak's frequency is refined between.
constexpr unsigned ChordWindow = 4096;

// The likeness of a sound to itself one period earlier for a clear note;
// noise and speech stay well below it, or wander.
constexpr double ClearConfidence = 0.8;
// How far from the tempered note a pitch may lie (in semitones) and still name it.
constexpr double NoteTolerance = 0.35;

// Hops a single note's pitch must hold before it is taken, and the fewest
// hops after its start before it may be (so that half the pitch window has
// the new note in it). A note other than the asked one must hold longer.
constexpr int AgreeingHops = 3;
constexpr int FirstDecisionHops = 4;
constexpr int OtherNoteExtraHops = 7;
// How periodic a sound must be at the asked pitch for a note below it to be taken for it.
constexpr double SnapConfidence = 0.9;
// How periodic the asked note must be, where it is the note heard.
constexpr double AskedConfidence = 0.6;
// How far (in semitones) a pitch may move while it holds.
constexpr double SteadySpan = 0.1;

// The chord check begins once most of its frame has the chord in it (a strum
// takes a few tens of milliseconds), and is repeated every other hop.
constexpr int ChordFirstCheckHops = 12;
// A chord note counts as sounding when its strongest octave reaches this
// share of the strongest peak.
constexpr double ChordNoteShare = 0.12;
// How far above the spectrum's median a partial stands (noise's peaks do not).
constexpr double PeakOverFloor = 20.0;
// A harmonic counts as there at this share of the strongest of the first eight (-20 dB).
constexpr double PresentHarmonic = 0.1;
// A note's fifth harmonic is not far below both its neighbours; a pair a fifth apart leaves it at this share or less.
constexpr double LoneHarmonicShare = 0.45;
// The odd harmonics of a note an octave below must reach this share of its even ones for it to be that note.
constexpr double OddHarmonicsShare = 0.15;
// Without the fundamental: the third, fifth and seventh harmonics against the even ones.
constexpr double LoneFundamentalOddShare = OddHarmonicsShare / 2;
// How much more periodic a sound must be at twice a pitch's period than at
// the period itself (measured as 1 - clarity, the part that does not repeat)
// for the octave below to be the note: a sound periodic at one period is so
// at twice it too, as nearly as its noise and decay allow, while a note's
// odd harmonics keep it from repeating at half its period.
constexpr double OctaveBelowAperiodicity = 2.0;
// Above this much the octave below may be the note: the note an octave up is not confirmed yet.
constexpr double OctaveBelowDoubtAperiodicity = 1.4;
// The share of the even harmonics the third, fifth and seventh of a note an
// octave below must reach: its fundamental alone may be a body's resonance
// or the thump of an attack.
constexpr double OctaveBelowOddShare = 0.1;
// A fundamental this strong (against the strongest of the first eight
// harmonics) makes a note of its own; a weaker one may be a pair's shared pitch.
constexpr double StrongFundamental = 0.5;
// A note's own odd harmonics: one of its third, fifth and seventh reaching
// this share of the stronger of its even neighbours, or a fundamental this
// many times its octave.
constexpr double OddHarmonicStandShare = 0.3;
constexpr double DominantFundamental = 1.5;
// The octave, twelfth and double octave: where a note's strongest harmonics lie.
constexpr int HarmonicIntervals[] = { 12, 19, 24 };

// Past this many hops (0.5 s) without a decision, the sound answers nothing.
constexpr int GiveUpHops = 94;
// A start needs this much level, whatever the noise.
constexpr double QuietestStartDb = -62.0;
// Any start stands this far above the floor (which lies a few dB under the
// noise's average level, as it follows the quietest hops).
constexpr double StartAboveFloorDb = 5.0;
// Below floor + this, what answered last has gone quiet.
constexpr double RearmAboveFloorDb = 4.0;
// How far a start raises the level above the quietest of the last RiseHops
// hops (85 ms): with the onset detector's word, or without it.
constexpr double OnsetRiseDb = 5.0;
constexpr double SwellRiseDb = 9.0;
constexpr std::size_t RiseHops = 16;
constexpr int SameAttackHops = 19; // 100 ms
// A rise this large, this long after the last start, is a new attack even
// on a note still sounding (a slow swell rises as much, but sooner).
constexpr double FreshAttackDb = 12.0;
constexpr int FreshAttackAfterHops = 56; // 300 ms
// A start is put back to the first of the hops before it whose own level
// stands this far above the quietest of them: where a slow attack (a bow, a
// breath) left the silence or the noise, not where it became loud enough to
// be called a start. At most BacktrackHops (64 ms) back.
constexpr double BacktrackAboveDb = 4.0;
constexpr int BacktrackHops = 12;
// A hop louder than the one after it by more than this is not the attack's rise.
constexpr double BacktrackSwingDb = 2.0;
// Hops below floor + this end a note that was being heard.
constexpr double EndAboveFloorDb = 3.0;
constexpr int EndAfterQuietHops = 10;

} // namespace

struct NoteListener::Aubio {
    explicit Aubio(uint_t rate)
        : pitch(new_aubio_pitch("yinfft", PitchWindow, HopFrames, rate))
        , onset(new_aubio_onset("hfc", OnsetWindow, HopFrames, rate))
    {
        aubio_pitch_set_unit(pitch, "Hz");
        aubio_pitch_set_silence(pitch, -70);
        aubio_onset_set_silence(onset, static_cast<smpl_t>(QuietestStartDb));
        aubio_onset_set_minioi_ms(onset, 60);
    }
    ~Aubio()
    {
        del_aubio_pitch(pitch);
        del_aubio_onset(onset);
        del_aubio_fft(fft);
        del_fvec(hop);
        del_fvec(pitchOut);
        del_fvec(onsetOut);
        del_fvec(chordFrame);
        del_cvec(spectrum);
    }
    Aubio(const Aubio&) = delete;
    Aubio& operator=(const Aubio&) = delete;

    aubio_pitch_t* pitch;
    aubio_onset_t* onset;
    aubio_fft_t* fft = new_aubio_fft(ChordWindow);
    fvec_t* hop = new_fvec(HopFrames);
    fvec_t* pitchOut = new_fvec(1);
    fvec_t* onsetOut = new_fvec(1);
    fvec_t* chordFrame = new_fvec(ChordWindow);
    cvec_t* spectrum = new_cvec(ChordWindow);
};

NoteListener::NoteListener(ListenerConfig config)
    : m_config(config)
    , m_aubio(std::make_unique<Aubio>(static_cast<uint_t>(config.sampleRate)))
{
    m_history.assign(ChordWindow, 0.0f);
    static_assert(std::tuple_size_v<decltype(m_recentLevels)> == RiseHops);
    m_recentLevels.fill(-120.0);
    m_hopLevels.fill(-120.0);
    m_window.resize(ChordWindow);
    for (unsigned i = 0; i < ChordWindow; ++i)
        m_window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (ChordWindow - 1)));
}

NoteListener::~NoteListener() = default;

void NoteListener::expect(std::vector<int> notes)
{
    std::sort(notes.begin(), notes.end());
    m_expected = std::move(notes);
}

void NoteListener::ownSoundAt(std::uint64_t frame)
{
    m_ownSoundFrom = frame > HopFrames ? frame - HopFrames : 0;
    m_ownSoundUntil = frame + static_cast<std::uint64_t>(OwnSoundEchoSeconds * m_config.sampleRate);
}

void NoteListener::setTuning(double a4Hz) { m_config.tuningA4 = a4Hz; }

double NoteListener::noteHz(int note) const { return m_config.tuningA4 * std::exp2((note - 69) / 12.0); }

int NoteListener::nearestNote(double hz, double* exact) const
{
    *exact = 69.0 + 12.0 * std::log2(hz / m_config.tuningA4);
    const int note = static_cast<int>(std::round(*exact));
    if (std::abs(*exact - note) > NoteTolerance || note < m_config.lowestNote - 2 || note > m_config.highestNote + 2)
        return -1;
    return note;
}

NoteListener::Pitch NoteListener::pitchOf(double hz)
{
    if (hz <= 0)
        return {};
    double clarity = clarityAt(hz);
    // YIN-FFT now and then answers an octave too high for a moment.
    // A sound periodic at its pitch is periodic at twice its period too, so
    // the octave below is taken only where the spectrum shows its odd
    // harmonics: else a note an octave above the asked one would be taken
    // for it.
    if (clarity < ClearConfidence && hz / 2 >= noteHz(m_config.lowestNote - 2)) {
        const double lower = clarityAt(hz / 2);
        computeSpectrum();
        if (lower > clarity && harmonics(hz / 2, 2, true) >= OddHarmonicsShare * harmonics(hz / 2, 2, false)
            && aperiodicityRatio(hz) >= OctaveBelowAperiodicity) {
            hz /= 2;
            clarity = lower;
        }
    }
    const int asked = m_expected.size() == 1 ? m_expected.front() : -1;
    double exact = 0;
    if (clarity < ClearConfidence) {
        // Confirming what was asked: in noise, or with a choir's spread of
        // voices, the asked note may be less clear and still plainly there.
        if (asked < 0 || clarity < AskedConfidence || nearestNote(hz, &exact) != asked)
            return {};
        // ...if it is there: a note of its own (not two notes' shared pitch
        // below them), with its odd harmonics (not a note an octave above it).
        computeSpectrum();
        if (!isOneNote(hz) || harmonics(hz, 2, true) < OddHarmonicsShare * harmonics(hz, 2, false) || !showsOddHarmonics(hz))
            return {};
        // ...and not the octave of a note below it that repeats as well and shows odd harmonics of its own.
        if (hz / 2 >= noteHz(m_config.lowestNote - 2) && clarityAt(hz / 2) >= clarity
            && oddAboveFundamental(hz / 2) >= OddHarmonicsShare * harmonics(hz / 2, 2, false))
            return {};
        return { asked, exact };
    }
    hz = correctOctave(hz);
    // A low note whose fundamental is weak against its octave (a guitar's low strings) reads as that octave,
    // clearly periodic there; it is the note below when it repeats much better at twice the period and
    // has its own third, fifth and seventh harmonics. While that is in doubt the note above is not named.
    if (hz / 2 >= noteHz(m_config.lowestNote - 2) && oddAboveFundamental(hz / 2) >= OctaveBelowOddShare * harmonics(hz / 2, 2, false)) {
        const double ratio = aperiodicityRatio(hz);
        if (ratio >= OctaveBelowAperiodicity)
            hz /= 2;
        else if (ratio >= OctaveBelowDoubtAperiodicity && asked >= 0 && nearestNote(hz, &exact) == asked)
            return {};
    }
    if (!isOneNote(hz))
        return {};
    int note = nearestNote(hz, &exact);
    if (note < 0)
        return {};
    // A note an octave or a twelfth below the asked one that is just as
    // periodic at the asked pitch is the asked note (an attack that starts
    // on the lower octave, as a flute's may); one an octave above it whose
    // odd harmonics show is the asked note with a weak fundamental.
    if (asked >= 0 && note != asked) {
        const double askedHz = noteHz(asked);
        const int below = asked - note;
        const double askedAsPlayed = hz * std::exp2(below / 12.0); // off the tempered pitch as the instrument is
        // Either way the asked note must be one note of its own: two notes
        // a fifth apart show the odd harmonics of the octave below them too.
        if ((((below == 12 || below == 19 || below == 24) && clarityAt(askedHz) >= SnapConfidence
                 && (below != 12 || aperiodicityRatio(askedAsPlayed) < OctaveBelowAperiodicity))
                || (below == -12 && harmonics(askedHz, 2, true) > 0.5 * harmonics(askedHz, 2, false)
                    && aperiodicityRatio(2 * askedAsPlayed) >= OctaveBelowAperiodicity))
            && isOneNote(askedHz) && showsOddHarmonics(askedAsPlayed))
            return { asked, exact + below };
    }
    // The asked note is confirmed only with odd harmonics of its own: the
    // octave above it with a resonance (or the noise) where its fundamental
    // lies has none, and is taken once it shows as itself.
    if (note == asked && !showsOddHarmonics(hz))
        return {};
    return { note, exact };
}

double NoteListener::oddAboveFundamental(double hz) const { return magnitudeNear(3 * hz) + magnitudeNear(5 * hz) + magnitudeNear(7 * hz); }

bool NoteListener::showsOddHarmonics(double hz) const
{
    std::array<double, 8> magnitude {};
    for (std::size_t multiple = 1; multiple <= magnitude.size(); ++multiple)
        magnitude[multiple - 1] = magnitudeNear(static_cast<double>(multiple) * hz);
    const auto at = [&](int multiple) { return magnitude[static_cast<std::size_t>(multiple - 1)]; };
    if (at(1) >= DominantFundamental * at(2))
        return true;
    return std::ranges::any_of(
        std::array { 3, 5, 7 }, [&](int odd) { return at(odd) >= OddHarmonicStandShare * std::max(at(odd - 1), at(odd + 1)); });
}

double NoteListener::aperiodicityRatio(double hz) const
{
    const double atPeriod = 1.0 - clarityAt(hz);
    const double atTwice = 1.0 - clarityAt(hz / 2);
    return atPeriod / std::max(atTwice, 1e-3);
}

double NoteListener::harmonics(double hz, int every, bool others) const
{
    double sum = 0;
    for (int multiple = 1; multiple <= 8; ++multiple)
        if ((multiple % every == 0) != others)
            sum += magnitudeNear(multiple * hz);
    return sum;
}

bool NoteListener::isOneNote(double hz) const
{
    // Two notes a fifth apart are the second and third harmonics of a note
    // an octave below the lower one, a third apart the fourth and fifth of
    // one two octaves below: as periodic as a note, but not one. A note
    // (even one with a weak fundamental, a choir's or low strings') has
    // harmonics at the places such a pair leaves empty or weak: the
    // fundamental, or the second or third, and a fifth harmonic about as
    // strong as the ones beside it.
    std::array<double, 8> magnitude {};
    for (std::size_t multiple = 1; multiple <= magnitude.size(); ++multiple)
        magnitude[multiple - 1] = magnitudeNear(static_cast<double>(multiple) * hz);
    const double strongest = *std::max_element(magnitude.begin(), magnitude.end());
    const auto at = [&](int multiple) { return magnitude[static_cast<std::size_t>(multiple - 1)]; };
    const auto present = [&](int multiple) { return at(multiple) >= PresentHarmonic * strongest; };
    // A pair a fifth apart may leave a weak peak where its shared pitch lies (the two notes' difference):
    // a fundamental counts by itself only when strong.
    if (at(1) >= StrongFundamental * strongest)
        return true;
    if (present(1) && (at(5) >= LoneHarmonicShare * std::max(at(4), at(6)) || at(7) >= LoneHarmonicShare * std::max(at(6), at(8))))
        return true;
    if (!present(2) && !present(3))
        return false; // a third's pair: the fourth and fifth harmonics alone
    if (!present(5) && !present(7))
        return false;
    // A fifth's pair leaves the fifth harmonic to the slopes of its neighbours'.
    return at(5) >= LoneHarmonicShare * std::max(at(4), at(6));
}

double NoteListener::correctOctave(double hz)
{
    // YIN-FFT may take a note for one an octave or a twelfth below (two or
    // three periods look as alike as one), or a note with a weak fundamental
    // (a choir, low strings) for the octave above. The spectrum tells: a
    // note has peaks at every multiple of its pitch.
    computeSpectrum();
    const double highest = noteHz(m_config.highestNote + 2);
    for (int factor : { 4, 3, 2 }) {
        if (hz * factor <= highest && harmonics(hz, factor, true) < 0.15 * harmonics(hz, factor, false))
            return hz * factor;
    }
    // A peak at the octave below a note (a guitar body's resonance) makes
    // it look like that note, but no third, fifth or seventh harmonic of
    // the lower note comes with it. A note of few harmonics (a high voice:
    // its fundamental and octave) shows none either, but it repeats far
    // better at its own period than at half of it.
    if (hz * 2 <= highest && harmonics(hz, 2, true) - magnitudeNear(hz) < LoneFundamentalOddShare * harmonics(hz, 2, false)
        && aperiodicityRatio(2 * hz) < OctaveBelowAperiodicity)
        return hz * 2;
    return hz;
}

void NoteListener::computeSpectrum()
{
    // Once a hop, for the octave check and the chord check alike.
    if (m_spectrumAt == m_frames)
        return;
    m_spectrumAt = m_frames;
    // The last ChordWindow samples, oldest first, windowed.
    for (unsigned i = 0; i < ChordWindow; ++i)
        m_aubio->chordFrame->data[i] = m_history[(m_historyAt + i) % ChordWindow] * m_window[i];
    aubio_fft_do(m_aubio->fft, m_aubio->chordFrame, m_aubio->spectrum);
}

std::optional<NoteListener::Attack> NoteListener::soundStarted(const float* hop, double levelDb)
{
    std::copy_n(hop, HopFrames, m_aubio->hop->data);
    aubio_onset_do(m_aubio->onset, m_aubio->hop, m_aubio->onsetOut);
    const bool onset = m_aubio->onsetOut->data[0] > 0;

    // The floor follows the quietest level quickly and a louder one slowly
    // (about 6 dB a second), so that a held note does not become the floor.
    if (levelDb < m_noiseFloorDb)
        m_noiseFloorDb = levelDb;
    else
        m_noiseFloorDb += 0.03;
    // A start raises the level: the onset detector's, or a swell on its own
    // (a bowed or blown note may have no sharp attack). The onset detector
    // also fires inside a sustained note (its vibrato, a sample's loop),
    // where the level does not rise: that is no new note.
    const double quietestBefore = *std::min_element(m_recentLevels.begin(), m_recentLevels.end());
    m_recentLevels[m_recentAt] = levelDb;
    m_recentAt = (m_recentAt + 1) % RiseHops;
    const Attack attack { onset, levelDb - quietestBefore };
    const bool rising = attack.riseDb >= (onset ? OnsetRiseDb : SwellRiseDb);
    if (rising && levelDb > QuietestStartDb && levelDb > m_noiseFloorDb + StartAboveFloorDb)
        return attack;
    return std::nullopt;
}

int NoteListener::hopsRisenBefore(int most) const
{
    const std::size_t count = m_hopLevels.size();
    // back 0: this hop's own level; 1, the one before it; and so on.
    const auto levelBack = [&](std::size_t back) { return m_hopLevels[(m_hopLevelsAt + 2 * count - 1 - back) % count]; };
    // What was there before: the typical level of the hops older than any
    // the start may be put back to (noise swings a hop's level by a few dB).
    std::vector<double> older;
    for (std::size_t back = BacktrackHops + 1; back < count; ++back)
        older.push_back(levelBack(back));
    std::nth_element(older.begin(), older.begin() + static_cast<long>(older.size() / 2), older.end());
    const double before = older[older.size() / 2];
    // Back while the level keeps falling towards what was there before. A
    // slow attack still near the noise may sink into it for a single hop
    // and stand above it again in the hop before: the noise's swing, passed over.
    const auto stillRisen = [&](int back, int later) {
        const double earlier = levelBack(static_cast<std::size_t>(back));
        return earlier > before + BacktrackAboveDb && earlier <= levelBack(static_cast<std::size_t>(later)) + BacktrackSwingDb;
    };
    int risen = 0;
    while (risen < most) {
        if (stillRisen(risen + 1, risen))
            ++risen;
        else if (risen + 2 <= most && stillRisen(risen + 2, risen))
            risen += 2;
        else
            break;
    }
    return risen;
}

void NoteListener::trackPitch()
{
    // YIN-FFT looks at the last PitchWindow samples, which are all it keeps:
    // after a rest it is given them again from the history, hop by hop, and
    // stands exactly where it would had it run all along.
    const std::size_t hops = m_pitchCurrent ? 1 : PitchWindow / HopFrames;
    for (std::size_t back = hops; back > 0; --back) {
        const std::size_t first = m_historyAt + ChordWindow - back * HopFrames;
        for (std::size_t i = 0; i < HopFrames; ++i)
            m_aubio->hop->data[i] = m_history[(first + i) % ChordWindow];
        aubio_pitch_do(m_aubio->pitch, m_aubio->hop, m_aubio->pitchOut);
    }
    m_pitchCurrent = true;
}

double NoteListener::levelOfLast(std::size_t count) const
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = m_history[(m_historyAt + ChordWindow - count + i) % ChordWindow];
        sum += static_cast<double>(sample) * sample;
    }
    const double rms = std::sqrt(sum / static_cast<double>(count));
    return rms > 1e-6 ? 20.0 * std::log10(rms) : -120.0;
}

double NoteListener::clarityAt(double hz) const
{
    // aubio's YIN-FFT gives no confidence here (it reads 0), so the pitch is
    // checked the plain way: how alike the last samples are to those one
    // period earlier (normalised autocorrelation; 1 for a steady tone, near 0
    // for noise). The period is fractional: a whole number of samples is
    // too coarse for high notes.
    const double period = m_config.sampleRate / hz;
    const auto whole = static_cast<std::size_t>(period);
    const auto fraction = static_cast<float>(period - static_cast<double>(whole));
    if (whole < 2 || whole + 2 >= ChordWindow / 2)
        return 0;
    const std::size_t span = std::min<std::size_t>(PitchWindow, ChordWindow - whole - 2);
    const std::size_t newest = m_historyAt + ChordWindow - span; // the first sample compared, before the modulo
    double product = 0, early = 0, late = 0;
    for (std::size_t i = 0; i < span; ++i) {
        const float now = m_history[(newest + i) % ChordWindow];
        const float before1 = m_history[(newest + i - whole) % ChordWindow];
        const float before2 = m_history[(newest + i - whole - 1) % ChordWindow];
        const float before = before1 + fraction * (before2 - before1);
        product += static_cast<double>(now) * before;
        late += static_cast<double>(now) * now;
        early += static_cast<double>(before) * before;
    }
    return early > 0 && late > 0 ? product / std::sqrt(early * late) : 0.0;
}

double NoteListener::magnitudeNear(double hz) const
{
    // The strongest true peak (higher than both neighbours) within about a
    // quarter tone: a note's partial, not the slope of one beside it nor
    // the broad smear of an attack.
    const double binHz = m_config.sampleRate / ChordWindow;
    const auto lowBin = static_cast<long>(std::floor(hz * 0.975 / binHz));
    const auto highBin = static_cast<long>(std::ceil(hz * 1.025 / binHz));
    const auto& norm = m_aubio->spectrum->norm;
    double strongest = 0;
    for (long bin = std::max(1L, lowBin); bin <= highBin && bin + 1 < static_cast<long>(ChordWindow / 2); ++bin)
        if (norm[bin] >= norm[bin - 1] && norm[bin] >= norm[bin + 1])
            strongest = std::max(strongest, static_cast<double>(norm[bin]));
    return strongest;
}

std::optional<HeardAnswer> NoteListener::judgeChord()
{
    computeSpectrum();
    // Any voicing of the asked notes: each pitch class must sound somewhere
    // within an octave of where the chord is written.
    const int lowest = std::max(m_config.lowestNote, m_expected.front() - 12);
    const int highest = std::min(m_config.highestNote, m_expected.back() + 12);
    const double binHz = m_config.sampleRate / ChordWindow;
    const auto firstBin = std::max(2L, static_cast<long>(noteHz(lowest) * 0.97 / binHz));
    const auto lastBin = std::min(static_cast<long>(ChordWindow / 2) - 2, static_cast<long>(noteHz(highest) * 1.03 / binHz) + 1);
    const auto& norm = m_aubio->spectrum->norm;

    // The spectrum's floor there: partials stand far above it, noise does not.
    std::vector<float> span(norm + firstBin, norm + lastBin + 1);
    std::nth_element(span.begin(), span.begin() + static_cast<long>(span.size() / 2), span.end());
    const double floor = span[span.size() / 2];

    // Each true peak, its frequency refined between bins, named as a note.
    std::vector<double> peak(static_cast<std::size_t>(highest - lowest + 1));
    double strongest = 0;
    for (long bin = firstBin; bin <= lastBin; ++bin) {
        const double here = norm[bin];
        if (here < norm[bin - 1] || here < norm[bin + 1] || here < PeakOverFloor * floor || here <= 0)
            continue;
        const double before = std::log(std::max(1e-12f, norm[bin - 1]));
        const double after = std::log(std::max(1e-12f, norm[bin + 1]));
        const double centre = std::log(here);
        const double curve = before - 2 * centre + after;
        const double offset = curve < 0 ? 0.5 * (before - after) / curve : 0.0;
        double exact = 0;
        const int note = nearestNote((static_cast<double>(bin) + offset) * binHz, &exact);
        if (note < lowest || note > highest)
            continue;
        double& strength = peak[static_cast<std::size_t>(note - lowest)];
        strength = std::max(strength, here);
        strongest = std::max(strongest, here);
    }
    if (strongest <= 0)
        return std::nullopt;
    // A peak that is the octave, twelfth or double octave of a stronger one
    // below is that note's harmonic, not a note of its own.
    bool sounding[12] = {};
    for (int note = lowest; note <= highest; ++note) {
        const double magnitude = peak[static_cast<std::size_t>(note - lowest)];
        if (magnitude < ChordNoteShare * strongest)
            continue;
        const bool harmonic = std::any_of(std::begin(HarmonicIntervals), std::end(HarmonicIntervals), [&](int interval) {
            const int below = note - interval;
            return below >= lowest && peak[static_cast<std::size_t>(below - lowest)] >= 2 * magnitude;
        });
        if (!harmonic)
            sounding[note % 12] = true;
    }
    for (int note : m_expected)
        if (!sounding[note % 12])
            return std::nullopt;
    return HeardAnswer { m_expected, m_startFrame, m_frames, true };
}

std::optional<HeardAnswer> NoteListener::listen(const float* hop)
{
    for (int i = 0; i < HopFrames; ++i) {
        m_history[m_historyAt] = hop[i];
        m_historyAt = (m_historyAt + 1) % ChordWindow;
    }
    const std::uint64_t hopStart = m_frames;
    m_frames += HopFrames;
    // The level over the last 21 ms, longer than a hop: a low note's period
    // (15 ms at C2) would make a single hop's level swing with its waveform.
    m_levelDb = levelOfLast(LevelWindow);
    m_hopLevels[m_hopLevelsAt] = levelOfLast(HopFrames);
    m_hopLevelsAt = (m_hopLevelsAt + 1) % m_hopLevels.size();

    // One attack may be announced twice (the level's rise, then the onset
    // detector a few hops later): starts closer together than that are one.
    const bool sameAttack = m_hopsSinceStart < SameAttackHops && m_state != State::Waiting;
    // What answered last may answer again once it has gone quiet, or on a
    // fresh attack well above it: not from a swell inside the same sound.
    // The same holds for the program's own note: until it has gone quiet,
    // only a fresh attack is the learner's.
    m_silentHops = m_levelDb < m_noiseFloorDb + RearmAboveFloorDb ? m_silentHops + 1 : 0;
    if (m_silentHops >= EndAfterQuietHops) {
        m_lastAnswer.clear();
        m_ownSoundRinging = false;
    }
    if (const auto attack = soundStarted(hop, m_levelDb); attack && !sameAttack) {
        const bool freshAttack = attack->onset && attack->riseDb >= FreshAttackDb && m_hopsSinceStart >= FreshAttackAfterHops;
        if (freshAttack) {
            m_lastAnswer.clear();
            m_ownSoundRinging = false;
        }
        const bool ownSound
            = m_ownSoundRinging || (hopStart + HopFrames >= m_ownSoundFrom && hopStart <= m_ownSoundUntil && m_ownSoundUntil > 0);
        m_ownSoundRinging = ownSound;
        m_state = ownSound ? State::Done : State::Hearing;
        m_startFrame = hopStart - HopFrames * static_cast<std::uint64_t>(hopsRisenBefore(std::min(m_hopsSinceStart - 1, BacktrackHops)));
        m_hopsSinceStart = 0;
        m_candidate = -1;
        m_agreeing = 0;
        m_quietHops = 0;
        m_chordChecksPassed = 0;
    }
    m_hopsSinceStart = std::min(m_hopsSinceStart + 1, 1 << 20);
    if (m_state != State::Hearing) {
        m_pitchCurrent = false; // no pitch is needed until the next start
        return std::nullopt;
    }
    trackPitch();

    m_quietHops = m_levelDb < m_noiseFloorDb + EndAboveFloorDb ? m_quietHops + 1 : 0;
    if (m_quietHops >= EndAfterQuietHops || m_hopsSinceStart > GiveUpHops) {
        m_state = State::Done;
        return std::nullopt;
    }

    const Pitch pitch = pitchOf(m_aubio->pitchOut->data[0]);
    if (pitch.note >= 0 && pitch.note == m_candidate) {
        ++m_agreeing;
        m_lowestPitch = std::min(m_lowestPitch, pitch.exact);
        m_highestPitch = std::max(m_highestPitch, pitch.exact);
        // A pitch still sliding (the scoop of a brass or reed attack) starts the count again.
        if (m_highestPitch - m_lowestPitch > SteadySpan) {
            m_agreeing = 1;
            m_lowestPitch = m_highestPitch = pitch.exact;
        }
    } else {
        m_candidate = pitch.note;
        m_agreeing = pitch.note >= 0 ? 1 : 0;
        m_lowestPitch = m_highestPitch = pitch.exact;
    }
    // What was asked is confirmed quickly; anything else has to hold longer
    // before it is taken as a wrong answer.
    const bool asked = std::find(m_expected.begin(), m_expected.end(), m_candidate) != m_expected.end();
    const bool steadyNote
        = m_candidate >= 0 && m_agreeing >= AgreeingHops + (asked ? 0 : OtherNoteExtraHops) && m_hopsSinceStart >= FirstDecisionHops;

    if (m_expected.size() >= 2) {
        // A clear single note outside the chord is a wrong answer.
        const bool inChord = std::any_of(m_expected.begin(), m_expected.end(), [&](int note) { return (note - m_candidate) % 12 == 0; });
        if (steadyNote && !inChord) {
            m_state = State::Done;
            return answer(HeardAnswer { { m_candidate }, m_startFrame, m_frames, false });
        }
        if (m_hopsSinceStart >= ChordFirstCheckHops && m_hopsSinceStart % 2 == 0) {
            // Two checks in a row: an attack's first instant can look like anything.
            auto chord = judgeChord();
            m_chordChecksPassed = chord ? m_chordChecksPassed + 1 : 0;
            if (m_chordChecksPassed >= 2) {
                m_state = State::Done;
                return answer(std::move(*chord));
            }
        }
        return std::nullopt;
    } else if (!steadyNote) {
        return std::nullopt;
    }
    m_state = State::Done;
    return answer(HeardAnswer { { m_candidate }, m_startFrame, m_frames, false });
}

std::optional<HeardAnswer> NoteListener::answer(HeardAnswer heard)
{
    if (heard.notes == m_lastAnswer)
        return std::nullopt;
    m_lastAnswer = heard.notes;
    return heard;
}

} // namespace velmora
