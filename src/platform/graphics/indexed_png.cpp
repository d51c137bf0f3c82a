// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/indexed_png.h"

#include <algorithm>
#include <array>
#include <png.h>

#include "platform/graphics/pixel_memory.h"

namespace IndexedPng {

namespace {

// Each index's colour: true for an index of the table, whose colours are all
// of `allowed`.
struct Table {
    std::array<QRgb, 256> colours{};
    std::array<bool, 256> valid{};
    unsigned entries = 0;
};

// The palette PNG in `data`, when it is one of `size`, read as indexes into
// the rows at `indexes` (`stride` bytes apart; `buffer` gives them once the
// file's header is read), its table in *table. False when it is no such file
// or a colour of its table is not one of `allowed`.
template <class Buffer>
bool readIndexes(const QByteArray& data, QSize size, std::span<const QRgb> allowed, Buffer buffer,
                 Table* table) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return false;
    // A palette file of the size asked for, read with its own table (a file
    // with a gamma of its own would have it converted: its colours then
    // fail the check below).
    if (png.width != unsigned(size.width()) || png.height != unsigned(size.height()) ||
        !(png.format & PNG_FORMAT_FLAG_COLORMAP) || png.colormap_entries > 256) {
        png_image_free(&png);
        return false;
    }
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png_int_32 stride = 0;
    png_byte* const indexes = buffer(&stride);
    std::array<png_byte, 256 * 3> colourmap{};
    if (!indexes || !png_image_finish_read(&png, nullptr, indexes, stride, colourmap.data())) {
        png_image_free(&png);
        return false;
    }
    for (unsigned i = 0; i < png.colormap_entries; ++i) {
        const QRgb c = qRgb(colourmap[3 * i], colourmap[3 * i + 1], colourmap[3 * i + 2]);
        if (std::find(allowed.begin(), allowed.end(), c & 0xFFFFFFu) == allowed.end())
            return false;
        table->colours[i] = c;
        table->valid[i] = true;
    }
    table->entries = png.colormap_entries;
    return true;
}

} // namespace

QImage Read(const QByteArray& data, QSize size, std::span<const QRgb> allowed) {
    // The indexes are read into the last quarter of the picture's own
    // pixels and turned into colours from the front: each pixel's colour is
    // written only where every index still to be read lies past it, so the
    // picture needs no second buffer of its size.
    QImage image;
    const qsizetype count = qsizetype(size.width()) * size.height();
    const auto buffer = [&](png_int_32* stride) -> png_byte* {
        image = PixelMemory::NewImage(size.width(), size.height(), QImage::Format_RGB32);
        if (image.isNull() || image.bytesPerLine() != qsizetype(size.width()) * 4)
            return nullptr;
        *stride = size.width();
        return image.bits() + 3 * count;
    };
    Table table;
    if (!readIndexes(data, size, allowed, buffer, &table))
        return QImage();
    // An index past the table makes the file no picture of ours.
    auto* const out = reinterpret_cast<QRgb*>(image.bits());
    const png_byte* const indexes = image.constBits() + 3 * count;
    for (qsizetype i = 0; i < count; ++i) {
        const png_byte index = indexes[i];
        if (!table.valid[index])
            return QImage();
        out[i] = table.colours[index];
    }
    return image;
}

QImage ReadIndexed(const QByteArray& data, QSize size, std::span<const QRgb> allowed) {
    QImage image;
    const auto buffer = [&](png_int_32* stride) -> png_byte* {
        image = PixelMemory::NewImage(size.width(), size.height(), QImage::Format_Indexed8);
        if (image.isNull())
            return nullptr;
        *stride = png_int_32(image.bytesPerLine());
        return image.bits();
    };
    Table table;
    if (!readIndexes(data, size, allowed, buffer, &table))
        return QImage();
    for (int y = 0; y < size.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        if (!std::all_of(row, row + size.width(), [&](uchar i) { return table.valid[i]; }))
            return QImage();
    }
    image.setColorTable(QList<QRgb>(table.colours.begin(), table.colours.begin() + table.entries));
    return image;
}

QByteArray Write(const QImage& indexed) {
    const QList<QRgb> table = indexed.colorTable();
    if (indexed.format() != QImage::Format_Indexed8 || table.isEmpty() || table.size() > 256)
        return QByteArray();
    std::array<png_byte, 256 * 3> colourmap{};
    for (qsizetype i = 0; i < table.size(); ++i) {
        colourmap[size_t(3 * i)] = png_byte(qRed(table[i]));
        colourmap[size_t(3 * i + 1)] = png_byte(qGreen(table[i]));
        colourmap[size_t(3 * i + 2)] = png_byte(qBlue(table[i]));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(indexed.width());
    png.height = png_uint_32(indexed.height());
    png.format = PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = png_uint_32(table.size());
    // The pictures are flat colours, and the first opening of a window on a
    // large screen waits for this.
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&png, nullptr, &bytes, 0, indexed.constBits(),
                                   static_cast<png_int_32>(indexed.bytesPerLine()),
                                   colourmap.data()))
        return QByteArray();
    QByteArray out(qsizetype(bytes), Qt::Uninitialized);
    if (!png_image_write_to_memory(&png, out.data(), &bytes, 0, indexed.constBits(),
                                   static_cast<png_int_32>(indexed.bytesPerLine()),
                                   colourmap.data()))
        return QByteArray();
    out.truncate(qsizetype(bytes));
    return out;
}

} // namespace IndexedPng
