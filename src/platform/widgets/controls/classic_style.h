// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The styles the controls use where Qt draws for them.
class QStyle;

// The classic style (raised and lowered bevels, silver face, black arrows,
// hidden text as "*") for the controls Qt draws (spin edit, edit); one shared
// object owned by the application.
QStyle* ClassicStyle();

// A style over `base` (the application's default when null) whose tooltips
// wake up after HintDelay() ms. The caller owns it.
QStyle* NewHintTimingStyle(QStyle* base);

// The tooltip wake-up delay in ms (the platform's 700 until changed).
void SetHintDelay(int ms);
int HintDelay();

// The property of a menu bar that maps each title (without its marks) to
// the number of blanks it is widened by.
inline constexpr const char* kMenuTitleBlanks = "smodderMenuTitleBlanks";
