// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Snapping rendered pixels to a picture's palette, so that no antialiasing
// grey survives: the one rule the build's art compiler and the program's own
// picture renderer share.
#include <QImage>
#include <QRgb>
#include <span>

enum class ArtPalette {
    Bw,    // line drawings: black below half luminance, else white
    Vga16, // the 16 standard VGA colours
};

// The 16 standard VGA colours, as 0xRRGGBB.
std::span<const QRgb, 16> Vga16Colours();

// The palette colour of one rendered pixel (0xFFRRGGBB).
QRgb SnapPixel(QRgb colour, ArtPalette palette);

// Snaps every pixel of an RGB32 image in place. With `markBlends`, a pixel
// that was not a palette colour before (an antialiased blend where colours
// of the drawing meet) gets its palette colour with alpha 0, for
// MajorityDownsample.
void SnapImage(QImage& image, ArtPalette palette, bool markBlends = false);

// A picture `factor` times smaller than `samples` (an RGB32 image whose
// sides are multiples of `factor`, at most 8): each pixel takes the colour
// most of its factor x factor samples have (the first met of equal counts).
// Samples marked as blends count only where no other sample is there, so
// with few samples per pixel an edge never takes a fringe colour that is
// not in the drawing.
QImage MajorityDownsample(const QImage& samples, int factor);
