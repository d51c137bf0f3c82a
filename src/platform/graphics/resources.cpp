// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/resources.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <cmath>
#include <list>
#include <map>
#include <memory>

#include "platform/base/file_reading.h"
#include "platform/graphics/art/plate_areas.h"
#include "platform/graphics/art/svg_art.h"
#include "platform/graphics/picture_cache.h"

namespace {

const QString kArtDir = QStringLiteral(":/art/");
const QString kPlatesDir = QStringLiteral(":/plates/");
// Part of a drawn plate's cache file name: raise it when the drawing of the
// areas changes.
const QString kPlateFilePrefix = QStringLiteral("plate1-");

// The thread that draws what no window waits for. It runs only on a
// processor nothing else wants (on Linux, SCHED_IDLE), so a window that
// opens meanwhile never shares one with it; the thread keeps that priority
// for its whole life (an unprivileged thread may not take it back).
QThreadPool& background() {
    static QThreadPool pool;
    static const bool ready = [] {
        pool.setMaxThreadCount(1);
        pool.setThreadPriority(QThread::IdlePriority);
        return true;
    }();
    (void)ready;
    return pool;
}

// Every pixel black or white alike, whatever the format.
bool sameBlackAndWhite(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (((p[col] & 0xFFFFFFu) == 0) != ((q[col] & 0xFFFFFFu) == 0))
                return false;
    }
    return true;
}

struct Found {
    const SvgArt* art = nullptr;
    bool mask = false;
};

