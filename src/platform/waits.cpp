#include "platform/waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void WaitMs(int ms) {
    if (ms <= 0) {
        ProcessMessages();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ProcessMessages() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
