// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/picture_cache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/file_reading.h"
#include "platform/base/file_writing.h"
#include "platform/graphics/art/svg_art.h"
#include "platform/graphics/indexed_png.h"

namespace {

// Part of every cached picture's key: raise it when the rendering changes.
constexpr char kRenderingVersion[] = "2";

QList<QRgb> paletteTable() {
    QList<QRgb> table;
    for (QRgb c : Vga16Colours())
        table.append(0xFF000000u | c);
    return table;
}

} // namespace

namespace PictureCache {

QImage ToPalette(const QImage& picture) {
    if (picture.format() == QImage::Format_Indexed8 && picture.colorTable() == paletteTable())
        return picture;
    const QImage image =
        picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const auto vga = Vga16Colours();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(paletteTable());
    QRgb lastColour = vga[0];
    uchar lastIndex = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0, width = image.width(); x < width; ++x) {
            const QRgb c = in[x] & 0xFFFFFFu;
            if (c != lastColour) {
                const auto found = std::find(vga.begin(), vga.end(), c);
                if (found == vga.end())
                    return QImage();
                lastColour = c;
                lastIndex = uchar(found - vga.begin());
            }
            out[x] = lastIndex;
        }
    }
    return indexed;
}

QString FileFor(const QString& name, QSize size, const SvgArt& art, bool mask) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(kRenderingVersion);
    hash.addData(art.picture);
    hash.addData(art.mask);
    hash.addData(QByteArray::number(int(art.palette)) + (art.crisp ? "c" : "p"));
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                        QStringLiteral("/pictures/");
    return dir + QStringLiteral("%1%2-%3x%4-%5.png")
                     .arg(name.toLower(), mask ? QStringLiteral("-mask") : QString())
                     .arg(size.width())
                     .arg(size.height())
                     .arg(QString::fromLatin1(hash.result().toHex().left(16)));
}

namespace {
// A cache entry that is not what it should be (no regular file, a broken or
// wrong picture) is removed, so the picture is drawn anew and written in its
// place. A directory is left as it is.
void drop(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        ::unlink(name.constData());
}

} // namespace

namespace {
// The file's picture as `decode` gives it from the file's bytes.
template <class Decode> QImage read(const QString& file, Decode decode) {
    // Through the regular-file reader: a FIFO or a device in the cache never
    // holds the start up.
    const FileContents read = ReadRegularFile(file, FileLimit::kPicture);
    if (read.failure == FileFailure::Missing)
        return QImage();
    const QImage image = read.Ok() ? decode(read.data) : QImage();
    if (image.isNull()) {
        drop(file);
        return QImage();
    }
    // Used now: the budget keeps the files used most recently. A link is
    // never followed (and there is none: the read found a regular file).
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
    return image;
}
} // namespace

QImage Read(const QString& file, QSize size) {
    return read(file, [size](const QByteArray& data) {
        return IndexedPng::Read(data, size, Vga16Colours());
    });
}

QImage ReadIndexed(const QString& file, QSize size) {
    return read(file, [size](const QByteArray& data) {
        return IndexedPng::ReadIndexed(data, size, Vga16Colours());
    });
}

void Write(const QString& file, const QImage& image) {
    const QImage indexed = ToPalette(image);
    const QString dir = QFileInfo(file).path();
    if (indexed.isNull() || !QDir().mkpath(dir))
        return;
    // Plates are written on another thread while the window opens.
    static std::atomic<bool> trimmed = false;
    if (!trimmed.exchange(true))
        Trim(dir, kBudget);
    const QByteArray png = IndexedPng::Write(indexed);
    if (!png.isEmpty())
        WriteFileSafely(file, png, WriteRule::Own);
}

void Trim(const QString& dir, qint64 budget) {
    QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& f : files)
        total += f.size();
    // Newest first: the oldest are taken off the end.
    while (total > budget && !files.isEmpty()) {
        const QFileInfo oldest = files.takeLast();
        if (QFile::remove(oldest.filePath()))
            total -= oldest.size();
    }
}

} // namespace PictureCache
