// SPDX-License-Identifier: GPL-3.0-or-later
// A program that records answers as fast as a learner could never play, with
// the real batch timer, until it is killed: the test of what a SIGKILL loses.
// Prints "written N" after each batch that reached the file.
#include "ProgressRecorder.h"
#include "QtPorts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

using namespace velmora;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    ProgressStore store;
    if (store.open(QString::fromLocal8Bit(argv[1])) == ProgressStore::Opened::Unavailable)
        return 1;
    QtTimerFactory timers;
    ProgressRecorder recorder(store, timers, [] { return QDateTime::currentMSecsSinceEpoch(); });
    long long recorded = 0;
    long long written = 0;
    recorder.onWritten = [&] {
        written = recorded;
        std::printf("written %lld\n", written);
        std::fflush(stdout);
    };
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        for (int i = 0; i < 10; ++i) {
            recorder.record({ ModeBasic, Clef::Treble, false, "E4", "E4", true, 700 + i });
            ++recorded;
        }
    });
    player.start(5);
    return application.exec();
}
