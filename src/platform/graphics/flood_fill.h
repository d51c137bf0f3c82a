// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scanline flood fills on a 32-bit image, 4-connected (left, right, above,
// below; a diagonal gap does not connect). No recursion; the extra memory is
// a span stack and, for the border fill, one bit per pixel.
#include <QImage>
#include <vector>

// A stretch of one row that a fill changed: pixels [from, to) of row y.
struct FillRun {
    int y, from, to;
};

// Replaces every pixel of the area around (x, y) that is not `border` by
// `fill`, whatever colour it had; `border` pixels bound the area and stay.
// Starting on a `border` pixel or outside the image changes nothing.
void BorderFill(QImage& image, int x, int y, QRgb border, QRgb fill);

// Replaces the connected region of pixels of colour `surface` that holds
// (x, y) by `fill`. Nothing changes when (x, y) is outside the image or not
// of colour `surface`. With `runs`, the stretches it changed are added there
// (none overlaps another).
void SurfaceFill(QImage& image, int x, int y, QRgb surface, QRgb fill,
                 std::vector<FillRun>* runs = nullptr);

// Gives every area bounded by `border` (a 4-connected set of pixels of other
// colours) that has fewer than `smallest` pixels the colour `border`: slivers
// where outlines meet become part of the outline. Returns how many areas closed.
int CloseSmallAreas(QImage& image, QRgb border, int smallest);
