#include "platform/resources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <map>
#include <memory>

#include "platform/art/svg_art.h"
#include "platform/file_reading.h"

namespace {

const QString kArtDir = QStringLiteral(":/art/");
// Part of every cached picture's key: raise it when the rendering changes.
constexpr char kRenderingVersion[] = "2";

struct Found {
    const SvgArt* art = nullptr;
    bool mask = false;
};

// Every drawing read once; the rendered pictures kept per name and size.
class Library {
  public:
    static Library& instance() {
        static Library library;
        return library;
    }

    Found find(const QString& name) {
        const QString key = name.toLower();
        if (const SvgArt* art = drawing(key))
            return {art, false};
        // A drawing's own name wins over an equal mask name, and the scan of all drawings behind
        // maskOwners() is put off until a name matches no drawing.
        const QString owner = maskOwners().value(key);
        if (!owner.isEmpty())
            if (const SvgArt* art = drawing(owner))
                return {art, true};
        return {};
    }

    QImage render(const QString& name, QSize size) {
        const Found found = find(name);
        if (!found.art || size.isEmpty())
            return QImage();
        const QString key =
            QStringLiteral("%1 %2x%3").arg(name.toLower()).arg(size.width()).arg(size.height());
        auto it = rendered_.constFind(key);
        if (it != rendered_.constEnd())
            return *it;
        // A picture larger than its own size is also kept in the user's
        // cache directory, so a window opens at once on a large screen the
        // next time the program runs too.
        const bool onDisk =
            size.width() * size.height() > found.art->size.width() * found.art->size.height();
        const QString file = onDisk ? cacheFile(name, size, *found.art, found.mask) : QString();
        QImage image = onDisk ? readCached(file, size) : QImage();
        if (image.isNull()) {
            image = RenderSvgArt(*found.art, size, found.mask);
            if (onDisk)
                writeCached(file, image);
        }
        rendered_.insert(key, image);
        return image;
    }

    // Parsed drawings and mask names stay, so the next request repeats the rendering but not the
    // parsing.
    void forgetDrawn() { rendered_.clear(); }

  private:
    static QString cacheFile(const QString& name, QSize size, const SvgArt& art, bool mask) {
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

    // The cached picture, or nothing when it is missing or not the picture
    // asked for (the wrong size, or colours outside the palette).
    static QImage readCached(const QString& file, QSize size) {
        const QImage image(file, "PNG");
        if (image.size() != size || image.format() != QImage::Format_Indexed8)
            return QImage();
        const auto vga = Vga16Colours();
        for (QRgb c : image.colorTable())
            if (std::find(vga.begin(), vga.end(), c & 0xFFFFFFu) == vga.end())
                return QImage();
        return image.convertToFormat(QImage::Format_RGB32);
    }

    // Stored with the 16 colours as its colour table: small, exact and
    // quick to read. A cache that cannot be written is no cache.
    static void writeCached(const QString& file, const QImage& image) {
        const QImage indexed = toPaletteIndexes(image);
        if (indexed.isNull() || !QDir().mkpath(QFileInfo(file).path()))
            return;
        QSaveFile out(file);
        // Little compression: the pictures are flat colours, and the first
        // opening of a window on a large screen waits for this.
        if (out.open(QIODevice::WriteOnly) && indexed.save(&out, "PNG", 80))
            out.commit();
    }

    // The picture with the 16 colours as its colour table; nothing when a
    // pixel is not one of them.
    static QImage toPaletteIndexes(const QImage& image) {
        const auto vga = Vga16Colours();
        QList<QRgb> table;
        for (QRgb c : vga)
            table.append(0xFF000000u | c);
        QImage indexed(image.size(), QImage::Format_Indexed8);
        indexed.setColorTable(table);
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

    const SvgArt* drawing(const QString& key) {
        auto it = drawings_.find(key);
        if (it == drawings_.end()) {
            const FileContents file =
                ReadRegularFile(kArtDir + key + QStringLiteral(".svg"), FileLimit::kArt);
            std::unique_ptr<SvgArt> art;
            if (file.Ok()) {
                const QByteArray& source = file.data;
                QString error;
                // Found by a plain byte search, because the parser has to be told about the mask
                // before it has read anything.
                const bool hasMask = source.contains("data-mask-name=");
                if (std::optional<SvgArt> read =
                        ReadSvgArt(source, ArtPalette::Vga16, hasMask, &error))
                    art = std::make_unique<SvgArt>(std::move(*read));
                else
                    qWarning("The picture %s cannot be drawn: %s", qPrintable(key),
                             qPrintable(error));
            }
            // A failure is stored as a null pointer, so a missing or unreadable name is tried, and
            // warned about, only once.
            it = drawings_.emplace(key, std::move(art)).first;
        }
        return it->second.get();
    }

    // Mask name -> the drawing it is a layer of, from each drawing's root.
    const QHash<QString, QString>& maskOwners() {
        if (!masksRead_) {
            // The flag, rather than an empty table, marks the scan as done, so it runs once even
            // when no drawing names a mask.
            masksRead_ = true;
            static const QRegularExpression maskName(QStringLiteral("data-mask-name=\"([^\"]+)\""));
            QDirIterator it(kArtDir);
            while (it.hasNext()) {
                const FileContents file = ReadRegularFile(it.next(), FileLimit::kArt);
                if (!file.Ok())
                    continue;
                // The mask name must lie within the first 4096 bytes of the drawing; one further
                // down is not found.
                const QRegularExpressionMatch m =
                    maskName.match(QString::fromUtf8(file.data.left(4096)));
                if (m.hasMatch())
                    masks_.insert(m.captured(1).toLower(), it.fileInfo().baseName().toLower());
            }
        }
        return masks_;
    }

    std::map<QString, std::unique_ptr<SvgArt>> drawings_;
    QHash<QString, QString> masks_;
    bool masksRead_ = false;
    QHash<QString, QImage> rendered_;
};

[[noreturn]] void missing(const QString& name) {
    throw EBitmapError(
        QStringLiteral("The bitmap \"%1\" is not in the program").arg(name).toStdString());
}

} // namespace

namespace Resources {

bool Exists(const QString& name) {
    return Library::instance().find(name).art != nullptr;
}

QSize PictureSize(const QString& name) {
    const Found found = Library::instance().find(name);
    if (!found.art)
        missing(name);
    return found.art->size;
}

QSize ScaledSize(QSize size, double scale) {
    // Halves round away from zero and no side drops below 1: at scale 0.5 a side of 3 becomes 2,
    // and at 0.2 a side of 1 stays 1.
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))));
}

Bitmap LoadBitmap(const QString& name, QSize size) {
    // render() gives a null image both for an unknown name and for an empty size; only the unknown
    // name is turned into an exception here.
    if (!Exists(name))
        missing(name);
    Bitmap bitmap;
    bitmap.Image() = Library::instance().render(name, size);
    return bitmap;
}

Bitmap LoadBitmap(const QString& name) {
    return LoadBitmap(name, PictureSize(name));
}

void ForgetDrawnPicturesForTesting() {
    Library::instance().forgetDrawn();
}

Bitmap LoadBitmap(const QString& name, double scale) {
    return LoadBitmap(name, ScaledSize(PictureSize(name), scale));
}

} // namespace Resources
