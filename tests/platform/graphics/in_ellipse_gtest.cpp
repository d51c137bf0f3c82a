// SPDX-License-Identifier: GPL-3.0-or-later
// The exact ellipse test of the rasteriser: every pixel of small boxes
// against the inequality worked out in floating point (exact at these
// sizes), and the largest boxes the canvas takes, whose products pass 2^63.
#include "platform/graphics/raster.h"

#include <gtest/gtest.h>

namespace {

// X^2 B^2 + Y^2 A^2 <= A^2 B^2 with doubled coordinates about the centre.
bool reference(int x, int y, int l, int t, int r, int b) {
    const double X = 2.0 * x - l - r + 1, Y = 2.0 * y - t - b + 1;
    const double A = r - l, B = b - t;
    return X * X * B * B + Y * Y * A * A <= A * A * B * B;
}

TEST(InEllipse, EveryPixelOfSmallBoxes) {
    for (int w = 0; w <= 12; ++w)
        for (int h = 0; h <= 12; ++h)
            for (int y = -3 - h; y <= 3 + h; ++y)
                for (int x = -3 - w; x <= 3 + w; ++x)
                    ASSERT_EQ(raster::inEllipse(x, y, -2, 1, -2 + w, 1 + h),
                              reference(x, y, -2, 1, -2 + w, 1 + h))
                        << "pixel " << x << "," << y << " of a " << w << "x" << h << " box";
}

TEST(InEllipse, TheLargestBox) {
    constexpr int lo = -32768, hi = 32767;
    struct Case {
        int x, y;
        bool inside;
    };
    // The box spans the whole coordinate range; its centre row is y = -1.
    const Case cases[] = {
        {-1, -1, true},
        {lo, -1, true},
        {hi - 1, -1, true},
        {lo - 1, -1, false},
        {hi, -1, false},
        {-1, lo, true},
        {-1, lo - 1, false},
        {lo, lo, false},
        {hi - 1, hi - 1, false},
        {lo + 9597, lo + 9597, true},
        {lo + 9596, lo + 9596, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raster::inEllipse(c.x, c.y, lo, lo, hi, hi), c.inside) << c.x << "," << c.y;
}

TEST(InEllipse, FlatBoxes) {
    // No height: only the middle row counts, across the box's width.
    EXPECT_EQ(raster::inEllipse(5, 3, 0, 3, 10, 3), reference(5, 3, 0, 3, 10, 3));
    EXPECT_EQ(raster::inEllipse(5, 4, 0, 3, 10, 3), reference(5, 4, 0, 3, 10, 3));
    EXPECT_EQ(raster::inEllipse(50, 2, 0, 3, 10, 3), reference(50, 2, 0, 3, 10, 3));
    // No width and no height: every pixel.
    EXPECT_TRUE(raster::inEllipse(7, -9, 2, 2, 2, 2));
}

} // namespace
