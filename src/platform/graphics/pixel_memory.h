// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of pictures at a large screen's size. A 4K window's picture is
// about 24 MB; taken from the system in small pages, its first drawing pays
// some six thousand page faults (tens of milliseconds, more than drawing it),
// and freeing it as long again. Such pictures are mapped on their own, on
// large-page boundaries, and marked for the system's large pages where it
// has them (transparent huge pages), so the same picture costs a dozen
// faults. Freed, the mapping goes back to the system whole.
#include <QImage>

namespace PixelMemory {
// Pictures from this many bytes on get a mapping of their own.
constexpr qsizetype kLargePicture = 4 << 20;
// A new picture of `width` x `height` in `format`, its pixels not set; a null
// image when there is no memory for it.
QImage NewImage(int width, int height, QImage::Format format);
// Makes `image` the only owner of its pixels before it is drawn on: shared
// with another image, it gets a copy of its own, in memory as NewImage
// gives.
void OwnPixels(QImage& image);
// Whether the pixels of `image` lie in memory marked for large pages.
bool InLargePages(const QImage& image);
} // namespace PixelMemory
