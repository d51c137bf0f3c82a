// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn larger than their own size, kept in the user's cache
// directory so that a window opens at once on a large screen at the next
// start too. Each file is an indexed PNG with the 16 palette colours as its
// table, named by the picture, its size and a hash of the drawing, so a
// changed drawing never finds an old file. The directory is kept to a
// budget: the files used least recently go first.
#include <QImage>
#include <QSize>
#include <QString>

struct SvgArt;

namespace PictureCache {
// The cache directory's budget in bytes.
constexpr qint64 kBudget = 64LL << 20;

// The file that holds `name` (or its mask) drawn at `size`.
QString FileFor(const QString& name, QSize size, const SvgArt& art, bool mask);
// The picture kept in `file` as RGB32, or nothing when it is missing or not
// the picture asked for (the wrong size, or colours outside the palette).
// A file read counts as used.
QImage Read(const QString& file, QSize size);
// The same as it is in the file: Format_Indexed8 with the file's colour
// table.
QImage ReadIndexed(const QString& file, QSize size);
// `image` with the 16 palette colours as its colour table (Format_Indexed8),
// as it is when it is so already; nothing when a pixel is not one of them.
QImage ToPalette(const QImage& image);
// Keeps `image` (palette colours only, in any format) in `file`; the first file written
// in a run brings the directory within its budget. A cache that cannot be
// written is no cache: nothing is said.
void Write(const QString& file, const QImage& image);
// Removes the files of `dir` used least recently until the rest take at
// most `budget` bytes.
void Trim(const QString& dir, qint64 budget);
} // namespace PictureCache
