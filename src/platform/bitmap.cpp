#include "platform/bitmap.h"

#include <QImageReader>
#include <cstring>

namespace {

QImage blankImage(int width, int height, TColor fill) {
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        throw EBitmapError(QStringLiteral("Not enough memory for a bitmap of %1 x %2 pixels")
                               .arg(width)
                               .arg(height)
                               .toStdString());
    image.fill(ToQRgb(fill));
    return image;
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
    const int keepW = std::min(width, Width()), keepH = std::min(height, Height());
    for (int y = 0; y < keepH; ++y)
        std::memcpy(resized.scanLine(y), image_.constScanLine(y), keepW * sizeof(quint32));
    image_ = resized;
    Changed();
}

void Bitmap::LoadFromFile(const QString& path) {
    // Only the BMP reader is asked, whatever the name or the content says.
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage loaded;
    if (!reader.read(&loaded)) {
        if (reader.error() == QImageReader::FileNotFoundError)
            throw EBitmapError(QStringLiteral("Cannot open file \"%1\"").arg(path).toStdString());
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
