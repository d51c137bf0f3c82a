// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows opened over another one: the message boxes, the password window,
// the about box, the help window, the print dialog, the tooltips and the
// menus of a menu bar. Each takes the layout scale of the window it belongs
// to (its owner), for its texts and for the sizes the style gives it
// (margins, spacing, icons, check marks), and a window of its own stands
// centred over its owner.
#include <QFont>

class QWidget;

// The program's text on the design screen, in pixels.
inline constexpr int kDesignTextPixels = 13;

// The layout scale of the window `owner` is on: a form's scale, or the scale
// given to a window by ScaleToOwner. With no owner (or an owner of no scale)
// the scale of a window filling this screen.
double OwnerScale(const QWidget* owner);

// The scale ScaleToOwner gave `window`'s window; 0 when none was given.
double GivenScale(const QWidget* window);

// The program's text font (the application's family, kDesignTextPixels)
// at `scale`.
QFont ScaledTextFont(double scale);

// Gives `window` (a window Qt lays out: a message box, a print dialog, a
// menu) the scale of `owner`: its texts in ScaledTextFont, the style's sizes
// grown by the same scale.
void ScaleToOwner(QWidget* window, const QWidget* owner);

// Centres `window`'s frame over the frame of `owner`'s window (over the
// screen when there is none), kept on the screen; again each time it is
// shown, when its size is final.
void CentreOverOwner(QWidget* window, const QWidget* owner);
