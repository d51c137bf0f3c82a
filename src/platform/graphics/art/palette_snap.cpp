// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/art/palette_snap.h"

#include <algorithm>
#include <climits>

namespace {

constexpr QRgb kVga16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Luminance in 0..255 (Rec. 601 weights).
int luminance(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

QRgb snapBw(QRgb c) {
    return luminance(c) < 128 ? 0x000000 : 0xFFFFFF;
}

QRgb snapVga16(QRgb c) {
    // Dark antialiased edge pixels would otherwise turn grey or maroon and
    // break thin black outlines. The brightest channel decides, not the
    // luminance, so that pure blue (luminance 11 %) stays blue.
    if (std::max({qRed(c), qGreen(c), qBlue(c)}) < 64)
        return 0x000000;
    QRgb best = 0;
    int bestDistance = INT_MAX;
    for (QRgb p : kVga16) {
        const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

} // namespace

std::span<const QRgb, 16> Vga16Colours() {
    return std::span<const QRgb, 16>(kVga16);
}

QRgb SnapPixel(QRgb colour, ArtPalette palette) {
    return 0xFF000000u | (palette == ArtPalette::Bw ? snapBw(colour) : snapVga16(colour));
}

namespace {
bool inPalette(QRgb c, ArtPalette palette) {
    if (palette == ArtPalette::Bw)
        return c == 0x000000 || c == 0xFFFFFF;
    return std::find(std::begin(kVga16), std::end(kVga16), c) != std::end(kVga16);
}
} // namespace

void SnapImage(QImage& image, ArtPalette palette, bool markBlends) {
    const auto snapped = [&](QRgb c) {
        const QRgb out = SnapPixel(c, palette);
        return markBlends && !inPalette(c, palette) ? out & 0xFFFFFFu : out;
    };
    // Neighbours mostly share their colour: the last answer is kept.
    QRgb lastIn = 0, lastOut = snapped(0);
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = line[x] & 0xFFFFFFu;
            if (c != lastIn) {
                lastIn = c;
                lastOut = snapped(c);
            }
            line[x] = lastOut;
        }
    }
}

QImage MajorityDownsample(const QImage& samples, int factor) {
    // The rows of one output pixel's samples are kept on the stack.
    factor = std::clamp(factor, 1, 8);
    const int width = samples.width() / factor, height = samples.height() / factor;
    QImage out(width, height, QImage::Format_RGB32);
    constexpr int kMax = 8 * 8;
    for (int y = 0; y < height; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const QRgb* rows[8];
        for (int sy = 0; sy < factor; ++sy)
            rows[sy] = reinterpret_cast<const QRgb*>(samples.constScanLine(y * factor + sy));
        for (int x = 0; x < width; ++x) {
            // Most pixels lie inside one colour: all their samples agree.
            const QRgb first = rows[0][x * factor];
            bool same = true;
            for (int sy = 0; sy < factor && same; ++sy)
                same = std::all_of(rows[sy] + x * factor, rows[sy] + (x + 1) * factor,
                                   [first](QRgb c) { return c == first; });
            if (same) {
                dst[x] = 0xFF000000u | first;
                continue;
            }
            QRgb colours[kMax];
            int counts[kMax];
            int distinct = 0;
            for (int sy = 0; sy < factor; ++sy) {
                const QRgb* src = rows[sy] + x * factor;
                for (int sx = 0; sx < factor; ++sx) {
                    const QRgb c = src[sx] & 0xFFFFFFu;
                    int i = 0;
                    while (i < distinct && colours[i] != c)
                        ++i;
                    if (i == distinct) {
                        colours[distinct] = c;
                        counts[distinct++] = 0;
                    }
                    // A blend weighs less than any number of the others.
                    counts[i] += qAlpha(src[sx]) == 0 ? 1 : kMax + 1;
                }
            }
            int best = 0;
            for (int i = 1; i < distinct; ++i)
                if (counts[i] > counts[best])
                    best = i;
            dst[x] = 0xFF000000u | colours[best];
        }
    }
    return out;
}
