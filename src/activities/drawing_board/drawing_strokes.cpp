// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/drawing_board/drawing_strokes.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace drawing {

namespace {

using Pixel = quint32;

// From the sheet's pixels to the picture's, and from design coordinates to
// the picture's pixels.
struct Scaling {
    double pixelX, pixelY;   // picture pixels per sheet pixel
    double designX, designY; // picture pixels per design pixel

    QPoint at(QPointF design) const {
        return QPoint(int(std::floor(design.x() * designX)), int(std::floor(design.y() * designY)));
    }
};

int floorAt(double v) {
    return int(std::floor(v));
}
int ceilAt(double v) {
    return int(std::ceil(v));
}

// The fill `stroke` run again on `picture`. The area it may take is what it
// reached on the sheet, widened by one sheet pixel all round (so it comes
// up to the outlines drawn at this size); inside that it takes every
// connected part of the replaced colour that holds the centre of a sheet
// pixel it reached.
void refill(Bitmap& picture, const Stroke& stroke, const Scaling& s) {
    QImage& image = picture.Image();
    const QRect whole = image.rect();
    const Pixel surface = ToQRgb(stroke.surface), fill = ToQRgb(stroke.colour);
    if (surface == fill || stroke.runs.empty())
        return;
    // Outside the area nothing may count as the replaced colour, nor as
    // the fill colour (which marks what the fill took).
    Pixel stop = surface ^ 0x00FFFFFFu;
    if (stop == fill)
        stop = surface ^ 0x00FF0000u;

    const auto zoneOf = [&](const FillRun& r) {
        return QRect(QPoint(floorAt((r.from - 1) * s.pixelX), floorAt((r.y - 1) * s.pixelY)),
                     QPoint(ceilAt((r.to + 1) * s.pixelX) - 1, ceilAt((r.y + 2) * s.pixelY) - 1))
            .intersected(whole);
    };
    QRect box;
    for (const FillRun& r : stroke.runs)
        box |= zoneOf(r);
    if (box.isEmpty())
        return;
    QImage work(box.size(), QImage::Format_RGB32);
    work.fill(stop);
    for (const FillRun& r : stroke.runs) {
        const QRect z = zoneOf(r);
        for (int y = z.top(); y <= z.bottom(); ++y)
            std::memcpy(reinterpret_cast<Pixel*>(work.scanLine(y - box.top())) +
                            (z.left() - box.left()),
                        reinterpret_cast<const Pixel*>(image.constScanLine(y)) + z.left(),
                        size_t(z.width()) * sizeof(Pixel));
    }
    for (const FillRun& r : stroke.runs) {
        const int y = floorAt((r.y + 0.5) * s.pixelY) - box.top();
        if (y < 0 || y >= work.height())
            continue;
        const Pixel* row = reinterpret_cast<const Pixel*>(work.constScanLine(y));
        for (int x = r.from; x < r.to; ++x) {
            const int px = floorAt((x + 0.5) * s.pixelX) - box.left();
            if (px >= 0 && px < work.width() && row[px] == surface)
                SurfaceFill(work, px, y, surface, fill);
        }
    }
    for (int y = 0; y < work.height(); ++y) {
        const Pixel* from = reinterpret_cast<const Pixel*>(work.constScanLine(y));
        Pixel* to = reinterpret_cast<Pixel*>(image.scanLine(y + box.top())) + box.left();
        for (int x = 0; x < work.width(); ++x)
            if (from[x] == fill && to[x] == surface)
                to[x] = fill;
    }
    picture.Changed();
}

void drawFigure(Canvas& c, const Stroke& stroke, const Scaling& s) {
    const QPoint a = s.at(stroke.points[0]), b = s.at(stroke.points[1]);
    c.Mode = stroke.mode;
    c.PenColor = stroke.colour;
    // A preview's white brush in not-xor leaves the inside as it is.
    c.BrushColor = stroke.mode == PenMode::Copy ? stroke.colour : clWhite;
    if (stroke.kind == Stroke::Rect)
        c.Rectangle(a.x(), a.y(), b.x(), b.y());
    else
        c.Ellipse(a.x(), a.y(), b.x(), b.y());
}

void drawLines(Canvas& c, const Stroke& stroke, const Scaling& s) {
    c.Mode = stroke.mode;
    c.PenColor = stroke.colour;
    const QPoint first = s.at(stroke.points[0]);
    c.MoveTo(first.x(), first.y());
    for (size_t i = 1; i < stroke.points.size(); ++i) {
        const QPoint p = s.at(stroke.points[i]);
        c.LineTo(p.x(), p.y());
    }
}

} // namespace

QPointF ToDesign(const SheetGeometry& sheet, QPoint pixel) {
    return QPointF((pixel.x() + 0.5) * sheet.design.width() / sheet.pixels.width(),
                   (pixel.y() + 0.5) * sheet.design.height() / sheet.pixels.height());
}

Bitmap DrawStrokes(const std::vector<Stroke>& strokes, const SheetGeometry& sheet, double designPen,
                   QSize size) {
    Bitmap picture(size.width(), size.height());
    if (picture.Empty() || sheet.design.isEmpty() || sheet.pixels.isEmpty())
        return picture;
    const Scaling s{
        double(size.width()) / sheet.pixels.width(), double(size.height()) / sheet.pixels.height(),
        double(size.width()) / sheet.design.width(), double(size.height()) / sheet.design.height()};
    Canvas& c = picture.GetCanvas();
    c.PenWidth = std::max(1, int(std::lround(designPen * s.designX)));
    c.BrushClear = false;
    for (const Stroke& stroke : strokes) {
        switch (stroke.kind) {
        case Stroke::Line:
        case Stroke::Freehand:
            if (stroke.points.size() >= 2)
                drawLines(c, stroke, s);
            break;
        case Stroke::Rect:
        case Stroke::Ellipse:
            if (stroke.points.size() >= 2)
                drawFigure(c, stroke, s);
            break;
        case Stroke::Fill:
            refill(picture, stroke, s);
            break;
        }
    }
    return picture;
}

} // namespace drawing
