// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of pictures at a 4K window's size: in memory mapped for large
// pages, shared until drawn on, never copied where every pixel is set
// anew, and each picture's pixels its own once drawn on.
#include "platform/graphics/pixel_memory.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

namespace {

constexpr int kWidth = 2880, kHeight = 2074; // an activity's picture at 3840 x 2160

// Whether the system hands out large pages to memory that asks for them.
bool largePagesOffered() {
    QFile f(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return f.open(QIODevice::ReadOnly) && !f.readAll().contains("[never]");
}

TColor at(const Bitmap& b, int x, int y) {
    return b.GetCanvas().Pixel(x, y);
}

TEST(PixelMemory, AWindowSizedPictureLiesInLargePages) {
    if (!largePagesOffered())
        GTEST_SKIP() << "this system has no transparent huge pages";
    const Bitmap picture(kWidth, kHeight, clGray);
    EXPECT_TRUE(PixelMemory::InLargePages(picture.Image()));
    EXPECT_EQ(at(picture, kWidth - 1, kHeight - 1), clGray);
    // A small picture stays in the heap.
    EXPECT_FALSE(PixelMemory::InLargePages(Bitmap(64, 64).Image()));
}

TEST(PixelMemory, ACopyDrawnOnGetsPixelsOfItsOwn) {
    Bitmap original(kWidth, kHeight, clGray);
    Bitmap copy = original;
    ASSERT_EQ(copy.Image().constBits(), original.Image().constBits()); // shared until drawn on
    copy.GetCanvas().SetPixel(10, 20, clRed);
    EXPECT_NE(copy.Image().constBits(), original.Image().constBits());
    EXPECT_EQ(at(copy, 10, 20), clRed);
    EXPECT_EQ(at(copy, kWidth - 1, kHeight - 1), clGray);
    EXPECT_EQ(at(original, 10, 20), clGray);
    if (largePagesOffered()) {
        EXPECT_TRUE(PixelMemory::InLargePages(copy.Image()));
    }
}

TEST(PixelMemory, AWholePictureCopiedOverAnotherIsShared) {
    Bitmap source(kWidth, kHeight, clBlue);
    Bitmap target(kWidth, kHeight, clWhite);
    const TRect all{0, 0, kWidth, kHeight};
    target.GetCanvas().CopyRect(all, source, all);
    EXPECT_EQ(target.Image().constBits(), source.Image().constBits());
    EXPECT_EQ(at(target, 5, 5), clBlue);
    // Drawn on afterwards, the target keeps its change to itself.
    target.GetCanvas().SetPixel(5, 5, clRed);
    EXPECT_EQ(at(target, 5, 5), clRed);
    EXPECT_EQ(at(source, 5, 5), clBlue);
    // Part of a picture is still copied pixel by pixel.
    Bitmap part(kWidth, kHeight, clWhite);
    part.GetCanvas().CopyRect(TRect{0, 0, 100, 100}, source, TRect{0, 0, 100, 100});
    EXPECT_NE(part.Image().constBits(), source.Image().constBits());
    EXPECT_EQ(at(part, 99, 99), clBlue);
    EXPECT_EQ(at(part, 100, 100), clWhite);
}

TEST(PixelMemory, AWholeFillOfASharedPictureLeavesTheOtherAsItWas) {
    Bitmap first(kWidth, kHeight, clGray);
    Bitmap second = first;
    Canvas& c = second.GetCanvas();
    c.BrushColor = clYellow;
    c.FillRect(TRect{-5, -5, kWidth + 5, kHeight + 5});
    EXPECT_EQ(at(second, 0, 0), clYellow);
    EXPECT_EQ(at(second, kWidth - 1, kHeight - 1), clYellow);
    EXPECT_EQ(at(first, 0, 0), clGray);
    EXPECT_EQ(at(first, kWidth - 1, kHeight - 1), clGray);
}

TEST(PixelMemory, ReplaceColourChangesOnlyThatColour) {
    struct Case {
        TColor from, to;
        TColor a, b; // the two halves of the picture after it
    };
    const Case cases[] = {
        {clFuchsia, clRed, clRed, clSilver},
        {clSilver, clLime, clFuchsia, clLime},
        {clBlack, clRed, clFuchsia, clSilver}, // no such pixel: nothing changes
        {clFuchsia, clFuchsia, clFuchsia, clSilver},
    };
    for (const Case& k : cases) {
        Bitmap b(40, 10, clSilver);
        Canvas& c = b.GetCanvas();
        c.BrushColor = clFuchsia;
        c.FillRect(TRect{0, 0, 20, 10});
        // A pixel put in with another alpha byte reads as its colour all the same.
        b.Image().setPixel(3, 3, 0x00FF00FFu);
        Bitmap shared = b;
        shared.GetCanvas().ReplaceColour(k.from, k.to);
        EXPECT_EQ(at(shared, 0, 0), k.a);
        EXPECT_EQ(at(shared, 3, 3), k.a);
        EXPECT_EQ(at(shared, 39, 9), k.b);
        EXPECT_EQ(at(b, 0, 0), clFuchsia); // the copy it shared with stays
    }
}

} // namespace
