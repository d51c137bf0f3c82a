// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "activities/cards_onto_colours/cards_onto_colours.h"
#include "platform/graphics/resources.h"
#include "support/test_main.h"

// The picture cards of the cards game. Each card is an aqua card with an
// object whose silver parts take the card's colour, closed off by black so
// that colouring never runs into the rest, and whose see-through parts are
// black in the picture and white in the mask, so that the square under the
// card shows there and nothing else does.
class CardArtTest : public QObject {
    Q_OBJECT

    static int count(const Bitmap& b, TColor colour, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += b.GetCanvas().Pixel(x, y) == colour;
        return n;
    }

    static QString at(int x, int y) { return QStringLiteral("(%1,%2)").arg(x).arg(y); }

  private slots:
    void cards_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : cards::kCardNames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void maskMatchesThePicture_data() { cards_data(); }
    void maskMatchesThePicture() {
        QFETCH(QString, name);
        const Bitmap picture = Resources::LoadBitmap(name + QLatin1Char('o'));
        const Bitmap mask = Resources::LoadBitmap(name + QLatin1Char('a'));
        QCOMPARE(picture.Width(), 100);
        QCOMPARE(picture.Height(), 120);
        QCOMPARE(mask.Width(), 100);
        QCOMPARE(mask.Height(), 120);
        int seeThrough = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 100; ++x) {
                const TColor m = mask.GetCanvas().Pixel(x, y);
                QVERIFY2(m == clBlack || m == clWhite, qPrintable(at(x, y)));
                // Where the square shows through, the picture adds nothing.
                if (m == clWhite)
                    QVERIFY2(picture.GetCanvas().Pixel(x, y) == clBlack, qPrintable(at(x, y)));
                // Where the card is opaque it must be the card: nothing of it
                // may be see-through on its aqua ground.
                if (picture.GetCanvas().Pixel(x, y) == clAqua)
                    QVERIFY2(m == clBlack, qPrintable(at(x, y)));
                seeThrough += m == clWhite && x >= 12 && x < 88 && y >= 12 && y < 108;
            }
        // The rounded corners are see-through ...
        for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 119), QPoint(99, 119)})
            QVERIFY2(mask.GetCanvas().Pixel(p.x(), p.y()) == clWhite, qPrintable(at(p.x(), p.y())));
        // ... and so is a part of the object large enough to see the square.
        QVERIFY2(seeThrough >= 150, qPrintable(QString::number(seeThrough)));
        QVERIFY(count(picture, clAqua, QRect(0, 0, 100, 120)) > 2500);
    }

    void silverPartsAreBoundedByBlack_data() { cards_data(); }
    void silverPartsAreBoundedByBlack() {
        QFETCH(QString, name);
        const Bitmap original = Resources::LoadBitmap(name + QLatin1Char('o'));
        const QRect all(0, 0, original.Width(), original.Height());
        QVERIFY2(count(original, clSilver, all) >= 300,
                 qPrintable(QString::number(count(original, clSilver, all))));
        for (TColor colour : {clRed, clBlue}) {
            Bitmap picture = original;
            cards::ColourCard(picture, colour);
            // Every silver pixel took the colour and nothing else changed:
            // the grid reaches every part, and no fill leaked out of one.
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x) {
                    const TColor before = original.GetCanvas().Pixel(x, y);
                    const TColor after = picture.GetCanvas().Pixel(x, y);
                    QVERIFY2(after == (before == clSilver ? colour : before), qPrintable(at(x, y)));
                }
        }
    }

    void drawingLeavesTheSquareInTheSeeThroughParts() {
        // A card on a red square: where the mask is white the square shows,
        // everywhere else the coloured picture.
        TSprite card;
        card.Picture = Resources::LoadBitmap(QStringLiteral("5beeso"));
        card.Mask = Resources::LoadBitmap(QStringLiteral("5beesa"));
        cards::ColourCard(card.Picture, clRed);
        card.X = 10;
        card.Y = 20;
        Bitmap square(130, 150, clRed);
        cards::DrawCard(square, card, QPoint(card.X + 2, card.Y + 2));
        for (int y = 0; y < square.Height(); ++y)
            for (int x = 0; x < square.Width(); ++x) {
                const int cx = x - 12, cy = y - 22;
                const bool onCard = cx >= 0 && cx < 100 && cy >= 0 && cy < 120;
                TColor expected = clRed;
                if (onCard && card.Mask.GetCanvas().Pixel(cx, cy) == clBlack)
                    expected = card.Picture.GetCanvas().Pixel(cx, cy);
                QVERIFY2(square.GetCanvas().Pixel(x, y) == expected, qPrintable(at(x, y)));
            }
    }

    void okGlyphIsATickOnTheButtonFace() {
        const Bitmap glyph = Resources::LoadBitmap(QStringLiteral("5ok"));
        QCOMPARE(glyph.Width(), 29);
        // The bottom-left pixel is the transparent colour: the button's face.
        QCOMPARE(glyph.GetCanvas().Pixel(0, glyph.Height() - 1), clSilver);
        QVERIFY(count(glyph, clGreen, QRect(0, 0, 29, glyph.Height())) > 80);
    }
};

SMODDER_TEST_MAIN(CardArtTest)
#include "card_art_test.moc"
