// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the program draws from their SVG at run time.
#include <QtTest>

#include <QDirIterator>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>

#include "platform/graphics/art/svg_art.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/resources.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

// The names of every picture the build made (pictures and masks).
QStringList builtPictures() {
    QStringList names;
    QDirIterator it(QStringLiteral(":/bitmaps"));
    while (it.hasNext()) {
        it.next();
        names.append(it.fileInfo().baseName());
    }
    names.sort();
    return names;
}

QRgb rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFFu;
}

bool onlyPalette(const QImage& image, QString* where) {
    const auto vga = Vga16Colours();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::find(vga.begin(), vga.end(), rgb(image, x, y)) == vga.end()) {
                *where =
                    QStringLiteral("%1 at (%2, %3)").arg(rgb(image, x, y), 6, 16).arg(x).arg(y);
                return false;
            }
    return true;
}

int countBlack(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += rgb(image, x, y) == 0;
    return n;
}

// The drawing of `name` (or of the picture whose mask it is), rendered the
// plain way at `size`: Qt's antialiased rendering, each pixel snapped alone.
QImage reference(const QString& name, QSize size) {
    for (QDirIterator it(QStringLiteral(":/art")); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray source = file.readAll();
        const bool own = it.fileInfo().baseName() == name;
        const bool mask = source.contains(("data-mask-name=\"" + name + "\"").toLatin1()) ||
                          source.contains(("data-mask-name=\"" + name.toUpper() + "\"").toLatin1());
        if (!own && !mask)
            continue;
        QString error;
        const std::optional<SvgArt> art =
            ReadSvgArt(source, ArtPalette::Vga16, source.contains("data-mask-name="), &error);
        if (!art)
            return QImage();
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(mask ? art->mask : art->picture).render(&painter, QRectF(QPointF(), size));
        painter.end();
        SnapImage(image, mask ? ArtPalette::Bw : art->palette);
        return image;
    }
    return QImage();
}

} // namespace

class PictureRenderTest : public QObject {
    Q_OBJECT

