#include "platform/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The fill works span by span. A span is a run of pixels of the area in one
// row; filling it pushes the range it covers for the row beyond it, and for
// the row it came from only the parts that stick out past its parent's range
// (so rows already filled are not scanned again). Run ends are found four or
// sixteen pixels at a time.

namespace {

using Pixel = quint32;

// The first i in [from, to) with (row[i] == v) == Equal, or `to`.
template <bool Equal> int findForward(const Pixel* row, int from, int to, Pixel v) {
    int i = from;
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi32(static_cast<int>(v));
    auto hits = [&](int at) {
        const __m128i eq =
            _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at)), needle);
        const int m = _mm_movemask_ps(_mm_castsi128_ps(eq));
        return Equal ? m : m ^ 0xF;
    };
    for (; i + 16 <= to; i += 16) {
        if (hits(i) | hits(i + 4) | hits(i + 8) | hits(i + 12))
            break;
    }
    for (; i + 4 <= to; i += 4) {
        if (const int m = hits(i))
            return i + std::countr_zero(static_cast<unsigned>(m));
    }
#endif
    for (; i < to; ++i) {
        if ((row[i] == v) == Equal)
            return i;
    }
    return to;
}

// The last i in [from, to) with (row[i] == v) == Equal, or from - 1.
template <bool Equal> int findBackward(const Pixel* row, int from, int to, Pixel v) {
    int i = to;
#if defined(__SSE2__)
    const __m128i needle = _mm_set1_epi32(static_cast<int>(v));
    for (; i - 4 >= from; i -= 4) {
        const __m128i eq = _mm_cmpeq_epi32(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i - 4)), needle);
        int m = _mm_movemask_ps(_mm_castsi128_ps(eq));
        if (!Equal)
            m ^= 0xF;
        if (m)
            return i - 4 + 31 - std::countl_zero(static_cast<unsigned>(m));
    }
#endif
    for (; i > from; --i) {
        if ((row[i - 1] == v) == Equal)
            return i - 1;
    }
    return from - 1;
}

// One bit per pixel: which pixels the fill has already reached.
class VisitedBits {
public:
    VisitedBits(int width, int height)
        : wordsPerRow_((width + 63) / 64),
          // calloc: a large block comes zeroed from the system without a pass over it.
          bits_(static_cast<std::uint64_t*>(
              std::calloc(static_cast<std::size_t>(wordsPerRow_) * height, sizeof(std::uint64_t)))) {}
    bool ok() const { return bits_ != nullptr; }

    // The first i in [from, to) whose bit is Set, or `to`.
    template <bool Set> int find(int y, int from, int to) const {
        if (from >= to)
            return to;
        const std::uint64_t* row = rowBits(y);
        int w = from >> 6;
        std::uint64_t word = (Set ? row[w] : ~row[w]) & (~0ull << (from & 63));
        for (;;) {
            if (word)
                return std::min(to, (w << 6) + std::countr_zero(word));
            ++w;
            if ((w << 6) >= to)
                return to;
            word = Set ? row[w] : ~row[w];
        }
    }
    // The last i in [from, to) whose bit is set, or from - 1.
    int lastSet(int y, int from, int to) const {
        if (from >= to)
            return from - 1;
        const std::uint64_t* row = rowBits(y);
        int w = (to - 1) >> 6;
        std::uint64_t word = row[w] & (~0ull >> (63 - ((to - 1) & 63)));
        for (;;) {
            if (word) {
                const int i = (w << 6) + 63 - std::countl_zero(word);
                return i >= from ? i : from - 1;
            }
            if ((w << 6) <= from)
                return from - 1;
            word = row[--w];
        }
    }
    void set(int y, int from, int to) {
        std::uint64_t* row = rowBits(y);
        int w = from >> 6;
        const int last = (to - 1) >> 6;
        const std::uint64_t head = ~0ull << (from & 63);
        const std::uint64_t tail = ~0ull >> (63 - ((to - 1) & 63));
        if (w == last) {
            row[w] |= head & tail;
            return;
        }
        row[w++] |= head;
        for (; w < last; ++w)
            row[w] = ~0ull;
        row[last] |= tail;
    }

private:
    const std::uint64_t* rowBits(int y) const {
        return bits_.get() + static_cast<std::size_t>(y) * wordsPerRow_;
    }
    std::uint64_t* rowBits(int y) { return bits_.get() + static_cast<std::size_t>(y) * wordsPerRow_; }

    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    int wordsPerRow_;
    std::unique_ptr<std::uint64_t, Free> bits_;
};

