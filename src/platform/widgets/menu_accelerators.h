// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Accelerators for a menu bar in any language: each menu title and each item
// gets an underlined letter (Alt plus the letter opens the menu; the letter
// alone chooses the item in an open menu), unique within its row. The first
// letter of a word is taken where it is free, else any free letter or digit.
// Run again after every change of the texts: a text is taken as it stands,
// without its old marks, blanks and all.
class QMenuBar;

void SetAccelerators(QMenuBar* bar);
