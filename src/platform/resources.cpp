#include "platform/resources.h"

#include <QFile>

namespace {
QString resourcePath(const QString& name) {
    return QStringLiteral(":/bitmaps/") + name.toLower() + QStringLiteral(".bmp");
}
} // namespace

namespace Resources {

bool Exists(const QString& name) {
    return QFile::exists(resourcePath(name));
}

Bitmap LoadBitmap(const QString& name) {
    if (!Exists(name))
        throw EBitmapError(
            QStringLiteral("The bitmap \"%1\" is not in the program").arg(name).toStdString());
    Bitmap bitmap;
    bitmap.LoadFromFile(resourcePath(name));
    return bitmap;
}

} // namespace Resources
