// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "platform/graphics/resources.h"
#include "support/test_main.h"

// The pictures of the fish game: a fish whose body is closed off by black so
// that painting it stays inside, a bowl whose water holds the rows of fish,
// and paint boxes whose pots lie under the click areas of the window.
class FishArtTest : public QObject {
    Q_OBJECT

    static int count(const Bitmap& b, TColor colour) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += b.Image().pixel(x, y) == ToQRgb(colour);
        return n;
    }

  private slots:
    void fishBodyIsBoundedByBlack() {
        Bitmap fish = Resources::LoadBitmap(QStringLiteral("vis"));
        QCOMPARE(fish.Width(), 50);
        QCOMPARE(fish.Height(), 40);
        Canvas& c = fish.GetCanvas();
        QCOMPARE(c.Pixel(25, 20), clSilver);
        // The water around the fish, and the corner where the hint dot goes.
        for (int y = 0; y <= 10; ++y)
            for (int x = 0; x <= 10; ++x)
                QCOMPARE(c.Pixel(x, y), clAqua);
        // The fish of the next row lies over the last two lines.
        for (int y = 38; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                QCOMPARE(c.Pixel(x, y), clAqua);
        const int water = count(fish, clAqua);
        const int silver = count(fish, clSilver);

        c.BrushColor = clRed;
        c.FloodFill(25, 20, clBlack, FillStyle::Border);
        // No water was painted; the head in front of the gill line stays silver.
        QCOMPARE(count(fish, clAqua), water);
        const int head = count(fish, clSilver);
        QVERIFY2(head > 40, qPrintable(QString::number(head)));
        // The body with its fins and tail is most of the fish.
        QVERIFY2(count(fish, clRed) > 2 * head, qPrintable(QString::number(count(fish, clRed))));
        QCOMPARE(count(fish, clRed) + head, silver);
    }

    void bowlWaterHoldsTheRowsOfFish() {
        const Bitmap bowl = Resources::LoadBitmap(QStringLiteral("viskom"));
        QCOMPARE(bowl.Width(), 424);
        QCOMPARE(bowl.Height(), 409);
        // The fish stand at columns 81..347 and rows 85..391 of the window;
        // the bowl lies at (5, 10). Their backgrounds are water, so the water
        // must fill that whole rectangle.
        for (int y = 75; y < 381; ++y)
            for (int x = 76; x < 342; ++x)
                QVERIFY2(bowl.Image().pixel(x, y) == ToQRgb(clAqua),
                         qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    }

    void potsLieUnderTheirClickAreas_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QRect>("area"); // the pot's click area in the window
        QTest::addColumn<TColor>("colour");
        const QRect areas[8] = {{471, 149, 43, 41}, {518, 149, 43, 43}, {473, 192, 43, 41},
                                {518, 192, 42, 41}, {473, 236, 43, 43}, {519, 236, 43, 41},
                                {473, 276, 43, 43}, {519, 276, 43, 43}};
        // The second pot gives green.
        const TColor colours[8] = {clRed,  clGreen,  clLime, clFuchsia,
                                   clBlue, clYellow, clGray, clMaroon};
        const char* names[8] = {"red",  "green",  "lime", "fuchsia",
                                "blue", "yellow", "grey", "maroon"};
        for (int i = 0; i < 8; ++i) {
            if (i < 6)
                QTest::newRow(qPrintable(QStringLiteral("6 %1").arg(names[i])))
                    << "verfds6" << areas[i] << colours[i];
            QTest::newRow(qPrintable(QStringLiteral("8 %1").arg(names[i])))
                << "verfds8" << areas[i] << colours[i];
        }
    }
    void potsLieUnderTheirClickAreas() {
        QFETCH(QString, box);
        QFETCH(QRect, area);
        QFETCH(TColor, colour);
        const Bitmap picture = Resources::LoadBitmap(box);
        QCOMPARE(picture.Width(), 111);
        QCOMPARE(picture.Height(), box == "verfds6" ? 139 : 182);
        // The box stands at (464, 144). Most of the middle of the click area
        // shows the pot's paint.
        const QRect middle = area.translated(-464, -144).adjusted(12, 12, -12, -12);
        int paint = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                paint += picture.Image().pixel(x, y) == ToQRgb(colour);
        QVERIFY2(paint * 10 >= middle.width() * middle.height() * 8,
                 qPrintable(QString::number(paint)));
    }
};

SMODDER_TEST_MAIN(FishArtTest)
#include "fish_art_test.moc"
