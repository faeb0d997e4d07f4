// SPDX-License-Identifier: GPL-3.0-or-later
// Pages of music as pictures: painted with the music font and compared
// exactly with the reference pictures kept in tests/ui/renders (looked at
// before they were kept); the pictures of a run go to renders/ in the build
// folder too, to be looked at.
#include "MusicFont.h"
#include "MusicText.h"
#include "Runs.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

Q_DECLARE_METATYPE(velmora::Music)

namespace {

QImage paintPage(const Music& music, QSize size, double space, double scale)
{
    static const MusicFont font;
    const Engraving engraving = engrave(music, size.width() / space - 4);
    size.setHeight(static_cast<int>(std::ceil((engraving.height + 2) * space)));
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintEngraving(painter, engraving, font, QPointF(2 * space, space), space, 0, engraving.height + 1);
    return image;
}

} // namespace

class ScoreRendersTest : public QObject {
    Q_OBJECT
private slots:
    void pagesLookAsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Music>("music");
        QTest::newRow("sixteenths, triplets and chords")
            << "score-4-4"
            << musicNamed({ StaffClef::Treble }, KeySignature { 2 }, { 4, 4 },
                   "C4q D4e E4e F4s G4s A4s B4s C5q | D5e3 C5e3 B4e3 A4q.~ A4e G4+B4+D5q | F#4e. G4s rq E5s D5s C5s B4s Bb4e A4e |"
                   " C4+E4h. re G5e | A5q. B5e C6e3 D6e3 E6e3 F6s E6s D6s C6s | B3e C4e D4e E4e F4e G4e A4e B4e |"
                   " G4w~ | G4h rh |");
        QTest::newRow("grand staff in 6/8") << "score-grand-6-8"
                                            << musicNamed({ StaffClef::Treble, StaffClef::Bass }, KeySignature { -3 }, { 6, 8 },
                                                   "0:G4q. Ab4e Bb4e C5e / 1:Eb3q. Eb2q. | 0:D5e C5e Bb4e Ab4q. / 1:C3q Ab2e F2q. |"
                                                   " 0:G4h. / 1:Eb2+Bb2+Eb3h. |");
        QTest::newRow("tuplets, 64ths and 128ths")
            << "score-tuplets"
            << musicNamed({ StaffClef::Treble }, KeySignature { 0 }, { 2, 4 },
                   "C5s5:4 D5s5:4 E5s5:4 F5s5:4 G5s5:4 A4q3 B4q3 C5q3 |"
                   " C5t D5t E5x F5x G5x A5x B5o C6o D6o E6o F6o G6o A6o B6o C6s C5e rs. D5t |"
                   " E5s7:4 D5s7:4 C5s7:4 B4s7:4 A4s7:4 G4s7:4 F4s7:4 C4x D4x E4x F4x G4x A4x B4x C5x D5e |");
    }
    void pagesLookAsKept()
    {
        QFETCH(QString, name);
        QFETCH(Music, music);
        QVERIFY2(MusicFont().isLoaded(), "the music font (lilypond-fonts) is not installed");
        for (double scale : { 1.0, 2.0 }) {
            const QImage page = paintPage(music, QSize(700, 260), 8, scale).convertToFormat(QImage::Format_ARGB32);
            const QString file = QStringLiteral("%1-x%2.png").arg(name).arg(scale);
            QDir().mkpath(QStringLiteral("renders"));
            QVERIFY(page.save(QStringLiteral("renders/") + file));
            const QString reference = QStringLiteral(VELMORA_SOURCE_DIR "/tests/ui/renders/") + file;
            QVERIFY2(QImage(reference).convertToFormat(QImage::Format_ARGB32) == page,
                qPrintable(QString("renders/%1 differs from %2").arg(file, reference)));
        }
    }
};

QTEST_MAIN(ScoreRendersTest)
#include "tst_score_renders.moc"
