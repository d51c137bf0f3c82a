// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colouring plate drawn larger than its own size, with the areas of its
// own-size bitmap.
//
// A plate's areas are its 4-connected sets of white pixels; black bounds
// them. Its drawing rendered larger has smooth outlines, but where two lines
// nearly meet, the larger rendering may open a gap the small bitmap does not
// have (two areas merge), close one it has (an area splits), or lose a small
// area under a line. The plate drawn here follows the larger rendering
// wherever that keeps the areas, and the small bitmap stretched pixel by
// pixel wherever it does not:
//   - every area of the small bitmap is one area of the result, and no other
//     area exists;
//   - every white design pixel is shown by some white pixel of its area
//     (ShowingPixel), so a point taken from the design size finds its area;
//   - an area keeps at least half of its stretched size (no sliver).
#include <QImage>
#include <QPoint>
#include <QSize>

// `design`: the plate at its own size; `fine`: its drawing rendered at the
// size asked for, black and white. Both RGB32; black is 0x000000, all else
// counts as white. Returns an RGB32 picture of `fine`'s size holding only
// black and white. A `fine` smaller than `design` (in either direction)
// gives the design stretched pixel by pixel.
QImage DrawWithAreasOf(const QImage& design, const QImage& fine);

// The design pixel a surface pixel shows when a picture of `designSize`
// pixels is stretched pixel by pixel over `surfaceSize` pixels, and back: the
// surface pixel whose centre lies in design pixel `d`.
int DesignPixelOf(int surfacePixel, int designSize, int surfaceSize);
int SurfacePixelOf(int designPixel, int designSize, int surfaceSize);

// The white surface pixel that shows design pixel `designPixel` of a plate
// of `designSize` drawn as `surface`: of the surface pixels whose centres lie
// in it, the white one nearest the middle. (-1, -1) when all are black.
QPoint ShowingPixel(const QImage& surface, QPoint designPixel, QSize designSize);
