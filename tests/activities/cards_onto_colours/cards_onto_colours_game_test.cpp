// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <QSet>

#include "activities/cards_onto_colours/cards_onto_colours_game.h"
#include "platform/base/random.h"
#include "support/test_main.h"

using cards::CardsGame;
using cards::Verdict;

// The cards game without its window: the deal, the carried card and the check.
class CardsOntoColoursGameTest : public QObject {
    Q_OBJECT

    // A free square of `code` other than `not`, 0 when none.
    static int squareOf(const CardsGame& game, const QString& code, int notThis = 0) {
        for (int j = 1; j <= cards::kSquares; ++j)
            if (game.SquareCode(j) == code && j != notThis && !game.Occupied(j))
                return j;
        return 0;
    }
    static void carry(CardsGame& game, int k, QPoint grabOffset, QPoint to) {
        const TSprite& card = game.Card(k);
        QVERIFY(game.PickUp(card.X + grabOffset.x(), card.Y + grabOffset.y()));
        QCOMPARE(game.HeldCard(), k);
        game.MoveHeld(to.x(), to.y());
    }
    static void place(CardsGame& game, int k, int j) {
        carry(game, k, {52, 65}, CardsGame::SquareRect(j).center());
        game.PutDown();
        QCOMPARE(game.RecordedCard(j), k);
    }

  private slots:
    void everyOrderOfTheFourColours() {
        // Each colour lies on one of the pairs (1, 6), (2, 7), (3, 8), (4, 9);
        // over many deals every colour reaches every pair, and every one of
        // the 24 orders comes up.
        CardsGame game;
        QSet<QString> orders;
        QMap<QString, QSet<int>> pairsOf;
        RandSeed(2024);
        for (int deal = 0; deal < 2000; ++deal) {
            game.Deal(1 + deal % 3);
            QString order;
            for (int j = 1; j <= 4; ++j) {
                QCOMPARE(game.SquareCode(j + 5), game.SquareCode(j));
                pairsOf[game.SquareCode(j)] << j;
                order += game.SquareCode(j);
            }
            QCOMPARE(game.SquareCode(5), QString("wi"));
            orders << order;
        }
        QCOMPARE(orders.size(), 24);
        QCOMPARE(pairsOf.keys(), QStringList({"bl", "ge", "gr", "ro"}));
        for (const QSet<int>& pairs : pairsOf)
            QCOMPARE(pairs, QSet<int>({1, 2, 3, 4}));
    }

    void aCarriedCardIsNeverOnTheBoard_data() {
        // Where the card is carried to, as the point it was taken by: its
        // right half hangs beside the board while its left part lies on it.
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("by the middle, on a square") << QPoint(52, 65) << QPoint(80, 80);
        QTest::newRow("by the right half, over OK") << QPoint(99, 65) << QPoint(511, 424);
        QTest::newRow("by the left edge, over the tray") << QPoint(3, 65) << QPoint(500, 100);
    }
    void aCarriedCardIsNeverOnTheBoard() {
        QFETCH(QPoint, grab);
        QFETCH(QPoint, to);
        CardsGame game;
        RandSeed(7);
        game.Deal(1);
        place(game, 1, squareOf(game, game.CardCode(1)));
        QVERIFY(game.AllOnBoard());
        carry(game, 1, grab, to);
        QVERIFY(!game.AllOnBoard());
        for (int j = 1; j <= cards::kSquares; ++j)
            QVERIFY(!game.Occupied(j) && game.RecordedCard(j) == 0);
        // OK checks nothing and leaves the card on the mouse.
        QCOMPARE(game.Check(), Verdict::NotNow);
        QCOMPARE(game.HeldCard(), 1);
        const QPoint where(game.Card(1).X, game.Card(1).Y);
        QVERIFY(!game.PickUp(where.x() + 10, where.y() + 10));
        QCOMPARE(game.HeldCard(), 1);
        // Put down over OK, it goes home; on its square, it wins.
        game.PutDown();
        QVERIFY(!game.Holding());
        if (CardsGame::SquareAt(game.Card(1).Centre()) == 0) {
            QCOMPARE(QPoint(game.Card(1).X, game.Card(1).Y), game.HomeOf(1));
            QVERIFY(!game.AllOnBoard());
            QCOMPARE(game.Check(), Verdict::Wrong);
        } else {
            QCOMPARE(game.Check(), Verdict::Right);
        }
    }

    void wrongCardsGoHomeRightOnesStay() {
        CardsGame game;
        RandSeed(99);
        game.Deal(2);
        const int right2 = squareOf(game, game.CardCode(2));
        place(game, 2, right2);
        const int wrong = 5; // the white centre
        place(game, 1, wrong);
        place(game, 3, squareOf(game, game.CardCode(3)));
        QVERIFY(game.AllOnBoard());
        QCOMPARE(game.Check(), Verdict::Wrong);
        QCOMPARE(QPoint(game.Card(1).X, game.Card(1).Y), game.HomeOf(1));
        QCOMPARE(game.RecordedCard(wrong), 0);
        QCOMPARE(game.RecordedCard(right2), 2);
        place(game, 1, squareOf(game, game.CardCode(1)));
        QCOMPARE(game.Check(), Verdict::Right);
    }
};

SMODDER_TEST_MAIN(CardsOntoColoursGameTest)
#include "cards_onto_colours_game_test.moc"
