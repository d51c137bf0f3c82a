// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The classic 3D frames the controls draw: crisp one-pixel rings in exact
// colours, as many rings as the (scaled) width asks.
#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

enum class Bevel { None, Raised, Lowered };

namespace classic {
inline const QColor Face{192, 192, 192}; // silver
inline const QColor Highlight{255, 255, 255};
inline const QColor Shadow{128, 128, 128};
inline const QColor Dark{0, 0, 0};
// The palette Qt-drawn controls use for the same look.
QPalette Palette();
} // namespace classic

// Draws `width` rings inside `r`: top and left in `topLeft`, bottom and
// right in `bottomRight` (each ring's top-right and bottom-left corner pixels
// go to the bottom-right colour). Shrinks `r` by `width` on every side.
void DrawFrame3D(QPainter& painter, QRect& r, const QColor& topLeft, const QColor& bottomRight,
                 int width);
// A raised (white over grey) or lowered (grey over white) bevel; None draws
// nothing and leaves `r` as it is.
void DrawBevel(QPainter& painter, QRect& r, Bevel bevel, int width);
// A button face frame: raised is white and silver over grey and black,
// lowered the reverse; each line `line` pixels wide.
void DrawButtonFrame(QPainter& painter, QRect& r, bool down, int line);
