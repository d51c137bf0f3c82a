// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a window's controls found by the controls' object names, so a
// window names its texts once, in the translation files, and its language
// handler only says which window it is.
//
// A control named N on the window with key prefix W ("plate", "copy", ...)
// takes as its hint "W.N.hint", else the key a shared text of the window
// gives for N, else the key the activities' button row gives for N (below),
// else, for a name that ends in a number (P7, Image12), the key a shared
// text of the window gives for the name without the number. It takes
// "W.N.name" as what a screen reader calls it. A control none of these keys
// exists for keeps what it has, and so does the never-visible button that
// Escape presses.
#include <initializer_list>

class QWidget;

// A text a window shares with others: the control named `name` (or every
// control named so plus a number) takes the hint of `key`.
struct SharedText {
    const char* name;
    const char* key;
};

// The texts of the buttons the activities share, by the buttons' names.
inline constexpr SharedText kButtonRowTexts[] = {
    {"OK", "activity.check_timed"}, {"Vuil", "activity.restart"}, {"Nieuw", "activity.restart"},
    {"Links", "activity.previous"}, {"Rechts", "activity.next"},  {"Stop", "activity.stop"},
    {"Stoppen", "activity.stop"},   {"Print", "activity.print"},
};

// Binds the texts of every control of `window` in the current language.
void BindTexts(QWidget* window, const char* prefix, std::initializer_list<SharedText> shared = {});
