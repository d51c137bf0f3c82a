// SPDX-License-Identifier: GPL-3.0-or-later
// The art compiler, run as the build runs it, on small drawings made here.
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Reached from the build's program directory, so the tests run the artc of this build and not one
// found on the search path.
const QString kArtc = QStringLiteral(SMODDER_BIN_DIR "/../tools/artc");

// A drawing of 40 x 20 pixels with the given body.
QByteArray svg(const QByteArray& body, const QByteArray& rootAttributes = {}) {
    // One user unit is one pixel here, so coordinates in a test's body can be compared directly
    // with pixel positions in the output.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" "
           "viewBox=\"0 0 40 20\" " +
           rootAttributes + ">" + body + "</svg>";
}

// An exitCode of -1 stands for a run without a normal end: a crash, a timeout or a program that
// could not be started.
struct Run {
    int exitCode;
    QString errors;
};

Run artc(const QStringList& arguments) {
    QProcess p;
    p.start(kArtc, arguments);
    // Also false when artc could not be started, so a missing program shows up as this message.
    if (!p.waitForFinished(60000))
        return {-1, QStringLiteral("artc did not finish")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// Drops the alpha byte, so that pixels compare equal to six-digit constants such as 0xC0C0C0.
QRgb rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

// Feeds small drawings to artc as a separate process and checks the exit code, the messages and
// the pixels of the files it writes. All tests share one scratch directory, so each uses file
// names of its own, and the rows of a data-driven test overwrite the files of the row before. The
// helper for writing stands outside the slots section, because Qt Test would run it as a test
// there.
class ArtcTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& content) {
        QFile f(dir.filePath(name));
        // On failure the empty name reaches artc as its input, and the test then fails on the exit
        // code.
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(content);
        return f.fileName();
    }

  private slots:
    // A flat colour comes out as its palette colour; the left half of the
    // drawing is painted in it.
    void snapsToThePalette_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<uint>("expected");
        const char* vga[] = {"000000", "800000", "008000", "808000", "000080", "800080",
                             "008080", "C0C0C0", "808080", "FF0000", "00FF00", "FFFF00",
                             "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
        // Each palette colour must map to itself; the expected number is parsed from the same
        // hexadecimal text that fills the drawing.
        for (const char* c : vga)
            QTest::addRow("vga16 %s", c)
                << "vga16" << QString::fromLatin1(c) << QByteArray(c).toUInt(nullptr, 16);
        // Off by 15, 16 and 16 from pure red, so a slightly wrong colour has to snap to it.
        QTest::newRow("vga16 near red") << "vga16"
                                        << "F01010" << 0xFF0000u;
        // 0x30 is 48, which is 48 away from black in each channel but 80 away from the grey
        // 808080.
        QTest::newRow("vga16 dark grey edge is black") << "vga16"
                                                       << "303030" << 0x000000u;
        // The same distances in the blue channel alone: 48 to black, 80 to navy 000080.
        QTest::newRow("vga16 dark navy edge is black") << "vga16"
                                                       << "000030" << 0x000000u;
        // This row and the next pin the black-and-white threshold for greys between 0x7E (126) and
        // 0x80 (128).
        QTest::newRow("bw mid grey is white") << "bw"
                                              << "808080" << 0xFFFFFFu;
        QTest::newRow("bw darker grey is black") << "bw"
                                                 << "7E7E7E" << 0x000000u;
        // Colours are judged by how light they are: yellow falls on the white side and blue,
        // below, on the black side.
        QTest::newRow("bw yellow is white") << "bw"
                                            << "FFFF00" << 0xFFFFFFu;
        QTest::newRow("bw blue is black") << "bw"
                                          << "0000FF" << 0x000000u;
    }
    void snapsToThePalette() {
        QFETCH(QString, palette);
        QFETCH(QString, fill);
        QFETCH(uint, expected);
        // The rectangle covers x 0 to 19, so the probes at x = 10 and x = 30 lie in the middle of
        // the painted and the unpainted half, away from any blended edge.
        const QString in =
            write(QStringLiteral("flat.svg"),
                  svg("<rect width=\"20\" height=\"20\" fill=\"#" + fill.toLatin1() + "\"/>"));
        const QString out = dir.filePath(QStringLiteral("flat.bmp"));
        const Run run = artc({QStringLiteral("--palette"), palette, in, out});
        // Checked before the image is read, since flat.bmp may still be there from an earlier row.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QImage image(out, "BMP");
        QCOMPARE(image.size(), QSize(40, 20));
        QCOMPARE(rgb(image, 10, 10), expected);
        QCOMPARE(rgb(image, 30, 10), 0xFFFFFFu); // unpainted stays white
    }

    // Antialiased edges of a thin black outline on a colour leave only
    // palette colours, and the outline stays closed.
    void outlinesSurviveSnapping() {
        const QString in = write(QStringLiteral("ring.svg"),
                                 svg("<rect width=\"40\" height=\"20\" fill=\"#ffff00\"/>"
                                     "<circle cx=\"20\" cy=\"10\" r=\"7.3\" fill=\"#0000ff\" "
                                     "stroke=\"#000\" stroke-width=\"1.5\"/>"));
        const QString out = dir.filePath(QStringLiteral("ring.bmp"));
        QCOMPARE(artc({QStringLiteral("--palette"), QStringLiteral("vga16"), in, out}).exitCode, 0);
        const QImage image(out, "BMP");
        // Besides the three colours drawn, these are the palette's halfway blends: black with blue
        // gives 000080, black with yellow 808000, and blue with yellow 808080. Any other colour,
        // such as red or silver, would be a stray pixel at an edge.
        const QList<QRgb> allowed = {0x000000, 0x0000FF, 0xFFFF00, 0x000080, 0x808000, 0x808080};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(allowed.contains(rgb(image, x, y)),
                         qPrintable(QStringLiteral("%1 at (%2, %3)")
                                        .arg(rgb(image, x, y), 6, 16)
                                        .arg(x)
                                        .arg(y)));
        // The centre is blue, the corner yellow, and on the row through the
        // centre black pixels separate them on both sides.
        QCOMPARE(rgb(image, 20, 10), 0x0000FFu);
        QCOMPARE(rgb(image, 1, 1), 0xFFFF00u);
        // The stroke runs from 6.55 to 8.05 pixels from the centre at x = 20, so on this row black
        // is expected near x = 12 and x = 27. Counting each side apart catches an outline that is
        // lost on one side only.
        int blackLeft = 0, blackRight = 0;
        for (int x = 0; x < 40; ++x)
            (x < 20 ? blackLeft : blackRight) += rgb(image, x, 10) == 0;
        QVERIFY(blackLeft > 0 && blackRight > 0);
    }

    // The command line asks for vga16, under which yellow and blue would stay as they are. White
    // and black in the output show that the attribute on the root element wins over the option.
    void rootMayAskForBlackAndWhite() {
        const QString in = write(QStringLiteral("bw.svg"),
                                 svg("<rect width=\"20\" height=\"20\" fill=\"#ffff00\"/>"
                                     "<rect x=\"20\" width=\"20\" height=\"20\" fill=\"#0000ff\"/>",
                                     "data-palette=\"bw\""));
        const QString out = dir.filePath(QStringLiteral("bw.bmp"));
        QCOMPARE(artc({QStringLiteral("--palette"), QStringLiteral("vga16"), in, out}).exitCode, 0);
        const QImage image(out, "BMP");
        QCOMPARE(rgb(image, 10, 10), 0xFFFFFFu);
        QCOMPARE(rgb(image, 30, 10), 0x000000u);
    }

    // The mask layer is drawn alone into the mask and left out of the
    // picture; definitions it uses stay available to it.
    void maskLayerGoesToTheMaskOnly() {
        // The left square is in both layers, silver in the picture and black in the mask, while
        // the right one is in the mask alone. The mask draws its left square through a reference
        // to the definitions, so it stays black only if those are kept when the layer is drawn by
        // itself.
        const QString in =
            write(QStringLiteral("card.svg"),
                  svg("<defs><rect id=\"shape\" x=\"4\" y=\"4\" width=\"12\" height=\"12\"/></defs>"
                      "<g id=\"picture\"><rect x=\"4\" y=\"4\" width=\"12\" height=\"12\" "
                      "fill=\"#c0c0c0\"/></g>"
                      "<g id=\"mask\"><use href=\"#shape\" fill=\"#000\"/>"
                      "<rect x=\"24\" y=\"4\" width=\"12\" height=\"12\" fill=\"#000\"/></g>",
                      "data-mask-name=\"CARDMASK\""));
        const QString out = dir.filePath(QStringLiteral("card.bmp"));
        const QString mask = dir.filePath(QStringLiteral("cardmask.bmp"));
        const Run run = artc({QStringLiteral("--palette"), QStringLiteral("vga16"),
                              QStringLiteral("--mask"), mask, in, out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // x = 10 and x = 30 are inside the two squares, x = 20 is in the gap between them, and (1,
        // 1) is outside both.
        const QImage picture(out, "BMP"), maskImage(mask, "BMP");
        QCOMPARE(rgb(picture, 10, 10), 0xC0C0C0u);
        QCOMPARE(rgb(picture, 30, 10), 0xFFFFFFu); // the mask is not in the picture
        QCOMPARE(rgb(maskImage, 10, 10), 0x000000u);
        QCOMPARE(rgb(maskImage, 30, 10), 0x000000u);
        QCOMPARE(rgb(maskImage, 20, 10), 0xFFFFFFu);
        QCOMPARE(rgb(maskImage, 1, 1), 0xFFFFFFu); // the picture is not in the mask
    }

    void refusesWhatItCannotRender_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        const QStringList vga = {QStringLiteral("--palette"), QStringLiteral("vga16")};
        QTest::newRow("not XML") << QByteArray("<svg width=\"4\"") << vga << "not well-formed";
        QTest::newRow("not an svg") << QByteArray("<html/>") << vga << "not <svg>";
        QTest::newRow("no pixel size")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\"/>") << vga
            << "whole pixel sizes";
        // The drawing is valid in itself; asking for a mask is what makes it fail.
        QTest::newRow("mask asked, no mask layer")
            << svg("<rect width=\"4\" height=\"4\"/>")
            << (vga + QStringList{QStringLiteral("--mask"), dir.filePath(QStringLiteral("m.bmp"))})
            << "no element has id \"mask\"";
        // An empty but well-formed drawing, so the palette name is the one thing to complain
        // about.
        QTest::newRow("unknown palette")
            << svg("") << QStringList{QStringLiteral("--palette"), QStringLiteral("cga")}
            << "unknown palette";
    }
    void refusesWhatItCannotRender() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString in = write(QStringLiteral("bad.svg"), content);
        const QString out = dir.filePath(QStringLiteral("bad.bmp"));
        // The rows share this file name; removing it first makes the last check speak of this run
        // alone.
        QFile::remove(out);
        const Run run = artc(options + QStringList{in, out});
        QVERIFY(run.exitCode != 0);
        // A crash or a timeout also gives a non-zero code, so the message is what proves that artc
        // refused the input for the expected reason.
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // A refused drawing must leave no output behind, not even a partial one.
        QVERIFY(!QFile::exists(out));
    }
};

// Expands to main, which prepares the environment before the application object exists and then
// runs the slots above.
SMODDER_TEST_MAIN(ArtcTest)
#include "artc_test.moc"
