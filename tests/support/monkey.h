// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A monkey: seeded random presses, moves, drags, double clicks and keys sent
// through the window system to the main menu and to whatever window is on
// top of it (every activity, opened through its menu button, the message
// boxes, the about box, the help window, the menu bar's menus), with the
// language, level, hints and music switched between activities and every
// print dialog answered at random (a PDF page or cancelled). After each
// activity every window is closed again and must go.
//
// The caller sets up the program files (Paths) and the start wait; the
// monkey makes the menu and the hub, and makes them again whenever the
// menu's stop ends the program.
#include <QString>
#include <functional>
#include <vector>

#include "app/activity_frame.h"

namespace testsupport {

struct MonkeyRun {
    unsigned seed = 1;
    int events = 2500;  // at least this many random events
    double minutes = 0; // > 0: no new activity once this time has passed
    // Called after each activity, once all its windows are gone, with the
    // number of activities so far.
    std::function<void(int)> afterRound;
    ActivityList activities = ActivityTable(); // what the menu offers
};

struct MonkeyResult {
    QString fault; // what went wrong, empty when nothing did
    int sent = 0, rounds = 0, restarts = 0;
    std::vector<qint64> heap; // the live heap after each activity
};

// Runs until the events are sent (or the time is up) and the last activity
// closed, or a fault is found.
MonkeyResult RunMonkey(const MonkeyRun& run);

// Bytes the program holds on the heap now (under the address sanitizer
// without the freed memory in its quarantine).
qint64 LiveHeapBytesNow();

} // namespace testsupport
