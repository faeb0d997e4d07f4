// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded synth, rendered offline: no audio device is needed.
#include "FluidSynthOutput.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <atomic>
#include <thread>

#include <cmath>
#include <complex>
#include <numbers>

using namespace velmora;

namespace {

constexpr double Rate = 48000.0;

std::vector<float> render(FluidSynthOutput& synth, int frames)
{
    std::vector<float> left(static_cast<std::size_t>(frames));
    std::vector<float> right(static_cast<std::size_t>(frames));
    synth.render(left.data(), right.data(), frames);
    return left;
}

// Renders a millisecond (48 frames) at a time, the clock moving with the audio.
std::vector<float> renderInTime(FluidSynthOutput& synth, int milliseconds, std::int64_t& clockUs)
{
    std::vector<float> sound;
    for (int ms = 0; ms < milliseconds; ++ms) {
        const std::vector<float> part = render(synth, 48);
        sound.insert(sound.end(), part.begin(), part.end());
        clockUs += 1000;
    }
    return sound;
}

// Where the first sound from `from` on becomes audible: its first sample at a
// tenth of the peak of the 100 ms that follow its first sound (-1: none).
long audibleFrom(const std::vector<float>& sound, long from)
{
    const auto begin = sound.begin() + std::max(0L, from);
    const auto first = std::find_if(begin, sound.end(), [](float sample) { return std::abs(sample) > 1e-4f; });
    if (first == sound.end())
        return -1;
    const auto end = first + std::min<long>(4800, sound.end() - first);
    const float peak = std::abs(*std::max_element(first, end, [](float a, float b) { return std::abs(a) < std::abs(b); }));
    return static_cast<long>(std::find_if(first, end, [peak](float sample) { return std::abs(sample) >= peak / 10; }) - sound.begin());
}

// The sound around frame `due` becomes audible within half a block of the synth's (32 frames) of it.
void verifyHeardNear(const std::vector<float>& sound, long due)
{
    const long heard = audibleFrom(sound, due - 2400);
    QVERIFY2(heard >= due - 32 && heard <= due + 32, qPrintable(QString("heard at frame %1, due at %2").arg(heard).arg(due)));
}

double rms(const std::vector<float>& samples)
{
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// Strength of one frequency in the samples (a single DFT bin, Hann window).
double strengthAt(const std::vector<float>& samples, double frequency)
{
    std::complex<double> sum;
    const double n = double(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / n);
        sum += double(samples[i]) * window * std::polar(1.0, -2 * std::numbers::pi * frequency * double(i) / Rate);
    }
    return std::abs(sum);
}

// The lowest strong partial: the first frequency whose strength is at least
// half of the strongest between 50 Hz and 2 kHz, scanned in 0.25 Hz steps.
double fundamental(const std::vector<float>& samples)
{
    std::vector<std::pair<double, double>> spectrum;
    double strongest = 0;
    for (double f = 50; f < 2000; f += 1.0) {
        const double s = strengthAt(samples, f);
        spectrum.emplace_back(f, s);
        strongest = std::max(strongest, s);
    }
    for (std::size_t i = 1; i + 1 < spectrum.size(); ++i) {
        if (spectrum[i].second < strongest / 2 || spectrum[i].second < spectrum[i - 1].second
            || spectrum[i].second < spectrum[i + 1].second)
            continue;
        double best = spectrum[i].first;
        double bestStrength = 0;
        for (double f = spectrum[i].first - 1; f <= spectrum[i].first + 1; f += 0.25)
            if (const double s = strengthAt(samples, f); s > bestStrength) {
                bestStrength = s;
                best = f;
            }
        return best;
    }
    return 0;
}

// The first sound that rises out of silence away from every onset the caller
// asked for (in milliseconds; from 5 ms before each, as a click starts its
// soft attack early to be heard on its beat, to 30 ms after it), as
// "at T ms: LEVEL"; empty if none. Silence: 20 ms below -80 dBFS, or 1 ms of
// exact zeros (a voice that has ended); a sound: a sample above -60 dBFS.
QString soundOutOfSilence(const std::vector<float>& sound, const std::vector<int>& onsetsMs)
{
    int quiet = 0;
    int zeros = 0;
    bool ended = false; // 1 ms of zeros since the last loud sample
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float level = std::abs(sound[i]);
        zeros = level == 0.0f ? zeros + 1 : 0;
        ended = ended || zeros >= 48;
        if (level < 1e-4f) {
            ++quiet;
            continue;
        }
        const double ms = double(i) / (Rate / 1000);
        const bool scheduled = std::ranges::any_of(onsetsMs, [ms](int onset) { return ms >= onset - 5 && ms <= onset + 30; });
        if (level > 1e-3f && !scheduled && (quiet >= 960 || ended))
            return QString("at %1 ms: %2").arg(ms, 0, 'f', 2).arg(double(level));
        if (level > 1e-3f) {
            quiet = 0;
            ended = false;
        }
    }
    return {};
}

