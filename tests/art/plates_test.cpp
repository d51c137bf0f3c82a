// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the generated colouring plates: every plate the build makes from
// resources/art/<activity>/plates/ is an exact black-and-white picture of its activity's
// size, SZDD-compressed under its load name, and its areas suit the grid its
// activity colours and judges it on.
#include "platform/graphics/bitmap.h"
#include "platform/widgets/message_box.h"
#include "services/compressed_pictures.h"
#include "services/hub.h"
#include "support/test_main.h"
#include "support/white_areas.h"

#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include "support/plate_drawings.h"
#include <memory>
#include <set>

using testsupport::WhiteAreas;

namespace {

// What an activity asks of its plates. The grid is the one the activity
// colours or judges a plate on (points start + step * i, from start 5).
struct PlateKind {
    const char* prefix; // the names run from <prefix>1 to <prefix><pictures>
    int pictures;
    QSize size;
    int gridStep;
    int minAreas;
    int maxAreas;
};

constexpr PlateKind kPlateKinds[] = {
    {"1klplt", 10, {344, 416}, 10, 8, 30}, {"2klplt", 16, {302, 353}, 10, 6, 15},
    {"61plt", 10, {345, 373}, 15, 4, 7},   {"62plt", 10, {345, 373}, 15, 7, 12},
    {"63plt", 10, {345, 373}, 15, 12, 20},
};

QString plateName(const PlateKind& kind, int number) {
    return QLatin1String(kind.prefix) + QString::number(number);
}

// The activity that loads a plate of this name, or none.
const PlateKind* kindOf(const QString& name) {
    for (const PlateKind& kind : kPlateKinds)
        for (int number = 1; number <= kind.pictures; ++number)
            if (name == plateName(kind, number))
                return &kind;
    return nullptr;
}

using testsupport::plateDrawings;

// The plates whose drawings exist, by load name without ".bmp".
QStringList drawnPlates() {
    QStringList names;
    for (const QFileInfo& f : plateDrawings())
        names.append(f.completeBaseName());
    return names;
}

// The drawing of the plate `name`.
QString drawingOf(const QString& name) {
    for (const QFileInfo& f : plateDrawings())
        if (f.completeBaseName() == name)
            return f.filePath();
    return {};
}

QString rawPath(const QString& name) {
    return QStringLiteral(SMODDER_ART_DIR "/plates/%1.bmp").arg(name.toLower());
}
QString compressedPath(const QString& name) {
    return QStringLiteral(SMODDER_BIN_DIR "/%1.bmp").arg(name.toLower());
}

// A point is listed in failure messages as "(x, y)".
QString at(QPoint p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The first pixel of each area, to name areas in failure messages.
QPoint firstPixelOf(const WhiteAreas& areas, int area) {
    for (int y = 0; y < areas.height(); ++y)
        for (int x = 0; x < areas.width(); ++x)
            if (areas.areaAt(x, y) == area)
                return {x, y};
    return {-1, -1};
}

} // namespace

class PlatesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDir;
    std::unique_ptr<TFMuziek> hub;
    QStringList boxes; // texts of message boxes shown

  private:
    void addPlateRows() {
        QTest::addColumn<QString>("name");
        for (const QString& name : drawnPlates())
            if (kindOf(name))
                QTest::newRow(qPrintable(name)) << name;
    }

