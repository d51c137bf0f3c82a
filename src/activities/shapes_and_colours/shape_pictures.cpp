// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/shapes_and_colours/shape_pictures.h"

#include <QVector>
#include <algorithm>
#include <cmath>

#include "activity_kit/paint_surface.h"
#include "platform/graphics/bitmap.h"

namespace shapes {

namespace {

bool is(QChar c, char letter) {
    return c == QLatin1Char(letter);
}

// The black pen of every figure, `width` pixels wide, and a brush of `colour`.
void figurePen(Canvas& canvas, TColor colour, int width = 1) {
    canvas.PenColor = clBlack;
    canvas.PenWidth = width;
    canvas.Mode = PenMode::Copy;
    canvas.BrushClear = false;
    canvas.BrushColor = colour;
}

int scaled(int designPixels, double scale) {
    return int(std::lround(designPixels * scale));
}

} // namespace

int OutlineForUnit(int unit) {
    return std::max(1, int(std::lround(double(unit) / kDesignUnit)));
}

int UnitForScale(double scale) {
    // A small margin keeps a scale such as 1.5 from rounding down below its unit.
    return std::max(2, int(kDesignUnit * scale + 1e-6));
}

// Twelve file units make half a unit on the surface, and the division comes first, so positions
// snap to that grid. With unit 50, (32, 40) becomes 25 * 2 and 25 * 2 + 2, thus (50, 52); x = 31
// would give 25.
QPoint PixelPosition(int x, int y, int unit) {
    const int h = unit / 2;
    return QPoint(h * ((x - 8) / 12), h * ((y - 16) / 12) + 2);
}

// Big figures take slots 1 to 6, others 7 to 12: a big V is 2, a small one 8. The order of the
// letters must match the cases in DrawLegendSample. An unknown kind gives 0.
int SlotOf(QChar kind, QChar size) {
    static const char kinds[] = "CVTDRE";
    for (int k = 0; k < 6; ++k)
        if (is(kind, kinds[k]))
            return k + 1 + (is(size, 'G') ? 0 : 6);
    return 0;
}

void DrawShape(Bitmap& surface, const Shape& shape, int unit, TColor colour) {
    Canvas& canvas = surface.GetCanvas();
    figurePen(canvas, colour, OutlineForUnit(unit));

    const QPoint p = PixelPosition(shape.x, shape.y, unit);
    const int x = p.x(), y = p.y();
    const int s = is(shape.size, 'G') ? 2 * unit : unit;
    const int m = s / 2;
    const QChar o = shape.orientation;
    const int o4 = is(o, 'N') ? 0 : is(o, 'O') ? 1 : is(o, 'Z') ? 2 : 3;

    // The half of the s x s box a rectangle or an ellipse takes: lower,
    // left, upper, right.
    const TRect halves[4] = {{x, y + m, x + s + 1, y + s + 1},
                             {x, y, x + m + 1, y + s + 1},
                             {x, y, x + s + 1, y + m + 1},
                             {x + m, y, x + s + 1, y + s + 1}};
    const QVector<QPoint> triangles[4] = {{{x + m, y}, {x + s, y + s}, {x, y + s}},
                                          {{x + s, y + m}, {x, y + s}, {x, y}},
                                          {{x, y}, {x + s, y}, {x + m, y + s}},
                                          {{x, y + m}, {x + s, y}, {x + s, y + s}}};
    const QVector<QPoint> rightTriangles[4] = {{{x, y}, {x + s, y + s}, {x, y + s}},
                                               {{x, y}, {x + s, y}, {x, y + s}},
                                               {{x, y}, {x + s, y}, {x + s, y + s}},
                                               {{x + s, y}, {x + s, y + s}, {x, y + s}}};

    if (is(shape.kind, 'V')) {
        canvas.Rectangle(x, y, x + s + 1, y + s + 1);
    } else if (is(shape.kind, 'C')) {
        canvas.Ellipse(x, y, x + s + 1, y + s + 1);
    } else if (is(shape.kind, 'R')) {
        const TRect& r = halves[o4];
        canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    } else if (is(shape.kind, 'E')) {
        const TRect& r = halves[o4];
        canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
    } else if (is(shape.kind, 'D')) {
        canvas.Polygon(triangles[o4]);
    } else {
        canvas.Polygon(rightTriangles[o4]);
    }
}

void ClearSurface(Bitmap& surface) {
    Canvas& canvas = surface.GetCanvas();
    figurePen(canvas, clWhite);
    canvas.Rectangle(0, 0, surface.Width(), surface.Height());
}

void CloseSlivers(Bitmap& surface) {
    surface.GetCanvas().CloseSmallAreas(clBlack, kSmallestArea);
}

// Compares grid points column by column from the left and stops at the first difference, so
// areaPoints then counts only up to that point. Points left white and points on black lines are
// skipped: an uncoloured area is no mistake, and areaPoints 0 means nothing coloured was compared.
PictureCheck CheckPicture(const Bitmap& picture, const Bitmap& answer) {
    PictureCheck check;
    const Canvas& p = picture.GetCanvas();
    const Canvas& a = answer.GetCanvas();
    for (int x = kGridStart; x < picture.Width(); x += kGridStep)
        for (int y = kGridStart; y < picture.Height(); y += kGridStep) {
            const TColor child = p.Pixel(x, y), right = a.Pixel(x, y);
            if (child == clBlack || child == clWhite || right == clBlack)
                continue;
            ++check.areaPoints;
            if (child != right) {
                check.wrong = QPoint(x, y);
                return check;
            }
        }
    return check;
}

void DrawLegendSample(Bitmap& sample, int slot, TColor colour, double scale) {
    Canvas& canvas = sample.GetCanvas();
    canvas.BrushColor = clWhite;
    canvas.FillRect({0, 0, sample.Width(), sample.Height()});
    figurePen(canvas, colour, std::max(1, int(std::lround(scale))));

    // Big samples are drawn in a 49-pixel box, small ones in a 25-pixel box.
    const bool big = slot <= 6;
    const int box = scaled(big ? 49 : 25, scale);
    const int half = scaled(big ? 25 : 12, scale);
    const int end = scaled(big ? 48 : 24, scale);
    const int apex = scaled(big ? 24 : 12, scale);
    switch ((slot - 1) % 6 + 1) {
    case 1: // circle
        canvas.Ellipse(0, 0, box, box);
        break;
    case 2: // square
        canvas.Rectangle(0, 0, box, box);
        break;
    case 3: // right triangle
        canvas.Polygon({{0, 0}, {end, end}, {0, end}});
        break;
    case 4: // triangle
        canvas.Polygon({{apex, 0}, {end, end}, {0, end}});
        break;
    case 5: // rectangle: the big one in its own flat image, the small one the lower half
        if (big)
            canvas.Rectangle(0, 0, box, half);
        else
            canvas.Rectangle(0, half, box, box);
        break;
    default: // ellipse, likewise
        if (big)
            canvas.Ellipse(0, 0, box, half);
        else
            canvas.Ellipse(0, half, box, box);
        break;
    }
}

} // namespace shapes