  private slots:
    void pictures_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = builtPictures();
        QVERIFY(names.size() > 50);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    // At its own size (a 640 x 480 screen) a picture is what the build made.
    void ownSizeIsTheBuildsBitmap_data() { pictures_data(); }
    void ownSizeIsTheBuildsBitmap() {
        QFETCH(QString, name);
        const QImage built = QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(name))
                                 .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!built.isNull());
        QVERIFY(Resources::Exists(name));
        QCOMPARE(Resources::PictureSize(name), built.size());
        const QImage drawn = Resources::LoadBitmap(name).Image();
        QCOMPARE(drawn.format(), QImage::Format_RGB32);
        QCOMPARE(drawn.size(), built.size());
        for (int y = 0; y < built.height(); ++y)
            for (int x = 0; x < built.width(); ++x)
                if (rgb(drawn, x, y) != rgb(built, x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // Larger, a picture keeps to its palette, its outlines grow with it, and
    // its edges follow the drawing within a pixel: no stair steps of a
    // small bitmap enlarged.
    void largerPicturesAreSharp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        for (const QString& name : builtPictures())
            for (double scale : {2.25, 4.5})
                QTest::addRow("%s x%g", qPrintable(name), scale) << name << scale;
    }
    void largerPicturesAreSharp() {
        QFETCH(QString, name);
        QFETCH(double, scale);
        const QSize own = Resources::PictureSize(name);
        const QSize size = Resources::ScaledSize(own, scale);
        const QImage drawn = Resources::LoadBitmap(name, scale).Image();
        QCOMPARE(drawn.size(), size);
        QString where;
        QVERIFY2(onlyPalette(drawn, &where), qPrintable(where));

        const double black = countBlack(Resources::LoadBitmap(name).Image());
        QVERIFY2(countBlack(drawn) >= 0.85 * black * scale * scale,
                 qPrintable(QStringLiteral("%1 black pixels at x1, %2 at x%3")
                                .arg(black)
                                .arg(countBlack(drawn))
                                .arg(scale)));

        // Each pixel's colour is in the drawing within a pixel of it: in the
        // plain rendering at this size, or at twice this size (a crisp
        // picture's thin parts; rendered only when needed).
        const QImage plain = reference(name, size);
        QCOMPARE(plain.size(), size);
        QImage fine;
        const auto within = [](const QImage& image, int x, int y, int reach, QRgb c) {
            for (int sy = std::max(0, y - reach); sy <= std::min(image.height() - 1, y + reach);
                 ++sy) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
                for (int sx = std::max(0, x - reach); sx <= std::min(image.width() - 1, x + reach);
                     ++sx)
                    if ((line[sx] & 0xFFFFFFu) == c)
                        return true;
            }
            return false;
        };
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = rgb(drawn, x, y);
                if (within(plain, x, y, 1, c))
                    continue;
                if (fine.isNull())
                    fine = reference(name, size * 2);
                if (!within(fine, 2 * x + 1, 2 * y + 1, 3, c))
                    QFAIL(qPrintable(
                        QStringLiteral("%1 at (%2, %3) is nowhere near there in the drawing")
                            .arg(c, 6, 16)
                            .arg(x)
                            .arg(y)));
            }
    }

    // A picture asked for again at the same size is the one drawn before.
    void aPictureIsDrawnOncePerSize() {
        const Bitmap a = Resources::LoadBitmap(QStringLiteral("clown"), 3.0);
        const Bitmap b = Resources::LoadBitmap(QStringLiteral("CLOWN"), QSize(384, 246));
        QCOMPARE(a.Image().constBits(), b.Image().constBits());
        QCOMPARE(Resources::LoadBitmap(QStringLiteral("clown"), 2.0).Width(), 256);
    }

    // A picture asked for in its 16-colour form holds the same pixels in a
    // quarter of the memory, drawn or read back from the cache directory,
    // and is kept as the others are.
    void aPictureInSixteenColoursIsTheSamePicture() {
        const QSize size(545, 527);
        for (const QString& name : {QStringLiteral("optie1"), QStringLiteral("btnstop")}) {
            const QImage full = Resources::LoadBitmap(name, size).Image();
            Resources::ForgetDrawnPicturesForTesting();
            for (const char* from : {"drawn", "read from the cache directory"}) {
                const QImage indexed = Resources::LoadIndexedBitmap(name, size).Image();
                QVERIFY2(indexed.format() == QImage::Format_Indexed8, from);
                QVERIFY(indexed.sizeInBytes() < full.sizeInBytes() / 3);
                QCOMPARE(indexed.size(), full.size());
                for (int y = 0; y < full.height(); ++y)
                    for (int x = 0; x < full.width(); ++x)
                        if (rgb(indexed, x, y) != rgb(full, x, y))
                            QFAIL(qPrintable(QStringLiteral("%1 %2: (%3, %4) differs")
                                                 .arg(name, QLatin1String(from))
                                                 .arg(x)
                                                 .arg(y)));
                QCOMPARE(Resources::LoadIndexedBitmap(name, size).Image().constBits(),
                         indexed.constBits());
                Resources::ForgetDrawnPicturesForTesting();
            }
        }
    }

    // A picture read ahead on another thread is the one the next load of
    // its form gives: read from the cache directory then, not drawn.
    void aPictureReadAheadIsTheOneLoaded() {
        const QSize size(545, 527);
        for (const auto form : {Resources::PictureForm::Indexed, Resources::PictureForm::Whole}) {
            const auto load = [&] {
                return form == Resources::PictureForm::Indexed
                           ? Resources::LoadIndexedBitmap(QStringLiteral("optie5"), size).Image()
                           : Resources::LoadBitmap(QStringLiteral("optie5"), size).Image();
            };
            const QImage drawn = load();
            QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                       QStringLiteral("/pictures"));
            const QStringList files = cache.entryList({QStringLiteral("optie5-545x527-*.png")});
            QCOMPARE(files.size(), 1);
            Resources::ForgetDrawnPicturesForTesting();
            Resources::ReadAhead(QStringLiteral("optie5"), size, form);
            QThreadPool::globalInstance()->waitForDone();
            // Gone from the cache now: a load that drew it would write it again.
            QVERIFY(cache.remove(files[0]));
            const QImage read = load();
            QCOMPARE(read.format(), drawn.format());
            QCOMPARE(read, drawn);
            QVERIFY(!cache.exists(files[0]));
            Resources::ForgetDrawnPicturesForTesting();
        }
    }

    // Pictures stay in memory while someone holds them; of those nobody
    // holds, only the ones used last, up to the budget, stay.
    void memoryKeepsWhatIsHeldAndWhatWasUsedLast() {
        Resources::ForgetDrawnPicturesForTesting();
        const Bitmap held = Resources::LoadBitmap(QStringLiteral("clown"), 6.0);
        qint64 dropped = 0;
        qint64 firstKey = 0, lastKey = 0;
        QString first, last;
        for (const QString& name : builtPictures()) {
            if (dropped > 3 * Resources::kIdlePictureBudget)
                break;
            const QImage image = Resources::LoadBitmap(name, 5.0).Image();
            dropped += image.sizeInBytes();
            if (first.isEmpty())
                first = name, firstKey = image.cacheKey();
            last = name, lastKey = image.cacheKey();
        }
        QVERIFY(dropped > 3 * Resources::kIdlePictureBudget);
        // Each drawing trims what was dropped before it; the last one
        // dropped goes at the next trim.
        Resources::TrimKeptPictures();
        QVERIFY2(Resources::IdlePictureBytes() <= Resources::kIdlePictureBudget,
                 qPrintable(QString::number(Resources::IdlePictureBytes())));
        QVERIFY(Resources::IdlePictureBytes() > 0);
        QCOMPARE(Resources::LoadBitmap(QStringLiteral("clown"), 6.0).Image().constBits(),
                 held.Image().constBits());
        QCOMPARE(Resources::LoadBitmap(last, 5.0).Image().cacheKey(), lastKey);
        QVERIFY(Resources::LoadBitmap(first, 5.0).Image().cacheKey() != firstKey);
    }

    // A picture drawn larger is kept in the user's cache directory and read
    // back from there at the next start; a damaged file there is drawn anew.
    void largerPicturesAreKeptOnDisk() {
        const Bitmap drawn = Resources::LoadBitmap(QStringLiteral("over"), 3.5);
        const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                         QStringLiteral("/pictures"));
        const QStringList files = cache.entryList({QStringLiteral("over-763x438-*.png")});
        QCOMPARE(files.size(), 1);
        Resources::ForgetDrawnPicturesForTesting();
        QCOMPARE(Resources::LoadBitmap(QStringLiteral("over"), 3.5).Image(), drawn.Image());

        QFile damaged(cache.filePath(files[0]));
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a picture");
        damaged.close();
        Resources::ForgetDrawnPicturesForTesting();
        QCOMPARE(Resources::LoadBitmap(QStringLiteral("over"), 3.5).Image(), drawn.Image());
        // A picture at its own size stays out of the cache.
        Resources::LoadBitmap(QStringLiteral("over"));
        QCOMPARE(cache.entryList({QStringLiteral("over-218x125-*")}), QStringList());
    }

    // The cache directory keeps to its budget by letting go of the files
    // used least recently; a file read counts as used.
    void theCacheLetsGoOfWhatWasUsedLeast() {
        QTemporaryDir dir;
        const auto file = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(0xFFFF0000u);
        PictureCache::Write(file("a.png"), picture);
        PictureCache::Write(file("b.png"), picture);
        PictureCache::Write(file("c.png"), picture);
        const QDateTime now = QDateTime::currentDateTime();
        const auto age = [&](const char* name, int days) {
            QFile f(file(name));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(now.addDays(-days), QFileDevice::FileModificationTime));
        };
        age("a.png", 3);
        age("b.png", 2);
        age("c.png", 1);
        QCOMPARE(PictureCache::Read(file("a.png"), picture.size()), picture);
        const qint64 one = QFileInfo(file("a.png")).size();

        PictureCache::Trim(dir.path(), 2 * one);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.png", "c.png"}));
        PictureCache::Trim(dir.path(), 2 * one);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
        PictureCache::Trim(dir.path(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

        // A picture with a colour outside the palette is not kept.
        picture.setPixel(0, 0, 0xFF123456u);
        PictureCache::Write(file("d.png"), picture);
        QVERIFY(!QFile::exists(file("d.png")));
    }

    void unknownPictureIsAnError() {
        QVERIFY(!Resources::Exists(QStringLiteral("nosuchpicture")));
        QVERIFY_THROWS_EXCEPTION(EBitmapError,
                                 Resources::LoadBitmap(QStringLiteral("nosuchpicture")));
    }
};

SMODDER_TEST_MAIN(PictureRenderTest)
#include "picture_render_test.moc"
