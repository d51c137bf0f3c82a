// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1920x1080 3840x2160
#include <QtTest>

#include <memory>

#include <QSet>

#include <QPointingDevice>

#include "activities/cards_onto_colours/cards_onto_colours.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "services/melodies.h"
#include "support/activity_harness.h"
#include "support/keyboard_play.h"
#include "support/switch_play.h"
#include "support/test_main.h"
#include "support/window_clicks.h"

// The cards game played through its window: a click on a card picks it up,
// the mouse carries it over the (scaled) window, a second click puts it
// down; OK checks.
class CardsOntoColoursTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<TFOptie5> window;

    void open(int level, qint16 soundMode = 1, quint32 seed = 12345) {
        hub->Sound.SetSoundMode(soundMode);
        window = new TFOptie5(nullptr, hub->Env());
        RandSeed(seed);
        window->SetInputs({qint16(level), 0, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->Dealt());
        QCOMPARE(window->CardCount(), level == 1 ? 1 : level == 2 ? 3 : 6);
        media.clear();
        beeps = 0;
    }

    void clickAt(QPoint design) { testsupport::ClickAtDesign(window.data(), design); }
    void moveTo(QPoint design) { QTest::mouseMove(window.data(), window->ToWidget(design)); }

    // Picks card k up at its middle and puts it down with its centre at `centre`.
    void drag(int k, QPoint centre) {
        const QPoint grab = window->Card(k).Centre();
        clickAt(grab);
        QCOMPARE(window->HeldCard(), k);
        moveTo(grab + QPoint(7, 5)); // on the way
        moveTo(centre);
        QCOMPARE(window->Card(k).Centre(), centre);
        clickAt(centre);
        QVERIFY(!window->Holding());
    }
    // A free square of `code`, 0 when none; `taken` lists squares in use.
    int squareOf(const QString& code, const QSet<int>& taken) const {
        for (int j = 1; j <= 9; ++j)
            if (window->SquareCode(j) == code && !taken.contains(j))
                return j;
        return 0;
    }
    // Puts every card on a free square of its colour; returns the squares used.
    QList<int> placeAllRight() {
        QList<int> used;
        for (int k = 1; k <= window->CardCount(); ++k) {
            const int j = squareOf(window->CardCode(k), QSet<int>(used.begin(), used.end()));
            used << j;
            drag(k, TFOptie5::SquareRect(j).center());
        }
        return used;
    }
    // The colour shown at a pixel of the surface, and at a point of the design.
    TColor shownPixel(QPoint pixel) const {
        return window->Surface->Picture().GetCanvas().Pixel(pixel.x(), pixel.y());
    }
    TColor shown(QPoint design) const { return shownPixel(window->OnSurface(design)); }
    // A point of card k's picture, given in its design pixels, in the
    // picture as drawn for the window.
    QPoint inPicture(const TSprite& card, QPoint design) const {
        return QPoint(design.x() * card.Picture.Width() / 100,
                      design.y() * card.Picture.Height() / 120);
    }
    // A pixel of the surface where card k is see-through (its mask is
    // white) well inside the card.
    QPoint seeThroughPixel(int k) const {
        const TSprite& card = window->Card(k);
        const QPoint from = inPicture(card, QPoint(12, 12)), to = inPicture(card, QPoint(88, 108));
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x < to.x(); ++x)
                if (card.Mask.GetCanvas().Pixel(x, y) == clWhite)
                    return window->OnSurface(QPoint(card.X + 2, card.Y + 2)) + QPoint(x, y);
        return {};
    }

  private slots:
    // A finger carries a card: pressed on the card, dragged, lifted over a
    // square, the card lies there; a tap and a second tap carry it too.
    void touchCarriesACard_data() {
        QTest::addColumn<bool>("drag");
        QTest::newRow("touch-drag") << true;
        QTest::newRow("tap-tap") << false;
    }
    void touchCarriesACard() {
        QFETCH(bool, drag);
        open(1);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Freed with the test: Qt's test device is never freed by Qt itself.
        const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
        QPointingDevice* screen = touch.get();
        const QPoint grab = window->ToWidget(window->Card(1).Centre());
        const int j = squareOf(window->CardCode(1), {});
        const QPoint target = window->ToWidget(TFOptie5::SquareRect(j).center());
        QTest::touchEvent(window.data(), screen).press(0, grab, window.data());
        if (drag) {
            for (int step = 1; step <= 10; ++step)
                QTest::touchEvent(window.data(), screen)
                    .move(0, grab + (target - grab) * step / 10, window.data());
            QTest::touchEvent(window.data(), screen).release(0, target, window.data());
        } else {
            QTest::touchEvent(window.data(), screen).release(0, grab, window.data());
            QTRY_COMPARE(window->HeldCard(), 1);
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::touchEvent(window.data(), screen).press(0, target, window.data());
            QTest::touchEvent(window.data(), screen).release(0, target, window.data());
        }
        QTRY_VERIFY(!window->Holding());
        QVERIFY(window->Occupied(j));
        QCOMPARE(window->RecordedCard(j), 1);
    }

    // The mouse carries a card as a finger does: pressed on the card, moved
    // and released over a square, the card lies there, in the middle of the
    // square wherever over it it was let go; pressed and released without
    // moving, the card stays in hand until the next click.
    void aMouseDragPutsTheCardDown_data() {
        QTest::addColumn<QPoint>("offMiddle");
        QTest::newRow("at the middle") << QPoint(0, 0);
        QTest::newRow("off the middle") << QPoint(31, -27);
    }
    void aMouseDragPutsTheCardDown() {
        QFETCH(QPoint, offMiddle);
        open(1);
        const QPoint grab = window->ToWidget(window->Card(1).Centre());
        const int j = squareOf(window->CardCode(1), {});
        const QPoint middle = TFOptie5::SquareRect(j).center();
        const QPoint target = window->ToWidget(middle + offMiddle);
        QTest::mousePress(window.data(), Qt::LeftButton, {}, grab);
        QCOMPARE(window->HeldCard(), 1);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window.data(), grab + (target - grab) * step / 10);
        QTest::mouseRelease(window.data(), Qt::LeftButton, {}, target);
        QVERIFY(!window->Holding());
        QVERIFY(window->Occupied(j));
        QCOMPARE(window->RecordedCard(j), 1);
        QVERIFY((window->Card(1).Centre() - middle).manhattanLength() <= 2);

        // A click picks it up again and keeps it; the next one puts it down.
        const QPoint on = window->ToWidget(window->Card(1).Centre());
        QTest::mouseClick(window.data(), Qt::LeftButton, {}, on);
        QCOMPARE(window->HeldCard(), 1);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(window.data(), Qt::LeftButton, {}, on);
        QVERIFY(!window->Holding());
        QCOMPARE(window->RecordedCard(j), 1);
    }

    // One switch carries the cards: the scan brings the ring to the board,
    // the key goes in; a row and a column under a card, the key picks it
    // up; a row and a column over its square, the key puts it down; once
    // every card lies, the ring goes on to the check mark.
    void oneSwitchPlaysAWholeGame() {
        open(2);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        testsupport::SwitchPlay play;
        const auto cell = [](QPoint design) {
            return QPoint((design.x() - 5) / 10, (design.y() - 5) / 10);
        };
        QList<int> used;
        for (int k = 1; k <= window->CardCount(); ++k) {
            const int j = squareOf(window->CardCode(k), QSet<int>(used.begin(), used.end()));
            used << j;
            QVERIFY(play.PressAt(window->Surface, cell(window->Card(k).Centre())));
            QCOMPARE(window->HeldCard(), k);
            QVERIFY(play.PressAt(window->Surface, cell(TFOptie5::SquareRect(j).center())));
            QVERIFY(!window->Holding());
            QCOMPARE(window->RecordedCard(j), k);
        }
        QVERIFY(window->OK->Visible());
        QVERIFY(play.Press(window->OK));
        QVERIFY(window->Zapla->Visible());
        qInfo("one switch, the whole game: %d presses, %d steps of the scan (%.0f s at 1.5 s a "
              "step)",
              play.presses, play.steps, play.Seconds());
    }

    // The keyboard carries the cards: Tab to the board, the arrows bring the
    // pointer to a card, Space picks it up, the arrows carry it, Space puts
    // it down; the whole game ends with the clown.
    void keyboardPlaysAWholeGame() {
        open(2);
        const testsupport::KeyCount keys;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(testsupport::TabTo(window, window->Surface));
        KeyboardPointer* pointer = KeyboardPointer::Of(window->Surface);
        QVERIFY(pointer);
        const auto walkTo = [&](QPoint design) {
            const QPoint cell((design.x() - 5) / 10, (design.y() - 5) / 10);
            while (pointer->GridPoint() != cell) {
                const QPoint d = cell - pointer->GridPoint();
                QTest::keyClick(window->Surface, d.x() > 0   ? Qt::Key_Right
                                                 : d.x() < 0 ? Qt::Key_Left
                                                 : d.y() > 0 ? Qt::Key_Down
                                                             : Qt::Key_Up);
            }
        };
        QList<int> used;
        for (int k = 1; k <= window->CardCount(); ++k) {
            const int j = squareOf(window->CardCode(k), QSet<int>(used.begin(), used.end()));
            used << j;
            walkTo(window->Card(k).Centre());
            // A screen reader hears what the pointer is over: the card by
            // its colour, then the square it is carried over.
            const QString colour = ColourName(cards::CodeColour(window->CardCode(k)));
            QCOMPARE(LastAnnouncement(window), Tekst("cards.card.name").arg(colour));
            QTest::keyClick(window->Surface, Qt::Key_Space);
            QCOMPARE(window->HeldCard(), k);
            walkTo(TFOptie5::SquareRect(j).center());
            QCOMPARE(LastAnnouncement(window), Tekst("cards.square.name").arg(colour));
            QTest::keyClick(window->Surface, Qt::Key_Space);
            QVERIFY(!window->Holding());
            QCOMPARE(window->RecordedCard(j), k);
        }
        QVERIFY(window->OK->Visible());
        QVERIFY(testsupport::TabTo(window, window->OK));
        QTest::keyClick(window->OK, Qt::Key_Return);
        qInfo("keys pressed for the whole game: %d", keys.presses);
        QVERIFY(window->Zapla->Visible());
        QCOMPARE(LastAnnouncement(window), Tekst("activity.success"));
        QCOMPARE(QAccessible::queryAccessibleInterface(window->Zapla)->text(QAccessible::Name),
                 Tekst("activity.success"));
        // The tray's marks under the cards say nothing of their own.
        for (QWidget* mark : window->findChildren<QWidget*>(QRegularExpression("^Start\\d$")))
            QVERIFY(QAccessible::queryAccessibleInterface(mark)->text(QAccessible::Name).isEmpty());
    }

    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    void dealFollowsTheLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cards");
        QTest::newRow("level 1") << 1 << 1;
        QTest::newRow("level 2") << 2 << 3;
        QTest::newRow("level 3") << 3 << 6;
    }
    void dealFollowsTheLevel() {
        QFETCH(int, level);
        QFETCH(int, cards);
        open(level);
        QSet<QString> firstNames;
        for (int game = 0; game < 12; ++game) {
            QCOMPARE(window->CardCount(), cards);
            // The board: four colours twice, square j + 5 like square j, white in the middle.
            QSet<QString> colours;
            for (int j = 1; j <= 4; ++j) {
                QCOMPARE(window->SquareCode(j + 5), window->SquareCode(j));
                colours << window->SquareCode(j);
                QCOMPARE(shown(TFOptie5::SquareRect(j).center() + QPoint(0, 60)),
                         cards::CodeColour(window->SquareCode(j)));
            }
            QCOMPARE(colours, QSet<QString>({"ro", "ge", "gr", "bl"}));
            QCOMPARE(window->SquareCode(5), QString("wi"));
            // The cards: at home, different pictures, at most two of a colour,
            // their silver parts in their colour.
            QMap<QString, int> perColour;
            QSet<QString> names;
            for (int k = 1; k <= cards; ++k) {
                QCOMPARE(QPoint(window->Card(k).X, window->Card(k).Y), window->HomeOf(k));
                QVERIFY(TFOptie5::TrayRect().contains(
                    QRect(window->Card(k).X + 2, window->Card(k).Y + 2, 100, 120)));
                names << window->CardName(k);
                ++perColour[window->CardCode(k)];
                const Bitmap& picture = window->Card(k).Picture;
                const TColor colour = cards::CodeColour(window->CardCode(k));
                int coloured = 0;
                for (int y = 0; y < picture.Height(); ++y)
                    for (int x = 0; x < picture.Width(); ++x) {
                        QVERIFY(picture.GetCanvas().Pixel(x, y) != clSilver);
                        coloured += picture.GetCanvas().Pixel(x, y) == colour;
                    }
                QVERIFY(coloured > 300);
            }
            QCOMPARE(names.size(), cards);
            for (int n : perColour)
                QVERIFY(n <= 2);
            firstNames << window->CardName(1);
            window->Opnieuw();
        }
        // The pictures change from deal to deal.
        QVERIFY(firstNames.size() >= 6);
        QVERIFY(!window->OK->Visible());
    }

    void allRightShowsTheClownAndPlaysTheTune_data() { dealFollowsTheLevel_data(); }
    void allRightShowsTheClownAndPlaysTheTune() {
        QFETCH(int, level);
        QFETCH(int, cards);
        open(level);
        const QList<int> used = placeAllRight();
        QCOMPARE(beeps, 2 * cards); // up and down
        for (int k = 1; k <= cards; ++k) {
            QCOMPARE(window->RecordedCard(used[k - 1]), k);
            QVERIFY(window->Occupied(used[k - 1]));
        }
        // On its own colour the see-through parts show the card's colour.
        for (int k = 1; k <= cards; ++k)
            QCOMPARE(shownPixel(seeThroughPixel(k)), cards::CodeColour(window->CardCode(k)));
        QVERIFY(window->OK->Visible());
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(window->Zapla->Visible());
        QCOMPARE(opened("bingo.wav"), 1);
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        // With the voice on: a praise and what to do next.
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("well_done_cards"));

        // While the clown shows, the board takes no clicks (it only beeps).
        const QPoint card1 = window->Card(1).Centre();
        beeps = 0;
        clickAt(QPoint(60, 60));
        clickAt(card1);
        QVERIFY(!window->Holding());
        QCOMPARE(beeps, 2);
        // OK now deals a new game.
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(!window->Zapla->Visible());
        QVERIFY(!window->OK->Visible());
        QCOMPARE(QPoint(window->Card(1).X, window->Card(1).Y), window->HomeOf(1));
        for (int j = 1; j <= 9; ++j)
            QCOMPARE(window->RecordedCard(j), 0);
    }

    void wrongCardsGoBackRightOnesStay() {
        open(3);
        QList<int> used = placeAllRight();
        // Card 2 moves to the white centre, card 5 to a square of another colour.
        drag(2, TFOptie5::SquareRect(5).center());
        int wrong = 0;
        for (int j = 1; j <= 9 && !wrong; ++j)
            if (window->SquareCode(j) != window->CardCode(5) && !window->Occupied(j) &&
                j != used[1])
                wrong = j;
        QVERIFY(wrong);
        drag(5, TFOptie5::SquareRect(wrong).center());
        QCOMPARE(window->RecordedCard(used[1]), 0); // left behind
        QCOMPARE(window->RecordedCard(5), 2);
        QCOMPARE(window->RecordedCard(wrong), 5);

        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(!window->Zapla->Visible());
        QCOMPARE(opened("ohoh.wav"), 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("try_again"));
        QCOMPARE(QPoint(window->Card(2).X, window->Card(2).Y), window->HomeOf(2));
        QCOMPARE(QPoint(window->Card(5).X, window->Card(5).Y), window->HomeOf(5));
        QCOMPARE(window->RecordedCard(5), 0);
        QCOMPARE(window->RecordedCard(wrong), 0);
        for (int k : {1, 3, 4, 6}) {
            QCOMPARE(window->Card(k).Centre(), TFOptie5::SquareRect(used[k - 1]).center());
            QCOMPARE(window->RecordedCard(used[k - 1]), k);
        }
        // The cards that went back show in the tray again.
        {
            const TSprite& back = window->Card(2);
            const QPoint q = inPicture(back, QPoint(52, 113));
            QCOMPARE(shownPixel(window->OnSurface(QPoint(back.X + 2, back.Y + 2)) + q),
                     back.Picture.GetCanvas().Pixel(q.x(), q.y()));
        }
        // OK stays; with cards in the tray it fails again.
        QVERIFY(window->OK->Visible());
        testsupport::ClickControl(window.data(), "OK");
        QCOMPARE(opened("ohoh.wav"), 2);
        QVERIFY(!window->Zapla->Visible());
    }

    void movedFromAWrongSquareToARightOne() {
        open(1);
        const QString code = window->CardCode(1);
        int wrong = 0, right = 0;
        for (int j = 1; j <= 9; ++j) {
            if (!wrong && window->SquareCode(j) != code)
                wrong = j;
            if (!right && window->SquareCode(j) == code)
                right = j;
        }
        drag(1, TFOptie5::SquareRect(wrong).center());
        QVERIFY(window->OK->Visible());
        drag(1, TFOptie5::SquareRect(right).center() + QPoint(20, -30));
        QCOMPARE(window->RecordedCard(wrong), 0);
        QVERIFY(!window->Occupied(wrong));
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(window->Zapla->Visible());
    }

    void putDownOffTheSquaresGoesHome_data() {
        QTest::addColumn<QPoint>("centre");
        QTest::newRow("tray") << QPoint(500, 200);
        QTest::newRow("grey margin") << QPoint(6, 440);
        // The squares' interiors are strict: the board's outer lines belong to none.
        QTest::newRow("left line") << QPoint(12, 200);
        QTest::newRow("top line") << QPoint(80, 12);
        QTest::newRow("right line") << QPoint(421, 80);
        QTest::newRow("bottom line") << QPoint(300, 421);
    }
    void putDownOffTheSquaresGoesHome() {
        QFETCH(QPoint, centre);
        open(2);
        drag(2, centre);
        QCOMPARE(QPoint(window->Card(2).X, window->Card(2).Y), window->HomeOf(2));
        for (int j = 1; j <= 9; ++j)
            QVERIFY(!window->Occupied(j));
        QVERIFY(!window->OK->Visible());
    }

    void sharedLineBelongsToTheNextSquare() {
        // Square 1 ends where square 4 begins: x 148 is inside 1, x 149 inside 4.
        open(2);
        drag(1, QPoint(148, 80));
        QCOMPARE(window->RecordedCard(1), 1);
        drag(2, QPoint(149, 80));
        QCOMPARE(window->RecordedCard(4), 2);
    }

    void anOccupiedSquareSendsTheCardHome() {
        open(2);
        drag(1, QPoint(80, 80));
        drag(2, QPoint(100, 60)); // square 1 holds card 1
        QCOMPARE(QPoint(window->Card(2).X, window->Card(2).Y), window->HomeOf(2));
        QCOMPARE(window->RecordedCard(1), 1);
        QVERIFY(window->Occupied(1));
    }

    void overlapInTheTrayTakesTheLowerNumberedCard() {
        // Cards 1 and 4 share the column x = 531 in the tray; card 4 is drawn on top.
        open(3);
        const int x = window->Card(4).X + 1;
        QVERIFY(window->Card(1).Contains(x, 70) && window->Card(4).Contains(x, 70));
        clickAt(QPoint(x, 70));
        QCOMPARE(window->HeldCard(), 1);
    }

    void noSuccessWithTheCardOnTheMouse() {
        // The one card lies right; taken up again by its right half and
        // carried onto OK, it is not on the board: no clown, no tune.
        open(1);
        placeAllRight();
        QVERIFY(window->OK->Visible());
        const TSprite& card = window->Card(1);
        clickAt(QPoint(card.X + card.Width - 4, card.Y + card.Height / 2));
        QVERIFY(window->Holding());
        const QPoint ok =
            window->ToDesign(window->OK->mapTo(window.data(), window->OK->rect().center()));
        moveTo(ok + QPoint(0, -3));
        moveTo(ok);
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(!window->Zapla->Visible());
        QCOMPARE(opened("bingo.wav"), 0);
        QVERIFY(window->Holding());
        // Put down there, it goes home.
        clickAt(QPoint(ok.x() - 60, ok.y()));
        QVERIFY(!window->Holding());
        QCOMPARE(QPoint(card.X, card.Y), window->HomeOf(1));
    }

    void okDoesNothingWhileACardIsCarried() {
        // Card 1 lies on a wrong square, so the cards as they lie fail the
        // check; card 2, taken by its right half, is carried onto OK. Its
        // left part then hangs over the board, but a carried card is on no
        // square: the press neither wins nor fails, and the card stays on
        // the mouse until a click on the board puts it down.
        open(2);
        const QPoint ok =
            window->ToDesign(window->OK->mapTo(window.data(), window->OK->rect().center()));
        drag(1, TFOptie5::SquareRect(5).center()); // the white centre
        QList<int> used{5};
        for (int k = 2; k <= 3; ++k) {
            const int j = squareOf(window->CardCode(k), QSet<int>(used.begin(), used.end()));
            used << j;
            drag(k, TFOptie5::SquareRect(j).center());
        }
        QVERIFY(window->OK->Visible());
        const TSprite& card = window->Card(2);
        clickAt(QPoint(card.X + card.Width - 4, card.Y + card.Height / 2));
        QCOMPARE(window->HeldCard(), 2);
        moveTo(ok + QPoint(-5, 0));
        moveTo(ok);
        QVERIFY(card.X <= 421); // where the board's edge once counted as on the board
        // The carried card shows in the grey margin below the board, left of OK.
        const QRect margin = QRect(card.X, 423, 480 - card.X, 36);
        int cardPixels = 0;
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x = margin.left(); x <= margin.right(); ++x)
                cardPixels += shown(QPoint(x, y)) != clGray;
        QVERIFY(cardPixels > 50);

        media.clear();
        beeps = 0;
        const QString melodyBefore = hub->Sound.Melody();
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(!window->Zapla->Visible());
        QVERIFY(media.isEmpty());
        QCOMPARE(hub->Sound.Melody(), melodyBefore);
        QCOMPARE(beeps, 0);
        QCOMPARE(window->HeldCard(), 2);
        QCOMPARE(window->RecordedCard(5), 1); // nothing was sent home

        // Carried on and put down on the board, the card leaves no trace
        // where it hung.
        const int free = squareOf(window->CardCode(2), QSet<int>({used[0], used[2]}));
        moveTo(TFOptie5::SquareRect(free).center() + QPoint(10, 10));
        moveTo(TFOptie5::SquareRect(free).center());
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x = margin.left(); x <= margin.right(); ++x)
                if (!QRect(card.X, card.Y, card.Width + 2, card.Height + 2).contains(x, y))
                    QCOMPARE(shown(QPoint(x, y)), clGray);
        clickAt(TFOptie5::SquareRect(free).center());
        QVERIFY(!window->Holding());
        QCOMPARE(window->RecordedCard(free), 2);
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x = margin.left(); x <= margin.right(); ++x)
                if (!QRect(card.X, card.Y, card.Width + 2, card.Height + 2).contains(x, y))
                    QCOMPARE(shown(QPoint(x, y)), clGray);
        // Only a check with every card on a square of its colour wins.
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(!window->Zapla->Visible());
        QCOMPARE(opened("ohoh.wav"), 1);
        drag(1, TFOptie5::SquareRect(squareOf(window->CardCode(1), QSet<int>({free, used[2]})))
                    .center());
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(window->Zapla->Visible());
    }

    void aHeldCardMovesWhole() {
        open(1);
        const QPoint start = window->Card(1).Centre();
        clickAt(start);
        // Picked up, the card has left its home.
        QCOMPARE(shown(start), clSilver);
        moveTo(start + QPoint(-60, 40));
        moveTo(QPoint(200, 200));
        // The card shows at its new place, its far edge too (it moved left by
        // more than its width); its old place shows the tray again.
        const TSprite& card = window->Card(1);
        QCOMPARE(card.Centre(), QPoint(200, 200));
        for (const QPoint p : {QPoint(3, 60), QPoint(98, 60), QPoint(50, 118)}) {
            const QPoint q = inPicture(card, p);
            const QPoint at = window->OnSurface(QPoint(card.X + 2, card.Y + 2)) + q;
            QCOMPARE(shownPixel(at), card.Picture.GetCanvas().Pixel(q.x(), q.y()));
        }
        QCOMPARE(shown(start), clSilver);
        // A repaint of the window keeps the game as it is.
        const QString name = window->CardName(1);
        window->repaint();
        QCOMPARE(window->CardName(1), name);
        QVERIFY(window->Holding());
    }

    void silentWithSoundOff() {
        open(2, 2);
        placeAllRight();
        testsupport::ClickControl(window.data(), "OK");
        QVERIFY(window->Zapla->Visible());
        QCOMPARE(beeps, 0);
        QVERIFY(media.isEmpty());
    }
};

SMODDER_TEST_MAIN(CardsOntoColoursTest)
#include "cards_onto_colours_test.moc"
