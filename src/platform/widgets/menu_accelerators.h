// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accelerators for a menu bar in any language: each menu title and each item
// gets an underlined letter (Alt plus the letter opens the menu; the letter
// alone chooses the item in an open menu), unique within its row. The first
// letter of a word is taken where it is free, else any free letter or digit.
// Run again after every change of the texts: a text is taken as it stands,
// without its old marks; the blanks at the end of a menu title become room
// in the bar (classic_style.h) instead of part of the title.
class QMenuBar;

void SetAccelerators(QMenuBar* bar);
