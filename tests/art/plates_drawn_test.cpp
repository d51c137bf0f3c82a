// SPDX-License-Identifier: GPL-3.0-or-later
// The colouring plates drawn at their size on screen: smooth outlines from
// their drawings, and exactly the areas of the shipped bitmap, so the fill,
// the pre-colouring, the checks and the models work as at 640 x 480.
#include "platform/graphics/art/plate_areas.h"
#include "platform/graphics/art/svg_art.h"
#include "platform/graphics/resources.h"
#include "support/row_picture.h"
#include "support/test_main.h"
#include "support/white_areas.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <sched.h>

#include "support/plate_drawings.h"
#include "support/test_seams.h"
#include <map>

using testsupport::WhiteAreas;

namespace {

using testsupport::plateDrawings;

QImage shippedBitmap(const QString& name) {
    return QImage(QStringLiteral(SMODDER_ART_DIR "/plates/%1.bmp").arg(name.toLower()), "BMP")
        .convertToFormat(QImage::Format_RGB32);
}

bool black(const QImage& image, int x, int y) {
    return (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFF) == 0;
}

// The design stretched pixel by pixel, as the plates were shown before.
QImage stretched(const QImage& design, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y,
                         design.pixel(DesignPixelOf(x, design.width(), size.width()),
                                      DesignPixelOf(y, design.height(), size.height())));
    return out;
}

// Pixels where two pictures differ between black and white.
qint64 differences(const QImage& a, const QImage& b) {
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += black(a, x, y) != black(b, x, y);
    return n;
}

// Everything the plate at a larger size must keep of the design: the same
// areas, each shown by a white pixel where each of its design pixels lies,
// none a sliver. Empty when all holds.
QString areaFaults(const QImage& design, const QImage& drawn) {
    const WhiteAreas small(design), large(drawn);
    if (small.count() != large.count())
        return QStringLiteral("%1 areas, %2 at the design size")
            .arg(large.count())
            .arg(small.count());
    std::map<int, int> toLarge;
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x) {
            const int area = small.areaAt(x, y);
            if (area < 0)
                continue;
            const QPoint shown = ShowingPixel(drawn, QPoint(x, y), design.size());
            const int sx = shown.x(), sy = shown.y();
            const int there = large.areaAt(sx, sy);
            const auto [it, fresh] = toLarge.emplace(area, there);
            if (there < 0 || it->second != there)
                return QStringLiteral("design pixel (%1, %2) shown at (%3, %4) in area %5, not %6")
                    .arg(x)
                    .arg(y)
                    .arg(sx)
                    .arg(sy)
                    .arg(there)
                    .arg(it->second);
        }
    const double scale =
        double(drawn.width()) * drawn.height() / (double(design.width()) * design.height());
    for (const auto& [area, there] : toLarge)
        if (large.size(there) * 2 < small.size(area) * scale)
            return QStringLiteral("an area of %1 pixels became %2")
                .arg(small.size(area))
                .arg(large.size(there));
    return {};
}

QImage picture(std::initializer_list<const char*> rows) {
    return testsupport::RowPicture(rows).convertToFormat(QImage::Format_RGB32);
}

// The threads of this process that run only when a processor is idle.
QList<int> threadsScheduledIdle() {
    QList<int> idle;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (::sched_getscheduler(task.toInt()) == SCHED_IDLE)
            idle << task.toInt();
    return idle;
}

} // namespace

class PlatesDrawnTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every shipped plate at the sizes of the usual screens (and one whose
    // sides grow unevenly): the areas of the bitmap, and outlines that follow
    // the drawing instead of the bitmap's stair steps.
    void shippedPlatesKeepTheirAreas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        bool first = true;
        for (const QFileInfo& f : plateDrawings()) {
            const QString name = f.completeBaseName();
            QTest::newRow(qPrintable(name + QStringLiteral(" x4.5"))) << name << 4.5 << 4.5;
            if (first || name.endsWith(QLatin1Char('1'))) {
                QTest::newRow(qPrintable(name + QStringLiteral(" x2.25"))) << name << 2.25 << 2.25;
                QTest::newRow(qPrintable(name + QStringLiteral(" x1.6"))) << name << 1.6 << 1.6;
                QTest::newRow(qPrintable(name + QStringLiteral(" uneven"))) << name << 3.03 << 2.51;
            }
            first = false;
        }
    }
    void shippedPlatesKeepTheirAreas() {
        QFETCH(QString, name);
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        const QImage design = shippedBitmap(name);
        QVERIFY(!design.isNull());
        const QSize size(qRound(design.width() * scaleX), qRound(design.height() * scaleY));
        const QImage drawn = Resources::DrawnPlate(name, design, size);
        QCOMPARE(drawn.size(), size);
        const QString faults = areaFaults(design, drawn);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // The outline is the drawing's at this size: it differs from the
        // drawing rendered at this size in a few pixels only, where the
        // stretched bitmap's stair steps differ in many.
        QFile file(plateDrawings().at(0).dir().filePath(name + QStringLiteral(".svg")));
        for (const QFileInfo& f : plateDrawings())
            if (f.completeBaseName() == name)
                file.setFileName(f.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString error;
        const auto art = ReadSvgArt(file.readAll(), ArtPalette::Bw, false, &error);
        QVERIFY2(art, qPrintable(error));
        const QImage fine = RenderSvgArt(*art, size);
        const qint64 mine = differences(drawn, fine);
        const qint64 steps = differences(stretched(design, size), fine);
        QVERIFY2(mine * 10 < steps, qPrintable(QStringLiteral("%1 pixels off the drawing, the "
                                                              "stretched bitmap %2")
                                                   .arg(mine)
                                                   .arg(steps)));
    }

    // At its own size the plate is the shipped bitmap.
    void atTheDesignSizeThePlateIsTheBitmap() {
        const QImage design = shippedBitmap(QStringLiteral("1klplt1"));
        QCOMPARE(Resources::DrawnPlate(QStringLiteral("1klplt1"), design, design.size()), design);
    }

    // A drawn plate is kept while a window shows it and, once none does,
    // only within the budget of the pictures used last, as every picture:
    // a plate larger than the budget is drawn (or read) again, not kept for
    // the rest of the run.
    void aPlateNobodyShowsIsKeptWithinTheBudget() {
        Resources::ForgetDrawnPicturesForTesting();
        const QImage design = shippedBitmap(QStringLiteral("1klplt1"));
        const QSize large = design.size() * 6;
        qint64 key = 0;
        {
            const QImage shown = Resources::DrawnPlate(QStringLiteral("1klplt1"), design, large);
            QVERIFY(shown.sizeInBytes() > Resources::kIdlePictureBudget);
            key = shown.cacheKey();
            QCOMPARE(Resources::DrawnPlate(QStringLiteral("1klplt1"), design, large).cacheKey(),
                     key);
            Resources::TrimKeptPictures();
            QVERIFY(Resources::IdlePictureBytes() < shown.sizeInBytes()); // held, not idle
        }
        QThreadPool::globalInstance()->waitForDone(); // its cache file written
        Resources::TrimKeptPictures();
        QVERIFY2(Resources::IdlePictureBytes() <= Resources::kIdlePictureBudget,
                 qPrintable(QString::number(Resources::IdlePictureBytes())));
        QVERIFY(Resources::DrawnPlate(QStringLiteral("1klplt1"), design, large).cacheKey() != key);
    }

    // The other plates of a family are drawn on a thread that runs only on
    // a processor nothing else wants, so a window that opens meanwhile does
    // not share one with it.
    void theFamilyIsDrawnWhereNothingElseRuns() {
        Resources::ForgetDrawnPicturesForTesting();
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        const QImage design = shippedBitmap(QStringLiteral("2klplt1"));
        Resources::DrawnPlate(QStringLiteral("2klplt1"), design, design.size() * 3);
        bool idle = false;
        for (int i = 0; i < 2000 && !idle; ++i) {
            idle = !threadsScheduledIdle().isEmpty();
            QThread::msleep(1);
        }
        Resources::WaitForBackgroundDrawing();
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(idle);
        QVERIFY(threadsScheduledIdle().size() <= 1);
    }

    // A plate's bitmap at its own size, which each drawing of it is checked
    // against, is kept within that budget too: once every shipped plate was
    // shown, the first one's is drawn again.
    void platesAtTheirOwnSizeAreKeptWithinTheBudget() {
        Resources::ForgetDrawnPicturesForTesting();
        const auto own = [](const QString& name) {
            const QImage design = shippedBitmap(name);
            return Resources::DrawnPlate(name, design, design.size());
        };
        const QString first = plateDrawings().at(0).completeBaseName();
        const qint64 key = own(first).cacheKey();
        qint64 drawn = 0;
        for (const QFileInfo& f : plateDrawings())
            drawn += own(f.completeBaseName()).sizeInBytes();
        QVERIFY2(drawn > 2 * Resources::kIdlePictureBudget, qPrintable(QString::number(drawn)));
        Resources::TrimKeptPictures();
        QVERIFY(Resources::IdlePictureBytes() <= Resources::kIdlePictureBudget);
        QVERIFY(own(first).cacheKey() != key);
    }

    // A bitmap that is not the drawing's (a plate changed or added by hand,
    // a name the program has no drawing for) is not drawn.
    void aPlateChangedByHandIsNotDrawn() {
        QImage changed = shippedBitmap(QStringLiteral("2klplt3"));
        changed.setPixel(10, 10, 0xFF000000u);
        QVERIFY(
            Resources::DrawnPlate(QStringLiteral("2klplt3"), changed, changed.size() * 3).isNull());
        QVERIFY(Resources::DrawnPlate(QStringLiteral("mijnplaat"), changed, changed.size() * 3)
                    .isNull());
    }

    // Where the fine rendering would merge, split, lose or thin an area,
    // the result keeps the design's areas.
    void fineRenderingThatChangesTheAreasIsMended_data() {
        QTest::addColumn<QImage>("design");
        QTest::addColumn<QImage>("fine");
        const QImage box = picture({"......", ".####.", ".#..#.", ".####.", "......"});
        // The fine rendering, three times larger, with the box's wall gone:
        // the two areas would merge.
        QImage open = stretched(box, box.size() * 3);
        for (int y = 3; y < 12; ++y)
            for (int x = 3; x < 6; ++x)
                open.setPixel(x, y, 0xFFFFFFFFu);
        QTest::newRow("a gap opened") << box << open;
        // A line across the inside: the inner area would split.
        QImage split = stretched(box, box.size() * 3);
        for (int x = 0; x < 18; ++x)
            for (int y = 6; y < 8; ++y)
                split.setPixel(x, y, 0xFF000000u);
        QTest::newRow("a line across") << box << split;
        // The inner area covered by black: it would be lost.
        QImage lost = stretched(box, box.size() * 3);
        for (int y = 6; y < 9; ++y)
            for (int x = 6; x < 12; ++x)
                lost.setPixel(x, y, 0xFF000000u);
        QTest::newRow("an area covered") << box << lost;
        // A thick line eats most of the inner area: a sliver.
        QImage thin = stretched(box, box.size() * 4);
        for (int y = 8; y < 12; ++y)
            for (int x = 8; x < 15; ++x)
                thin.setPixel(x, y, y == 9 && x < 14 ? 0xFFFFFFFFu : 0xFF000000u);
        QTest::newRow("a sliver") << box << thin;
        // A white speck inside a thick line would be a new area.
        const QImage thick = picture({".......", ".#####.", ".#####.", ".#####.", "......."});
        QImage speck = stretched(thick, thick.size() * 3);
        speck.setPixel(10, 7, 0xFFFFFFFFu);
        QTest::newRow("a speck in a line") << thick << speck;
    }
    void fineRenderingThatChangesTheAreasIsMended() {
        QFETCH(QImage, design);
        QFETCH(QImage, fine);
        const QImage drawn = DrawWithAreasOf(design, fine);
        QCOMPARE(drawn.size(), fine.size());
        const QString faults = areaFaults(design, drawn);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

SMODDER_TEST_MAIN(PlatesDrawnTest)
#include "plates_drawn_test.moc"
