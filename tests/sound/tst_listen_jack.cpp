// SPDX-License-Identifier: GPL-3.0-or-later
// A page listened to on JACK through the studio's real path: every onset of
// a two-hand page (chords on the strong beats) heard at the speakers within
// one period of its schedule, the right hand on the page's channel and the
// left on the part played with the learner.
#include "ListenOnJack.h"
#include "MusicText.h"

#include <QtTest>

#include <algorithm>

using namespace velmora;
using namespace velmora::test;

class ListenJackTest : public QObject {
    Q_OBJECT
private slots:
    void everyOnsetIsHeardWithinAPeriodOfItsSchedule()
    {
        // Eighths with rests between, so that each onset rises out of silence; a wood block (program 115) for a sharp attack.
        const Music page = musicNamed({ StaffClef::Treble, StaffClef::Bass }, {}, { 4, 4 },
            "0:C5e re D5e re E5e re F5e re / 1:C3+G3e re rq C3+E3e re rq | 0:G5e re F5e re E5e re D5e re / 1:G2+D3e re rq G2+B2e re rq |"
            " 0:C5e re E5e re G5e re C6e re / 1:C3+G3e re rq C3+E3e re rq |");
        const ListenedOnJack heard = listenOnJack(page, 150, 115, 0); // the left hand on the part played with the learner
        QVERIFY2(heard.failure.isEmpty(), qPrintable(heard.failure));
        QCOMPARE(heard.onsets, 12);
        QCOMPARE(heard.errorsMs.size(), std::size_t(12));
        QStringList errors;
        for (const double error : heard.errorsMs)
            errors << QString::number(error, 'f', 2);
        qInfo("each onset heard against its schedule (ms): %s; one period is %.2f ms", qPrintable(errors.join(' ')), heard.periodMs);
        for (const double error : heard.errorsMs)
            QVERIFY2(std::abs(error) <= heard.periodMs, qPrintable(errors.join(' ')));
    }
};

QTEST_GUILESS_MAIN(ListenJackTest)
#include "tst_listen_jack.moc"
