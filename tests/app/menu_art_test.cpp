// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QImage>

#include "platform/graphics/resources.h"
#include "support/test_main.h"

// The pictures of the main menu: exact sizes, only the 16 standard colours,
// and flags that show their country's colours where a child looks.
class MenuArtTest : public QObject {
    Q_OBJECT

    static QImage load(const QString& name) {
        return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(name));
    }

  private slots:
    void picturesHaveTheirSizeAndOnlyPaletteColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (int i = 1; i <= 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("optie%1").arg(i)))
                << QStringLiteral("optie%1").arg(i) << QSize(121, 117);
        for (const char* flag :
             {"vlagned", "vlagduit", "vlageng", "vlagfrs", "vlagcs", "vlagda", "vlages", "vlagit",
              "vlagnb", "vlagpl", "vlagptbr", "vlagsv", "vlagtr", "vlaguk"})
            QTest::newRow(flag) << QString::fromLatin1(flag) << QSize(52, 32);
        QTest::newRow("zapla") << "zapla" << QSize(128, 82);
        QTest::newRow("clown") << "clown" << QSize(128, 82);
        QTest::newRow("about") << "over" << QSize(218, 125);
        for (const char* glyph :
             {"btnnivo1", "btnnivo2", "btnnivo3", "btnhint", "btnmuziek", "btnvuil", "btnstop"})
            QTest::newRow(glyph) << QString::fromLatin1(glyph) << QSize(44, 34);
    }
    void picturesHaveTheirSizeAndOnlyPaletteColours() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = load(name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        QCOMPARE(image.size(), size);
        static const QSet<QRgb> vga16 = {
            0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
            0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
        };
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                QVERIFY2(vga16.contains(c), qPrintable(QStringLiteral("%1 (%2,%3) #%4")
                                                           .arg(name)
                                                           .arg(x)
                                                           .arg(y)
                                                           .arg(c, 6, 16, QLatin1Char('0'))));
                seen.insert(c);
            }
        // A picture, not an empty box.
        QVERIFY2(seen.size() >= 2, qPrintable(name));
    }

    // Edges are hard: the round and slanted shapes of the shapes button keep
    // their own colours and black outlines, with no fringe of in-between
    // colours (silver, maroon, olive) along the curves.
    void curvedEdgesHaveNoFringe() {
        const QImage image = load(QStringLiteral("optie7"));
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y) & 0xFFFFFF);
        QCOMPARE(seen, (QSet<QRgb>{0xC0C0C0, 0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00,
                                   0x00FF00}));
    }

    void flagsShowTheirColours_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("nl top") << "vlagned" << QPoint(26, 5) << QRgb(0xFF0000);
        QTest::newRow("nl middle") << "vlagned" << QPoint(26, 16) << QRgb(0xFFFFFF);
        QTest::newRow("nl bottom") << "vlagned" << QPoint(26, 26) << QRgb(0x0000FF);
        QTest::newRow("de top") << "vlagduit" << QPoint(26, 5) << QRgb(0x000000);
        QTest::newRow("de middle") << "vlagduit" << QPoint(26, 16) << QRgb(0xFF0000);
        QTest::newRow("de bottom") << "vlagduit" << QPoint(26, 26) << QRgb(0xFFFF00);
        QTest::newRow("uk centre") << "vlageng" << QPoint(26, 16) << QRgb(0xFF0000);
        QTest::newRow("uk field") << "vlageng" << QPoint(14, 4) << QRgb(0x000080);
        QTest::newRow("uk cross edge") << "vlageng" << QPoint(22, 4) << QRgb(0xFFFFFF);
        QTest::newRow("fr left") << "vlagfrs" << QPoint(8, 16) << QRgb(0x0000FF);
        QTest::newRow("fr middle") << "vlagfrs" << QPoint(26, 16) << QRgb(0xFFFFFF);
        QTest::newRow("fr right") << "vlagfrs" << QPoint(44, 16) << QRgb(0xFF0000);
        QTest::newRow("cs top") << "vlagcs" << QPoint(40, 6) << QRgb(0xFFFFFF);
        QTest::newRow("cs bottom") << "vlagcs" << QPoint(40, 26) << QRgb(0xFF0000);
        QTest::newRow("cs wedge") << "vlagcs" << QPoint(8, 16) << QRgb(0x000080);
        QTest::newRow("da field") << "vlagda" << QPoint(8, 6) << QRgb(0xFF0000);
        QTest::newRow("da cross") << "vlagda" << QPoint(18, 16) << QRgb(0xFFFFFF);
        QTest::newRow("da arm") << "vlagda" << QPoint(44, 16) << QRgb(0xFFFFFF);
        QTest::newRow("es top") << "vlages" << QPoint(26, 4) << QRgb(0xFF0000);
        QTest::newRow("es middle") << "vlages" << QPoint(26, 16) << QRgb(0xFFFF00);
        QTest::newRow("es bottom") << "vlages" << QPoint(26, 28) << QRgb(0xFF0000);
        QTest::newRow("it left") << "vlagit" << QPoint(8, 16) << QRgb(0x008000);
        QTest::newRow("it middle") << "vlagit" << QPoint(26, 16) << QRgb(0xFFFFFF);
        QTest::newRow("it right") << "vlagit" << QPoint(44, 16) << QRgb(0xFF0000);
        QTest::newRow("nb field") << "vlagnb" << QPoint(8, 6) << QRgb(0xFF0000);
        QTest::newRow("nb cross") << "vlagnb" << QPoint(19, 16) << QRgb(0x000080);
        QTest::newRow("nb edge") << "vlagnb" << QPoint(15, 5) << QRgb(0xFFFFFF);
        QTest::newRow("pl top") << "vlagpl" << QPoint(26, 6) << QRgb(0xFFFFFF);
        QTest::newRow("pl bottom") << "vlagpl" << QPoint(26, 26) << QRgb(0xFF0000);
        QTest::newRow("br field") << "vlagptbr" << QPoint(4, 4) << QRgb(0x008000);
        QTest::newRow("br diamond") << "vlagptbr" << QPoint(12, 16) << QRgb(0xFFFF00);
        QTest::newRow("br globe") << "vlagptbr" << QPoint(26, 10) << QRgb(0x000080);
        QTest::newRow("sv field") << "vlagsv" << QPoint(8, 6) << QRgb(0x0000FF);
        QTest::newRow("sv cross") << "vlagsv" << QPoint(19, 16) << QRgb(0xFFFF00);
        QTest::newRow("tr field") << "vlagtr" << QPoint(44, 6) << QRgb(0xFF0000);
        QTest::newRow("tr crescent") << "vlagtr" << QPoint(10, 16) << QRgb(0xFFFFFF);
        QTest::newRow("tr star") << "vlagtr" << QPoint(28, 16) << QRgb(0xFFFFFF);
        QTest::newRow("ua top") << "vlaguk" << QPoint(26, 6) << QRgb(0x0000FF);
        QTest::newRow("ua bottom") << "vlaguk" << QPoint(26, 26) << QRgb(0xFFFF00);
    }
    void flagsShowTheirColours() {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        QCOMPARE(load(name).pixel(at) & 0xFFFFFF, colour);
        // Drawn at its size on a large screen, the flag keeps its colours
        // in their places.
        for (int scale : {3, 5}) {
            const QImage large = Resources::LoadBitmap(name, QSize(52, 32) * scale).Image();
            QCOMPARE(large.size(), QSize(52, 32) * scale);
            QCOMPARE(large.pixel(at * scale + QPoint(scale / 2, scale / 2)) & 0xFFFFFF, colour);
        }
    }

    // The button of the pairs game shows the game's own card backs: each
    // back on it is the game's back, shrunk, nearly pixel for pixel.
    void pairsButtonShowsTheGamesCardBacks_data() {
        QTest::addColumn<QPoint>("at"); // the back's top left on the button
        QTest::newRow("top middle") << QPoint(43, 20);
        QTest::newRow("bottom left") << QPoint(6, 62);
        QTest::newRow("bottom middle") << QPoint(43, 62);
    }
    void pairsButtonShowsTheGamesCardBacks() {
        QFETCH(QPoint, at);
        constexpr int side = 35;
        const QImage button = load(QStringLiteral("optie8")).convertToFormat(QImage::Format_RGB32);
        const QImage back = load(QStringLiteral("8back"))
                                .convertToFormat(QImage::Format_RGB32)
                                .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int same = 0;
        // The inside of the card, where the pieces are (its edge may be framed).
        for (int y = 3; y < side - 3; ++y)
            for (int x = 3; x < side - 3; ++x)
                same += button.pixel(at + QPoint(x, y)) == back.pixel(x, y);
        const int all = (side - 6) * (side - 6);
        QVERIFY2(same > all * 4 / 5, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(all)));
    }
};

SMODDER_TEST_MAIN(MenuArtTest)
#include "menu_art_test.moc"
