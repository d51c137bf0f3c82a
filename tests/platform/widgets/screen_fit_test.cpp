// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1920x1080
#include <QtTest>

#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "support/test_main.h"

class ScreenFitTest : public QObject {
    Q_OBJECT
  private slots:
    void designScreenKeepsTheDesignSize() {
        if (ScreenWidth() == 640)
            QCOMPARE(ScreenScale(40), 1.0);
        else
            QCOMPARE(ScreenScale(40), FitScale(ScreenAvailableGeometry().size(), 40));
    }

    // On the design screen a window that fits keeps its design size and one
    // that does not is scaled down just enough; on any other screen every
    // window fills what it may take at the scale of every window.
    void fitOnScreen_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<int>("menuHeight");
        QTest::addColumn<QRect>("usable");
        QTest::addColumn<double>("designScreenScale");
        QTest::addColumn<bool>("designSize");
        QTest::newRow("fits") << QSize(640, 461) << 0 << QRect(0, 0, 640, 480) << 1.0 << true;
        QTest::newRow("fits with its menu bar")
            << QSize(640, 442) << 20 << QRect(0, 0, 640, 480) << 1.0 << true;
        QTest::newRow("under a title bar")
            << QSize(640, 461) << 0 << QRect(0, 40, 640, 440) << 440 / 461.0 << false;
        QTest::newRow("its menu bar under a title bar")
            << QSize(640, 442) << 20 << QRect(0, 40, 640, 440) << 420 / 442.0 << false;
        QTest::newRow("between borders")
            << QSize(640, 461) << 0 << QRect(4, 0, 632, 480) << 632 / 640.0 << false;
    }
    void fitOnScreen() {
        QFETCH(QSize, design);
        QFETCH(int, menuHeight);
        QFETCH(QRect, usable);
        QFETCH(double, designScreenScale);
        QFETCH(bool, designSize);
        const int frame = 480 - usable.height();
        const WindowFit fit = FitOnScreen(design, menuHeight, usable, frame);
        if (ScreenWidth() == 640) {
            QVERIFY(qFuzzyCompare(fit.scale, designScreenScale));
            QCOMPARE(fit.designSize, designSize);
        } else {
            QCOMPARE(fit.scale, ScreenScale(frame));
            QVERIFY(!fit.designSize);
        }
    }

    void centredWithin_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QPoint>("topLeft");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("centred on the screen")
            << QSize(176, 78) << screen << screen << QPoint(424, 345);
        QTest::newRow("centred over a window")
            << QSize(200, 100) << QRect(100, 100, 400, 300) << screen << QPoint(200, 200);
        QTest::newRow("over a window at the left edge, kept on the screen")
            << QSize(400, 300) << QRect(-50, 0, 100, 100) << screen << QPoint(0, 0);
        QTest::newRow("over a window at the bottom right, kept on the screen")
            << QSize(400, 300) << QRect(900, 700, 200, 200) << screen << QPoint(624, 468);
        QTest::newRow("too big: its top left in the bounds")
            << QSize(1200, 900) << screen << screen << QPoint(0, 0);
        QTest::newRow("bounds that do not start at the origin")
            << QSize(100, 100) << QRect(0, 0, 50, 50) << QRect(60, 30, 500, 400) << QPoint(60, 30);
    }
    void centredWithin() {
        QFETCH(QSize, size);
        QFETCH(QRect, target);
        QFETCH(QRect, bounds);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CentredWithin(size, target, bounds), topLeft);
    }
};

SMODDER_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
