// SPDX-License-Identifier: GPL-3.0-or-later
// The listener's decisions over a small set of sounds rendered at test time:
// a few notes per instrument and noise level, triads, notes other than the
// one asked, and the sounds that must answer nothing, each rendered with
// every Debian General MIDI soundfont. The whole set, with accuracy and
// latency figures, is the bench's.
#include "ListeningFixtures.h"
#include "NoteListener.h"
#include "SampleRing.h"

#include <QTest>

#include <map>
#include <memory>
#include <thread>

using namespace velmora;
using namespace velmora::fixtures;

namespace {

struct Heard {
    std::vector<HeardAnswer> answers;
};

Heard listenTo(const std::vector<float>& samples, const std::vector<int>& asked, double tuning = 440.0,
    std::optional<std::uint64_t> ownSoundAt = std::nullopt)
{
    ListenerConfig config;
    config.tuningA4 = tuning;
    NoteListener listener(config);
    listener.expect(asked);
    if (ownSoundAt)
        listener.ownSoundAt(*ownSoundAt);
    Heard heard;
    for (std::size_t at = 0; at + NoteListener::HopFrames <= samples.size(); at += NoteListener::HopFrames)
        if (auto answer = listener.listen(samples.data() + at))
            heard.answers.push_back(*answer);
    return heard;
}

QString describe(const Heard& heard)
{
    QStringList answers;
    for (const HeardAnswer& answer : heard.answers) {
        QStringList notes;
        for (int note : answer.notes)
            notes << QString::number(note);
        answers << notes.join('+');
    }
    return answers.isEmpty() ? QStringLiteral("nothing") : answers.join(", ");
}

// One renderer for each soundfont, loaded when first asked for.
Renderer& rendererFor(const QString& path)
{
    static std::map<QString, std::unique_ptr<Renderer>> renderers;
    auto& renderer = renderers[path];
    if (!renderer)
        renderer = std::make_unique<Renderer>(path.toStdString());
    return *renderer;
}

// Every case runs on each of Debian's General MIDI soundfonts: the listener
// must not be tuned to one set's timbres. The first column names the font.
void addFontColumn() { QTest::addColumn<QString>("font"); }
template <typename AddRows> void forEachFont(AddRows addRows)
{
    for (const SoundFont& font : debianSoundFonts())
        addRows([&font](const char* name) -> QTestData& { return QTest::addRow("%s: %s", font.name, name) << QString(font.path); });
}
// The rows' font, or the case skipped with the package that installs it.
#define FETCH_RENDERER(renderer)                                                                                                           \
    QFETCH(QString, font);                                                                                                                 \
    Renderer& renderer = rendererFor(font);                                                                                                \
    if (!renderer.ready())                                                                                                                 \
        QSKIP(qPrintable(font + " cannot be loaded: " + packageOf(font) + " installs it"));

QString packageOf(const QString& path)
{
    for (const SoundFont& font : debianSoundFonts())
        if (path == font.path)
            return font.package;
    return {};
}

} // namespace

class NoteListenerTest : public QObject {
    Q_OBJECT

private slots:
    // One answer, the exact note played (octaves count), soon after the note begins.
    void notesAreHeardExactly_data()
    {
        addFontColumn();
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("note");
        QTest::addColumn<int>("noise");
        QTest::addColumn<double>("snr");
        QTest::addColumn<int>("asked");
        const int white = int(Noise::White), pink = int(Noise::Pink), none = int(Noise::None);
        forEachFont([&](auto row) {
            // Asked the note played.
            row("piano C2") << 0 << 36 << none << 0.0 << 36;
            row("piano C4, white 20 dB") << 0 << 60 << white << 20.0 << 60;
            row("piano C7, pink 10 dB") << 0 << 96 << pink << 10.0 << 96;
            row("guitar E3, pink 20 dB") << 24 << 52 << pink << 20.0 << 52;
            row("guitar B4, white 10 dB") << 24 << 71 << white << 10.0 << 71;
            row("violin G3, white 10 dB") << 40 << 55 << white << 10.0 << 55;
            row("violin E6") << 40 << 88 << none << 0.0 << 88;
            row("flute A5 (an attack on the octave below)") << 73 << 81 << none << 0.0 << 81;
            row("clarinet C3 (an attack that scoops)") << 71 << 48 << white << 20.0 << 48;
            row("trumpet F#4, pink 10 dB") << 56 << 66 << pink << 10.0 << 66;
            row("choir A2 (a weak fundamental)") << 52 << 45 << none << 0.0 << 45;
            row("choir E4, white 10 dB") << 52 << 64 << white << 10.0 << 64;
            // Asked another note: the note played is what answers, and it is wrong.
            row("piano D4 asked E flat 4") << 0 << 62 << white << 20.0 << 63;
            row("piano D5 asked D4 (an octave up)") << 0 << 74 << white << 20.0 << 62;
            row("violin A4 asked A5 (an octave down)") << 40 << 69 << white << 20.0 << 81;
            row("trumpet C5 asked B4") << 56 << 72 << none << 0.0 << 71;
        });
    }
    void notesAreHeardExactly()
    {
        FETCH_RENDERER(renderer);
        QFETCH(int, program);
        QFETCH(int, note);
        QFETCH(int, noise);
        QFETCH(double, snr);
        QFETCH(int, asked);
        const Sound sound = renderer.notes(program, { note }, Noise(noise), snr);
        const Heard heard = listenTo(sound.samples, { asked });
        QVERIFY2(heard.answers.size() == 1 && heard.answers[0].notes == std::vector<int> { note }, qPrintable(describe(heard)));
        const double ms = double(heard.answers[0].decidedFrame - sound.onsetFrame) * 1000.0 / SampleRate;
        QVERIFY2(ms > 0 && ms < 250, qPrintable(QString::number(ms)));
    }

