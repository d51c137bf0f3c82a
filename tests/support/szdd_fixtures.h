// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small picture-file fixtures: SZDD files made by the real compressor
// (mscompress), hand-made broken variants, and plain files.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace testsupport {

// `plain` compressed by mscompress (the classic SZDD compressor).
QByteArray Compress(const QByteArray& plain);

// A BMP file of a small black-on-white line drawing, `width` x `height`.
QByteArray LineDrawingBmp(int width, int height);

// Writes `bytes` to `path` (replacing it); fails the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

} // namespace testsupport
