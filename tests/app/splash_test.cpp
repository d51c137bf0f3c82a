// screens: 640x480 1920x1080
#include <QtTest>

#include <QGuiApplication>
#include <QScreen>

#include "app/splash.h"
#include "platform/tcolor.h"
#include "support/test_main.h"

class SplashTest : public QObject {
    Q_OBJECT
  private slots:
    void layout() {
        TFSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.size(), QSize(318, 190));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY((splash.geometry().center() - screen.center()).manhattanLength() <= 2);
        QCOMPARE(TFSplash::Version(), QStringLiteral("4.50"));

        const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QDir::tempPath() + QStringLiteral("/smodder-splash.png"));
        // Silver panel, black single border, the picture in its box.
        QCOMPARE(FromQRgb(shot.pixel(0, 0)), clBlack);
        QCOMPARE(FromQRgb(shot.pixel(10, 100)), clSilver);
        QCOMPARE(FromQRgb(shot.pixel(21 + 2, 13 + 2)), clWhite);
    }
};

SMODDER_TEST_MAIN(SplashTest)
#include "splash_test.moc"
