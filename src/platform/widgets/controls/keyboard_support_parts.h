// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts InstallKeyboardSupport sets up, each in a file of its own:
// focus_mark.cpp, long_press.cpp, control_accessibility.cpp (and, needing no
// set-up, arrow_focus.cpp). Each installs itself once.

// The ring around the focused control. Its event filter must run before the
// long press's, which may keep a press back: install it last.
void InstallFocusMark();
void InstallLongPress();
// Our controls' roles, names and values for assistive tools.
void InstallControlAccessibility();
