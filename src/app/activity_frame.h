// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every activity follows: the menu creates the activity's window on
// demand, hands it the level, the time limit and the hint switch, shows it
// modally and frees it when it closes; then the activity's progress bar in
// the menu grows by 10.
#include <QWidget>
#include <array>
#include <functional>

#include "activity_kit/activity_description.h"

// The number of activities in the menu.
constexpr int kActivityCount = 8;

// The activities the menu offers, in activity order.
using ActivityList = std::array<ActivityDescription, kActivityCount>;

// The descriptions as built (activity_table.cpp), in activity order.
const ActivityList& ActivityTable();

// The description of activity `number` (1..kActivityCount) in that table.
const ActivityDescription& Activity(int number);

// The time limit an activity whose limit counts in `unit` receives for the
// menu's timer value.
qint16 TimeLimitFor(TimeLimitUnit unit, int timerValue);

// The window of activity `number` while it exists, else null (the one
// reference per activity).
ActivityForm* ActivityWindow(int number);

// Runs activity `number` as its menu button does, from step 2 on: creates the
// window by `create` with the services `env` when none exists, hands it `inputs()` (read after
// creation), shows it modally, and frees it (deleteLater) whichever way it ends, emptying the
// reference. Returns true when the window closed normally (any close, the
// title bar's included), false when it could not be created or when it runs
// already (started again from inside its window, which goes on). An exception
// leaving the modal display is passed on after the window is freed.
bool RunActivity(int number, const ActivityFactory& create, QWidget* owner, const Environment& env,
                 const std::function<ActivityInputs()>& inputs);
