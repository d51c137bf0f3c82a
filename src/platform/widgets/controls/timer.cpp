// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/timer.h"

#include "platform/widgets/application.h"
#include "platform/widgets/window_in_use.h"

Timer::Timer(QObject* parent) : QObject(parent) {
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (OnTimer)
            RunGuarded([this] {
                const WindowInUse inUse(QObject::parent());
                OnTimer();
            });
    });
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    update();
}

void Timer::update() {
    timer_.stop();
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
}
