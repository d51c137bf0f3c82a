// SPDX-License-Identifier: GPL-3.0-or-later
// The picture library, pixel by pixel: fills, figures, pen modes, copies,
// stretching and loading bitmaps.
#include "support/letter_picture.h"
#include "support/test_main.h"
#include "support/white_areas.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <random>
#include <set>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/resources.h"

namespace {

TColor colourOf(QChar c) {
    return testsupport::ColourOfLetter(c);
}

Bitmap picture(const QStringList& rows) {
    return testsupport::LetterPicture(rows);
}

QStringList art(Bitmap& b) {
    return testsupport::LetterArt(b);
}

std::set<TColor> coloursIn(Bitmap& b) {
    std::set<TColor> colours;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            colours.insert(b.GetCanvas().Pixel(x, y));
    return colours;
}

// A BMP file written by hand (not by Qt), so that the reader is checked
// against the format itself: `bits` 1, 4, 8 or 24, rows bottom-up.
QByteArray bmpFile(const QStringList& rows, int bits) {
    const QString letters = QStringLiteral("#.rygbsn");
    const int w = static_cast<int>(rows.first().size()), h = static_cast<int>(rows.size());
    const int paletteSize = bits <= 8 ? (1 << bits) : 0;
    const int stride = ((w * bits + 31) / 32) * 4;
    const int offset = 14 + 40 + paletteSize * 4;
    QByteArray f(offset + stride * h, '\0');
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, f.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, f.data() + at); };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, f.size());
    put32(10, offset);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    put16(26, 1);
    put16(28, bits);
    put32(46, paletteSize);
    // The palette lists the letters' colours in reverse, so that an index
    // never equals the colour's place in the letter table by accident.
    // A 1-bit picture has white and black.
    for (int i = 0; i < paletteSize; ++i) {
        const TColor c =
            bits == 1
                ? (i ? clBlack : clWhite)
                : colourOf(letters[((letters.size() - 1 - i) % letters.size() + letters.size()) %
                                   letters.size()]);
        put32(54 + 4 * i, ToQRgb(c) & 0xFFFFFF);
    }
    auto indexOf = [&](QChar l) {
        return static_cast<int>(letters.size() - 1 - letters.indexOf(l));
    };
    for (int y = 0; y < h; ++y) {
        uchar* line = reinterpret_cast<uchar*>(f.data()) + offset + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QChar l = rows[y][x];
            if (bits == 24) {
                const QRgb c = ToQRgb(colourOf(l));
                line[3 * x] = qBlue(c);
                line[3 * x + 1] = qGreen(c);
                line[3 * x + 2] = qRed(c);
                continue;
            }
            const int index = bits == 1 ? (l == u'.' ? 0 : 1) : indexOf(l);
            const int bit = x * bits;
            line[bit / 8] |= index << (8 - bits - bit % 8);
        }
    }
    return f;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void fill_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("colour"); // the border or surface colour, as a letter
        QTest::addColumn<QString>("brush");
        QTest::addColumn<QStringList>("after");
        const int border = int(FillStyle::Border), surface = int(FillStyle::Surface);

        QTest::newRow("border: a diagonal gap does not connect")
            << QStringList{"..#..", ".#.#.", "#...#", ".#.#.", "..#.."} << QPoint(2, 2) << border
            << "#"
            << "r" << QStringList{"..#..", ".#r#.", "#rrr#", ".#r#.", "..#.."};
        QTest::newRow("border: every other colour is replaced, black bounds")
            << QStringList{"######", "#.yb.#", "#g#s.#", "######", ".y...."} << QPoint(1, 1)
            << border << "#"
            << "r" << QStringList{"######", "#rrrr#", "#r#rr#", "######", ".y...."};
        QTest::newRow("border: an area that already holds the brush colour is refilled whole")
            << QStringList{"#######", "#rr.rr#", "#r#r#y#", "#rrr..#", "#######"} << QPoint(1, 1)
            << border << "#"
            << "r" << QStringList{"#######", "#rrrrr#", "#r#r#r#", "#rrrrr#", "#######"};
        QTest::newRow("border: brush colour walls inside the area do not stop it")
            << QStringList{"#########", "#..r.r..#", "#..r.r..#", "#rrr.rrr#", "#########"}
            << QPoint(1, 1) << border << "#"
            << "b" << QStringList{"#########", "#bbbbbbb#", "#bbbbbbb#", "#bbbbbbb#", "#########"};
        QTest::newRow("border: filling with the border colour")
            << QStringList{"#####", "#.y.#", "#####", "....."} << QPoint(2, 1) << border << "#"
            << "#" << QStringList{"#####", "#####", "#####", "....."};
        QTest::newRow("border: the whole open background, up to the picture's edges")
            << QStringList{"......", ".##...", ".#.#..", "..##.."} << QPoint(5, 0) << border << "#"
            << "y" << QStringList{"yyyyyy", "y##yyy", "y#.#yy", "yy##yy"};
        QTest::newRow("border: started on black, nothing")
            << QStringList{"....", ".##.", "...."} << QPoint(1, 1) << border << "#"
            << "r" << QStringList{"....", ".##.", "...."};
        QTest::newRow("border: started outside, nothing")
            << QStringList{"....", "...."} << QPoint(-1, 0) << border << "#"
            << "r" << QStringList{"....", "...."};
        QTest::newRow("border: another border colour")
            << QStringList{"..b..", "..b.#", "bbb.."} << QPoint(0, 0) << border << "b"
            << "y" << QStringList{"yyb..", "yyb.#", "bbb.."};
        QTest::newRow("surface: only the region of that colour")
            << QStringList{"yyyr.", "y#yr.", "yyy.y", "r.yyy"} << QPoint(0, 0) << surface << "y"
            << "b" << QStringList{"bbbr.", "b#br.", "bbb.b", "r.bbb"};
        QTest::newRow("surface: a diagonal gap does not connect")
            << QStringList{"..#", ".#.", "#.."} << QPoint(0, 0) << surface << "."
            << "r" << QStringList{"rr#", "r#.", "#.."};
        QTest::newRow("surface: the pixel has another colour, nothing")
            << QStringList{"yyy", "y.y"} << QPoint(1, 1) << surface << "y"
            << "r" << QStringList{"yyy", "y.y"};
        QTest::newRow("surface: with the colour already there, nothing")
            << QStringList{"yyy", "y.y"} << QPoint(0, 0) << surface << "y"
            << "y" << QStringList{"yyy", "y.y"};
        QTest::newRow("surface: black regions fill too")
            << QStringList{"##.", "#.."} << QPoint(0, 1) << surface << "#"
            << "g" << QStringList{"gg.", "g.."};
        QTest::newRow("surface: started outside, nothing")
            << QStringList{"...", "..."} << QPoint(3, 1) << surface << "."
            << "r" << QStringList{"...", "..."};
    }
    void fill() {
        QFETCH(QStringList, before);
        QFETCH(QPoint, start);
        QFETCH(int, style);
        QFETCH(QString, colour);
        QFETCH(QString, brush);
        QFETCH(QStringList, after);
        Bitmap b = picture(before);
        Canvas& c = b.GetCanvas();
        c.BrushColor = colourOf(brush[0]);
        c.Mode = PenMode::NotXor; // the fill takes the brush colour whatever the pen mode
        c.FloodFill(start.x(), start.y(), colourOf(colour[0]), FillStyle(style));
        QCOMPARE(art(b), after);
    }

    // The fill against a plain reference labelling, on random pictures whose
    // widths put run ends on every place within the 4-, 16- and 64-pixel
    // steps of the scans.
    void fillMatchesReference_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("blackPercent");
        for (int w : {1, 3, 5, 16, 17, 63, 64, 65, 131})
            for (int percent : {15, 35, 50})
                QTest::addRow("%dx24, %d%% black", w, percent) << w << 24 << percent;
        QTest::newRow("a large sparse picture") << 300 << 200 << 30;
    }
    void fillMatchesReference() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, blackPercent);
        std::mt19937 random(width * 1000 + blackPercent);
        const TColor others[] = {clWhite, clWhite, clRed, clYellow};
        Bitmap b(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                b.GetCanvas().SetPixel(
                    x, y, int(random() % 100) < blackPercent ? clBlack : others[random() % 4]);
        for (int round = 0; round < 8; ++round) {
            const int x = int(random() % width), y = int(random() % height);
            const TColor brush = round % 2 ? clRed : clBlue;
            const bool surface = round % 4 >= 2;
            const TColor region = b.GetCanvas().Pixel(x, y);
            // Reference: the 4-connected areas of the picture in which the
            // region's pixels are white and all others black.
            QImage mask(width, height, QImage::Format_RGB32);
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i) {
                    const TColor p = b.GetCanvas().Pixel(i, j);
                    const bool in = surface ? p == region : p != clBlack;
                    mask.setPixel(i, j, in ? 0xFFFFFFFF : 0xFF000000);
                }
            const testsupport::WhiteAreas areas(mask);
            const Bitmap old = b;
            b.GetCanvas().BrushColor = brush;
            if (surface)
                b.GetCanvas().FloodFill(x, y, region, FillStyle::Surface);
            else
                b.GetCanvas().FloodFill(x, y, clBlack, FillStyle::Border);
            const int area = areas.areaAt(x, y);
            const bool nothing = area < 0 || (surface && region == brush);
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i) {
                    const TColor want = !nothing && areas.areaAt(i, j) == area
                                            ? brush
                                            : FromQRgb(old.Image().pixel(i, j));
                    if (b.GetCanvas().Pixel(i, j) != want)
                        QFAIL(qPrintable(QStringLiteral("round %1 from (%2, %3): pixel (%4, %5)")
                                             .arg(round)
                                             .arg(x)
                                             .arg(y)
                                             .arg(i)
                                             .arg(j)));
                }
        }
    }

    void figures_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("brushClear");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("rectangle: far edge excluded")
            << "rect 1 1 6 5" << 1 << false
            << QStringList{"........", ".#####..", ".#sss#..", ".#sss#..", ".#####..", "........"};
        QTest::newRow("rectangle: reversed corners")
            << "rect 6 5 1 1" << 1 << false
            << QStringList{"........", ".#####..", ".#sss#..", ".#sss#..", ".#####..", "........"};
        QTest::newRow("rectangle: pen of two, inside the box")
            << "rect 0 0 7 6" << 2 << false
            << QStringList{"#######.", "#######.", "##sss##.", "##sss##.", "#######.", "#######."};
        QTest::newRow("rectangle: clear brush")
            << "rect 1 1 5 4" << 1 << true
            << QStringList{"........", ".####...", ".#..#...", ".####...", "........", "........"};
        QTest::newRow("rectangle: one pixel wide is all outline")
            << "rect 2 1 3 5" << 1 << false
            << QStringList{"........", "..#.....", "..#.....", "..#.....", "..#.....", "........"};
        QTest::newRow("rectangle: empty box draws nothing")
            << "rect 2 1 2 5" << 1 << false
            << QStringList{"........", "........", "........", "........", "........", "........"};
        QTest::newRow("ellipse: touches the box, far edge excluded")
            << "ellipse 0 0 7 5" << 1 << false
            << QStringList{".#####..", "#sssss#.", "#sssss#.", "#sssss#.", ".#####..", "........"};
        QTest::newRow("polygon: right triangle through its corners")
            << "polygon 0 0 4 4 0 4" << 1 << false
            << QStringList{"#.......", "##......", "#s#.....", "#ss#....", "#####...", "........"};
        QTest::newRow("line: end point excluded")
            << "line 0 0 5 0" << 1 << false
            << QStringList{"#####...", "........", "........", "........", "........", "........"};
        QTest::newRow("line: steep, end point excluded")
            << "line 1 0 3 4" << 1 << false
            << QStringList{".#......", "..#.....", "..#.....", "...#....", "........", "........"};
        QTest::newRow("line: pen of two")
            << "line 0 1 4 1" << 2 << false
            << QStringList{"........", "#####...", "#####...", "........", "........", "........"};
    }
    void figures() {
        QFETCH(QString, figure);
        QFETCH(int, penWidth);
        QFETCH(bool, brushClear);
        QFETCH(QStringList, after);
        Bitmap b(8, 6);
        Canvas& c = b.GetCanvas();
        c.PenWidth = penWidth;
        c.BrushColor = clSilver;
        c.BrushClear = brushClear;
        draw(c, figure);
        QCOMPARE(art(b), after);
    }

    // Over coloured stripes, a not-xor figure shows NOT(picture XOR pen) on
    // its outline and NOT(picture XOR brush) inside, each pixel once, and a
    // second drawing gives the picture back.
    void notXorUndoesItself_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<int>("penWidth");
        for (int w : {1, 2, 3}) {
            QTest::addRow("rectangle, pen %d", w) << "rect 3 2 40 27" << w;
            QTest::addRow("ellipse, pen %d", w) << "ellipse 2 3 41 28" << w;
            QTest::addRow("flat ellipse, pen %d", w) << "ellipse 1 10 44 14" << w;
            QTest::addRow("polygon, pen %d", w) << "polygon 20 1 42 29 1 20" << w;
            QTest::addRow("line, pen %d", w) << "line 40 2 3 27" << w;
            QTest::addRow("reversed rectangle, pen %d", w) << "rect 40 27 3 2" << w;
        }
    }
    void notXorUndoesItself() {
        QFETCH(QString, figure);
        QFETCH(int, penWidth);
        const TColor stripes[] = {clWhite, clRed, clNavy, clYellow, clSilver};
        Bitmap b(45, 30);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.GetCanvas().SetPixel(x, y, stripes[(x / 3) % 5]);
        const Bitmap before = b;

        // Where the figure lies: drawn in copy mode on a plain bitmap.
        Bitmap shape(45, 30, clWhite);
        shape.GetCanvas().PenWidth = penWidth;
        shape.GetCanvas().PenColor = clBlack;
        shape.GetCanvas().BrushColor = clRed;
        draw(shape.GetCanvas(), figure);

        Canvas& c = b.GetCanvas();
        c.Mode = PenMode::NotXor;
        c.PenWidth = penWidth;
        c.PenColor = clGreen;
        c.BrushColor = clBlue;
        draw(c, figure);
        int outline = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const TColor under = FromQRgb(before.Image().pixel(x, y));
                const TColor role = shape.GetCanvas().Pixel(x, y);
                const TColor ink = role == clBlack ? clGreen : role == clRed ? clBlue : clInvalid;
                const TColor want = ink == clInvalid ? under : ~(under ^ ink) & 0xFFFFFF;
                outline += role == clBlack;
                if (c.Pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
            }
        QVERIFY(outline > 20);
        draw(c, figure);
        QCOMPARE(b.Image(), before.Image());
    }

    // An outline closes its figure: a border fill inside stays inside and a
    // fill outside does not get in, whatever the shape and the pen.
    void outlinesAreClosed_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QPoint>("inside");
        for (int w : {1, 2}) {
            const QString pen = QStringLiteral(" pen %1").arg(w);
            QTest::newRow(qPrintable("circle" + pen))
                << "ellipse 2 2 52 52 " + QString::number(w) << QPoint(27, 27);
            QTest::newRow(qPrintable("flat ellipse" + pen))
                << "ellipse 1 20 59 27 " + QString::number(w) << QPoint(30, 23);
            QTest::newRow(qPrintable("tall ellipse" + pen))
                << "ellipse 25 1 31 59 " + QString::number(w) << QPoint(28, 30);
            QTest::newRow(qPrintable("triangle" + pen))
                << "polygon 30 2 58 57 2 57 " + QString::number(w) << QPoint(30, 40);
            QTest::newRow(qPrintable("slanted quadrilateral" + pen))
                << "polygon 5 9 50 2 57 40 11 57 " + QString::number(w) << QPoint(30, 30);
        }
    }
    void outlinesAreClosed() {
        QFETCH(QString, figure);
        QFETCH(QPoint, inside);
        QStringList parts = figure.split(u' ');
        const int w = parts.takeLast().toInt();
        Bitmap b(60, 60);
        Canvas& c = b.GetCanvas();
        c.PenWidth = w;
        draw(c, parts.join(u' '));
        c.BrushColor = clRed;
        c.FloodFill(inside.x(), inside.y(), clBlack, FillStyle::Border);
        c.BrushColor = clYellow;
        c.FloodFill(0, 0, clBlack, FillStyle::Border);
        QCOMPARE(c.Pixel(inside.x(), inside.y()), clRed);
        QCOMPARE(coloursIn(b), (std::set<TColor>{clBlack, clRed, clYellow}));
    }

    void penModes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("outline");
        QTest::newRow("copy") << int(PenMode::Copy) << "r";
        QTest::newRow("white") << int(PenMode::White) << ".";
        QTest::newRow("black") << int(PenMode::Black) << "#";
    }
    void penModes() {
        QFETCH(int, mode);
        QFETCH(QString, outline);
        Bitmap b = picture({"yyyyy", "yyyyy", "yyyyy", "yyyyy"});
        Canvas& c = b.GetCanvas();
        c.Mode = PenMode(mode);
        c.PenColor = clRed;
        c.BrushColor = clBlue;
        c.Rectangle(0, 0, 5, 4);
        // White and black apply to the brush as well.
        const QString inner = mode == int(PenMode::Copy) ? "b" : outline;
        const QString o = outline, i = inner;
        QCOMPARE(art(b),
                 (QStringList{o.repeated(5), o + i + i + i + o, o + i + i + i + o, o.repeated(5)}));
    }

    // Card drawing: the mask ANDed, then the picture ORed.
    void copyModes_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("copy") << QStringList{"#.", "rb"} << int(CopyMode::Copy)
                              << QStringList{"#.y", "rby", "yyy"};
        QTest::newRow("and: white keeps, black clears, colours mask")
            << QStringList{"#.", "rb"} << int(CopyMode::And) << QStringList{"#yy", "r#y", "yyy"};
        QTest::newRow("or: black keeps, white sets, colours add")
            << QStringList{"#.", "rb"} << int(CopyMode::Or) << QStringList{"y.y", "y.y", "yyy"};
    }
    void copyModes() {
        QFETCH(QStringList, source);
        QFETCH(int, mode);
        QFETCH(QStringList, after);
        Bitmap b = picture({"yyy", "yyy", "yyy"});
        const Bitmap src = picture(source);
        b.GetCanvas().CopyRect(TRect{0, 0, 2, 2}, src, TRect{0, 0, 2, 2}, CopyMode(mode));
        QCOMPARE(art(b), after);
    }

    void cardThroughMask() {
        // Mask black where the card is opaque; picture black where see-through.
        const Bitmap mask = picture({".##.", "####"});
        const Bitmap card = picture({"#rb#", "sgnr"});
        Bitmap board = picture({"yyyyyy", "yyyyyy", "yyyyyy"});
        Canvas& c = board.GetCanvas();
        c.CopyRect(TRect{1, 1, 5, 3}, mask, TRect{0, 0, 4, 2}, CopyMode::And);
        c.CopyRect(TRect{1, 1, 5, 3}, card, TRect{0, 0, 4, 2}, CopyMode::Or);
        QCOMPARE(art(board), (QStringList{"yyyyyy", "yyrbyy", "ysgnry"}));
    }

    void stretch_data() {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QRect>("dest");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("three times")
            << QStringList{"#r", "y."} << QRect(0, 0, 6, 6)
            << QStringList{"###rrr", "###rrr", "###rrr", "yyy...", "yyy...", "yyy..."};
        QTest::newRow("uneven, with an offset")
            << QStringList{"#r", "y."} << QRect(1, 1, 3, 2)
            << QStringList{"ssssss", "s#rrss", "sy..ss", "ssssss", "ssssss", "ssssss"};
        QTest::newRow("shrinking picks pixels, never mixes")
            << QStringList{"#r#r#r", "y.y.y.", "bgbgbg", "snsnsn"} << QRect(0, 0, 3, 2)
            << QStringList{"...sss", "nnnsss", "ssssss", "ssssss", "ssssss", "ssssss"};
        QTest::newRow("partly outside the picture")
            << QStringList{"#r", "y."} << QRect(-2, 4, 4, 4)
            << QStringList{"ssssss", "ssssss", "ssssss", "ssssss", "rrssss", "rrssss"};
    }
    void stretch() {
        QFETCH(QStringList, source);
        QFETCH(QRect, dest);
        QFETCH(QStringList, after);
        Bitmap b(6, 6, clSilver);
        b.GetCanvas().StretchDraw(
            TRect{dest.left(), dest.top(), dest.right() + 1, dest.bottom() + 1}, picture(source));
        QCOMPARE(art(b), after);
    }

    void stretchLineDrawingKeepsItsColours() {
        Bitmap plate(34, 41);
        plate.GetCanvas().Ellipse(2, 2, 30, 38);
        plate.GetCanvas().Polygon({{5, 30}, {30, 5}, {31, 35}});
        Bitmap big(229, 313);
        big.GetCanvas().StretchDraw(TRect{0, 0, 229, 313}, plate);
        QCOMPARE(coloursIn(big), (std::set<TColor>{clBlack, clWhite}));
    }

    void copyWithinOnePicture() {
        Bitmap b = picture({"#ry...", "......"});
        b.GetCanvas().CopyRect(TRect{1, 0, 4, 1}, b, TRect{0, 0, 3, 1});
        QCOMPARE(art(b), (QStringList{"##ry..", "......"}));
    }

    void pixelOutside_data() {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left") << QPoint(-1, 0);
        QTest::newRow("above") << QPoint(0, -1);
        QTest::newRow("right edge is exclusive") << QPoint(4, 0);
        QTest::newRow("bottom edge is exclusive") << QPoint(0, 3);
        QTest::newRow("far away") << QPoint(-100000, 100000);
    }
    void pixelOutside() {
        QFETCH(QPoint, point);
        Bitmap b(4, 3, clBlack);
        QCOMPARE(b.GetCanvas().Pixel(point.x(), point.y()), clInvalid);
        QVERIFY(static_cast<qint32>(b.GetCanvas().Pixel(point.x(), point.y())) < 0);
        b.GetCanvas().SetPixel(point.x(), point.y(), clRed); // ignored
        QCOMPARE(coloursIn(b), std::set<TColor>{clBlack});
        QCOMPARE(Bitmap().GetCanvas().Pixel(0, 0), clInvalid);
    }

    void bmpLoadsExactColours_data() {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("rows");
        const QStringList colours{"#.rygbsn", "nsbgyr.#", "r.r.#.#.", "#######."};
        QTest::newRow("1 bit") << 1 << QStringList{"#.#.#.#..#", "..##..##.#", "#........#"};
        QTest::newRow("4 bits") << 4 << colours;
        QTest::newRow("8 bits") << 8 << colours;
        QTest::newRow("24 bits") << 24 << colours;
        QTest::newRow("24 bits, odd width") << 24 << QStringList{"#.r", "ygb", "sn."};
    }
    void bmpLoadsExactColours() {
        QFETCH(int, bits);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        writeFile(path, bmpFile(rows, bits));
        Bitmap b;
        b.LoadFromFile(path);
        QCOMPARE(b.Image().format(), QImage::Format_RGB32);
        QCOMPARE(art(b), rows);
    }

    void badFileLeavesBitmapUnchanged_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file at all
        QTest::addColumn<bool>("exists");
        const QByteArray good = bmpFile({"#.r.", "y..b"}, 24);
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not a picture") << QByteArray("hello, this is text\n") << true;
        QTest::newRow("only the file header") << good.left(14) << true;
        QTest::newRow("header cut short") << good.left(30) << true;
        QTest::newRow("pixels cut short") << good.left(good.size() - 5) << true;
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage(3, 3, QImage::Format_RGB32).save(&buffer, "PNG");
        }
        QTest::newRow("a PNG under a BMP name") << png << true;
        QByteArray hugeSize = good;
        qToLittleEndian<qint32>(100000, hugeSize.data() + 18);
        qToLittleEndian<qint32>(100000, hugeSize.data() + 22);
        QTest::newRow("claims 100000 x 100000 pixels") << hugeSize << true;
        QByteArray badDepth = good;
        qToLittleEndian<quint16>(7, badDepth.data() + 28);
        QTest::newRow("7 bits per pixel") << badDepth << true;
    }
    void badFileLeavesBitmapUnchanged() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.bmp");
        if (exists)
            writeFile(path, bytes);
        Bitmap b = picture({"r.#", "y.b"});
        const QImage before = b.Image();
        bool thrown = false;
        try {
            b.LoadFromFile(path);
        } catch (const EBitmapError& e) {
            thrown = true;
            QVERIFY(QString::fromUtf8(e.what()).contains(path));
        }
        QVERIFY(thrown);
        QCOMPARE(b.Image(), before);
    }

    void setSizeKeepsPixels() {
        Bitmap b = picture({"r#", "yb"});
        b.SetSize(3, 1);
        QCOMPARE(art(b), (QStringList{"r#."}));
        b.SetSize(2, 3);
        QCOMPARE(art(b), (QStringList{"r#", "..", ".."}));
        b.SetSize(-4, 2);
        QVERIFY(b.Empty());
    }

    void copiesAreIndependent() {
        Bitmap a = picture({"..", ".."});
        int changes = 0;
        a.SetOnChange([&] { ++changes; });
        Bitmap copy = a;
        copy.GetCanvas().SetPixel(0, 0, clRed);
        QCOMPARE(a.GetCanvas().Pixel(0, 0), clWhite);
        QCOMPARE(changes, 0);
        a.Assign(copy);
        QCOMPARE(changes, 1);
        QCOMPARE(a.GetCanvas().Pixel(0, 0), clRed);
        a.GetCanvas().FloodFill(1, 1, clBlack, FillStyle::Border);
        QCOMPARE(changes, 2);
    }

    // A picture put in from elsewhere in another format is read and drawn on
    // like any other.
    void otherImageFormats() {
        QImage indexed(3, 2, QImage::Format_Indexed8);
        indexed.setColorTable({ToQRgb(clWhite), ToQRgb(clBlack)});
        indexed.fill(0);
        indexed.setPixel(1, 0, 1);
        indexed.setPixel(1, 1, 1);
        Bitmap b;
        b.Image() = indexed;
        QCOMPARE(b.GetCanvas().Pixel(1, 0), clBlack);
        b.GetCanvas().BrushColor = clRed;
        b.GetCanvas().FloodFill(0, 0, clBlack, FillStyle::Border);
        QCOMPARE(art(b), (QStringList{"r#.", "r#."}));
        Bitmap source;
        source.Image() = QImage(2, 1, QImage::Format_ARGB32);
        source.Image().fill(ToQRgb(clNavy));
        b.GetCanvas().Draw(1, 1, source);
        QCOMPARE(art(b), (QStringList{"r#.", "rnn"}));
    }

    void textIsAliased() {
        Bitmap b(60, 20, clYellow);
        Canvas& c = b.GetCanvas();
        c.Font = QFont(QStringLiteral("Arial"), 10);
        c.FontColor = clNavy;
        c.BrushColor = clWhite;
        c.TextOut(2, 2, QStringLiteral("Abc"));
        QCOMPARE(coloursIn(b), (std::set<TColor>{clNavy, clWhite, clYellow}));
        QVERIFY(c.TextWidth(QStringLiteral("Abc")) > 10);
    }

    void resourcesMissing() {
        QVERIFY(!Resources::Exists(QStringLiteral("no-such-picture")));
        QVERIFY_THROWS_EXCEPTION(EBitmapError,
                                 Resources::LoadBitmap(QStringLiteral("no-such-picture")));
    }

  private:
    // "rect l t r b", "ellipse l t r b", "polygon x y x y ...", "line x0 y0 x1 y1".
    static void draw(Canvas& c, const QString& figure) {
        QStringList parts = figure.split(u' ');
        const QString kind = parts.takeFirst();
        QList<int> n;
        for (const QString& p : parts)
            n << p.toInt();
        if (kind == "rect") {
            c.Rectangle(n[0], n[1], n[2], n[3]);
        } else if (kind == "ellipse") {
            c.Ellipse(n[0], n[1], n[2], n[3]);
        } else if (kind == "line") {
            c.MoveTo(n[0], n[1]);
            c.LineTo(n[2], n[3]);
        } else {
            QVector<QPoint> points;
            for (int i = 0; i + 1 < n.size(); i += 2)
                points << QPoint(n[i], n[i + 1]);
            c.Polygon(points);
        }
    }
};

SMODDER_TEST_MAIN(CanvasTest)
#include "canvas_test.moc"