// Offline, on a clock that moves only when `clockUs` is changed; with the
// soundfont named, or the system's default.
std::unique_ptr<FluidSynthOutput> offlineSynth(const std::int64_t* clockUs = nullptr, const QString& soundFont = {})
{
    static const std::int64_t Stopped = 0;
    FluidSynthConfig config;
    config.drivers.clear();
    config.soundFont = soundFont.toStdString();
    config.clockUs = [clockUs = clockUs ? clockUs : &Stopped] { return *clockUs; };
    auto synth = std::make_unique<FluidSynthOutput>(config);
    if (synth->open() != MidiOk)
        return nullptr;
    return synth;
}

// Debian's General MIDI soundfonts: either may be the system's default, and
// each sample starts in its own way.
void addSoundFontRows()
{
    QTest::addColumn<QString>("font");
    for (const char* name : { "TimGM6mb", "FluidR3_GM" })
        QTest::newRow(name) << QStringLiteral("/usr/share/sounds/sf2/%1.sf2").arg(name);
}

// The synth rendering with the row's soundfont, or the case skipped where it is not installed.
#define FETCH_SYNTH(synth, clockUs)                                                                                                        \
    QFETCH(QString, font);                                                                                                                 \
    if (!QFile::exists(font))                                                                                                              \
        QSKIP(qPrintable(font + " is not installed"));                                                                                     \
    auto synth = offlineSynth(clockUs, font);                                                                                              \
    QVERIFY2(synth && synth->openWarning().empty(), synth ? synth->openWarning().c_str() : "not opened")

} // namespace

