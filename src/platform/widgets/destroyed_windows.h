// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window destroyed from outside the program (XDestroyWindow, as
// `xdotool windowclose` does) counts as closed: the widget is closed as if
// its close box had been pressed, so the menu ends the program and an
// activity hands back to the menu, instead of living on with no window.
class QApplication;

// Watches the X server's events for the program's windows being destroyed;
// on any other platform it does nothing.
void WatchForDestroyedWindows(QApplication& app);
