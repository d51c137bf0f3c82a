// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/raster.h"

#include <cstdint>
#include <cstdlib>

namespace raster {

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

// With doubled coordinates about the box's centre,
// X^2 B^2 + Y^2 A^2 <= A^2 B^2 where A and B are the box's width and height.
// Beyond the box's extent a pixel is outside (|X| > A with B > 0, or
// |Y| > B with A > 0); within it p = |X| B and q = |Y| A are at most s = A B,
// below 2^32 for a normalised box, so p^2 <= s^2 - q^2 is exact in 64 bits.
bool inEllipse(int x, int y, int l, int t, int r, int b) {
    const auto magnitude = [](std::int64_t v) {
        return static_cast<std::uint64_t>(v < 0 ? -v : v);
    };
    const std::uint64_t X = magnitude(2 * static_cast<std::int64_t>(x) - l - r + 1);
    const std::uint64_t Y = magnitude(2 * static_cast<std::int64_t>(y) - t - b + 1);
    const std::uint64_t A = magnitude(static_cast<std::int64_t>(r) - l);
    const std::uint64_t B = magnitude(static_cast<std::int64_t>(b) - t);
    if ((X > A && B > 0) || (Y > B && A > 0))
        return false;
    const std::uint64_t p = X * B, q = Y * A, s = A * B;
    return p * p <= s * s - q * q;
}

Figure::Figure(const QRect& box, const QImage& image, int reach)
    : area_(box.adjusted(-1, -1, 1, 1)
                .intersected(image.rect().adjusted(-reach - 1, -reach - 1, reach + 1, reach + 1))),
      roles_(static_cast<std::size_t>(std::max(0, area_.width())) * std::max(0, area_.height()),
             Outside) {}

void Figure::markRun(int y, int from, int to, Role role) {
    if (y < area_.top() || y > area_.bottom())
        return;
    from = std::max(from, area_.left());
    to = std::min(to, area_.right() + 1);
    for (int x = from; x < to; ++x)
        at(x, y) = role;
}

void Figure::markLine(QPoint a, QPoint b, int width, bool withEnd) {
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

void Figure::outlineInside(int depth) {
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
            d(i, j) = static_cast<std::uint16_t>(std::min<int>(d(i, j), std::min(right, down) + 1));
            if (role(i, j) == Brush && d(i, j) <= depth)
                roles_[static_cast<std::size_t>(j) * w + i] = Pen;
        }
    }
}

void Figure::paint(QImage& image, const Ink& pen, const Ink* brush) const {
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

} // namespace raster
