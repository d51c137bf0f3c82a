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

namespace {

using Pixel = quint32;

// Coordinates are 16-bit, as they were; this also bounds the work of a
// figure that lies far outside the picture.
int clampCoord(int v) {
    return std::clamp(v, -32768, 32767);
}
QPoint clampPoint(QPoint p) {
    return {clampCoord(p.x()), clampCoord(p.y())};
}
int penWidth(int w) {
    return std::clamp(w, 1, 4096);
}

// How a pen or a brush changes a pixel.
struct Ink {
    PenMode mode;
    Pixel colour; // Qt order, opaque

    Ink(PenMode m, TColor c) : mode(m), colour(ToQRgb(c)) {}
    Pixel apply(Pixel dst) const {
        switch (mode) {
        case PenMode::Copy:
            return colour;
        case PenMode::NotXor:
            return ~(dst ^ colour); // both opaque, so the alpha byte stays 0xFF
        case PenMode::White:
            return 0xFFFFFFFFu;
        case PenMode::Black:
            return 0xFF000000u;
        }
        return dst;
    }
};

Pixel* rowOf(QImage& image, int y) {
    return reinterpret_cast<Pixel*>(image.scanLine(y));
}

// Applies `ink` to row y over [from, to), clipped to the image.
void paintRun(QImage& image, int y, int from, int to, const Ink& ink) {
    from = std::max(from, 0);
    to = std::min(to, image.width());
    if (y < 0 || y >= image.height() || from >= to)
        return;
    Pixel* row = rowOf(image, y);
    if (ink.mode == PenMode::NotXor) {
        for (int x = from; x < to; ++x)
            row[x] = ink.apply(row[x]);
    } else {
        std::fill(row + from, row + to, ink.apply(0));
    }
}

// The pixels of a figure within a window of the picture, before they are
// painted: each pixel is outside, brush or pen, so nothing is painted twice.
class Figure {
  public:
    enum Role : std::uint8_t { Outside = 0, Brush = 1, Pen = 2 };

    // `box` holds the whole figure; the window is the box with a ring of one
    // pixel around it, cut down to the picture and a margin of `reach`
    // pixels (the figure outside that margin cannot change the picture).
    Figure(const QRect& box, const QImage& image, int reach)
        : area_(box.adjusted(-1, -1, 1, 1)
                    .intersected(
                        image.rect().adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1))),
          roles_(static_cast<std::size_t>(std::max(0, area_.width())) * std::max(0, area_.height()),
                 Outside) {}

    const QRect& area() const { return area_; }
    bool empty() const { return area_.isEmpty(); }

    void markRun(int y, int from, int to, Role role) {
        if (y < area_.top() || y > area_.bottom())
            return;
        from = std::max(from, area_.left());
        to = std::min(to, area_.right() + 1);
        for (int x = from; x < to; ++x)
            at(x, y) = role;
    }

