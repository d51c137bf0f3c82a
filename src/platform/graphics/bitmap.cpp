// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstring>

#include "platform/base/file_reading.h"
#include "platform/graphics/pixel_memory.h"

namespace {

QImage blankImage(int width, int height, TColor fill) {
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image = PixelMemory::NewImage(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw EBitmapError(QStringLiteral("Not enough memory for a bitmap of %1 x %2 pixels")
                               .arg(width)
                               .arg(height)
                               .toStdString());
    image.fill(ToQRgb(fill));
    return image;
}

// Whether a BMP file ends before its pixel rows do. The reader would take
// such a file and leave the missing rows black; it is not a valid bitmap.
// Run-length pictures have no fixed size and are left to the reader.
bool pixelsCutShort(const QByteArray& file) {
    const QByteArray header = file.left(54);
    if (header.size() < 26 || !header.startsWith("BM"))
        return false;
    const uchar* h = reinterpret_cast<const uchar*>(header.constData());
    const qint64 offset = qFromLittleEndian<quint32>(h + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(h + 14);
    qint64 width, height, bits;
    if (infoSize == 12) {
        width = qFromLittleEndian<quint16>(h + 18);
        height = qFromLittleEndian<quint16>(h + 20);
        bits = qFromLittleEndian<quint16>(h + 24);
    } else if (infoSize >= 40 && header.size() >= 34) {
        const quint32 compression = qFromLittleEndian<quint32>(h + 30);
        if (compression != 0 && compression != 3) // plain rows or bit fields
            return false;
        width = qFromLittleEndian<qint32>(h + 18);
        height = std::abs(static_cast<qint64>(qFromLittleEndian<qint32>(h + 22)));
        bits = qFromLittleEndian<quint16>(h + 28);
    } else {
        return false;
    }
    constexpr qint64 limit = 1 << 24; // beyond any picture the reader would take
    if (width <= 0 || width > limit || height > limit || bits > 32)
        return false;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return file.size() < offset + stride * height;
}

} // namespace

Bitmap::Bitmap() : canvas_(*this) {}

Bitmap::Bitmap(int width, int height, TColor fill)
    : image_(blankImage(width, height, fill)), canvas_(*this) {}

Bitmap::Bitmap(const Bitmap& other) : image_(other.image_), canvas_(*this) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    Assign(other);
    return *this;
}

void Bitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    QImage resized = blankImage(width, height, clWhite);
    // An empty bitmap has no scan lines to copy from or to.
    const int keepW = std::min(width, Width()), keepH = keepW > 0 ? std::min(height, Height()) : 0;
    for (int y = 0; y < keepH; ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), keepW * sizeof(quint32));
    image_ = resized;
    Changed();
}

void Bitmap::LoadFromFile(const QString& path) {
    // Only the BMP reader is asked, whatever the name or the content says.
    FileContents file = ReadRegularFile(path, FileLimit::kPicture);
    if (!file.Ok())
        throw EBitmapError(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
    QBuffer buffer(&file.data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage loaded;
    if (pixelsCutShort(file.data) || !reader.read(&loaded)) {
        throw EBitmapError(
            QStringLiteral("Bitmap image is not valid (\"%1\")").arg(path).toStdString());
    }
    image_ = loaded.convertToFormat(QImage::Format_RGB32);
    Changed();
}

void Bitmap::Assign(const Bitmap& other) {
    if (&other == this)
        return;
    image_ = other.image_;
    Changed();
}

void Bitmap::Changed() {
    if (onChange_)
        onChange_();
}
