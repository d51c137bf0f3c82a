// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting without spinning: the window stays responsive and the CPU idle.

// Handles pending window messages until `ms` milliseconds have passed
// (a nested event loop ended by a timer).
void WaitMs(int ms);

// Handles the window messages that are pending now, then returns.
void ProcessMessages();
