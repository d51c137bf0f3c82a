// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080
// The drawing board's printout through the real print path, into a PDF file
// read back: the child's drawing as large as the page allows, drawn at the
// printer's resolution.
#include <QPageLayout>
#include <QPrinter>
#include <QtTest>

#include "activities/drawing_board/drawing_board.h"
#include "platform/widgets/printer.h"
#include "services/printing.h"
#include "support/activity_harness.h"
#include "support/printed_pdf.h"
#include "support/same_picture.h"
#include "support/test_main.h"
#include "support/window_clicks.h"

namespace {

constexpr int kDpi = 300;

// The rows of column `x` of `picture` that are black: the first and how many
// in a row from there (-1, 0 when none).
std::pair<int, int> blackRun(const QImage& picture, int x) {
    int y = 0;
    while (y < picture.height() && (picture.pixel(x, y) & 0xFFFFFF) != 0)
        ++y;
    if (y == picture.height())
        return {-1, 0};
    int n = 0;
    while (y + n < picture.height() && (picture.pixel(x, y + n) & 0xFFFFFF) == 0)
        ++n;
    return {y, n};
}

} // namespace

class DrawingBoardPrintTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<TFOptie3> window;

    void open() {
        window = new TFOptie3(nullptr, hub->Env());
        window->SetInputs({1, 0, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowTitle(), QString("Tekenen maar !"));
    }
    QWidget* plaat() const { return testsupport::Control(window, QStringLiteral("Plaat")); }
    void click(const QString& name) { testsupport::ClickControl(window, name); }
    void choose(int colourTag) { click(QStringLiteral("btn%1").arg(colourTag)); }
    QPoint sheetPoint(int x, int y) const {
        return {int(x * window->Scale()), int(y * window->Scale())};
    }
    void press(int x, int y) { QTest::mouseClick(plaat(), Qt::LeftButton, {}, sheetPoint(x, y)); }
    void move(int x, int y) { QTest::mouseMove(plaat(), sheetPoint(x, y)); }
    // A shape with the current tool from one design point of the sheet to another.
    void shape(QPoint from, QPoint to) {
        press(from.x(), from.y());
        move(from.x(), from.y());
        move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        move(to.x(), to.y());
        press(to.x(), to.y());
    }

    // Prints into `printout` on A4 at 300 dpi with margins of 12 mm.
    void print(testsupport::PdfPrintout& printout) {
        QPrinter& p = ThePrinter().Device();
        p.setFullPage(false);
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        click("Print");
        QVERIFY(printout.Printed());
    }

  private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    // The sheet coloured all over: on paper it stands on a drawing's place,
    // three quarters of the printable width, centred, 10 : 8.
    void theDrawingStandsOnItsPlace() {
        testsupport::PdfPrintout printout(kDpi);
        open();
        click("imgtover");
        choose(3);
        press(200, 200);
        print(printout);
        const QSize area(ThePrinter().PageWidth(), ThePrinter().PageHeight());
        const QRect place =
            PrintPlace(area.width(), area.height(), PrintOrientation::Landscape)
                .translated(
                    ThePrinter().Device().pageRect(QPrinter::DevicePixel).topLeft().toPoint());
        QCOMPARE(place.width(), area.width() * 3 / 4);
        QCOMPARE(place.height(), place.width() * 8 / 10);
        const QRect ink = testsupport::InkBox(testsupport::RenderedPage(printout.Path(), kDpi));
        const QString both = QStringLiteral("ink %1,%2 %3x%4, place %5,%6 %7x%8")
                                 .arg(ink.x())
                                 .arg(ink.y())
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(place.width())
                                 .arg(place.height());
        QVERIFY2((ink.topLeft() - place.topLeft()).manhattanLength() <= 2, qPrintable(both));
        QVERIFY2(std::abs(ink.width() - place.width()) <= 1, qPrintable(both));
        QVERIFY2(std::abs(ink.height() - place.height()) <= 1, qPrintable(both));
        // The picture itself went to the printer at that size: drawn there,
        // not stretched.
        const QImage picture = printout.Picture();
        QCOMPARE(picture.size(), place.size());
        QCOMPARE(printout.Colours(), std::set<QRgb>{qRgb(0, 0, 255)});
    }

    // A straight line of the 2-pixel pen, nearly across: on paper as thick
    // against the picture's width as on screen, and smooth, its edge
    // stepping by one printer pixel at a time (a picture enlarged steps by
    // the enlargement).
    void aLineIsAsThickAndSmooth() {
        testsupport::PdfPrintout printout(kDpi);
        open();
        click("ImgLijn");
        choose(13);
        shape({40, 100}, {440, 160});
        print(printout);
        const QImage paper = printout.Picture();
        const QImage screen = window->Sheet().Image();
        // The pen's width: the thinnest the line is down a column (where
        // the line steps, a column holds one row more).
        const auto thickness = [](const QImage& picture) {
            int thinnest = picture.height();
            for (int x = picture.width() / 4; x < picture.width() * 3 / 4; ++x)
                thinnest = std::min(thinnest, blackRun(picture, x).second);
            return thinnest;
        };
        const int screenThick = thickness(screen), paperThick = thickness(paper);
        QVERIFY(screenThick > 0 && paperThick > 0);
        const double onScreen = double(screenThick) / screen.width();
        const double onPaper = double(paperThick) / paper.width();
        QVERIFY2(onPaper > onScreen * 0.8 && onPaper < onScreen * 1.25,
                 qPrintable(QStringLiteral("%1 of %2 on screen, %3 of %4 on paper")
                                .arg(screenThick)
                                .arg(screen.width())
                                .arg(paperThick)
                                .arg(paper.width())));
        int top = blackRun(paper, paper.width() / 8).first;
        for (int x = paper.width() / 8 + 1; x < paper.width() * 7 / 8; ++x) {
            const int next = blackRun(paper, x).first;
            QVERIFY2(next >= top && next - top <= 1,
                     qPrintable(QStringLiteral("the edge goes from %1 to %2 at column %3")
                                    .arg(top)
                                    .arg(next)
                                    .arg(x)));
            top = next;
        }
    }

    // Outlines, fills and lines over the fills: on paper every part of the
    // drawing has the colour it has on screen; no fill is missing, none
    // went further. With SMODDER_GRAB_DIR set, the sheet and the printed
    // picture are saved there as PNGs to look at.
    void thePrintShowsWhatTheScreenShows() {
        testsupport::PdfPrintout printout(kDpi);
        open();
        click("imgcirkelw");
        choose(13);
        shape({40, 30}, {430, 350});
        click("ImgVierkantw");
        shape({150, 120}, {320, 260});
        click("ImgVierkantw");
        choose(8);
        shape({300, 60}, {460, 200});
        click("imgtover");
        choose(2);
        press(230, 190);
        choose(4);
        press(60, 190);
        choose(6);
        press(5, 5);
        choose(1);
        press(380, 100);
        click("ImgLijn");
        choose(5);
        shape({0, 185}, {474, 200});
        click("ImgStreep");
        choose(11);
        press(60, 300);
        move(60, 300);
        move(100, 250);
        move(140, 320);
        move(200, 280);
        press(200, 280);
        click("imgtover");
        choose(12);
        press(230, 150);
        print(printout);
        if (const QByteArray dir = qgetenv("SMODDER_GRAB_DIR"); !dir.isEmpty()) {
            const QString base = QString::fromLocal8Bit(dir) + QStringLiteral("/drawing-print-%1");
            window->Sheet().Image().save(base.arg(QStringLiteral("screen.png")));
            printout.Picture().save(base.arg(QStringLiteral("paper.png")));
        }
        const testsupport::PictureDifference d =
            testsupport::CompareAcrossSizes(window->Sheet().Image(), printout.Picture());
        QVERIFY(d.compared > 10000);
        QVERIFY2(d.differing == 0, qPrintable(d.Describe()));
        // Only the screen's colours.
        std::set<QRgb> shown;
        const QImage screen = window->Sheet().Image();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                shown.insert(screen.pixel(x, y));
        for (QRgb c : printout.Colours())
            QVERIFY2(shown.count(c), qPrintable(QString::number(c, 16)));
    }
};

SMODDER_TEST_MAIN(DrawingBoardPrintTest)
#include "drawing_board_print_test.moc"
