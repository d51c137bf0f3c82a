// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every window fits the screen: the form, the splash, the password box
// and the help window take their scale and their place from here.
#include <QPoint>
#include <QRect>
#include <QSize>

// Whether the primary screen is the design screen, exactly 640 pixels wide:
// a window that fits on it keeps its design size.
bool DesignScreen();

// The layout scale of the 640 x 480 design in a window that fills
// `available` when a title bar and borders take `frameAllowance` pixels of
// its height: the design fitted into what is left, so the bottom row of every
// window stays on the screen.
double FitScale(const QSize& available, int frameAllowance);

// The scale of a window on the primary screen whose frame takes
// `frameAllowance` pixels of its height: 1 on the design screen, otherwise
// FitScale of the screen's usable area.
double ScreenScale(int frameAllowance);

// The top-left corner that centres a rectangle of `size` over `target`,
// moved as little as needed to lie within `bounds` (its top-left corner in
// `bounds` when it is too big for them).
QPoint CentredWithin(const QSize& size, const QRect& target, const QRect& bounds);
