// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts InstallKeyboardSupport sets up, each in a file of its own:
// focus_mark.cpp, long_press.cpp, control_accessibility.cpp (and, needing no
// set-up, arrow_focus.cpp). Each installs itself once.
class QRect;
class QWidget;

// The ring around the focused control. Its event filter must run before the
// long press's, which may keep a press back: install it last.
void InstallFocusMark();
// Shows the mark as a key does (the switch scan keeps it showing).
void ShowFocusMark();
// A hidden ring drawn as the focus mark is, for other marks (the switch
// scan's band over a picture's row), and its place around `inner` (in the
// parent's pixels).
QWidget* NewFocusRing(QWidget* parent);
void PlaceFocusRing(QWidget* ring, const QRect& inner);
void InstallLongPress();
// Our controls' roles, names and values for assistive tools.
void InstallControlAccessibility();
