// SPDX-License-Identifier: GPL-3.0-or-later
// The shape files the program ships: every line reads, every picture stays
// inside the play area, and every part of a shape that a child can fill is
// seen by the check's grid.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <future>
#include <set>
#include <thread>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "activity_kit/paint_surface.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/flood_fill.h"
#include "platform/widgets/form.h"
#include "platform/widgets/screen_fit.h"
#include "support/test_main.h"
#include "support/white_areas.h"

using namespace shapes;

namespace {

struct Picture {
    QString name;
    std::vector<Shape> shapes;
};

// Every picture of a shipped shape file, in file order.
std::vector<Picture> shippedPictures(int level) {
    ShapePictures file;
    file.Open(QStringLiteral(SMODDER_BIN_DIR "/smodder.%1sq").arg(level));
    file.StepPrevious();
    std::vector<Picture> pictures;
    for (int k = 0; k < 20; ++k) {
        file.StepNext();
        if (k > 0 && file.CurrentName() == pictures.front().name)
            break;
        Picture p{file.CurrentName(), {}};
        file.DrawPicture([&](const Shape& s) { p.shapes.push_back(s); });
        pictures.push_back(p);
    }
    return pictures;
}

// A picture drawn as the game draws it: silver, or in the answer's colours.
void draw(Bitmap& surface, const Picture& picture, int unit, bool answer) {
    for (const Shape& s : picture.shapes)
        DrawShape(surface, s, unit,
                  answer ? kCreationColours[SlotOf(s.kind, s.size) - 1] : clSilver);
    CloseSlivers(surface);
}

// What is wrong with the pictures at one unit, as texts.
QStringList faultsAt(const std::vector<Picture>& pictures, int unit) {
    QStringList faults;
    // The play area is 465 x 346 design pixels; at the lowest scale
    // that gives this unit its edges round to at least this.
    const double scale = unit / double(kDesignUnit);
    const int w = int(std::ceil(465 * scale - 1)), h = int(std::ceil(346 * scale - 1));
    Bitmap play(w, h), answer(w, h);
    for (const Picture& picture : pictures) {
        const QString where = QStringLiteral("%1 at unit %2").arg(picture.name).arg(unit);

        // Every shape's box lies inside the play area, clear of its frame.
        bool inside = true;
        for (const Shape& shape : picture.shapes) {
            const QPoint p = PixelPosition(shape.x, shape.y, unit);
            const int size = shape.size == QLatin1Char('G') ? 2 * unit : unit;
            inside = inside &&
                     QRect(2, 2, w - 4, h - 4).contains(QRect(p.x(), p.y(), size + 1, size + 1));
        }
        if (!inside) {
            faults << where + QStringLiteral(": outside the play area");
            continue;
        }
        ClearSurface(play);
        ClearSurface(answer);
        draw(play, picture, unit, false);
        draw(answer, picture, unit, true);
        // No area of the picture as drawn is a sliver.
        QImage copy = play.Image();
        if (CloseSmallAreas(copy, ToQRgb(clBlack), kSmallestArea) != 0)
            faults << where + QStringLiteral(": a sliver");

        // Every area the grid hits filled with its answer colour: no
        // silver is left, the picture is the answer and it wins.
        std::vector<QPoint> filled;
        Canvas& c = play.GetCanvas();
        for (int x = kGridStart; x < w; x += kGridStep)
            for (int y = kGridStart; y < h; y += kGridStep)
                if (c.Pixel(x, y) == clSilver) {
                    c.BrushColor = answer.GetCanvas().Pixel(x, y);
                    VulVlak(play, x, y);
                    filled.push_back({x, y});
                }
        if (play.Image() != answer.Image())
            faults << where + QStringLiteral(": silver the check never sees");
        if (!CheckPicture(play, answer).Won())
            faults << where + QStringLiteral(": the right colouring does not win");
        // Any one of them left silver, the check finds it there (at
        // the smallest and largest units and those where a gap once
        // fell on the grid; the check is the same at every unit).
        for (QPoint p : filled) {
            const TColor right = c.Pixel(p.x(), p.y());
            c.BrushColor = clSilver;
            VulVlak(play, p.x(), p.y());
            const PictureCheck check = CheckPicture(play, answer);
            if (check.Won() || !check.wrong ||
                c.Pixel(check.wrong->x(), check.wrong->y()) != clSilver)
                faults << where + QStringLiteral(": the area at %1,%2 left silver wins")
                                      .arg(p.x())
                                      .arg(p.y());
            c.BrushColor = right;
            VulVlak(play, p.x(), p.y());
        }
    }
    return faults;
}

} // namespace

class ShapeFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void pictures_data() {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 3; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void pictures() {
        QFETCH(int, level);
        ShapePictures file;
        file.Open(QStringLiteral(SMODDER_BIN_DIR "/smodder.%1sq").arg(level));
        file.StepPrevious(); // the last picture, by the closing line's name
        QStringList names;
        for (int k = 0; k < 20; ++k) {
            file.StepNext();
            if (k > 0 && file.CurrentName() == names.first())
                break;
            names << file.CurrentName();
            // The play area at the design unit, shapes silver as the game
            // draws them.
            Bitmap play(465, 346);
            ClearSurface(play);
            int shapes = 0;
            file.DrawPicture([&](const Shape& s) {
                QVERIFY(SlotOf(s.kind, s.size) != 0);
                DrawShape(play, s, kDesignUnit, clSilver);
                ++shapes;
            });
            QVERIFY2(shapes >= 4, qPrintable(names.last()));
            // Inside the frame, clear of it.
            for (int x = 0; x < play.Width(); ++x)
                for (int y = 0; y < play.Height(); ++y)
                    if (x < 2 || y < 2 || x >= play.Width() - 2 || y >= play.Height() - 2)
                        QVERIFY2(play.GetCanvas().Pixel(x, y) != clSilver,
                                 qPrintable(names.last()));
            const testsupport::WhiteAreas areas(play.Image());
            const std::vector<int> hit = areas.hitByGrid(5, 10);
            const std::set<int> seen(hit.begin(), hit.end());
            // A sliver of a few pixels where outlines meet needs no colour.
            for (int a = 0; a < areas.count(); ++a)
                QVERIFY2(areas.size(a) < 20 || seen.count(a) == 1,
                         qPrintable(QStringLiteral("%1: an area of %2 pixels the check never sees")
                                        .arg(names.last())
                                        .arg(areas.size(a))));
        }
        QVERIFY(names.size() >= 4);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    // Every picture at every unit the program chooses on screens from
    // 640 x 480 to 3840 x 2160: inside the play area (the smallest one that
    // unit comes with), no silver sliver, every silver area seen by the
    // check, and won by the right colouring only.
    void everyUnit_data() { pictures_data(); }
    void everyUnit() {
        QFETCH(int, level);
        const int smallest = UnitForScale(FitScale(QSize(641, 480), 40));
        const int largest = UnitForScale(FitScale(QSize(3840, 2160), 0));
        QVERIFY(smallest <= kDesignUnit && largest >= 4 * kDesignUnit);
        // The units are shared out over a few threads (half the cores, so
        // the tests that run beside it keep theirs); each thread draws on
        // bitmaps of its own.
        const std::vector<Picture> pictures = shippedPictures(level);
        const int threads = std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 3);
        std::vector<std::future<QStringList>> parts;
        for (int t = 0; t < threads; ++t)
            parts.push_back(std::async(std::launch::async, [&, t] {
                QStringList found;
                for (int unit = smallest + t; unit <= largest; unit += threads)
                    found += faultsAt(pictures, unit);
                return found;
            }));
        QStringList faults;
        for (auto& part : parts)
            faults += part.get();
        for (const QString& f : faults.mid(0, 20))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

SMODDER_TEST_MAIN(ShapeFilesTest)
#include "shape_files_test.moc"