// Every drawing read once; the rendered pictures kept per name and size
// while a window holds them, and the ones used last up to Resources::kIdlePictureBudget.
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
        const QString owner = maskOwners().value(key);
        if (!owner.isEmpty())
            if (const SvgArt* art = drawing(owner))
                return {art, true};
        return {};
    }

    // `keep`: kept in memory for later windows (see the class); `indexed`:
    // in its 16-colour form (see Resources::LoadIndexedBitmap).
    QImage render(const QString& name, QSize size, bool keep, bool indexed = false) {
        const Found found = find(name);
        if (!found.art || size.isEmpty())
            return QImage();
        const QString key = keyFor(name, size, indexed);
        if (const QImage* image = kept(key))
            return *image;
        const QString file = cacheFile(name, size, found);
        QImage image;
        if (const auto ahead = ahead_.find(key); ahead != ahead_.end()) {
            image = ahead->second.result();
            ahead_.erase(ahead);
        } else if (!file.isEmpty()) {
            image = read(file, size, indexed);
        }
        if (image.isNull()) {
            image = RenderSvgArt(*found.art, size, found.mask);
            // A picture with a colour outside the palette stays as drawn.
            if (indexed)
                if (const QImage palette = PictureCache::ToPalette(image); !palette.isNull())
                    image = palette;
            if (!file.isEmpty())
                PictureCache::Write(file, image);
        }
        if (keep)
            this->keep(key, image);
        return image;
    }

    // Starts reading what render() will ask the cache directory for.
    void readAhead(const QString& name, QSize size, bool indexed) {
        const Found found = find(name);
        if (!found.art || size.isEmpty())
            return;
        const QString key = keyFor(name, size, indexed);
        const QString file = cacheFile(name, size, found);
        if (file.isEmpty() || index_.contains(key) || ahead_.contains(key))
            return;
        ahead_.emplace(
            key, QtConcurrent::run([file, size, indexed] { return read(file, size, indexed); }));
    }

    // Drops the pictures only this library holds, beyond Resources::kIdlePictureBudget bytes
    // of those used last.
    void trim() {
        qint64 idle = 0;
        for (auto it = rendered_.begin(); it != rendered_.end();) {
            if (it->image.isDetached()) {
                idle += it->image.sizeInBytes();
                if (idle > Resources::kIdlePictureBudget) {
                    index_.remove(it->key);
                    it = rendered_.erase(it);
                    continue;
                }
            }
            ++it;
        }
    }

    qint64 idleBytes() const {
        qint64 idle = 0;
        for (const Kept& kept : rendered_)
            if (kept.image.isDetached())
                idle += kept.image.sizeInBytes();
        return idle;
    }

    QImage plate(const QString& name, const QImage& design, QSize size) {
        const QString key = name.toLower();
        const SvgArt* art = plateDrawing(key);
        if (!art || size.isEmpty())
            return QImage();
        const QImage own = plateAtOwnSize(key, *art);
        if (!sameBlackAndWhite(own, design))
            return QImage();
        if (size == art->size)
            return own;
        // Kept with the other pictures (a copy and its model show the same).
        const QString shown = QStringLiteral("%1%2 %3x%4")
                                  .arg(kPlateFilePrefix, key)
                                  .arg(size.width())
                                  .arg(size.height());
        if (const QImage* kept = this->kept(shown))
            return *kept;
        const QString file = PictureCache::FileFor(kPlateFilePrefix + key, size, *art, false);
        QImage image = PictureCache::Read(file, size);
        if (image.isNull()) {
            image = drawnPlate(*art, own, size);
            // Written on another thread: the window opens meanwhile. The
            // file appears whole or not at all.
            QThreadPool::globalInstance()->start(
                [file, image] { PictureCache::Write(file, image); });
            drawSiblingsLater(key, art->size, size);
        }
        keep(shown, image);
        return image;
    }

    void forgetDrawn() {
        ahead_.clear();
        siblingsAsked_.clear();
        index_.clear();
        rendered_.clear();
        plates_.clear();
    }

  private:
    static QString keyFor(const QString& name, QSize size, bool indexed) {
        return QStringLiteral("%1 %2x%3%4")
            .arg(name.toLower())
            .arg(size.width())
            .arg(size.height())
            .arg(indexed ? QStringLiteral(" indexed") : QString());
    }
    // A picture larger than its own size is also kept in the user's cache
    // directory, so a window opens at once on a large screen the next time
    // the program runs too: its file there, empty for the others.
    static QString cacheFile(const QString& name, QSize size, const Found& found) {
        const bool larger =
            size.width() * size.height() > found.art->size.width() * found.art->size.height();
        return larger ? PictureCache::FileFor(name, size, *found.art, found.mask) : QString();
    }
    static QImage read(const QString& file, QSize size, bool indexed) {
        return indexed ? PictureCache::ReadIndexed(file, size) : PictureCache::Read(file, size);
    }

    // The picture kept under `key`, now the one used last; null if none.
    const QImage* kept(const QString& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd())
            return nullptr;
        rendered_.splice(rendered_.begin(), rendered_, *it);
        return &rendered_.front().image;
    }
    void keep(const QString& key, const QImage& image) {
        rendered_.push_front({key, image});
        index_.insert(key, rendered_.begin());
        trim();
    }

    static QImage drawnPlate(const SvgArt& art, const QImage& ownSize, QSize size) {
        return DrawWithAreasOf(ownSize, RenderSvgArt(art, size));
    }

    // The plates of one family (the same name up to its number, e.g.
    // "1klplt") and of one own size are shown at one size: once one of them
    // had to be drawn at a size, the others are drawn at it too, one after
    // the other on the background thread, and kept in the user's
    // cache directory, so any plate the window picks later opens from there.
    void drawSiblingsLater(const QString& key, QSize own, QSize size) {
        static const QRegularExpression number(QStringLiteral("[0-9]+$"));
        const QString family = QString(key).remove(number);
        const QString asked =
            QStringLiteral("%1 %2x%3").arg(family).arg(size.width()).arg(size.height());
        if (family.isEmpty() || siblingsAsked_.contains(asked))
            return;
        siblingsAsked_.insert(asked);
        QStringList siblings;
        for (QDirIterator it(kPlatesDir); it.hasNext();) {
            it.next();
            const QString name = it.fileInfo().completeBaseName().toLower();
            if (name != key && it.fileInfo().suffix() == QLatin1String("svg") &&
                QString(name).remove(number) == family)
                siblings << name;
        }
        if (siblings.isEmpty())
            return;
        background().start([siblings, own, size] {
            for (const QString& name : siblings) {
                if (QCoreApplication::closingDown())
                    break;
                const FileContents source =
                    ReadRegularFile(kPlatesDir + name + QStringLiteral(".svg"), FileLimit::kArt);
                QString error;
                const std::optional<SvgArt> art =
                    source.Ok() ? ReadSvgArt(source.data, ArtPalette::Bw, false, &error)
                                : std::nullopt;
                if (!art || art->size != own)
                    continue;
                const QString file =
                    PictureCache::FileFor(kPlateFilePrefix + name, size, *art, false);
                if (QFileInfo::exists(file))
                    continue;
                PictureCache::Write(file, drawnPlate(*art, RenderSvgArt(*art, art->size), size));
            }
        });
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
                const bool hasMask = source.contains("data-mask-name=");
                if (std::optional<SvgArt> read =
                        ReadSvgArt(source, ArtPalette::Vga16, hasMask, &error))
                    art = std::make_unique<SvgArt>(std::move(*read));
                else
                    qWarning("The picture %s cannot be drawn: %s", qPrintable(key),
                             qPrintable(error));
            }
            it = drawings_.emplace(key, std::move(art)).first;
        }
        return it->second.get();
    }

    // A plate's drawing, read once.
    const SvgArt* plateDrawing(const QString& key) {
        auto it = plates_.find(key);
        if (it == plates_.end()) {
            std::unique_ptr<SvgArt> art;
            const FileContents file =
                ReadRegularFile(kPlatesDir + key + QStringLiteral(".svg"), FileLimit::kArt);
            QString error;
            if (file.Ok())
                if (std::optional<SvgArt> read =
                        ReadSvgArt(file.data, ArtPalette::Bw, false, &error))
                    art = std::make_unique<SvgArt>(std::move(*read));
            it = plates_.emplace(key, std::move(art)).first;
        }
        return it->second.get();
    }
    // Its bitmap at its own size, kept as the other pictures (every plate's
    // kept for good grew with each plate a long play showed).
    QImage plateAtOwnSize(const QString& key, const SvgArt& art) {
        const QString name = QStringLiteral("%1%2 own").arg(kPlateFilePrefix, key);
        if (const QImage* kept = this->kept(name))
            return *kept;
        const QImage image = RenderSvgArt(art, art.size);
        keep(name, image);
        return image;
    }

    // Mask name -> the drawing it is a layer of, from each drawing's root.
    const QHash<QString, QString>& maskOwners() {
        if (!masksRead_) {
            masksRead_ = true;
            static const QRegularExpression maskName(QStringLiteral("data-mask-name=\"([^\"]+)\""));
            QDirIterator it(kArtDir);
            while (it.hasNext()) {
                const FileContents file = ReadRegularFile(it.next(), FileLimit::kArt);
                if (!file.Ok())
                    continue;
                const QRegularExpressionMatch m =
                    maskName.match(QString::fromUtf8(file.data.left(4096)));
                if (m.hasMatch())
                    masks_.insert(m.captured(1).toLower(), it.fileInfo().baseName().toLower());
            }
        }
        return masks_;
    }

    std::map<QString, std::unique_ptr<SvgArt>> drawings_;
    std::map<QString, std::unique_ptr<SvgArt>> plates_;
    QSet<QString> siblingsAsked_; // "family WxH"
    QHash<QString, QString> masks_;
    bool masksRead_ = false;
    // The rendered pictures and drawn plates by "name WxH", used last first.
    struct Kept {
        QString key;
        QImage image;
    };
    std::list<Kept> rendered_;
    QHash<QString, std::list<Kept>::iterator> index_;
    // The pictures being read ahead from the cache directory, by key.
    std::map<QString, QFuture<QImage>> ahead_;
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
    return QSize(std::max(1, int(std::lround(size.width() * scale))),
                 std::max(1, int(std::lround(size.height() * scale))));
}

