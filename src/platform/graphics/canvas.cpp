// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/graphics/flood_fill.h"
#include "platform/graphics/pixel_memory.h"
#include "platform/graphics/raster.h"

using raster::clampPoint;
using raster::Figure;
using raster::inEllipse;
using raster::Ink;
using raster::normalise;
using raster::paintRun;
using raster::penWidth;
using raster::rowOf;

QImage& Canvas::surface(bool overwritten) {
    // Drawing works on 32-bit rows; a picture put in from elsewhere in
    // another format is converted first.
    QImage& image = bitmap_.Image();
    if (overwritten && !image.isNull() && !image.isDetached()) {
        const QImage fresh =
            PixelMemory::NewImage(image.width(), image.height(), QImage::Format_RGB32);
        if (!fresh.isNull())
            image = fresh;
    }
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    PixelMemory::OwnPixels(image);
    return image;
}

TColor Canvas::Pixel(int x, int y) const {
    const QImage& image = bitmap_.Image();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return clInvalid;
    if (image.format() != QImage::Format_RGB32)
        return FromQRgb(image.pixel(x, y));
    return FromQRgb(reinterpret_cast<const quint32*>(image.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, TColor c) {
    QImage& image = surface();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    rowOf(image, y)[x] = ToQRgb(c);
    bitmap_.Changed();
}

void Canvas::ReplaceColour(TColor from, TColor to) {
    QImage& image = surface();
    // As Pixel reads them: the alpha byte plays no part.
    const QRgb old = ToQRgb(from) & 0xFFFFFFu, colour = ToQRgb(to);
    bool changed = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = rowOf(image, y);
        for (int x = 0, width = image.width(); x < width; ++x)
            if ((row[x] & 0xFFFFFFu) == old) {
                row[x] = colour;
                changed = true;
            }
    }
    if (changed)
        bitmap_.Changed();
}

void Canvas::FloodFill(int x, int y, TColor colour, FillStyle style, std::vector<FillRun>* runs) {
    QImage& image = surface();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    if (style == FillStyle::Border)
        BorderFill(image, x, y, ToQRgb(colour), ToQRgb(BrushColor));
    else
        SurfaceFill(image, x, y, ToQRgb(colour), ToQRgb(BrushColor), runs);
    bitmap_.Changed();
}

void Canvas::CloseSmallAreas(TColor border, int smallest) {
    if (::CloseSmallAreas(surface(), ToQRgb(border), smallest) > 0)
        bitmap_.Changed();
}

void Canvas::FillRect(const TRect& rect) {
    int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    normalise(l, t, r, b);
    const QImage& before = bitmap_.Image();
    QImage& image = surface(l <= 0 && t <= 0 && r >= before.width() && b >= before.height());
    const Ink brush(PenMode::Copy, BrushColor);
    for (int y = std::max(t, 0); y < std::min(b, image.height()); ++y)
        paintRun(image, y, l, r, brush);
    bitmap_.Changed();
}

void Canvas::Rectangle(int l, int t, int r, int b) {
    normalise(l, t, r, b);
    if (l == r || t == b)
        return;
    QImage& image = surface();
    const int w = penWidth(PenWidth);
    const Ink pen(Mode, PenColor);
    const Ink brush(Mode, BrushColor);
    const int innerLeft = std::min(l + w, r);
    const int innerRight = std::max(r - w, innerLeft);
    for (int y = std::max(t, 0); y < std::min(b, image.height()); ++y) {
        if (y < t + w || y >= b - w) {
            paintRun(image, y, l, r, pen);
            continue;
        }
        paintRun(image, y, l, innerLeft, pen);
        if (!BrushClear)
            paintRun(image, y, innerLeft, innerRight, brush);
        paintRun(image, y, innerRight, r, pen);
    }
    bitmap_.Changed();
}

void Canvas::Ellipse(int l, int t, int r, int b) {
    normalise(l, t, r, b);
    if (l == r || t == b)
        return;
    QImage& image = surface();
    const int w = penWidth(PenWidth);
    // The window the figure is worked out in: its box with a ring of one
    // pixel, cut down to the picture and a margin of the pen's width (beyond
    // the window counts as inside the figure).
    const QRect area = QRect(QPoint(l, t), QPoint(r - 1, b - 1))
                           .adjusted(-1, -1, 1, 1)
                           .intersected(image.rect().adjusted(-w - 1, -w - 1, w + 1, w + 1));
    if (area.isEmpty())
        return;
    // Each row of the ellipse is one run [from, to] (to < from: none).
    struct Run {
        int from, to;
    };
    std::vector<Run> runs(static_cast<std::size_t>(area.height()), Run{0, -1});
    const double cx = (l + r - 1) / 2.0, halfW = (r - l) / 2.0;
    const double cy = (t + b - 1) / 2.0, halfH = (b - t) / 2.0;
    for (int y = std::max(area.top(), t); y <= std::min(area.bottom(), b - 1); ++y) {
        const double v = (y - cy) / halfH;
        const double reach = halfW * std::sqrt(std::max(0.0, 1.0 - v * v));
        // The estimate is off by a pixel at most; the exact test settles it.
        int from = static_cast<int>(std::floor(cx - reach)),
            to = static_cast<int>(std::ceil(cx + reach));
        from = std::max(from - 1, l);
        to = std::min(to + 1, r - 1);
        while (from <= to && !inEllipse(from, y, l, t, r, b))
            ++from;
        while (to >= from && !inEllipse(to, y, l, t, r, b))
            --to;
        runs[y - area.top()] = Run{std::max(from, area.left()), std::min(to, area.right())};
    }
    // The outline: the pixels of the figure at most `w` steps (left, right,
    // up, down) from a pixel of the window outside it. A row's pixels that
    // are not outline form one interval: those more than w - |dy| pixels
    // inside the run of every row dy away, |dy| <= w, on each side where that
    // row has pixels outside the figure.
    const Ink pen(Mode, PenColor);
    const Ink brush(Mode, BrushColor);
    const int top = std::max(area.top(), 0), bottom = std::min(area.bottom(), image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        const Run& run = runs[y - area.top()];
        if (run.from > run.to)
            continue;
        int inner = run.from, outer = run.to; // the brush's pixels
        for (int dy = -w; dy <= w && inner <= outer; ++dy) {
            const int row = y + dy;
            if (row < area.top() || row > area.bottom())
                continue;
            const Run& other = runs[row - area.top()];
            const int e = w - std::abs(dy);
            if (other.from > other.to) {
                inner = outer + 1; // a row wholly outside
                break;
            }
            if (other.from > area.left())
                inner = std::max(inner, other.from + e);
            if (other.to < area.right())
                outer = std::min(outer, other.to - e);
        }
        if (inner > outer) {
            paintRun(image, y, run.from, run.to + 1, pen);
            continue;
        }
        paintRun(image, y, run.from, inner, pen);
        if (!BrushClear)
            paintRun(image, y, inner, outer + 1, brush);
        paintRun(image, y, outer + 1, run.to + 1, pen);
    }
    bitmap_.Changed();
}

void Canvas::Polygon(const QVector<QPoint>& input) {
    if (input.size() < 2)
        return;
    QVector<QPoint> points;
    points.reserve(input.size());
    for (const QPoint& p : input)
        points.append(clampPoint(p));
    QImage& image = surface();
    const int w = penWidth(PenWidth);
    const int off = (w - 1) / 2;
    QRect box = QRect(points.first(), points.first());
    for (const QPoint& p : points)
        box = box.united(QRect(p, p));
    box.adjust(-off, -off, w - 1 - off, w - 1 - off);
    Figure figure(box, image, w);
    if (figure.empty())
        return;
    // The inside, alternate rule, taking pixel (x, y) as the point (x, y) as
    // the outline does; a corner counts for the edge that leaves it downward.
    const QRect& area = figure.area();
    std::vector<double> crossings;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        crossings.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPoint a = points[i], b = points[(i + 1) % points.size()];
            if ((a.y() <= y) != (b.y() <= y))
                crossings.push_back(a.x() + (y - a.y()) * double(b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int from = static_cast<int>(std::ceil(crossings[i]));
            const int to = static_cast<int>(std::floor(crossings[i + 1])) + 1;
            figure.markRun(y, from, to, Figure::Brush);
        }
    }
    for (qsizetype i = 0; i < points.size(); ++i)
        figure.markLine(points[i], points[(i + 1) % points.size()], w, true);
    figure.outlineInside(1);
    const Ink brush(Mode, BrushColor);
    figure.paint(image, Ink(Mode, PenColor), BrushClear ? nullptr : &brush);
    bitmap_.Changed();
}

void Canvas::MoveTo(int x, int y) {
    PenPos = clampPoint(QPoint(x, y));
}

void Canvas::LineTo(int x, int y) {
    const QPoint from = clampPoint(PenPos);
    const QPoint to = clampPoint(QPoint(x, y));
    PenPos = to;
    if (from == to)
        return;
    QImage& image = surface();
    const int w = penWidth(PenWidth);
    const int off = (w - 1) / 2;
    Figure figure(QRect(from, to).normalized().adjusted(-off, -off, w - 1 - off, w - 1 - off),
                  image, w);
    if (figure.empty())
        return;
    figure.markLine(from, to, w, false);
    figure.paint(image, Ink(Mode, PenColor), nullptr);
    bitmap_.Changed();
}

void Canvas::CopyRect(const TRect& dest, const Bitmap& source, const TRect& src, CopyMode mode) {
    const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
    const int sw = src.Right - src.Left, sh = src.Bottom - src.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    // One whole picture put over another of its size: the two share the
    // pixels until one is drawn on.
    const QImage& whole = source.Image();
    if (mode == CopyMode::Copy && &source != &bitmap_ && whole.size() == bitmap_.Image().size() &&
        whole.format() == QImage::Format_RGB32 && dest.Left == 0 && dest.Top == 0 &&
        src.Left == 0 && src.Top == 0 && dw == whole.width() && dh == whole.height() && sw == dw &&
        sh == dh) {
        bitmap_.Image() = whole;
        bitmap_.Changed();
        return;
    }
    QImage& image = surface();
    // Copying within one picture reads from a copy of it.
    const QImage from =
        &source == &bitmap_ ? image.copy() : source.Image().convertToFormat(QImage::Format_RGB32);
    const int x0 = std::max(dest.Left, 0), x1 = std::min(dest.Right, image.width());
    const int y0 = std::max(dest.Top, 0), y1 = std::min(dest.Bottom, image.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    // Nearest neighbour: each destination pixel takes the source pixel under
    // its centre.
    auto sourceOf = [](int d, int dStart, int dSize, int sStart, int sSize) {
        return sStart + static_cast<int>((2 * static_cast<std::int64_t>(d - dStart) + 1) * sSize /
                                         (2 * static_cast<std::int64_t>(dSize)));
    };
    // The columns that lie on the source; they run in order, so they form
    // one span.
    const int fromWidth = from.width(), fromHeight = from.height();
    std::vector<int> columns;
    int first = x1;
    for (int x = x0; x < x1; ++x) {
        const int sx = sourceOf(x, dest.Left, dw, src.Left, sw);
        if (sx < 0 || sx >= fromWidth)
            continue;
        if (columns.empty())
            first = x;
        columns.push_back(sx);
    }
    if (columns.empty())
        return;
    const int count = int(columns.size());
    // Same width, copied as it is: whole rows at once.
    const bool straight = mode == CopyMode::Copy && columns.back() - columns.front() == count - 1;
    for (int y = y0; y < y1; ++y) {
        const int sy = sourceOf(y, dest.Top, dh, src.Top, sh);
        if (sy < 0 || sy >= fromHeight)
            continue;
        const quint32* in = reinterpret_cast<const quint32*>(from.constScanLine(sy));
        quint32* out = rowOf(image, y) + first;
        if (straight) {
            std::copy_n(in + columns.front(), count, out);
            continue;
        }
        switch (mode) {
        case CopyMode::Copy:
            for (int i = 0; i < count; ++i)
                out[i] = in[columns[i]];
            break;
        case CopyMode::And:
            for (int i = 0; i < count; ++i)
                out[i] &= in[columns[i]];
            break;
        case CopyMode::Or:
            for (int i = 0; i < count; ++i)
                out[i] |= in[columns[i]];
            break;
        }
    }
    bitmap_.Changed();
}

void Canvas::StretchDraw(const TRect& dest, const Bitmap& source) {
    CopyRect(dest, source, TRect{0, 0, source.Width(), source.Height()});
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    CopyRect(TRect{x, y, x + source.Width(), y + source.Height()}, source,
             TRect{0, 0, source.Width(), source.Height()});
}

namespace {
QFont aliased(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
} // namespace

void Canvas::TextOut(int x, int y, const QString& text) {
    QImage& image = surface();
    if (image.isNull() || text.isEmpty())
        return;
    const QFont font = aliased(Font);
    const QFontMetrics metrics(font);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        if (!BrushClear)
            painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                             ToQColor(BrushColor));
        painter.setPen(ToQColor(FontColor));
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
    }
    bitmap_.Changed();
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(aliased(Font)).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString&) const {
    return QFontMetrics(aliased(Font)).height();
}
