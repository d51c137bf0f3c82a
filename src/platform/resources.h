#pragma once
// Bitmaps built into the program, found by name without regard to case.
#include <QString>

#include "platform/bitmap.h"

namespace Resources {
// The embedded ":/bitmaps/<lower-case name>.bmp"; throws EBitmapError when
// there is none.
Bitmap LoadBitmap(const QString& name);
bool Exists(const QString& name);
} // namespace Resources
