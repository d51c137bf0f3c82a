// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 3840x2160
// A window's buffer made ready before its first paint: at a 4K window's
// size its pages are taken on another thread, and the first paint still
// sets every pixel (the buffer sized early is the one painted and shown).
#include <QBackingStore>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "platform/widgets/window_buffer.h"
#include "support/test_main.h"

namespace {

// A grey window with a red square in its lower right corner, painted by a
// child as the controls of a form are.
class Square : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::red); }
};

} // namespace

class WindowBufferTest : public QObject {
    Q_OBJECT
  private slots:
    void theFirstPaintFillsTheBufferMadeReady() {
        QWidget window;
        window.setFixedSize(2880, 2074);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        window.setPalette(p);
        auto* square = new Square(&window);
        square->setGeometry(2500, 1700, 380, 374);
        window.show();
        QVERIFY(PrepareWindowBuffer(&window));
        QCOMPARE(window.backingStore()->size(), window.size());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        const QImage shown = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), window.size());
        int wrong = 0;
        for (int y = 0; y < shown.height(); y += 7)
            for (int x = 0; x < shown.width(); x += 5) {
                const QRgb want =
                    square->geometry().contains(x, y) ? qRgb(255, 0, 0) : qRgb(0x80, 0x80, 0x80);
                wrong += shown.pixel(x, y) != want;
            }
        QCOMPARE(wrong, 0);
        // Shown again, nothing more is asked of it than sizing what is there.
        window.hide();
        window.show();
        QCOMPARE(window.backingStore()->size(), window.size());
    }

    void aSmallWindowIsLeftToItsFirstPaint() {
        QWidget window;
        window.setFixedSize(320, 200);
        window.show();
        QVERIFY(!PrepareWindowBuffer(&window));
        QVERIFY(!PrepareWindowBuffer(nullptr));
    }
};

SMODDER_TEST_MAIN(WindowBufferTest)
#include "window_buffer_test.moc"
