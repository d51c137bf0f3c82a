// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/waits.h"

#include "platform/base/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void WaitMs(int ms) {
    QElapsedTimer clock;
    clock.start();
    // A precise timer: the default for long intervals may fire up to 5 %
    // early, and a wait must never end before its time.
    while (clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(ms - clock.elapsed()), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    if (ms <= 0)
        ProcessMessages();
}

void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WallClock::Wait(int ms) {
    WaitMs(ms);
}
