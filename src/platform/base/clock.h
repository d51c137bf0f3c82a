// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock a window waits on (a flash held, a pause between two steps of a
// game): the program's lets the time pass with the window responsive, a
// test hands in one it steps.

class Clock {
  public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;
    // Returns when `ms` milliseconds have passed; the window's events run
    // meanwhile, and may close it.
    virtual void Wait(int ms) = 0;
};

// The real time (WaitMs).
class WallClock final : public Clock {
  public:
    void Wait(int ms) override;
};
