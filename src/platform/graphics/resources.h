// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures built into the program, found by name without regard to case.
//
// Each picture is embedded as its SVG drawing and rendered when asked for,
// at the pixel size it takes on screen, with its exact palette (see
// platform/graphics/art/svg_art.h). A card's mask is found under its own name too
// (the drawing's data-mask-name). Rendered pictures are kept per size while
// a window holds them, and the ones used last for a while after, so a window
// opened again finds them ready; those larger than their own size also in
// the user's cache directory, so they are ready at the next start.
#include <QImage>
#include <QSize>
#include <QString>

#include "platform/graphics/bitmap.h"

namespace Resources {
bool Exists(const QString& name);
// The picture's own size (its size on a 640 x 480 screen); throws
// EBitmapError when there is no such picture.
QSize PictureSize(const QString& name);
// The picture at its own size; throws EBitmapError when there is none.
Bitmap LoadBitmap(const QString& name);
// The picture drawn at `size` pixels.
Bitmap LoadBitmap(const QString& name, QSize size);
// The picture drawn at `size` pixels in its 16-colour form: Format_Indexed8
// with the palette as its colour table, a quarter of the memory, for a
// picture that is only drawn, never drawn on (a button's glyph). A picture
// with a colour outside the palette is given as drawn (Format_RGB32).
Bitmap LoadIndexedBitmap(const QString& name, QSize size);
// The picture at its own size times `scale`, rounded to whole pixels.
Bitmap LoadBitmap(const QString& name, double scale);
// The picture drawn at `size` pixels for a window shown once in a run (the
// start window): read from the user's cache directory or drawn, and not
// kept in memory once that window lets it go.
Bitmap LoadBitmapShownOnce(const QString& name, QSize size);
QSize ScaledSize(QSize size, double scale);
// Starts reading the picture `name` at `size` pixels from the user's cache
// directory on another thread, as LoadBitmap and LoadBitmapShownOnce give it
// (Whole) or as LoadIndexedBitmap does (Indexed); the next of those loads to
// ask for it takes what was read, or draws it when the cache had nothing.
// A start reads its pictures side by side so, instead of one after another.
enum class PictureForm { Whole, Indexed };
void ReadAhead(const QString& name, QSize size, PictureForm form);
// Pictures stay in memory while a window holds them, and those used last
// up to a small bound once none does (the rest is read again from the
// user's cache directory). Trimming drops the others; it is done at every
// picture drawn and once a window is freed (platform/graphics/memory.h).
constexpr qint64 kIdlePictureBudget = 8LL << 20;
void TrimKeptPictures();
// The bytes of the pictures kept in memory that no window holds.
qint64 IdlePictureBytes();
// The colouring plate `name` (its file's name without folder or ".bmp")
// drawn at `size` from its drawing, with the areas of `design` (see
// platform/graphics/art/plate_areas.h), when the program has that drawing and
// `design` is its own-size bitmap pixel for pixel. A null image otherwise:
// a plate added or changed by hand stays the bitmap it is. Kept in the
// user's cache directory, like the other pictures drawn larger.
QImage DrawnPlate(const QString& name, const QImage& design, QSize size);
// Waits until the pictures drawn in the background for later (the other
// plates of a family, into the cache directory) are done.
void WaitForBackgroundDrawing();
} // namespace Resources