    // A line of the pen: a square of `width` pixels at each point of the
    // line from a to b, the end point only when `withEnd`.
    void markLine(QPoint a, QPoint b, int width, bool withEnd) {
        const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
        const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
        const int off = (width - 1) / 2;
        int err = dx + dy;
        int x = a.x(), y = a.y();
        for (;;) {
            const bool end = x == b.x() && y == b.y();
            if (end && !withEnd)
                break;
            for (int row = y - off; row < y - off + width; ++row)
                markRun(row, x - off, x - off + width, Pen);
            if (end)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

    // Brush pixels less than `depth` 4-connected steps from an outside pixel
    // become pen: an outline of that width inside the figure, and closed, so
    // that no brush pixel touches the outside (an area fill inside stays in).
    // Beyond the window counts as inside the figure.
    void outlineInside(int depth) {
        const int w = area_.width(), h = area_.height();
        const std::uint16_t far = static_cast<std::uint16_t>(std::min(depth + 1, 65535));
        std::vector<std::uint16_t> dist(roles_.size());
        auto d = [&](int i, int j) -> std::uint16_t& {
            return dist[static_cast<std::size_t>(j) * w + i];
        };
        auto role = [&](int i, int j) { return roles_[static_cast<std::size_t>(j) * w + i]; };
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                if (role(i, j) == Outside) {
                    d(i, j) = 0;
                    continue;
                }
                const int left = i > 0 ? d(i - 1, j) : far;
                const int up = j > 0 ? d(i, j - 1) : far;
                d(i, j) = static_cast<std::uint16_t>(std::min<int>(far, std::min(left, up) + 1));
            }
        }
        for (int j = h - 1; j >= 0; --j) {
            for (int i = w - 1; i >= 0; --i) {
                const int right = i + 1 < w ? d(i + 1, j) : far;
                const int down = j + 1 < h ? d(i, j + 1) : far;
                d(i, j) =
                    static_cast<std::uint16_t>(std::min<int>(d(i, j), std::min(right, down) + 1));
                if (role(i, j) == Brush && d(i, j) <= depth)
                    roles_[static_cast<std::size_t>(j) * w + i] = Pen;
            }
        }
    }

    void paint(QImage& image, const Ink& pen, const Ink* brush) const {
        const int top = std::max(area_.top(), 0);
        const int bottom = std::min(area_.bottom() + 1, image.height());
        const int left = std::max(area_.left(), 0);
        const int right = std::min(area_.right() + 1, image.width());
        for (int y = top; y < bottom; ++y) {
            int x = left;
            while (x < right) {
                const std::uint8_t r = at(x, y);
                int end = x + 1;
                while (end < right && at(end, y) == r)
                    ++end;
                if (r == Pen)
                    paintRun(image, y, x, end, pen);
                else if (r == Brush && brush)
                    paintRun(image, y, x, end, *brush);
                x = end;
            }
        }
    }

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y - area_.top()) * area_.width() + (x - area_.left());
    }
    std::uint8_t& at(int x, int y) { return roles_[index(x, y)]; }
    std::uint8_t at(int x, int y) const { return roles_[index(x, y)]; }

    QRect area_;
    std::vector<std::uint8_t> roles_;
};

// Puts the corners in order: (l, t) top-left, (r, b) exclusive.
void normalise(int& l, int& t, int& r, int& b) {
    l = clampCoord(l);
    t = clampCoord(t);
    r = clampCoord(r);
    b = clampCoord(b);
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
}

// Whether pixel (x, y) lies in the ellipse that touches the sides of the
// box (l, t, r, b): with doubled coordinates about the box's centre,
// X^2 B^2 + Y^2 A^2 <= A^2 B^2 where A and B are the box's width and height.
bool inEllipse(int x, int y, int l, int t, int r, int b) {
    const __int128 X = 2 * static_cast<std::int64_t>(x) - l - r + 1;
    const __int128 Y = 2 * static_cast<std::int64_t>(y) - t - b + 1;
    const __int128 A = r - l, B = b - t;
    return X * X * B * B + Y * Y * A * A <= A * A * B * B;
}

} // namespace

QImage& Canvas::surface() {
    // Drawing works on 32-bit rows; a picture put in from elsewhere in
    // another format is converted first.
    QImage& image = bitmap_.Image();
    if (!image.isNull() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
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

void Canvas::FloodFill(int x, int y, TColor colour, FillStyle style) {
    QImage& image = surface();
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    if (style == FillStyle::Border)
        BorderFill(image, x, y, ToQRgb(colour), ToQRgb(BrushColor));
    else
        SurfaceFill(image, x, y, ToQRgb(colour), ToQRgb(BrushColor));
    bitmap_.Changed();
}

void Canvas::CloseSmallAreas(TColor border, int smallest) {
    if (::CloseSmallAreas(surface(), ToQRgb(border), smallest) > 0)
        bitmap_.Changed();
}

void Canvas::FillRect(const TRect& rect) {
    int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    normalise(l, t, r, b);
    QImage& image = surface();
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
