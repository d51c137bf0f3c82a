// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the child drew on the drawing board, stroke by stroke and in order,
// in the sheet's design coordinates, so that the same picture can be drawn
// again at any size: a printout is the drawing on screen, only sharper.
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/flood_fill.h"

namespace drawing {

struct Stroke {
    enum Kind { Line, Rect, Ellipse, Freehand, Fill };
    Kind kind = Line;
    // Copy: in the colour (a filled figure, inside and outline; a freehand
    // line). NotXor: a preview kept on the sheet (a straight line, or an
    // empty figure's outline with its inside as it was).
    PenMode mode = PenMode::NotXor;
    TColor colour = clBlack;
    // In design coordinates: a line's ends, a figure's corners, a freehand
    // line's points in the order drawn.
    std::vector<QPointF> points;
    // A fill: the colour it replaced, and the stretches of the sheet it
    // reached, in the sheet's pixels.
    TColor surface = clWhite;
    std::vector<FillRun> runs;
};

// The sheet the strokes were drawn on: its design size and its size in
// pixels on screen.
struct SheetGeometry {
    QSize design;
    QSize pixels;
};

// The centre of the sheet's pixel `pixel` in design coordinates.
QPointF ToDesign(const SheetGeometry& sheet, QPoint pixel);

// `strokes` drawn again on a white picture of `size` pixels, with a pen of
// `designPen` design pixels. At the sheet's own size this is the sheet as
// the strokes left it, pixel for pixel. Larger, the lines and outlines are
// drawn at that size, and each fill runs again there: it fills every part
// of the areas it reached on the sheet and stays within one sheet pixel of
// them, so a gap that opens or closes between two outlines at another size
// lets no fill through.
Bitmap DrawStrokes(const std::vector<Stroke>& strokes, const SheetGeometry& sheet, double designPen,
                   QSize size);

} // namespace drawing
