// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1366x768 1920x1080
#include <QtTest>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/splash.h"
#include "platform/graphics/resources.h"
#include "platform/graphics/tcolor.h"
#include "platform/widgets/screen.h"
#include "support/test_main.h"
#include "support/test_seams.h"

class SplashTest : public QObject {
    Q_OBJECT
  private slots:
    // The start window is scaled as every window (by the screen against
    // 640 x 480), centred, and its texts stand clear of the picture: the
    // picture's box shows the picture alone.
    void layout() {
        TFSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const double scale =
            ScreenWidth() == 640 ? 1.0 : std::min(screen.width() / 640.0, screen.height() / 480.0);
        QCOMPARE(splash.Scale(), scale);
        QCOMPARE(splash.size(), QSize(qRound(318 * scale), qRound(190 * scale)));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY((splash.geometry().center() - screen.center()).manhattanLength() <= 2);
        QCOMPARE(TFSplash::Version(), QStringLiteral("4.50"));

        const QImage shot = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QDir::tempPath() + QStringLiteral("/smodder-splash.png"));
        const auto at = [&](int x, int y) {
            return FromQRgb(shot.pixel(qRound(x * scale), qRound(y * scale)));
        };
        // Silver panel, black single border, the picture in its box.
        QCOMPARE(FromQRgb(shot.pixel(0, 0)), clBlack);
        QCOMPARE(at(10, 100), clSilver);
        QCOMPARE(at(21 + 2, 13 + 2), clWhite);

        // The picture's box as the picture alone fills it, drawn at its size
        // on screen.
        QImage alone(shot.size(), QImage::Format_RGB32);
        alone.fill(Qt::black);
        {
            QPainter p(&alone);
            p.drawImage(
                QPoint(qRound(21 * scale), qRound(13 * scale)),
                Resources::LoadBitmap(QStringLiteral("splash"),
                                      Resources::ScaledSize(TFSplash::PictureRect().size(), scale))
                    .Image());
        }
        const QRect box(QPoint(qRound(21 * scale), qRound(13 * scale)),
                        QPoint(qRound(305 * scale) - 2, qRound(161 * scale) - 2));
        QCOMPARE(shot.copy(box), alone.copy(box));
        // The texts are there, below the picture, at its left and right.
        const auto inked = [&](int left, int right) {
            int n = 0;
            for (int y = box.bottom() + 2; y < shot.height() - qRound(4 * scale); ++y)
                for (int x = left; x <= right; ++x)
                    n += FromQRgb(shot.pixel(x, y)) != clSilver;
            return n;
        };
        const int middle = box.center().x();
        QVERIFY(inked(box.left(), middle) > 30 * scale * scale);
        QVERIFY(inked(middle, box.right()) > 15 * scale * scale);
    }

    // The start window shows once: its picture leaves memory with it instead
    // of staying among the pictures kept for later windows.
    void pictureGoesWithTheWindow() {
        Resources::ForgetDrawnPicturesForTesting();
        {
            TFSplash splash;
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
        }
        Resources::TrimKeptPictures();
        QCOMPARE(Resources::IdlePictureBytes(), 0);
    }
};

SMODDER_TEST_MAIN(SplashTest)
#include "splash_test.moc"
