// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures built into the program, found by name without regard to case.
//
// Each picture is embedded as its SVG drawing and rendered when asked for,
// at the pixel size it takes on screen, with its exact palette (see
// platform/graphics/art/svg_art.h). A card's mask is found under its own name too
// (the drawing's data-mask-name). Rendered pictures are kept per size, so a
// window opened again finds them ready; those larger than their own size
// also in the user's cache directory, so they are ready at the next start.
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
// The picture at its own size times `scale`, rounded to whole pixels.
Bitmap LoadBitmap(const QString& name, double scale);
QSize ScaledSize(QSize size, double scale);
// Forgets the pictures drawn so far (the user's cache directory stays), so a
// benchmark can measure drawing them again.
void ForgetDrawnPicturesForTesting();
} // namespace Resources
