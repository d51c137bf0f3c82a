// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/flood_fill.h"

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

// The fill works run by run. A run is a stretch of area pixels in one row
// between two pixels that are not in the area; it is found and filled in one
// pass, four or sixteen pixels at a time. Filling a run pushes the range it
// covers for the row beyond it, and for the row it came from only the parts
// that stick out past its parent's range, so rows already filled are not
// scanned again.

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

#if defined(__SSE2__)
// Of four pixels, those that end a run (bit i for pixel i): the pixels equal
// to `key` when StopOnEqual, else those that differ from it.
template <bool StopOnEqual> int stops(__m128i pixels, __m128i key) {
    const int equal = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(pixels, key)));
    return StopOnEqual ? equal : equal ^ 0xF;
}
__m128i load4(const Pixel* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void store4(Pixel* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

// Fills the run that starts at `from` and returns its end: the first pixel
// at or after `from` that ends a run (see stops), at most `to`. `next` is
// the row the fill will most likely turn to next; it is fetched meanwhile.
template <bool StopOnEqual>
int fillForward(Pixel* row, int from, int to, Pixel key, Pixel fill, const Pixel* next) {
    int i = from;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi32(static_cast<int>(key));
    const __m128i f = _mm_set1_epi32(static_cast<int>(fill));
    for (int ahead = 0; ahead < 64; ahead += 16)
        _mm_prefetch(reinterpret_cast<const char*>(next + i + ahead), _MM_HINT_T0);
    for (; i + 16 <= to; i += 16) {
        const __m128i a = _mm_cmpeq_epi32(load4(row + i), k);
        const __m128i b = _mm_cmpeq_epi32(load4(row + i + 4), k);
        const __m128i c = _mm_cmpeq_epi32(load4(row + i + 8), k);
        const __m128i d = _mm_cmpeq_epi32(load4(row + i + 12), k);
        if (StopOnEqual) {
            const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
            if (_mm_movemask_ps(_mm_castsi128_ps(any)))
                break;
        } else {
            const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
            if (_mm_movemask_ps(_mm_castsi128_ps(all)) != 0xF)
                break;
        }
        store4(row + i, f);
        store4(row + i + 4, f);
        store4(row + i + 8, f);
        store4(row + i + 12, f);
        _mm_prefetch(reinterpret_cast<const char*>(next + i + 64), _MM_HINT_T0);
    }
    for (; i + 4 <= to; i += 4) {
        if (const int m = stops<StopOnEqual>(load4(row + i), k)) {
            const int end = i + std::countr_zero(static_cast<unsigned>(m));
            std::fill(row + i, row + end, fill);
            return end;
        }
        store4(row + i, f);
    }
#endif
    for (; i < to && (row[i] == key) != StopOnEqual; ++i)
        row[i] = fill;
    return i;
}

// Fills the run that ends just before `to` and returns its start.
template <bool StopOnEqual> int fillBackward(Pixel* row, int to, Pixel key, Pixel fill) {
    int i = to;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi32(static_cast<int>(key));
    const __m128i f = _mm_set1_epi32(static_cast<int>(fill));
    for (; i >= 4; i -= 4) {
        if (const int m = stops<StopOnEqual>(load4(row + i - 4), k)) {
            const int start = i - 4 + 32 - std::countl_zero(static_cast<unsigned>(m));
            std::fill(row + start, row + i, fill);
            return start;
        }
        store4(row + i - 4, f);
    }
#endif
    for (; i > 0 && (row[i - 1] == key) != StopOnEqual; --i)
        row[i - 1] = fill;
    return i;
}

// One bit per pixel: which pixels the fill has already reached. A row's
// bits are cleared when the fill first comes to that row, so the bits stay
// in the cache next to the pixels, and rows the fill never reaches cost
// nothing.
class VisitedBits {
  public:
    VisitedBits(int width, int height)
        : wordsPerRow_((width + 63) / 64),
          bits_(static_cast<std::uint64_t*>(std::malloc(static_cast<std::size_t>(wordsPerRow_) *
                                                        height * sizeof(std::uint64_t)))),
          cleared_(static_cast<std::size_t>(height), false) {}
    bool ok() const { return bits_ != nullptr; }

    bool test(int y, int x) { return (rowBits(y)[x >> 6] >> (x & 63)) & 1; }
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
    std::uint64_t* rowBits(int y) {
        std::uint64_t* row = bits_.get() + static_cast<std::size_t>(y) * wordsPerRow_;
        if (!cleared_[y]) {
            std::fill(row, row + wordsPerRow_, 0);
            cleared_[y] = true;
        }
        return row;
    }

    struct Free {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    int wordsPerRow_;
    std::unique_ptr<std::uint64_t, Free> bits_;
    std::vector<bool> cleared_;
};

// The area of a border fill: the pixels that are not the border colour. A
// run here reaches from border to border, so it is filled whole or not at
// all; and since the fill colour may already occur in the area, the pixel
// values cannot tell which runs are done; the visited bits do.
class BorderArea {
  public:
    BorderArea(Pixel border, Pixel fill, VisitedBits& visited)
        : border_(border), fill_(fill), visited_(visited) {}
    int fillRight(Pixel* row, int x, int to, const Pixel* next) const {
        return fillForward<true>(row, x, to, border_, fill_, next);
    }
    int fillLeft(Pixel* row, int x) const { return fillBackward<true>(row, x, border_, fill_); }
    // The first pixel in [x, to) where a run not yet filled starts, or `to`.
    int nextInside(const Pixel* row, int y, int x, int to) {
        while (x < to) {
            x = findForward<false>(row, x, to, border_);
            if (x >= to || !visited_.test(y, x))
                return std::min(x, to);
            x = findForward<true>(row, x, to, border_); // past the run filled before
        }
        return to;
    }
    void filled(int y, int from, int to) { visited_.set(y, from, to); }

  private:
    Pixel border_, fill_;
    VisitedBits& visited_;
};

// The area of a surface fill: the pixels of one colour. The fill colour
// differs from it, so a filled pixel has left the area by itself.
class SurfaceArea {
  public:
    SurfaceArea(Pixel colour, Pixel fill, std::vector<FillRun>* runs)
        : colour_(colour), fill_(fill), runs_(runs) {}
    int fillRight(Pixel* row, int x, int to, const Pixel* next) const {
        return fillForward<false>(row, x, to, colour_, fill_, next);
    }
    int fillLeft(Pixel* row, int x) const { return fillBackward<false>(row, x, colour_, fill_); }
    int nextInside(const Pixel* row, int, int x, int to) const {
        return findForward<true>(row, x, to, colour_);
    }
    void filled(int y, int from, int to) {
        if (runs_ && from < to)
            runs_->push_back({y, from, to});
    }

  private:
    Pixel colour_, fill_;
    std::vector<FillRun>* runs_;
};

template <class Area> void scanlineFill(QImage& image, int sx, int sy, Area& area) {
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

    {
        Pixel* r = row(sy);
        if (area.nextInside(r, sy, sx, sx + 1) != sx)
            return; // the start pixel is not in the area
        const int from = area.fillLeft(r, sx);
        const int to = area.fillRight(r, sx, width, r);
        area.filled(sy, from, to);
        push(sy + 1, from, to, 1);
        push(sy - 1, from, to, -1);
    }
    while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        Pixel* r = row(s.y);
        int x = area.nextInside(r, s.y, s.x1, s.x2);
        while (x < s.x2) {
            // Only a run that starts at the range's left end can reach further
            // left; any other starts just after a pixel outside the area.
            const int from = x == s.x1 ? area.fillLeft(r, x) : x;
            const int to = area.fillRight(r, x, width, row(std::clamp(s.y + s.dy, 0, height - 1)));
            area.filled(s.y, from, to);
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
    BorderArea area(border, fill, visited);
    scanlineFill(image, x, y, area);
}

void SurfaceFill(QImage& image, int x, int y, QRgb surface, QRgb fill, std::vector<FillRun>* runs) {
    if (!usable(image, x, y) || surface == fill)
        return;
    SurfaceArea area(surface, fill, runs);
    scanlineFill(image, x, y, area);
}

int CloseSmallAreas(QImage& image, QRgb border, int smallest) {
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0 || smallest <= 1)
        return 0;
    // The runs of non-border pixels, row by row, joined into areas with a
    // union-find where runs of neighbouring rows overlap.
    struct Run {
        int y, from, to; // [from, to)
    };
    std::vector<Run> runs;
    std::vector<int> parent;
    const auto find = [&parent](int r) {
        while (parent[r] != r)
            r = parent[r] = parent[parent[r]];
        return r;
    };
    int previousBegin = 0, previousEnd = 0;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const int begin = int(runs.size());
        int above = previousBegin;
        for (int x = 0; x < w;) {
            while (x < w && row[x] == border)
                ++x;
            if (x == w)
                break;
            const int from = x;
            while (x < w && row[x] != border)
                ++x;
            const int r = int(runs.size());
            runs.push_back({y, from, x});
            parent.push_back(r);
            // Runs of the row above that share a column with this one.
            while (above < previousEnd && runs[above].to <= from)
                ++above;
            for (int a = above; a < previousEnd && runs[a].from < x; ++a) {
                const int ra = find(a), rr = find(r);
                if (ra != rr)
                    parent[std::max(ra, rr)] = std::min(ra, rr);
            }
        }
        previousBegin = begin;
        previousEnd = int(runs.size());
    }
    std::vector<long long> size(runs.size(), 0);
    for (int r = 0; r < int(runs.size()); ++r)
        size[find(r)] += runs[r].to - runs[r].from;
    int closed = 0;
    for (int r = 0; r < int(runs.size()); ++r) {
        const int root = find(r);
        if (size[root] >= smallest)
            continue;
        if (root == r)
            ++closed;
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(runs[r].y));
        std::fill(row + runs[r].from, row + runs[r].to, border);
    }
    return closed;
}
