// The shape files the program ships: every line reads, every picture stays
// inside the play area, and every part of a shape that a child can fill is
// seen by the check's grid.
#include <QtTest>

#include <set>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "platform/bitmap.h"
#include "support/test_main.h"
#include "support/white_areas.h"

using namespace shapes;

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
};

SMODDER_TEST_MAIN(ShapeFilesTest)
#include "shape_files_test.moc"
