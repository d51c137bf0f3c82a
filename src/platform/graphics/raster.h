// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scan-line machinery under the canvas's figures: how a pen or a brush
// changes a pixel, runs of pixels painted straight onto the rows, and the
// pixels of a figure worked out before they are painted, so that each pixel
// is painted once.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/canvas.h"

namespace raster {

using Pixel = quint32;

// Coordinates are 16-bit, as they were; this also bounds the work of a
// figure that lies far outside the picture.
inline int clampCoord(int v) {
    return std::clamp(v, -32768, 32767);
}
inline QPoint clampPoint(QPoint p) {
    return {clampCoord(p.x()), clampCoord(p.y())};
}
inline int penWidth(int w) {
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

inline Pixel* rowOf(QImage& image, int y) {
    return reinterpret_cast<Pixel*>(image.scanLine(y));
}

// Applies `ink` to row y over [from, to), clipped to the image.
void paintRun(QImage& image, int y, int from, int to, const Ink& ink);

// Puts the corners in order: (l, t) top-left, (r, b) exclusive.
void normalise(int& l, int& t, int& r, int& b);

// Whether pixel (x, y) lies in the ellipse that touches the sides of the
// box (l, t, r, b), its corners within clampCoord()'s range.
bool inEllipse(int x, int y, int l, int t, int r, int b);

// The pixels of a figure within a window of the picture, before they are
// painted: each pixel is outside, brush or pen, so nothing is painted twice.
class Figure {
  public:
    enum Role : std::uint8_t { Outside = 0, Brush = 1, Pen = 2 };

    // `box` holds the whole figure; the window is the box with a ring of one
    // pixel around it, cut down to the picture and a margin of `reach`
    // pixels (the figure outside that margin cannot change the picture).
    Figure(const QRect& box, const QImage& image, int reach);

    const QRect& area() const { return area_; }
    bool empty() const { return area_.isEmpty(); }

    void markRun(int y, int from, int to, Role role);
    // A line of the pen: a square of `width` pixels at each point of the
    // line from a to b, the end point only when `withEnd`.
    void markLine(QPoint a, QPoint b, int width, bool withEnd);
    // Brush pixels less than `depth` 4-connected steps from an outside pixel
    // become pen: an outline of that width inside the figure, and closed, so
    // that no brush pixel touches the outside (an area fill inside stays in).
    // Beyond the window counts as inside the figure.
    void outlineInside(int depth);
    void paint(QImage& image, const Ink& pen, const Ink* brush) const;

  private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y - area_.top()) * area_.width() + (x - area_.left());
    }
    std::uint8_t& at(int x, int y) { return roles_[index(x, y)]; }
    std::uint8_t at(int x, int y) const { return roles_[index(x, y)]; }

    QRect area_;
    std::vector<std::uint8_t> roles_;
};

} // namespace raster