    // A note's start is where it left the noise, not where it grew loud
    // enough to be called a start: a bowed or blown attack takes tens of
    // milliseconds to do that. A sharp attack is not put before its first
    // sample by the noise in front of it.
    void aNoteStartsWhereItLeftTheNoise_data()
    {
        addFontColumn();
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("note");
        forEachFont([&](auto row) {
            row("flute C#4") << 73 << 61;
            row("flute C5") << 73 << 72;
            row("violin A#4") << 40 << 70;
            row("piano G#5") << 0 << 80;
            row("guitar G#5") << 24 << 80;
        });
    }
    void aNoteStartsWhereItLeftTheNoise()
    {
        FETCH_RENDERER(renderer);
        QFETCH(int, program);
        QFETCH(int, note);
        const Sound sound = renderer.notes(program, { note }, Noise::Pink, 20, 0, 0.3, 0.5, unsigned(note));
        const Heard heard = listenTo(sound.samples, { note });
        QVERIFY2(heard.answers.size() == 1, qPrintable(describe(heard)));
        const double ms = (double(heard.answers[0].startFrame) - double(sound.onsetFrame)) * 1000.0 / SampleRate;
        QVERIFY2(ms > -2.5 * NoteListener::HopFrames * 1000.0 / SampleRate && ms <= 20.0, qPrintable(QString::number(ms)));
    }

    // Two notes a fifth or a third apart share a pitch below both that is
    // not played: no such note is heard, asked or not.
    void twoNotesTogetherMakeNoNoteBelowThem_data()
    {
        addFontColumn();
        QTest::addColumn<int>("program");
        QTest::addColumn<std::vector<int>>("dyad");
        QTest::addColumn<int>("phantom");
        forEachFont([&](auto row) {
            row("piano C4+G4") << 0 << std::vector<int> { 60, 67 } << 48;
            row("violin C4+G4") << 40 << std::vector<int> { 60, 67 } << 48;
            row("piano C4+E4") << 0 << std::vector<int> { 60, 64 } << 36;
            row("piano G3+D4") << 0 << std::vector<int> { 55, 62 } << 43;
        });
    }
    void twoNotesTogetherMakeNoNoteBelowThem()
    {
        FETCH_RENDERER(renderer);
        QFETCH(int, program);
        QFETCH(std::vector<int>, dyad);
        QFETCH(int, phantom);
        const Sound sound = renderer.notes(program, dyad);
        for (const std::vector<int>& asked : { std::vector<int> { phantom }, std::vector<int> { 72 } }) {
            const Heard heard = listenTo(sound.samples, asked);
            for (const HeardAnswer& answer : heard.answers)
                QVERIFY2(std::ranges::find(answer.notes, phantom) == answer.notes.end(), qPrintable(describe(heard)));
        }
    }

