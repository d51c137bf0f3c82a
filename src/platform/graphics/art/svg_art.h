// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn in SVG, rendered at any pixel size with an exact palette.
//
// The drawing's root element gives its own size in whole pixels (width,
// height) and may say:
//   data-palette="bw"      a line drawing, whatever palette the caller names;
//   data-render="crisp"    rendered eight times larger, snapped, and each pixel
//                          takes the colour most of its 64 samples have, so
//                          edges come out hard, with no fringe of in-between
//                          palette colours (a red disc on white would otherwise
//                          get a ring of silver, on black one of maroon); drawn
//                          larger than its own size, with fewer samples per
//                          pixel (about 64 per pixel of its own size, at least
//                          2 x 2);
//   data-mask-name="NAME"  the layer with id "mask" is the picture's mask,
//                          rendered on its own in black and white, and left out
//                          of the picture.
// The build's art compiler and the program render through this one code, so
// a picture at its own size is the same pixel for pixel in both.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/graphics/art/palette_snap.h"

struct SvgArt {
    QSize size; // the drawing's own size in pixels
    ArtPalette palette = ArtPalette::Vga16;
    bool crisp = false;
    QString maskName;   // data-mask-name in lower case; empty when none
    QByteArray picture; // the drawing, without its mask layer when split
    QByteArray mask;    // the mask layer alone; empty when not split
};

// Reads a drawing; `palette` holds unless the drawing says data-palette="bw".
// With `splitMask` the layer with id "mask" must be there and is split off.
// Nothing (with the reason in *error) when the drawing cannot be read. Qt
// reads it only when it is rendered.
std::optional<SvgArt> ReadSvgArt(const QByteArray& source, ArtPalette palette, bool splitMask,
                                 QString* error);

// The picture (or, with `mask`, its mask) at `size` pixels, RGB32, every
// pixel a palette colour; a mask holds only black and white. A null image
// (and a warning) when Qt cannot render the drawing.
QImage RenderSvgArt(const SvgArt& art, QSize size, bool mask = false);
