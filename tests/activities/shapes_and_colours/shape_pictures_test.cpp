// SPDX-License-Identifier: GPL-3.0-or-later
// The shape pictures: reading the lines, the figures of every kind of shape,
// and moving through a shape file's ring of pictures, odd files included.
#include <QtTest>

#include <QTemporaryDir>
#include <sys/stat.h>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "language/catalogue.h"
#include "platform/base/errors.h"
#include "platform/base/random.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/form.h"
#include "platform/widgets/screen_fit.h"
#include "support/shape_lines.h"
#include "support/test_main.h"

using namespace shapes;

namespace {

const auto line = testsupport::ShapeLine;

// Three pictures: "een" of two shapes, "twee" of three, "drie" of one, and a
// closing line named "drie".
QByteArray ringFile() {
    return line("een", "VGN", 8, 16) + line("een", "CKN", 68, 16) + line("twee", "DGN", 8, 16) +
           line("twee", "TGO", 68, 16) + line("twee", "RKZ", 128, 16) + line("drie", "EGW", 8, 16) +
           line("drie", "EGW", 200, 200);
}

// The shapes a draw of the current picture gives, as "kind x" words.
QString drawn(ShapePictures& pictures) {
    QStringList shapes;
    pictures.DrawPicture(
        [&](const Shape& s) { shapes << QStringLiteral("%1%2").arg(s.kind).arg(s.x); });
    return shapes.join(u' ');
}

// The bounding box of the pixels that are not white.
QRect inked(const Bitmap& b) {
    QRect box;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetCanvas().Pixel(x, y) != clWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class ShapePicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void pixelPositionFollowsTheGrid_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QPoint>("pixel");
        QTest::newRow("top-left point") << 8 << 16 << 28 << QPoint(0, 2);
        QTest::newRow("truncates toward zero") << 7 << 15 << 28 << QPoint(0, 2);
        QTest::newRow("one step") << 20 << 28 << 28 << QPoint(14, 16);
        QTest::newRow("below the grid") << -16 << -8 << 28 << QPoint(-28, -26);
        QTest::newRow("large unit") << 32 << 40 << 42 << QPoint(42, 44);
    }
    void pixelPositionFollowsTheGrid() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, unit);
        QFETCH(QPoint, pixel);
        QCOMPARE(PixelPosition(x, y, unit), pixel);
    }

    void linesAreRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields"); // kind size orientation x y, or "error"
        QTest::newRow("zero padded") << "huis        VGN008016"
                                     << "VGN 8 16";
        QTest::newRow("leading blanks") << "huis        VGN  8 16"
                                        << "VGN 8 16";
        QTest::newRow("rest of the line skipped") << "huis        CKO100200garbage"
                                                  << "CKO 100 200";
        QTest::newRow("signs") << "huis        CKO -4 +9"
                               << "CKO -4 9";
        QTest::newRow("trailing blank") << "huis        CKO8  016"
                                        << "error";
        QTest::newRow("letters") << "huis        CKOabc016"
                                 << "error";
        QTest::newRow("blank field") << "huis        CKO   016"
                                     << "error";
        QTest::newRow("short line") << "huis        CKO016"
                                    << "error";
        QTest::newRow("empty line") << ""
                                    << "error";
    }
    void linesAreRead() {
        QFETCH(QString, text);
        QFETCH(QString, fields);
        if (fields == QLatin1String("error")) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, ParseShape(text));
            return;
        }
        const Shape s = ParseShape(text);
        QCOMPARE(QStringLiteral("%1%2%3 %4 %5")
                     .arg(s.kind)
                     .arg(s.size)
                     .arg(s.orientation)
                     .arg(s.x)
                     .arg(s.y),
                 fields);
    }

    void slotsByKindAndSize_data() {
        QTest::addColumn<QString>("ks");
        QTest::addColumn<int>("slot");
        QTest::newRow("big circle") << "CG" << 1;
        QTest::newRow("big square") << "VG" << 2;
        QTest::newRow("big right triangle") << "TG" << 3;
        QTest::newRow("big triangle") << "DG" << 4;
        QTest::newRow("big rectangle") << "RG" << 5;
        QTest::newRow("big ellipse") << "EG" << 6;
        QTest::newRow("small circle") << "CK" << 7;
        QTest::newRow("any other size is small") << "Eg" << 12;
        QTest::newRow("unknown kind") << "XG" << 0;
    }
    void slotsByKindAndSize() {
        QFETCH(QString, ks);
        QFETCH(int, slot);
        QCOMPARE(SlotOf(ks.at(0), ks.at(1)), slot);
    }

    // Each figure, drawn at the grid's first point with the unit 28: its
    // box, a point inside it in the shape's colour, and a point of the box
    // that the figure leaves white.
    void figures_data() {
        QTest::addColumn<QString>("kso");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        const auto box = [](int l, int t, int r, int b) {
            return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
        };
        QTest::newRow("big square")
            << "VGN" << box(0, 2, 57, 59) << QPoint(55, 57) << QPoint(-1, -1);
        QTest::newRow("big circle") << "CGx" << box(0, 2, 57, 59) << QPoint(28, 30) << QPoint(2, 4);
        QTest::newRow("small rectangle N")
            << "RKN" << box(0, 16, 29, 31) << QPoint(14, 24) << QPoint(-1, -1);
        QTest::newRow("big rectangle O")
            << "RGO" << box(0, 2, 29, 59) << QPoint(14, 30) << QPoint(-1, -1);
        QTest::newRow("big rectangle Z")
            << "RGZ" << box(0, 2, 57, 31) << QPoint(28, 16) << QPoint(-1, -1);
        QTest::newRow("big rectangle west")
            << "RGW" << box(28, 2, 57, 59) << QPoint(42, 30) << QPoint(-1, -1);
        QTest::newRow("small ellipse N")
            << "EKN" << box(0, 16, 29, 31) << QPoint(14, 24) << QPoint(1, 17);
        QTest::newRow("triangle apex up")
            << "DGN" << box(0, 2, 57, 59) << QPoint(28, 50) << QPoint(3, 6);
        QTest::newRow("triangle apex right")
            << "DGO" << box(0, 2, 57, 59) << QPoint(10, 30) << QPoint(53, 6);
        QTest::newRow("triangle apex down")
            << "DGZ" << box(0, 2, 57, 59) << QPoint(28, 10) << QPoint(3, 54);
        QTest::newRow("triangle apex left")
            << "DGx" << box(0, 2, 57, 59) << QPoint(46, 30) << QPoint(3, 6);
        QTest::newRow("right angle bottom left")
            << "TGN" << box(0, 2, 57, 59) << QPoint(5, 54) << QPoint(50, 8);
        QTest::newRow("right angle top left")
            << "TGO" << box(0, 2, 57, 59) << QPoint(5, 8) << QPoint(50, 54);
        QTest::newRow("right angle top right")
            << "TGZ" << box(0, 2, 57, 59) << QPoint(50, 8) << QPoint(5, 54);
        QTest::newRow("right angle bottom right")
            << "TGW" << box(0, 2, 57, 59) << QPoint(50, 54) << QPoint(5, 8);
        QTest::newRow("unknown kind: right triangle")
            << "?GN" << box(0, 2, 57, 59) << QPoint(5, 54) << QPoint(50, 8);
    }
    void figures() {
        QFETCH(QString, kso);
        QFETCH(QRect, box);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        Bitmap b(80, 80);
        Shape s;
        s.kind = kso.at(0);
        s.size = kso.at(1);
        s.orientation = kso.at(2);
        s.x = 8;
        s.y = 16;
        DrawShape(b, s, 28, clLime);
        QCOMPARE(inked(b), box);
        const Canvas& c = b.GetCanvas();
        QCOMPARE(c.Pixel(inside.x(), inside.y()), clLime);
        if (outside.x() >= 0)
            QCOMPARE(c.Pixel(outside.x(), outside.y()), clWhite);
        // The outline closes the figure: the fill stays inside it.
        b.GetCanvas().BrushColor = clRed;
        b.GetCanvas().FloodFill(inside.x(), inside.y(), clBlack, FillStyle::Border);
        QCOMPARE(c.Pixel(79, 79), clWhite);
    }

    // The outline grows with the shapes as the layout does: one pixel at
    // 640 x 480, two at 1920 x 1080 (unit 63), five at 3840 x 2160 (126),
    // and the fill still stays inside it.
    void outlineGrowsWithTheUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("width");
        QTest::newRow("640 x 480") << 28 << 1;
        QTest::newRow("1024 x 768") << 44 << 2;
        QTest::newRow("1920 x 1080") << 63 << 2;
        QTest::newRow("3840 x 2160") << 126 << 5;
    }
    void outlineGrowsWithTheUnit() {
        QFETCH(int, unit);
        QFETCH(int, width);
        Bitmap b(3 * unit, 3 * unit);
        Shape s;
        s.kind = QLatin1Char('V');
        s.size = QLatin1Char('G');
        s.orientation = QLatin1Char('N');
        s.x = 8;
        s.y = 16;
        DrawShape(b, s, unit, clLime);
        // Across the square's left side, half way down.
        const QPoint corner = PixelPosition(8, 16, unit);
        const int y = corner.y() + unit;
        int black = 0;
        for (int x = corner.x(); x < corner.x() + unit && b.GetCanvas().Pixel(x, y) == clBlack; ++x)
            ++black;
        QCOMPARE(black, width);
        QCOMPARE(b.GetCanvas().Pixel(corner.x() + width, y), clLime);
    }

    void legendSamplesFillTheirShape() {
        Bitmap big(53, 53), flat(53, 26), small(26, 26);
        DrawLegendSample(big, 4, clBlue, 1.0);
        QCOMPARE(inked(big), QRect(0, 0, 49, 49));
        QCOMPARE(big.GetCanvas().Pixel(24, 40), clBlue);
        QCOMPARE(big.GetCanvas().Pixel(3, 5), clWhite);
        DrawLegendSample(flat, 5, clLime, 1.0);
        QCOMPARE(inked(flat), QRect(0, 0, 49, 25));
        DrawLegendSample(small, 12, clYellow, 1.0);
        QCOMPARE(inked(small), QRect(0, 12, 25, 13));
        DrawLegendSample(small, 8, clRed, 2.0); // scaled: the box doubles
        QCOMPARE(inked(small), QRect(0, 0, 26, 26));
    }

    // The unit is the design unit scaled as the layout is, so a picture
    // keeps its proportions to the play area: 800 x 600 and 1024 x 600 are
    // scaled by their height, and a width alone no longer makes it larger.
    void unitFollowsTheLayoutScale_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("unit");
        QTest::newRow("design scale") << QSize(640, 480) << 0 << 28;
        QTest::newRow("800 x 600") << QSize(800, 600) << 40 << 32;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << 40 << 32;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 0 << 44;
        QTest::newRow("1280 x 720") << QSize(1280, 720) << 0 << 42;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 0 << 63;
        QTest::newRow("1920 x 1080 with a title bar") << QSize(1920, 1080) << 30 << 61;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 0 << 126;
    }
    void unitFollowsTheLayoutScale() {
        QFETCH(QSize, screen);
        QFETCH(int, frame);
        QFETCH(int, unit);
        QCOMPARE(UnitForScale(FitScale(screen, frame)), unit);
    }

    // What a check finds: a picture wins only with something coloured and
    // nothing wrong.
    void checkNeedsAnAreaToColour() {
        Bitmap answer(100, 100), picture(100, 100);
        ClearSurface(answer);
        ClearSurface(picture);
        QVERIFY(!CheckPicture(picture, answer).Won()); // nothing drawn
        QCOMPARE(CheckPicture(picture, answer).areaPoints, 0);
        const Shape square = ParseShape(QStringLiteral("x           VGN 32 40"));
        DrawShape(answer, square, kDesignUnit, clBlue);
        DrawShape(picture, square, kDesignUnit, clSilver);
        PictureCheck check = CheckPicture(picture, answer);
        QVERIFY(check.wrong && !check.Won());
        DrawShape(picture, square, kDesignUnit, clBlue);
        check = CheckPicture(picture, answer);
        QVERIFY(check.Won() && check.areaPoints > 0);
    }

    // Drawing walks the ring: each picture once, then the first again; the
    // closing line is never drawn.
    void nextWalksTheRing() {
        ShapePictures p;
        p.SetContents(ringFile());
        p.StepPrevious(); // from no picture: the name of the file's last line
        QCOMPARE(p.CurrentName(), QStringLiteral("drie        "));
        QCOMPARE(drawn(p), QStringLiteral("E8"));
        QCOMPARE(p.NextName(), QStringLiteral("een         "));
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            p.StepNext();
            seen << p.CurrentName().trimmed() + QLatin1Char(':') + drawn(p);
        }
        QCOMPARE(seen, QStringList({"een:V8 C68", "twee:D8 T68 R128", "drie:E8", "een:V8 C68"}));
    }

    void previousAndSame() {
        ShapePictures p;
        p.SetContents(ringFile());
        p.StepPrevious();
        drawn(p);
        p.StepNext(); // een
        drawn(p);
        p.StepNext(); // twee
        drawn(p);
        p.StepSame();
        QCOMPARE(drawn(p), QStringLiteral("D8 T68 R128"));
        p.StepPrevious();
        QCOMPARE(p.CurrentName(), QStringLiteral("een         "));
        QCOMPARE(drawn(p), QStringLiteral("V8 C68"));
        p.StepPrevious(); // before the first: the last line's name
        QCOMPARE(p.CurrentName(), QStringLiteral("drie        "));
        QCOMPARE(drawn(p), QStringLiteral("E8"));
    }

    // Whatever the skip, the first picture starts at the first line of a
    // picture: the one after the line reached.
    void firstPictureStartsAPicture() {
        QSet<QString> names;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            ShapePictures p;
            p.SetContents(ringFile());
            RandSeed(seed);
            p.ChooseFirst();
            QCOMPARE(p.CurrentName(), p.NextName());
            const QString first = drawn(p);
            QVERIFY2(first == "V8 C68" || first == "D8 T68 R128" || first == "E8",
                     qPrintable(first));
            names << p.CurrentName();
        }
        QCOMPARE(names.size(), 3);
    }

    // Files that would make the reading go round for ever: every loop stops
    // after one round of the ring.
    void oddFilesEnd_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("first");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("one line") << line("een", "VGN", 8, 16) << "";
        QTest::newRow("one name throughout")
            << line("een", "VGN", 8, 16) + line("een", "CKN", 68, 16) + line("een", "VGN", 8, 16)
            << "V8 C68";
        QTest::newRow("no line break at the end, CR LF")
            << QByteArray("a           VGN008016\r\nb           CKN068016\r\nb           CKN068016")
            << "";
        QTest::newRow("blank lines") << QByteArray("\n\n\n\n") << "";
    }
    void oddFilesEnd() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, first);
        ShapePictures p;
        p.SetContents(contents);
        RandSeed(3);
        p.ChooseFirst();
        QString got;
        try {
            got = drawn(p);
        } catch (const EConvertError&) {
            got = QStringLiteral("error");
        }
        if (!first.isEmpty())
            QCOMPARE(got, first);
        // Every step still ends.
        for (int i = 0; i < 3; ++i) {
            p.StepNext();
            p.StepPrevious();
            p.StepSame();
            try {
                drawn(p);
            } catch (const EConvertError&) {
            }
        }
    }

    // CR LF lines read as LF lines; only the first 24 characters count.
    void crlfAndLongLines() {
        ShapePictures p;
        p.SetContents("a           VGN008016 and more words\r\nb           CKN068016\r\n"
                      "b           CKN068016\r\n");
        p.StepPrevious();
        QCOMPARE(drawn(p), QStringLiteral("C68"));
        p.StepNext();
        QCOMPARE(p.CurrentName(), QStringLiteral("a           "));
        QCOMPARE(p.CurrentLine(), QStringLiteral("a           VGN008016 an"));
        QCOMPARE(drawn(p), QStringLiteral("V8"));
    }

    // A bad number stops the picture: the shapes before it are drawn, the
    // error is raised, and the reading has moved on to the next picture, so
    // the next step does not meet the same line again.
    void badNumberMovesOn() {
        ShapePictures p;
        p.SetContents(line("een", "VGN", 8, 16) + "een         CKNab 016\n" +
                      line("een", "VGN", 80, 16) + line("twee", "DGN", 8, 16) +
                      line("twee", "DGN", 8, 16));
        p.StepPrevious(); // "twee", the last line's name
        drawn(p);
        p.StepNext();
        QCOMPARE(p.CurrentName(), QStringLiteral("een         "));
        QStringList shapes;
        QVERIFY_THROWS_EXCEPTION(
            EConvertError, p.DrawPicture([&](const Shape& s) { shapes << QString::number(s.x); }));
        QCOMPARE(shapes, QStringList({"8"}));
        QCOMPARE(p.NextName(), QStringLiteral("twee        "));
        p.StepNext();
        QCOMPARE(drawn(p), QStringLiteral("D8"));
    }

    void missingFileIsAnInputOutputError() {
        ShapePictures p;
        p.SetContents(ringFile());
        QVERIFY_THROWS_EXCEPTION(EInOutError, p.Open(QStringLiteral("/nonexistent/smodder.1sq")));
        QCOMPARE(p.LineCount(), 0);
        QCOMPARE(drawn(p), QString());
    }

    // A shape file that holds no pictures says so as an unreadable file
    // does; a bad number shows a short printable excerpt, never raw bytes.
    void badFilesGiveTheirMessage_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message"); // the error the file gives (open, then draw)
        QTest::newRow("empty") << QByteArray() << Tekst("shapes.file_unreadable");
        // Each file's closing line repeats its last shape, as a real file's does.
        const QByteArray random("\xfe\xfd\x01"
                                "abcdefghiCKN\x01\x9b\x1b"
                                "016\n");
        QTest::newRow("random bytes")
            << random + random << Tekst("shapes.bad_number").arg(QStringLiteral("???"));
        const QByteArray letters("een         CKNab 016\n");
        QTest::newRow("letters for numbers")
            << letters + letters << Tekst("shapes.bad_number").arg("ab ");
    }
    void badFilesGiveTheirMessage() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("smodder.1sq"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
        f.close();
        ShapePictures p;
        QString error;
        try {
            p.Open(path);
            p.ChooseFirst();
            p.DrawPicture([](const Shape&) {});
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, message.contains(QLatin1String("%1")) ? message.arg(path) : message);
    }

    // A FIFO, a link to /dev/zero or a directory under the shape file's name
    // is refused at once as an unreadable file (nothing blocks, nothing
    // fills the memory).
    void specialFilesAreUnreadable() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.1sq"));
        const QString zero = dir.filePath(QStringLiteral("zero.1sq"));
        const QString folder = dir.filePath(QStringLiteral("folder.1sq"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        QVERIFY(QDir().mkdir(folder));
        for (const QString& path : {fifo, zero, folder}) {
            ShapePictures p;
            QString error;
            try {
                p.Open(path);
            } catch (const EInOutError& e) {
                error = QString::fromUtf8(e.what());
            }
            QCOMPARE(error, Tekst("shapes.file_unreadable").arg(path));
            QCOMPARE(p.LineCount(), 0);
        }
    }
};

SMODDER_TEST_MAIN(ShapePicturesTest)
#include "shape_pictures_test.moc"