    // A note an octave above or below the asked one is an octave wrong,
    // whatever was asked: never taken for the asked note.
    void anOctaveFromTheAskedNoteIsNotTheAskedNote_data()
    {
        addFontColumn();
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("offset"); // of the asked note from the one played
        QTest::addColumn<double>("pinkSnr"); // 0: clean
        forEachFont([&](auto row) {
            row("guitar E4 to B4, asked an octave below") << 24 << 64 << 71 << -12 << 0.0;
            row("guitar E4 to B4, asked an octave below, pink 20 dB") << 24 << 64 << 71 << -12 << 20.0;
            row("guitar E2 to B2, asked an octave above") << 24 << 40 << 47 << 12 << 0.0;
            row("guitar E2 to B2, asked an octave above, pink 20 dB") << 24 << 40 << 47 << 12 << 20.0;
            row("piano C3 to G3, asked an octave above") << 0 << 48 << 55 << 12 << 0.0;
            row("piano C5 to G5, asked an octave below, pink 20 dB") << 0 << 72 << 79 << -12 << 20.0;
            row("choir C5 to G5 (a fundamental and its octave), asked an octave above") << 52 << 72 << 79 << 12 << 0.0;
        });
    }
    void anOctaveFromTheAskedNoteIsNotTheAskedNote()
    {
        FETCH_RENDERER(renderer);
        QFETCH(int, program);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, offset);
        QFETCH(double, pinkSnr);
        for (int note = lowest; note <= highest; ++note) {
            const Sound sound = renderer.notes(program, { note }, pinkSnr > 0 ? Noise::Pink : Noise::None, pinkSnr);
            const Heard heard = listenTo(sound.samples, { note + offset });
            for (const HeardAnswer& answer : heard.answers)
                QVERIFY2(answer.notes != std::vector<int> { note + offset }, qPrintable(QString::number(note) + ": " + describe(heard)));
        }
    }

    void triadsSoundAsTheChordAsked_data()
    {
        addFontColumn();
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("strumMs");
        QTest::addColumn<std::vector<int>>("triad");
        forEachFont([&](auto row) {
            row("piano C major, struck") << 0 << 0 << std::vector<int> { 60, 64, 67 };
            row("piano B diminished, struck") << 0 << 0 << std::vector<int> { 71, 74, 77 };
            row("guitar D minor, strummed") << 24 << 25 << std::vector<int> { 62, 65, 69 };
            row("guitar G major, struck") << 24 << 0 << std::vector<int> { 67, 71, 74 };
        });
    }
    void triadsSoundAsTheChordAsked()
    {
        FETCH_RENDERER(renderer);
        QFETCH(int, program);
        QFETCH(int, strumMs);
        QFETCH(std::vector<int>, triad);
        const Sound sound = renderer.notes(program, triad, Noise::None, 0, strumMs);
        const Heard heard = listenTo(sound.samples, triad);
        QVERIFY2(heard.answers.size() == 1 && heard.answers[0].chord && heard.answers[0].notes == triad, qPrintable(describe(heard)));
    }

    // A clear single note outside the asked chord is a wrong answer, and says which note it was.
    void aSingleNoteOutsideTheChordIsWrong_data()
    {
        addFontColumn();
        forEachFont([&](auto row) { row("piano D4 asked C major"); });
    }
    void aSingleNoteOutsideTheChordIsWrong()
    {
        FETCH_RENDERER(renderer);
        const Sound sound = renderer.notes(0, { 62 }, Noise::White, 20);
        const Heard heard = listenTo(sound.samples, { 60, 64, 67 });
        QVERIFY2(heard.answers.size() == 1 && !heard.answers[0].chord && heard.answers[0].notes == std::vector<int> { 62 },
            qPrintable(describe(heard)));
    }

    void nothingAnswersFromWhatIsNoNote_data()
    {
        QTest::addColumn<std::vector<float>>("samples");
        QTest::addColumn<qint64>("ownSoundAt"); // -1: none
        QTest::newRow("silence") << std::vector<float>(48000 * 2) << qint64(-1);
        QTest::newRow("white noise") << noise(Noise::White, 2, -30, 3) << qint64(-1);
        QTest::newRow("pink noise") << noise(Noise::Pink, 2, -30, 4) << qint64(-1);
        const std::vector<float> spoken = speech("Play the note on the staff, then the next one.");
        if (!spoken.empty())
            QTest::newRow("speech") << spoken << qint64(-1);
        // The program's own note, its echo coming back after 0 or 150 ms.
        for (const SoundFont& font : debianSoundFonts()) {
            Renderer& renderer = rendererFor(font.path);
            if (!renderer.ready())
                continue; // (the other cases say which font is missing)
            for (int echoMs : { 0, 150 }) {
                for (int program : { 0, 40 }) {
                    const Sound own = renderer.notes(program, { 67 }, Noise::None, 0, 0, 0.3 + echoMs / 1000.0, 1.5);
                    QTest::addRow("%s: own note, program %d, echo %d ms", font.name, program, echoMs)
                        << own.samples << qint64(0.3 * SampleRate);
                }
            }
        }
    }
    void nothingAnswersFromWhatIsNoNote()
    {
        QFETCH(std::vector<float>, samples);
        QFETCH(qint64, ownSoundAt);
        const Heard heard
            = listenTo(samples, { 67 }, 440.0, ownSoundAt >= 0 ? std::optional<std::uint64_t>(std::uint64_t(ownSoundAt)) : std::nullopt);
        QVERIFY2(heard.answers.empty(), qPrintable(describe(heard)));
    }

    // The learner plays the asked note as the program's note still sounds: heard.
    void theLearnersNoteAfterTheProgramsIsHeard_data()
    {
        addFontColumn();
        forEachFont([&](auto row) { row("piano C4"); });
    }
    void theLearnersNoteAfterTheProgramsIsHeard()
    {
        FETCH_RENDERER(renderer);
        Sound own = renderer.notes(0, { 60 }, Noise::None, 0, 0, 0.3, 0.4);
        const Sound played = renderer.notes(0, { 60 }, Noise::None, 0, 0, 0.0, 0.6);
        own.samples.resize(own.samples.size() + std::size_t(0.5 * SampleRate)); // the learner plays 1.2 s after the program
        const std::size_t learnerAt = std::size_t(1.2 * SampleRate);
        own.samples.resize(std::max(own.samples.size(), learnerAt + played.samples.size()));
        for (std::size_t i = 0; i < played.samples.size(); ++i)
            own.samples[learnerAt + i] += played.samples[i];
        const Heard heard = listenTo(own.samples, { 60 }, 440.0, std::uint64_t(0.3 * SampleRate));
        QVERIFY2(
            heard.answers.size() == 1 && heard.answers[0].startFrame >= learnerAt - NoteListener::HopFrames, qPrintable(describe(heard)));
    }

    // A note held long answers once; played again after a rest, it answers again.
    void aHeldNoteAnswersOnceAndARepeatedOneTwice_data()
    {
        addFontColumn();
        forEachFont([&](auto row) { row("violin E4 held, piano E4 twice"); });
    }
    void aHeldNoteAnswersOnceAndARepeatedOneTwice()
    {
        FETCH_RENDERER(renderer);
        const Sound held = renderer.notes(40, { 64 }, Noise::Pink, 20, 0, 0.3, 2.0);
        QCOMPARE(listenTo(held.samples, { 64 }).answers.size(), std::size_t(1));
        Sound twice = renderer.notes(0, { 64 }, Noise::None, 0, 0, 0.3, 0.3);
        const Sound again = renderer.notes(0, { 64 }, Noise::None, 0, 0, 0.3, 0.3);
        twice.samples.insert(twice.samples.end(), again.samples.begin(), again.samples.end());
        QCOMPARE(listenTo(twice.samples, { 64 }).answers.size(), std::size_t(2));
    }

    // An instrument tuned to A = 415 Hz: its A4 sounds where G#4 lies at 440 Hz.
    void theTuningReferenceNamesTheNotes_data()
    {
        addFontColumn();
        forEachFont([&](auto row) { row("violin G#4"); });
    }
    void theTuningReferenceNamesTheNotes()
    {
        FETCH_RENDERER(renderer);
        const Sound sound = renderer.notes(40, { 68 }, Noise::None, 0);
        const Heard at415 = listenTo(sound.samples, { 69 }, 415.3);
        QVERIFY2(at415.answers.size() == 1 && at415.answers[0].notes == std::vector<int> { 69 }, qPrintable(describe(at415)));
        const Heard at440 = listenTo(sound.samples, { 69 }, 440.0);
        QVERIFY2(at440.answers.size() == 1 && at440.answers[0].notes == std::vector<int> { 68 }, qPrintable(describe(at440)));
    }

    // The capture's ring keeps order across threads, and drops (and counts)
    // what does not fit rather than make the writer wait.
    void theRingKeepsOrderAndDropsWhatDoesNotFit()
    {
        SampleRing ring(1000);
        constexpr int Total = 200000;
        std::thread writer([&ring] {
            float block[100];
            for (int written = 0; written < Total;) {
                for (int i = 0; i < 100; ++i)
                    block[i] = float(written + i);
                if (ring.available() <= 1024 - 100) {
                    ring.write(block, 100);
                    written += 100;
                } else {
                    std::this_thread::yield(); // (a real writer drops; this one waits, to check the order)
                }
            }
        });
        int expected = 0;
        int outOfOrder = 0;
        float block[64];
        while (expected < Total) {
            const std::size_t got = ring.read(block, 64);
            for (std::size_t i = 0; i < got; ++i)
                outOfOrder += block[i] != float(expected++) ? 1 : 0;
        }
        writer.join();
        QCOMPARE(outOfOrder, 0);
        SampleRing small(4);
        const float five[5] = { 1, 2, 3, 4, 5 };
        QCOMPARE(small.write(five, 5), std::size_t(4));
        QCOMPARE(small.dropped(), std::uint64_t(1));
    }
};

QTEST_GUILESS_MAIN(NoteListenerTest)
#include "tst_note_listener.moc"
