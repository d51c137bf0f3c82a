// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every window fits the screen: the form, the splash, the password box
// and the help window take their scale and their place from here. The
// design screen, exactly 640 pixels wide, is told apart here and nowhere
// else: a window that fits on it keeps its design size.
#include <QPoint>
#include <QRect>
#include <QSize>

// The layout scale of the 640 x 480 design in a window that fills
// `available` when a title bar and borders take `frameAllowance` pixels of
// its height: the design fitted into what is left, so the bottom row of every
// window stays on the screen.
double FitScale(const QSize& available, int frameAllowance);

// The scale of a window on the primary screen whose frame takes
// `frameAllowance` pixels of its height: 1 on the design screen, otherwise
// FitScale of the screen's usable area.
double ScreenScale(int frameAllowance);

// How a window of `design` pixels under a menu bar of `menuHeight` takes
// the screen, when it may take `usable` of it (the work area less its frame,
// whose height is `frameAllowance`).
struct WindowFit {
    double scale = 1.0;      // the scale of its layout
    bool designSize = false; // it keeps its design size (else it fills `usable`)
};
// On the design screen a window that fits keeps its design size, one whose
// frame leaves too little room is scaled down just enough; on any other
// screen it fills `usable` at ScreenScale, the scale of every window.
WindowFit FitOnScreen(const QSize& design, int menuHeight, const QRect& usable, int frameAllowance);

// The top-left corner that centres a rectangle of `size` over `target`,
// moved as little as needed to lie within `bounds` (its top-left corner in
// `bounds` when it is too big for them).
QPoint CentredWithin(const QSize& size, const QRect& target, const QRect& bounds);
