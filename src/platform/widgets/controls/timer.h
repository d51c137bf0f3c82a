// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window timer: OnTimer runs every Interval milliseconds while Enabled.
// Created disabled with an interval of 1000 ms. Enabling (again) restarts the
// count; an interval of 0 or a missing handler keeps it from running.
#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
    Q_OBJECT

  public:
    explicit Timer(QObject* parent);

    std::function<void()> OnTimer;

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetInterval(int ms);
    int Interval() const { return interval_; }
    // Whether ticks are coming now.
    bool Running() const { return timer_.isActive(); }

  private:
    void update();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 1000;
};
