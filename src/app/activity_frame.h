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

// The descriptions as built (activity_table.cpp), in activity order.
const std::array<ActivityDescription, kActivityCount>& ActivityTable();

// The description of activity `number` (1..kActivityCount), with any test
// factory in place.
const ActivityDescription& Activity(int number);

// Tests put a window of their own in place of an activity; an empty factory
// restores the table's own.
void SetActivityFactoryForTesting(int number, ActivityFactory factory);

// The time limit activity `number` receives for the menu's timer value.
qint16 TimeLimitFor(int number, int timerValue);

// The window of activity `number` while it exists, else null (the one
// reference per activity).
ActivityForm* ActivityWindow(int number);

// Runs activity `number` as its menu button does, from step 2 on: creates the
// window with the services `env` when none exists, hands it `inputs()` (read after creation), shows
// it modally, and frees it (deleteLater) whichever way it ends, emptying the
// reference. Returns true when the window closed normally (any close, the
// title bar's included), false when it could not be created. An exception
// leaving the modal display is passed on after the window is freed.
bool RunActivity(int number, QWidget* owner, const Environment& env,
                 const std::function<ActivityInputs()>& inputs);
