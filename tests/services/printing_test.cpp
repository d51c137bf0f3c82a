// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/graphics/bitmap.h"
#include "platform/widgets/printer.h"
#include "services/hub.h"
#include "services/printing.h"
#include "support/printed_pdf.h"
#include "support/test_hub.h"
#include "support/test_main.h"

Q_DECLARE_METATYPE(PrintOrientation)

namespace {

constexpr PrintOrientation Portrait = PrintOrientation::Portrait;
constexpr PrintOrientation Landscape = PrintOrientation::Landscape;
constexpr int kDpi = 150;

// Sends the next pages of ThePrinter() into `pdf`: A4 without margins, so the
// printable area is the whole page.
void printInto(const QString& pdf) {
    QPrinter& p = ThePrinter().Device();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    p.setResolution(kDpi);
    p.setFullPage(false);
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

// A test picture 40 x 50: a black frame around four coloured quarters.
Bitmap quarters() {
    Bitmap b(40, 50);
    Canvas& c = b.GetCanvas();
    const struct {
        TRect r;
        TColor colour;
    } parts[] = {{{0, 0, 20, 25}, clRed},
                 {{20, 0, 40, 25}, clLime},
                 {{0, 25, 20, 50}, clBlue},
                 {{20, 25, 40, 50}, clYellow}};
    for (const auto& p : parts) {
        c.BrushColor = p.colour;
        c.FillRect(p.r);
    }
    c.BrushClear = true;
    c.Rectangle(0, 0, 40, 50);
    return b;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::TestHub hub;

  private slots:

    void placeOnThePage_data() {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<PrintOrientation>("orientation");
        QTest::addColumn<QRect>("expected");
        const QSize page(4800, 6600);
        QTest::newRow("plate") << page << Portrait << QRect(600, 825, 3600, 4320);
        QTest::newRow("drawing") << page << Landscape << QRect(600, 825, 3600, 2880);
        // Integer divisions all the way.
        QTest::newRow("odd page") << QSize(2479, 3507) << Portrait << QRect(309, 438, 1859, 2230);
        // Nothing left after the divisions: the whole page, left and top kept.
        QTest::newRow("tiny page") << QSize(1, 9) << Landscape << QRect(0, 1, 1, 9);
    }
    void placeOnThePage() {
        QFETCH(QSize, page);
        QFETCH(PrintOrientation, orientation);
        QFETCH(QRect, expected);
        QCOMPARE(PrintPlace(page.width(), page.height(), orientation), expected);
    }

    // A real print into a PDF file: the picture stands where PrintPlace puts
    // it, stretched with crisp edges (only the picture's own colours).
    void printsThePictureWhereItBelongs_data() {
        QTest::addColumn<PrintOrientation>("orientation");
        QTest::newRow("portrait") << Portrait;
        QTest::newRow("landscape") << Landscape;
    }
    void printsThePictureWhereItBelongs() {
        QFETCH(PrintOrientation, orientation);
        const QString pdf =
            dir.filePath(orientation == Portrait ? "page-portrait.pdf" : "page-landscape.pdf");
        printInto(pdf);
        hub->Printing.Orientation = orientation;
        hub->Printing.DrukAf([](QSize) { return quarters(); });
        QVERIFY(!ThePrinter().Printing());

        const QImage page = testsupport::RenderedPage(pdf, kDpi);
        // A4 at 150 dpi (the renderer rounds the last row up).
        QCOMPARE(ThePrinter().PageWidth(), 1240);
        QCOMPARE(ThePrinter().PageHeight(), 1754);
        QCOMPARE(page.width(), 1240);
        const QRect place = PrintPlace(1240, 1754, orientation);
        // The renderer may cover one more pixel at the far edges, where the
        // page's points fall between its pixels.
        const QRect ink = testsupport::InkBox(page);
        QCOMPARE(ink.topLeft(), place.topLeft());
        QVERIFY2(ink.width() - place.width() <= 1 && ink.width() >= place.width(),
                 qPrintable(QString::number(ink.width())));
        QVERIFY2(ink.height() - place.height() <= 1 && ink.height() >= place.height(),
                 qPrintable(QString::number(ink.height())));

        // The middle of each quarter holds its colour; nothing else but the
        // frame's black appears in the picture.
        const int qx = place.width() / 4, qy = place.height() / 4;
        QCOMPARE(page.pixel(place.left() + qx, place.top() + qy), qRgb(255, 0, 0));
        QCOMPARE(page.pixel(place.right() - qx, place.top() + qy), qRgb(0, 255, 0));
        QCOMPARE(page.pixel(place.left() + qx, place.bottom() - qy), qRgb(0, 0, 255));
        QCOMPARE(page.pixel(place.right() - qx, place.bottom() - qy), qRgb(255, 255, 0));

        // The page carries the picture already stretched to its place in
        // device pixels, nearest neighbour, stored without loss.
        Bitmap expected(place.width(), place.height());
        expected.GetCanvas().StretchDraw(TRect{0, 0, place.width(), place.height()}, quarters());
        QCOMPARE(testsupport::EmbeddedImage(pdf), expected.Image());
    }

    // A print that cannot begin raises a clear error and leaves no job open,
    // so the next print works.
    void aFailedPrintLetsTheNextOneBegin() {
        printInto(dir.filePath("no/such/dir/page.pdf"));
        hub->Printing.Orientation = Portrait;
        try {
            hub->Printing.DrukAf([](QSize) { return quarters(); });
            QFAIL("printing into a missing directory succeeded");
        } catch (const EPrinterError& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("page.pdf"));
        }
        QVERIFY(!ThePrinter().Printing());

        printInto(dir.filePath("again.pdf"));
        hub->Printing.DrukAf([](QSize) { return quarters(); });
        QVERIFY(!testsupport::InkBox(testsupport::RenderedPage(dir.filePath("again.pdf"), kDpi))
                     .isEmpty());
    }
};

SMODDER_TEST_MAIN(PrintingTest)
#include "printing_test.moc"