  private slots:
    void initTestCase() {
        hub = std::make_unique<TFMuziek>(testsupport::TestBoxes(), testsupport::TestClock());
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes << r.text;
            return r.escapeButton;
        };
    }
    void cleanupTestCase() {
        testsupport::TestBoxes().answer = nullptr;
        hub.reset();
    }

    void everyDrawingHasALoadName() {
        QStringList unknown;
        for (const QString& name : drawnPlates())
            if (!kindOf(name))
                unknown.append(name);
        QVERIFY2(
            unknown.isEmpty(),
            qPrintable(QStringLiteral("drawings no activity loads: %1").arg(unknown.join(u' '))));
    }

    void everyPlateIsDrawn() {
        const QStringList drawn = drawnPlates();
        QStringList missing;
        for (const PlateKind& kind : kPlateKinds)
            for (int number = 1; number <= kind.pictures; ++number)
                if (!drawn.contains(plateName(kind, number)))
                    missing.append(plateName(kind, number));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no drawing for %1").arg(missing.join(u' '))));
    }

    void drawingIsAtItsActivitysSize_data() { addPlateRows(); }
    void drawingIsAtItsActivitysSize() {
        QFETCH(QString, name);
        const QSize size = kindOf(name)->size;
        QSvgRenderer svg(drawingOf(name));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), size);
        QCOMPARE(svg.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    }

    void pictureIsExactBlackAndWhite_data() { addPlateRows(); }
    void pictureIsExactBlackAndWhite() {
        QFETCH(QString, name);
        const QImage image = QImage(rawPath(name), "BMP");
        QVERIFY2(!image.isNull(), qPrintable(rawPath(name) + QStringLiteral(" does not load")));
        QCOMPARE(image.size(), kindOf(name)->size);
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = rgb.pixel(x, y) & 0xFFFFFF;
                if (c != 0x000000 && c != 0xFFFFFF)
                    QFAIL(qPrintable(QStringLiteral("colour %1 at %2")
                                         .arg(c, 6, 16, QLatin1Char('0'))
                                         .arg(at({x, y}))));
            }
    }

    // The program loads the plates compressed: SZDD, mode 'A', and the
    // length it announces is the picture's.
    void compressedFileIsSzddOfThePicture_data() { addPlateRows(); }
    void compressedFileIsSzddOfThePicture() {
        QFETCH(QString, name);
        QFile compressed(compressedPath(name));
        QVERIFY2(compressed.open(QIODevice::ReadOnly), qPrintable(compressed.fileName()));
        const QByteArray bytes = compressed.readAll();
        QVERIFY(bytes.size() > 14);
        QCOMPARE(bytes.left(8), QByteArray("SZDD\x88\xF0\x27\x33", 8));
        QCOMPARE(bytes.at(8), 'A');
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 10);
        QCOMPARE(qint64(length), QFileInfo(rawPath(name)).size());
        QVERIFY2(bytes.size() < QFileInfo(rawPath(name)).size(), "compression made it no smaller");
    }

    // The activity's own load gives exactly the generated picture.
    void loadsThroughLaadPlaat_data() { addPlateRows(); }
    void loadsThroughLaadPlaat() {
        QFETCH(QString, name);
        QVERIFY(dataDir.isValid());
        hub->Settings.DataDir = dataDir.path();
        Bitmap work;
        LaadPlaat(work, compressedPath(name), testsupport::TestBoxes());
        QCOMPARE(boxes, QStringList());
        QCOMPARE(work.Image().convertToFormat(QImage::Format_RGB32),
                 QImage(rawPath(name), "BMP").convertToFormat(QImage::Format_RGB32));
    }

    void areasSuitTheActivitysGrid_data() { addPlateRows(); }
    void areasSuitTheActivitysGrid() {
        QFETCH(QString, name);
        const PlateKind& kind = *kindOf(name);
        const QImage image = QImage(rawPath(name), "BMP");
        QVERIFY(!image.isNull());
        const WhiteAreas areas(image);
        const std::vector<int> hit = areas.hitByGrid(5, kind.gridStep);
        QStringList faults;
        const int count = static_cast<int>(hit.size());
        if (count < kind.minAreas || count > kind.maxAreas)
            faults.append(QStringLiteral("%1 areas on the grid of step %2, %3 to %4 wanted")
                              .arg(count)
                              .arg(kind.gridStep)
                              .arg(kind.minAreas)
                              .arg(kind.maxAreas));
        // Every area the grid hits is a real area a child can click; every
        // area it misses is a speck. An area in between would stay white in
        // a finished or model picture and puzzle the child.
        const std::set<int> onGrid(hit.begin(), hit.end());
        for (int area = 0; area < areas.count(); ++area) {
            const bool isHit = onGrid.count(area) > 0;
            if (isHit == (areas.size(area) >= 60))
                continue;
            faults.append(QStringLiteral("%1 at %2 (%3 px)")
                              .arg(isHit ? QStringLiteral("sliver on the grid")
                                         : QStringLiteral("area the grid misses"))
                              .arg(at(firstPixelOf(areas, area)))
                              .arg(areas.size(area)));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void backgroundIsOneAreaAroundTheDrawing_data() { addPlateRows(); }
    void backgroundIsOneAreaAroundTheDrawing() {
        QFETCH(QString, name);
        const QImage image = QImage(rawPath(name), "BMP");
        QVERIFY(!image.isNull());
        const WhiteAreas areas(image);
        const int background = areas.areaAt(1, 1);
        QVERIFY2(background >= 0, "the corner (1, 1) is black");
        // All white pixels of the border belong to the background, and it
        // reaches all four sides: no line cuts the background in pieces.
        const int w = areas.width(), h = areas.height();
        QList<QPoint> border;
        for (int x = 0; x < w; ++x)
            border << QPoint(x, 0) << QPoint(x, h - 1);
        for (int y = 0; y < h; ++y)
            border << QPoint(0, y) << QPoint(w - 1, y);
        bool left = false, right = false, top = false, bottom = false;
        for (const QPoint p : border) {
            const int area = areas.areaAt(p.x(), p.y());
            QVERIFY2(area == background || area < 0,
                     qPrintable(QStringLiteral("another area at the border %1").arg(at(p))));
            if (area == background) {
                left |= p.x() == 0;
                right |= p.x() == w - 1;
                top |= p.y() == 0;
                bottom |= p.y() == h - 1;
            }
        }
        QVERIFY(left && right && top && bottom);
    }
};

SMODDER_TEST_MAIN(PlatesTest)
#include "plates_test.moc"