// The area of a border fill: every pixel that is not the border colour and
// not yet reached. The fill colour may already occur in the area, so the
// pixel values cannot tell what is done; the visited bits do.
class BorderArea {
public:
    BorderArea(Pixel border, VisitedBits& visited) : border_(border), visited_(visited) {}
    // The end of the run of area pixels that starts at x (the first pixel
    // at or after x that is not in the area, at most `to`).
    int runEnd(const Pixel* row, int y, int x, int to) const {
        return visited_.find<true>(y, x, findForward<true>(row, x, to, border_));
    }
    // The start of the run of area pixels that ends just before x.
    int runStart(const Pixel* row, int y, int x) const {
        return visited_.lastSet(y, findBackward<true>(row, 0, x, border_) + 1, x) + 1;
    }
    // The first area pixel in [x, to), or `to`.
    int nextInside(const Pixel* row, int y, int x, int to) const {
        while (x < to) {
            x = findForward<false>(row, x, to, border_);
            if (x >= to)
                break;
            const int unvisited = visited_.find<false>(y, x, to);
            if (unvisited == x)
                return x;
            x = unvisited;
        }
        return to;
    }
    void filled(int y, int from, int to) { visited_.set(y, from, to); }

private:
    Pixel border_;
    VisitedBits& visited_;
};

// The area of a surface fill: the pixels of one colour. The fill colour
// differs from it, so a filled pixel has left the area by itself.
class SurfaceArea {
public:
    explicit SurfaceArea(Pixel colour) : colour_(colour) {}
    int runEnd(const Pixel* row, int, int x, int to) const {
        return findForward<false>(row, x, to, colour_);
    }
    int runStart(const Pixel* row, int, int x) const {
        return findBackward<false>(row, 0, x, colour_) + 1;
    }
    int nextInside(const Pixel* row, int, int x, int to) const {
        return findForward<true>(row, x, to, colour_);
    }
    void filled(int, int, int) {}

private:
    Pixel colour_;
};

template <class Area> void scanlineFill(QImage& image, int sx, int sy, Pixel fill, Area& area) {
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto row = [&](int y) { return reinterpret_cast<Pixel*>(bits + y * stride); };

    // Row y is to be scanned over [x1, x2); the run it grows from lies in
    // row y - dy.
    struct Span {
        int y, x1, x2, dy;
    };
    std::vector<Span> stack;
    auto push = [&](int y, int x1, int x2, int dy) {
        if (y >= 0 && y < height && x1 < x2)
            stack.push_back({y, x1, x2, dy});
    };
    auto fillRun = [&](int y, int from, int to) {
        std::fill(row(y) + from, row(y) + to, fill);
        area.filled(y, from, to);
    };

    {
        const Pixel* r = row(sy);
        if (area.runEnd(r, sy, sx, sx + 1) == sx)
            return; // the start pixel is not in the area
        const int from = area.runStart(r, sy, sx);
        const int to = area.runEnd(r, sy, sx, width);
        fillRun(sy, from, to);
        push(sy + 1, from, to, 1);
        push(sy - 1, from, to, -1);
    }
    while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        const Pixel* r = row(s.y);
        int x = area.nextInside(r, s.y, s.x1, s.x2);
        while (x < s.x2) {
            // Only a run that starts at the range's left end can reach further left.
            const int from = x == s.x1 ? area.runStart(r, s.y, x) : x;
            const int to = area.runEnd(r, s.y, x, width);
            fillRun(s.y, from, to);
            push(s.y + s.dy, from, to, s.dy);
            // Where the run sticks out past its parent's range, the area may
            // go on back in the parent's row.
            push(s.y - s.dy, from, s.x1, -s.dy);
            push(s.y - s.dy, s.x2, to, -s.dy);
            x = area.nextInside(r, s.y, to, s.x2);
        }
    }
}

bool usable(const QImage& image, int x, int y) {
    return image.depth() == 32 && x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

} // namespace

void BorderFill(QImage& image, int x, int y, QRgb border, QRgb fill) {
    if (!usable(image, x, y))
        return;
    VisitedBits visited(image.width(), image.height());
    if (!visited.ok())
        throw std::bad_alloc();
    BorderArea area(border, visited);
    scanlineFill(image, x, y, fill, area);
}

void SurfaceFill(QImage& image, int x, int y, QRgb surface, QRgb fill) {
    if (!usable(image, x, y) || surface == fill)
        return;
    SurfaceArea area(surface);
    scanlineFill(image, x, y, fill, area);
}