namespace {
Bitmap load(const QString& name, QSize size, bool keep, bool indexed = false) {
    if (!Exists(name))
        missing(name);
    Bitmap bitmap;
    bitmap.Image() = Library::instance().render(name, size, keep, indexed);
    return bitmap;
}
} // namespace

Bitmap LoadBitmap(const QString& name, QSize size) {
    return load(name, size, true);
}

Bitmap LoadIndexedBitmap(const QString& name, QSize size) {
    return load(name, size, true, true);
}

void ReadAhead(const QString& name, QSize size, PictureForm form) {
    Library::instance().readAhead(name, size, form == PictureForm::Indexed);
}

Bitmap LoadBitmapShownOnce(const QString& name, QSize size) {
    return load(name, size, false);
}

Bitmap LoadBitmap(const QString& name) {
    return LoadBitmap(name, PictureSize(name));
}

void TrimKeptPictures() {
    Library::instance().trim();
}

qint64 IdlePictureBytes() {
    return Library::instance().idleBytes();
}

QImage DrawnPlate(const QString& name, const QImage& design, QSize size) {
    return Library::instance().plate(name, design, size);
}

void WaitForBackgroundDrawing() {
    background().waitForDone();
}

void ForgetDrawnPicturesForTesting() {
    Library::instance().forgetDrawn();
}

Bitmap LoadBitmap(const QString& name, double scale) {
    return LoadBitmap(name, ScaledSize(PictureSize(name), scale));
}

} // namespace Resources
