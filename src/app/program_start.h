// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start, from its application object made to its main menu
// shown: the one order main() and the start benchmark share.
#include <memory>

class Clock;
class MessageBoxes;
class TFMuziek;

// 1. The start window, in front. 2. The hub: the services the menu hands
// to every window. 3. The main menu (SmodMenu; its creation keeps the start
// window up until `startWaitMs` have passed since it began). 4. The start
// window goes. 5. The menu shown; the caller runs the message loop. The hub
// is returned to the caller, who keeps it as long as the menu; its boxes and
// clock are `boxes` and `clock`.
std::unique_ptr<TFMuziek> StartProgram(MessageBoxes& boxes, Clock& clock, int startWaitMs = 4000);
