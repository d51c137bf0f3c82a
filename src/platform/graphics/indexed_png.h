// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Palette PNG files through libpng's own reader and writer. Qt's image
// reader and writer load every image format plugin there is (and with them
// the TIFF, WebP, MNG and JPEG libraries) before they try their own PNG
// code: at a start that reads its pictures from the cache that took longer
// than reading them, and kept the libraries in memory for the whole run.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <span>

namespace IndexedPng {
// The palette PNG in `data` as RGB32, or nothing when it is not one of
// `size` whose colour table holds only colours of `allowed` (0xRRGGBB).
QImage Read(const QByteArray& data, QSize size, std::span<const QRgb> allowed);
// The same picture as it is in the file: Format_Indexed8 with the file's
// colour table, a quarter of the memory.
QImage ReadIndexed(const QByteArray& data, QSize size, std::span<const QRgb> allowed);
// `indexed` (Format_Indexed8, at most 256 opaque colours) as a palette PNG,
// compressed for speed; nothing when it cannot be written.
QByteArray Write(const QImage& indexed);
} // namespace IndexedPng
