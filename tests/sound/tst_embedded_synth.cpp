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

long firstLoud(const std::vector<float>& sound)
{
    const auto loud = std::find_if(sound.begin(), sound.end(), [](float sample) { return std::abs(sample) > 1e-4f; });
    return loud == sound.end() ? -1L : static_cast<long>(loud - sound.begin());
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

// Where a note sounds when sent at once: its sample's own attack, which a
// scheduled note's first loud sample comes after.
long attackFrames(const QString& font, ShortMessage note)
{
    auto synth = offlineSynth(nullptr, font);
    if (!synth)
        return -1;
    synth->send(note);
    return firstLoud(render(*synth, 4800));
}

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

    // Notes scheduled on the synth's own clock sound at their time to within
    // one of its blocks (64 frames), however late the caller is afterwards:
    // measured against the same note sent at once, whose sample may start
    // softly.
    void notesScheduledOnTheAudioClockSoundAtTheirTime_data() { addSoundFontRows(); }
    void notesScheduledOnTheAudioClockSoundAtTheirTime()
    {
        FETCH_SYNTH(synth, nullptr);
        const ShortMessage woodBlock = makeShortMessage(0x99, 76, 110);
        const long attack = attackFrames(font, woodBlock);
        QVERIFY(attack >= 0);
        QVERIFY(synth->sendLater(woodBlock, 100)); // 100 ms on
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 77, 90), 350));
        QVERIFY(!synth->sendLater(makeShortMessage(0xB0, 7, 100), 10)); // only note-ons
        const long first = firstLoud(render(*synth, 24000)) - attack; // half a second at 48 kHz
        QVERIFY2(first >= 4800 && first <= 4800 + 64, QByteArray::number(first));
        // A click cancelled before its time never sounds.
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 76, 110), 100));
        synth->cancelLater();
        resetSound(*synth);
        render(*synth, 96);
        QCOMPARE(rms(render(*synth, 9600)), 0.0);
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
        const long attack = attackFrames(font, woodBlock);
        QVERIFY(attack >= 0);
        QVERIFY(synth->sendLater(woodBlock, 100));
        nowUs = 40'000; // 40 ms go by before the next period is rendered
        const long first = firstLoud(renderInTime(*synth, 200, nowUs)) - attack;
        QVERIFY2(first >= 2880 && first <= 2880 + 64, QByteArray::number(first)); // 60 ms into what is rendered

        resetSound(*synth);
        render(*synth, 96);
        QVERIFY(synth->sendLater(makeShortMessage(0x99, 76, 110), 10));
        nowUs += 200'000;
        QCOMPARE(rms(renderInTime(*synth, 200, nowUs)), 0.0);
    }

    // A period the server skipped puts the synth's clock behind the monotonic
    // one for good: notes handed over after it keep their time, and every
    // note waiting (beyond the first 100 ms) is handed over only then.
    void notesKeepTheirTimeAfterALostPeriod_data() { addSoundFontRows(); }
    void notesKeepTheirTimeAfterALostPeriod()
    {
        std::int64_t nowUs = 0;
        FETCH_SYNTH(synth, &nowUs);
        const ShortMessage woodBlock = makeShortMessage(0x99, 76, 110);
        const long attack = attackFrames(font, woodBlock);
        QVERIFY(attack >= 0);
        QVERIFY(synth->sendLater(woodBlock, 300));
        std::vector<float> sound = renderInTime(*synth, 150, nowUs);
        nowUs += 8000; // 8 ms the synth never rendered
        const std::vector<float> after = renderInTime(*synth, 250, nowUs);
        sound.insert(sound.end(), after.begin(), after.end());
        const long first = firstLoud(sound) - attack;
        // 300 ms on the clock is 292 ms into what was rendered.
        QVERIFY2(first >= 292 * 48 && first <= 292 * 48 + 64, QByteArray::number(first));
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
