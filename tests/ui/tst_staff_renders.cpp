// SPDX-License-Identifier: GPL-3.0-or-later
// Chords on the staff as pictures: a root-position, a first- and a
// second-inversion chord in both clefs, with ledger lines above and below, at
// scale factors 1 and 2. The pictures go to renders/ in the build folder, to
// be looked at; the test checks what a picture can check by itself.
#include "Chords.h"
#include "PracticeSession.h"
#include "StaffPanel.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

using namespace velmora;

namespace {

struct Drawn {
    const char* label;
    Clef clef;
    Chord chord;
};

const Drawn Chords[] = {
    { "treble, root position, above", Clef::Treble, { "A5", "C6", "E6" } },
    { "treble, first inversion, below", Clef::Treble, { "E3", "G3", "C4" } },
    { "treble, second inversion", Clef::Treble, { "D5", "G5", "B5" } },
    { "bass, root position, below", Clef::Bass, { "C2", "E2", "G2" } },
    { "bass, first inversion, above", Clef::Bass, { "E4", "G4", "C5" } },
    { "bass, second inversion", Clef::Bass, { "G2", "C3", "E3" } },
};

StaffDisplay chordOnStaff(const NoteTable& notes, const Drawn& drawn)
{
    StaffDisplay display;
    display.chordHeads = layoutChord(notes, drawn.chord, drawn.clef);
    const LedgerLines lines = ledgerLinesOfChord(drawn.chord, drawn.clef);
    for (int i = 0; i < 4; ++i) {
        display.ledgerAbove[std::size_t(i)] = i < lines.above;
        display.ledgerBelow[std::size_t(i)] = i < lines.below;
    }
    return display;
}

} // namespace

class StaffRendersTest : public QObject {
    Q_OBJECT
private slots:
    void chordsAreDrawnCrispAtEveryScale_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
    }
    void chordsAreDrawnCrispAtEveryScale()
    {
        QFETCH(int, scale);
        const NoteTable notes;
        const QSize staff(172, 141);
        QPixmap sheet(QSize(3 * staff.width(), 2 * staff.height()) * scale);
        sheet.setDevicePixelRatio(scale);
        sheet.fill(Qt::lightGray);
        for (int i = 0; i < 6; ++i) {
            const Drawn& drawn = Chords[i];
            StaffPanel panel(nullptr);
            panel.showClef(drawn.clef);
            panel.render(chordOnStaff(notes, drawn));
            QPixmap one(staff * scale);
            one.setDevicePixelRatio(scale);
            one.fill(Qt::white);
            panel.QWidget::render(&one, QPoint(), QRegion(), QWidget::DrawChildren);
            // Each head is drawn: its box is mostly ink (a ledger line alone fills a quarter of it).
            const QImage image = one.toImage();
            for (const ChordHead& head : layoutChord(notes, drawn.chord, drawn.clef)) {
                const QRect box = QRect(92 + head.column * 14, head.top, 16, 8);
                int ink = 0;
                for (int y = box.top() * scale; y <= box.bottom() * scale; ++y)
                    for (int x = box.left() * scale; x <= box.right() * scale; ++x)
                        ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
                const double share = double(ink) / (box.width() * box.height() * scale * scale);
                QVERIFY2(share > 0.4, qPrintable(QString("%1: %2 %3").arg(drawn.label, head.note.c_str()).arg(share)));
            }
            QPainter painter(&sheet);
            painter.drawPixmap(QPoint((i % 3) * staff.width(), (i / 3) * staff.height()), one);
        }
        QDir().mkpath("renders");
        QVERIFY(sheet.save(QString("renders/chords-scale-%1.png").arg(scale)));
        qInfo("rendered renders/chords-scale-%d.png", scale);
    }
};

QTEST_MAIN(StaffRendersTest)
#include "tst_staff_renders.moc"