class EmbeddedSynthTest : public QObject {
    Q_OBJECT
private slots:
    void notesSoundAtTheirPitch_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("frequency");
        for (const char* name : { "TimGM6mb", "FluidR3_GM" }) {
            const QString font = QStringLiteral("/usr/share/sounds/sf2/%1.sf2").arg(name);
            QTest::addRow("%s: A4", name) << font << 69 << 440.0;
            QTest::addRow("%s: C4", name) << font << 60 << 261.63;
        }
    }
    void notesSoundAtTheirPitch()
    {
        FETCH_SYNTH(synth, nullptr);
        QFETCH(int, note);
        QFETCH(double, frequency);
        synth->send(makeShortMessage(0x90, note, 0x40));
        render(*synth, 2400); // past the attack
        const double heard = fundamental(render(*synth, 9600));
        QVERIFY2(std::abs(heard - frequency) / frequency < 0.01, qPrintable(QString::number(heard)));
    }

    void aProgramChangeChangesTheSound_data() { addSoundFontRows(); }
    void aProgramChangeChangesTheSound()
    {
        FETCH_SYNTH(piano, nullptr);
        auto violin = offlineSynth(nullptr, font);
        QVERIFY(violin);
        violin->send(programChangeMessage(40));
        for (FluidSynthOutput* synth : { piano.get(), violin.get() })
            synth->send(makeShortMessage(0x90, 69, 0x40));
        const auto a = render(*piano, 24000);
        const auto b = render(*violin, 24000);
        // Compare the balance of the first partials: it is the timbre.
        auto profile = [](const std::vector<float>& s) {
            std::array<double, 6> partials {};
            const double base = strengthAt(s, 440);
            for (std::size_t i = 0; i < partials.size(); ++i)
                partials[i] = strengthAt(s, 440.0 * double(i + 2)) / base;
            return partials;
        };
        const auto pa = profile(a);
        const auto pb = profile(b);
        double difference = 0;
        for (std::size_t i = 0; i < pa.size(); ++i)
            difference += std::abs(std::log10(pb[i] / pa[i])); // orders of magnitude apart, partial by partial
        QVERIFY2(difference > 1.0, qPrintable(QString::number(difference)));
    }

    void theSoundResetSilencesEverythingAtOnce()
    {
        auto synth = offlineSynth();
        QVERIFY(synth);
        for (int channel = 0; channel < 3; ++channel)
            synth->send(makeShortMessage(0x90 | channel, 60 + channel * 4, 100));
        synth->send(programChangeMessage(19)); // a church organ would sound forever
        synth->send(makeShortMessage(0x90, 48, 100));
        QVERIFY(rms(render(*synth, 4800)) > 0.001);
        resetSound(*synth);
        render(*synth, 96); // 2 ms
        QCOMPARE(rms(render(*synth, 4800)), 0.0);
        // Program 0 is chosen again: the next note is a piano, and it sounds.
        synth->send(makeShortMessage(0x90, 60, 64));
        QVERIFY(rms(render(*synth, 4800)) > 0.001);
    }

    // A driver's thread plays notes straight into the synth; closing the
    // synth while one still does waits for it and leaves nothing behind.
    void notesFromAnotherThreadSoundAndCloseSafely()
    {
        auto synth = offlineSynth();
        QVERIFY(synth && synth->playsFromAnyThread());
        std::thread([&] { synth->sendFromAnyThread(makeShortMessage(0x90, 64, 100)); }).join();
        QVERIFY(rms(render(*synth, 4800)) > 0.001);
        std::thread([&] { synth->sendFromAnyThread(makeShortMessage(0x80, 64, 0)); }).join();
        std::atomic<bool> stop { false };
        std::atomic<int> sent { 0 };
        std::thread driver([&] {
            for (int i = 0; !stop; ++i) {
                synth->sendFromAnyThread(makeShortMessage(i % 2 ? 0x80 : 0x90, 60 + i % 12, 90));
                ++sent;
            }
        });
        while (sent < 1000) // the driver's thread at work
            std::this_thread::yield();
        synth->close();
        synth->sendFromAnyThread(makeShortMessage(0x90, 60, 90)); // closed: nothing happens
        stop = true;
        driver.join();
    }

    // A scheduled note is heard at its time: where it becomes audible (a tenth
    // of its peak) lies within half of one of the synth's blocks (32 frames)
    // of its time, however late the caller is afterwards; only note-ons are
    // scheduled, and a cancelled one never sounds.
    void notesScheduledOnTheAudioClockAreHeardAtTheirTime_data() { addSoundFontRows(); }
    void notesScheduledOnTheAudioClockAreHeardAtTheirTime()
    {
        FETCH_SYNTH(synth, nullptr);
        const ShortMessage woodBlock = makeShortMessage(0x99, 76, 110);
        QVERIFY(synth->sendLater(woodBlock, 100)); // 100 ms on
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 77, 90), 350));
        QVERIFY(!synth->sendLater(makeShortMessage(0xB0, 7, 100), 10)); // only note-ons
        const std::vector<float> sound = render(*synth, 24000); // half a second at 48 kHz, in one go
        verifyHeardNear(sound, 4800);
        verifyHeardNear(sound, 350 * 48);
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 76, 110), 100));
        synth->cancelLater();
        resetSound(*synth);
        render(*synth, 96);
        QCOMPARE(rms(render(*synth, 9600)), 0.0);
    }

    // A page's chord of both hands lands in one period with the keys it lets
    // go, a part played with it and a click: all of them start in that
    // period (the click heard on its time, not a period late), and a key let
    // go and struck again in one block is let go first.
    void aCrowdedPeriodStartsEveryNoteOnTime_data() { addSoundFontRows(); }
    void aCrowdedPeriodStartsEveryNoteOnTime()
    {
        std::int64_t nowUs = 0;
        FETCH_SYNTH(synth, &nowUs);
        for (int key = 40; key < 80; ++key) // forty releases (of keys not sounding: silent)
            QVERIFY(synth->sendLater(makeShortMessage(0x91, key, 0), 100));
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 76, 110), 100));
        std::vector<float> sound;
        for (int period = 0; period < 40; ++period) { // 256 frames at a time, as JACK renders them
            const std::vector<float> part = render(*synth, 256);
            sound.insert(sound.end(), part.begin(), part.end());
            nowUs += 256'000'000 / 48'000;
        }
        verifyHeardNear(sound, 100 * 48);

        resetSound(*synth);
        render(*synth, 9600);
        nowUs += 200'000;
        QVERIFY(synth->sendLater(makeShortMessage(0x91, 60, 100), 10));
        for (int key = 40; key < 60; ++key)
            QVERIFY(synth->sendLater(makeShortMessage(0x91, key, 0), 100));
        QVERIFY(synth->sendLater(makeShortMessage(0x91, 60, 0), 100)); // let go,
        QVERIFY(synth->sendLater(makeShortMessage(0x91, 60, 100), 100)); // struck again at once
        for (int key = 61; key < 80; ++key)
            QVERIFY(synth->sendLater(makeShortMessage(0x91, key, 0), 100));
        std::vector<float> again;
        for (int period = 0; period < 60; ++period) {
            const std::vector<float> part = render(*synth, 256);
            again.insert(again.end(), part.begin(), part.end());
            nowUs += 256'000'000 / 48'000;
        }
        QVERIFY(rms(std::vector<float>(again.begin() + 150 * 48, again.begin() + 250 * 48)) > 1e-3);
    }

    // The synth's clock stands still while its stream rests: a note's delay
    // counts from the call, so time spent before the stream renders again
    // (a rest, a return to the server's graph) does not make it late; one
    // whose time passed long ago (the server away) is not played at all.
    void notesScheduledBeforeARestAreNotLate_data() { addSoundFontRows(); }
    void notesScheduledBeforeARestAreNotLate()
    {
        std::int64_t nowUs = 0;
        FETCH_SYNTH(synth, &nowUs);
        const ShortMessage woodBlock = makeShortMessage(0x99, 76, 110);
        QVERIFY(synth->sendLater(woodBlock, 100));
        nowUs = 40'000; // 40 ms go by before the next period is rendered
        verifyHeardNear(renderInTime(*synth, 200, nowUs), 60 * 48); // 60 ms into what is rendered

        resetSound(*synth);
        render(*synth, 96);
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 76, 110), 10));
        nowUs += 200'000;
        QCOMPARE(rms(renderInTime(*synth, 200, nowUs)), 0.0);
    }

    // A period the server skipped puts the synth's sample count behind the
    // monotonic clock for good: a note waiting through it keeps its time.
    void notesKeepTheirTimeAfterALostPeriod_data() { addSoundFontRows(); }
    void notesKeepTheirTimeAfterALostPeriod()
    {
        std::int64_t nowUs = 0;
        FETCH_SYNTH(synth, &nowUs);
        const ShortMessage woodBlock = makeShortMessage(0x99, 76, 110);
        QVERIFY(synth->sendLater(woodBlock, 300));
        std::vector<float> sound = renderInTime(*synth, 150, nowUs);
        nowUs += 8000; // 8 ms the synth never rendered
        const std::vector<float> after = renderInTime(*synth, 250, nowUs);
        sound.insert(sound.end(), after.begin(), after.end());
        verifyHeardNear(sound, 292 * 48); // 300 ms on the clock is 292 ms into what was rendered
    }

    // An audio clock running 0.1 % fast or slow against the monotonic one (a
    // sound card's crystal, JACK's dummy driver): over a page of a minute the
    // clicks would part from the beat by 60 ms if they kept to the audio
    // clock. The stream anchors each period to the monotonic clock, so every
    // click of the page is heard at its time, the last as well as the first.
    void clicksKeepToTheBeatWhenTheAudioClockRunsApart_data()
    {
        QTest::addColumn<double>("audioRate"); // the audio clock's seconds per monotonic second
        QTest::newRow("0.1 % fast") << 1.001;
        QTest::newRow("0.1 % slow") << 0.999;
    }
    void clicksKeepToTheBeatWhenTheAudioClockRunsApart()
    {
        QFETCH(double, audioRate);
        constexpr int Period = 256;
        constexpr int StepMs = 500;
        constexpr int Clicks = 120; // a minute
        const std::int64_t startUs = 5'000'000;
        std::int64_t nowUs = startUs;
        auto synth = offlineSynth(&nowUs);
        QVERIFY(synth);
        for (int i = 1; i <= Clicks; ++i)
            QVERIFY(synth->sendLater(makeShortMessage(0x99, i % 4 == 1 ? 76 : 77, 100), StepMs * i));
        // Each period is heard when the server's clock says: its frames take
        // 1/audioRate as long on the monotonic clock as the synth counts them.
        std::vector<float> sound;
        std::vector<std::int64_t> periodUs;
        const double usPerFrame = 1e6 / Rate / audioRate;
        const auto periods = static_cast<int>((StepMs * (Clicks + 1)) * 1000.0 / (Period * usPerFrame));
        for (int p = 0; p < periods; ++p) {
            nowUs = startUs + std::llround(p * Period * usPerFrame);
            periodUs.push_back(nowUs);
            const std::vector<float> part = render(*synth, Period);
            sound.insert(sound.end(), part.begin(), part.end());
        }
        double worstUs = 0;
        for (int i = 1; i <= Clicks; ++i) {
            const std::int64_t dueUs = startUs + std::int64_t(StepMs) * 1000 * i;
            // Where to look: its period on the server's clock.
            const auto near = static_cast<long>(static_cast<double>(dueUs - startUs) / usPerFrame);
            const long heard = audibleFrom(sound, near - 2400);
            QVERIFY2(heard >= 0, qPrintable(QString("click %1 not heard").arg(i)));
            const double heardUs = static_cast<double>(periodUs[static_cast<std::size_t>(heard / Period)])
                + static_cast<double>(heard % Period) * usPerFrame;
            worstUs = std::max(worstUs, std::abs(heardUs - static_cast<double>(dueUs)));
        }
        // Half a block of the synth's, and a microsecond of rounding.
        QVERIFY2(worstUs <= 32 * usPerFrame + 1, qPrintable(QString("a click %1 us from its beat").arg(worstUs)));
    }

    // Each soundfont's wood block rises at its own pace (FluidR3's more slowly
    // than TimGM6mb's): its onset is found as it loads, and a click is heard
    // at its time with either.
    void eachSoundfontsClickIsHeardOnTheBeat_data()
    {
        QTest::addColumn<QString>("soundFont");
        for (const char* name : { "TimGM6mb.sf2", "FluidR3_GM.sf2" })
            if (const QString path = QString("/usr/share/sounds/sf2/") + name; QFile::exists(path))
                QTest::newRow(name) << path;
    }
    void eachSoundfontsClickIsHeardOnTheBeat()
    {
        QFETCH(QString, soundFont);
        static const std::int64_t Stopped = 0;
        FluidSynthConfig config;
        config.drivers.clear();
        config.soundFont = soundFont.toStdString();
        config.clockUs = [] { return Stopped; };
        FluidSynthOutput synth(config);
        QCOMPARE(synth.open(), int(MidiOk));
        const ShortMessage accented = makeShortMessage(0x99, 76, 120);
        const ShortMessage beat = makeShortMessage(0x99, 77, 40);
        QVERIFY(synth.audibleOnsetMs(accented) > 0 && synth.audibleOnsetMs(beat) > 0);
        QCOMPARE(synth.audibleOnsetMs(makeShortMessage(0x90, 60, 100)), 0.0); // not a timed sound
        QVERIFY(synth.sendLater(accented, 100));
        QVERIFY(synth.sendLater(beat, 400));
        const std::vector<float> sound = render(synth, 24000);
        verifyHeardNear(sound, 100 * 48);
        verifyHeardNear(sound, 400 * 48);
    }

    // Every click and every note the program sounds ends in silence that
    // stays silent until the next one: nothing of a sample's neighbour in
    // the soundfont is played after its end (FluidSynth's loading of samples
    // as needed did, 110 ms after each wood block with TimGM6mb).
    void nothingSoundsBetweenOneSoundAndTheNext_data()
    {
        QTest::addColumn<QString>("soundFont");
        QTest::addColumn<int>("program"); // -1: the metronome's clicks, scheduled
        for (const char* font : { "TimGM6mb.sf2", "FluidR3_GM.sf2" }) {
            const QString path = QString("/usr/share/sounds/sf2/") + font;
            QTest::addRow("%s clicks", font) << path << -1;
            QTest::addRow("%s piano", font) << path << 0; // the keys and auto-play
            QTest::addRow("%s orchestra hit", font) << path << 55;
            QTest::addRow("%s woodblock", font) << path << 115;
        }
    }
    void nothingSoundsBetweenOneSoundAndTheNext()
    {
        QFETCH(QString, soundFont);
        QFETCH(int, program);
        if (!QFile::exists(soundFont))
            QSKIP("this soundfont is not installed");
        std::int64_t nowUs = 0;
        auto synth = offlineSynth(&nowUs, soundFont);
        QVERIFY(synth);
        std::vector<int> onsets;
        std::vector<float> sound;
        if (program < 0) {
            // A bar counted in and two played at 100 bpm, the downbeats accented.
            for (int beat = 0; beat < 12; ++beat) {
                onsets.push_back(100 + beat * 600);
                QVERIFY(synth->sendLater(makeShortMessage(0x99, beat % 4 == 0 ? 76 : 77, beat % 4 == 0 ? 120 : 100), onsets.back()));
            }
            sound = renderInTime(*synth, 100 + 12 * 600, nowUs);
        } else {
            // Single notes low to high, each let go after 300 ms, then a triad.
            synth->send(programChangeMessage(program));
            std::vector<std::vector<int>> struck;
            for (int key = 36; key <= 96; key += 5)
                struck.push_back({ key });
            struck.push_back({ 60, 64, 67 });
            for (const std::vector<int>& keys : struck) {
                onsets.push_back(static_cast<int>(sound.size() / 48));
                for (int key : keys)
                    synth->send(makeShortMessage(0x90, key, 100));
                std::vector<float> part = renderInTime(*synth, 300, nowUs);
                for (int key : keys)
                    synth->send(makeShortMessage(0x80, key, 0));
                const std::vector<float> release = renderInTime(*synth, 1700, nowUs);
                part.insert(part.end(), release.begin(), release.end());
                sound.insert(sound.end(), part.begin(), part.end());
            }
        }
        const QString heard = soundOutOfSilence(sound, onsets);
        QVERIFY2(heard.isEmpty(), qPrintable("a sound out of silence " + heard));
    }

    // Resetting a channel's controllers keeps its samples ending where they end.
    void aControllerResetKeepsTheWoodBlockClean()
    {
        if (!QFile::exists("/usr/share/sounds/sf2/TimGM6mb.sf2"))
            QSKIP("TimGM6mb is not installed");
        auto synth = offlineSynth(nullptr, "/usr/share/sounds/sf2/TimGM6mb.sf2");
        QVERIFY(synth);
        synth->send(makeShortMessage(0xB9, 121, 0));
        synth->send(makeShortMessage(0x99, 77, 100));
        const QString heard = soundOutOfSilence(render(*synth, 24000), { 0 });
        QVERIFY2(heard.isEmpty(), qPrintable("a sound after the wood block's end " + heard));
    }

    void everyFamilyIsAudible_data() { addSoundFontRows(); }
    void everyFamilyIsAudible()
    {
        FETCH_SYNTH(synth, nullptr);
        for (int family = 0; family < 16; ++family) {
            resetSound(*synth); // the last family's note silenced
            render(*synth, 96);
            const int program = family * 8;
            synth->send(programChangeMessage(program));
            synth->send(makeShortMessage(0x90, 60, 0x40));
            const double level = rms(render(*synth, 24000));
            QVERIFY2(level > 0.001, qPrintable(QString("program %1: %2").arg(program).arg(level)));
        }
    }

    void anUnplayableSoundfontIsNamedAndTheDefaultPlays_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("problem");
        QFile real(QString::fromStdString(debianGeneralMidiSoundFont()));
        QVERIFY(real.open(QIODevice::ReadOnly));
        QTest::newRow("missing") << QByteArray() << "there is no such file";
        QTest::newRow("a text file") << QByteArray("root:x:0:0:root:/root:/bin/bash\n") << "it is not a soundfont (.sf2 or .sf3)";
        QTest::newRow("four bytes") << QByteArray("RIFF") << "it is too short to be a soundfont";
        QTest::newRow("cut short") << real.read(64 * 1024) << "it is damaged or cut short";
    }
    void anUnplayableSoundfontIsNamedAndTheDefaultPlays()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("chosen.sf2");
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        FluidSynthConfig config;
        config.drivers.clear();
        config.soundFont = path.toStdString();
        FluidSynthOutput synth(config);
        QCOMPARE(synth.open(), int(MidiOk));
        const QString warning = QString::fromStdString(synth.openWarning());
        QVERIFY2(warning.contains(path) && warning.contains(problem), qPrintable(warning));
        QVERIFY(warning.contains(QString::fromStdString(debianGeneralMidiSoundFont())));
        synth.send(makeShortMessage(0x90, 60, 100));
        QVERIFY(rms(render(synth, 4800)) > 0.001); // the learner still hears notes
    }

    void noAudioServerIsAnOutputThatDidNotOpen()
    {
        qputenv("JACK_DEFAULT_SERVER", "velmora-no-such-server");
        FluidSynthConfig config;
        config.drivers = { "jack" };
        QElapsedTimer took;
        took.start();
        FluidSynthOutput synth(config);
        QCOMPARE(synth.open(), int(MidiNoSoundServer)); // said as what it is, not as a MIDI device's code
        QVERIFY2(took.elapsed() < 3000, "a missing JACK server must not be started and waited for");
    }

    void theDebianSoundfontIsFound()
    {
        // (A soundfont chosen by option or variable is the command line's: tst_command_line.)
        const std::string font = debianGeneralMidiSoundFont();
        QVERIFY(!font.empty());
    }
};

QTEST_GUILESS_MAIN(EmbeddedSynthTest)
#include "tst_embedded_synth.moc"
