// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768
#include <QtTest>

#include <memory>
#include <set>
#include <tuple>

#include "activities/colour_pairs/colour_pairs.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/timer.h"
#include "services/melodies.h"
#include "support/fake_media_backend.h"
#include "support/keyboard_play.h"
#include "support/switch_play.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

using Mode = TFOptie8::ViewMode;

// The colour pairs window, played through its own controls with a fixed seed.
class ColourPairsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestHub> hub;
    // Turns null by itself when the window is deleted, so cleanup() can delete it again without
    // harm and stopAndEscapeCloseTheWindow can ask whether it still exists.
    QPointer<TFOptie8> w;
    QStringList media; // what the hub's media player was asked to do
    int beeps = 0;

    // A window at `level`, shown and activated, with the sound mode `sound`.
    void open(int level, qint16 sound = 0, std::uint32_t seed = 12345) {
        hub = std::make_unique<testsupport::TestHub>();
        (*hub)->Sound.SetSoundMode(sound);
        (*hub)->Sound.MediaPlayer1->SetBackend(std::make_unique<FakeMediaBackend>(&media));
        w = new TFOptie8(nullptr, (*hub)->Env());
        RandSeed(seed);
        w->SetInputs({qint16(level), 0, false});
        w->show();
        QTRY_VERIFY(!w->windowTitle().isEmpty());
    }

    void click(int k) { QTest::mouseClick(w->Card(k), Qt::LeftButton); }
    // The turn timer's ticks, as the timer would give them.
    void tick(int n = 3) {
        // Calls the timer's handler directly, so no test has to wait for real time. The default of
        // three ticks is one whole turn; tests pass 1 or 2 to look at a turn that is still
        // running.
        for (int i = 0; i < n; ++i)
            w->Timer1Timer();
    }
    // Searches the cards in play for the other one with k's pair number. Cards count from 1, so 0
    // means that there is none.
    int partner(int k) const {
        for (int j = 1; j <= w->CardCount(); ++j)
            if (j != k && w->PairOf(j) == w->PairOf(k))
                return j;
        return 0;
    }
    // The first card in play that is neither found nor k's partner nor k.
    int stranger(int k) const {
        // Gives 0 when k's own pair is the last one left, so callers need at least two pairs still
        // to be found.
        for (int j = 1; j <= w->CardCount(); ++j)
            if (j != k && j != partner(k) && !w->CardMatched(j))
                return j;
        return 0;
    }
    // The first card not yet found.
    int unfound() const {
        // The 0 for a finished board also ends the loop in wholeGameByTheKeyboard.
        for (int j = 1; j <= w->CardCount(); ++j)
            if (!w->CardMatched(j))
                return j;
        return 0;
    }
    // Plays a complete turn: the ticks run it out, so the next click is accepted. Needs at least
    // one pair left.
    void hit() {
        const int k = unfound();
        click(k);
        click(partner(k));
        tick();
    }
    // Needs two pairs still to be found, because stranger() gives 0 otherwise and no card has that
    // number.
    void miss() {
        const int k = unfound();
        click(k);
        click(stranger(k));
        tick();
    }
    // Compares the images by content, so a single differing pixel makes this false.
    bool showsBack(int k) const { return w->Card(k)->Picture().Image() == w->Back().Image(); }
    // The colour of card k at a point of its 96 x 96 design, on the card
    // as drawn for the window.
    TColor pixel(int k, int x, int y) const {
        // Scales a design point to the size really drawn: on a card 144 pixels wide, x = 24
        // becomes 24 * 144 / 96 = 36. This keeps the checks valid when the window is larger than
        // its design.
        const QImage& card = w->Card(k)->Picture().Image();
        return FromQRgb(
            card.pixel(x * card.width() / pairs::kCardSize, y * card.height() / pairs::kCardSize));
    }
    // Samples four points: the centre for the inner ring, 24 and 40 pixels above it for the middle
    // and outer rings, and a corner for the ground. The corner must be silver, so a highlighted
    // face on gray does not pass.
    bool showsFace(int k) const {
        const pairs::Rings& r = w->RingsOf(w->PairOf(k));
        return pixel(k, 48, 48) == r.inner && pixel(k, 48, 24) == r.middle &&
               pixel(k, 48, 8) == r.outer && pixel(k, 5, 5) == clSilver;
    }
    int soundsOf(const char* wave) const {
        int n = 0;
        // Adds 1 for a line that both opens a file and ends with the wave's name; other commands
        // naming the same file are not counted.
        for (const QString& line : media)
            n += line.startsWith(QLatin1String("open ")) && line.endsWith(QLatin1String(wave));
        return n;
    }
    // Clicks the eye button until the wanted mode comes round, and not at all if it is already
    // set. From closed the next mode is half open, so reaching EyesOpen passes through the
    // preview.
    void selectMode(Mode mode) {
        while (w->Mode() != mode)
            QTest::mouseClick(w->ImgOog, Qt::LeftButton);
    }
    // Relies on the window opening for one player, so that a single click makes it two.
    void selectTwoPlayers() { QTest::mouseClick(w->Alleen, Qt::LeftButton); }
    int visibleMarks(const std::array<ImageControl*, pairs::kMaxPairs>& marks) const {
        int n = 0;
        // isVisibleTo() tells whether the mark would show inside the window, whatever the state of
        // the window itself on the screen.
        for (ImageControl* m : marks)
            n += m->isVisibleTo(w);
        return n;
    }

  private slots:
    void initTestCase() {
        Taal = 0;
        // The hook captures this object, so cleanupTestCase() takes it out again before the object
        // goes.
        SetBeepHook([this] { ++beeps; });
    }
    void cleanupTestCase() { SetBeepHook(nullptr); }
    void init() {
        // Runs before each data row as well. The language is global, and a test that fails after
        // changing it would otherwise hand it on to the next.
        Taal = 0;
        media.clear();
        beeps = 0;
    }
    void cleanup() {
        // The reverse of the order in open(): the window goes while the hub it was opened with
        // still exists.
        delete w;
        hub.reset();
    }

    void boardFollowsTheLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");
        // Each level adds a row of six cards and 100 pixels of height. Levels 1 and 2 keep the
        // board's middle in place, 117 + 213 / 2 = 67 + 313 / 2 = 223.5, while level 3 starts at
        // the very top.
        QTest::newRow("level 1") << 1 << 12 << 213 << 117;
        QTest::newRow("level 2") << 2 << 18 << 313 << 67;
        QTest::newRow("level 3") << 3 << 24 << 413 << 0;
    }
    void boardFollowsTheLevel() {
        QFETCH(int, level);
        QFETCH(int, cards);
        QFETCH(int, height);
        QFETCH(int, top);
        open(level);
        QCOMPARE(w->DesignRect(w->PnlBack), QRect(10, top, 615, height));
        std::multiset<int> pairsDealt;
        // Runs over all 24 frames at every level, so the frames beyond the level's cards are
        // checked to be hidden.
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(w->Frame(k)->isVisibleTo(w), k <= cards);
            if (k <= cards) {
                pairsDealt.insert(w->PairOf(k));
                QVERIFY(showsBack(k));
            }
        }
        // Two cards for each of the numbers 1 to cards / 2 account for the whole deal: at level 1,
        // six pairs make the 12 cards, so no other number can occur.
        for (int p = 1; p <= cards / 2; ++p)
            QCOMPARE(pairsDealt.count(p), std::size_t(2));
        // Rows 3 and 4 share one pixel line.
        QCOMPARE(w->DesignRect(w->Frame(24)), QRect(505, 304, 100, 100));
        QCOMPARE(w->DesignRect(w->Frame(13)).top(), 205);
    }

    // Faces are three rings on silver with black outlines; a face drawn over
    // the back leaves nothing of the back.
    void faceCoversTheBack() {
        const pairs::Rings rings{clMaroon, clAqua, clFuchsia};
        Bitmap overBack = Resources::LoadBitmap(QStringLiteral("8back"));
        QCOMPARE(QSize(overBack.Width(), overBack.Height()), QSize(96, 96));
        Bitmap onSilver(96, 96, clSilver);
        pairs::DrawFace(overBack, rings);
        pairs::DrawFace(onSilver, rings);
        // Equal images from two different grounds show that DrawFace paints every pixel, the
        // corners included.
        QCOMPARE(overBack.Image(), onSilver.Image());
        const Canvas& c = onSilver.GetCanvas();
        QCOMPARE(c.Pixel(5, 5), clSilver);
        // The points run along one line from the left edge to the centre. The outlines at 1, 16
        // and 32 bound the bands, so 10 lies in the outer ring, 24 in the middle one and 47 in the
        // inner one.
        QCOMPARE(c.Pixel(1, 47), clBlack);   // the outer ring's outline
        QCOMPARE(c.Pixel(10, 47), clMaroon); // outer
        QCOMPARE(c.Pixel(16, 47), clBlack);
        QCOMPARE(c.Pixel(24, 47), clAqua); // middle
        QCOMPARE(c.Pixel(32, 47), clBlack);
        QCOMPARE(c.Pixel(47, 47), clFuchsia); // inner
        QCOMPARE(c.Pixel(95, 95), clSilver);
    }

    // Every new game draws twelve ring triples from the eight colours, no two
    // alike; the cards of a pair show the same face.
    void noTwoPairsAlike() {
        // Level 3 deals 24 cards, so all twelve pairs are on the board.
        open(3);
        for (int game = 0; game < 20; ++game) {
            std::set<std::tuple<TColor, TColor, TColor>> seen;
            for (int p = 1; p <= pairs::kMaxPairs; ++p) {
                const pairs::Rings& r = w->RingsOf(p);
                for (TColor c : {r.outer, r.middle, r.inner})
                    QVERIFY(std::find(pairs::kRingPalette.begin(), pairs::kRingPalette.end(), c) !=
                            pairs::kRingPalette.end());
                // insert() reports false for a triple already seen. Order counts: the same three
                // colours in other rings make a different face, and a colour may repeat within one
                // face.
                QVERIFY(seen.insert({r.outer, r.middle, r.inner}).second);
            }
            QTest::mouseClick(w->Nieuw, Qt::LeftButton);
        }
        // With the eyes open the faces show without a click, so the cards of a pair can be
        // compared directly.
        selectMode(Mode::EyesOpen);
        for (int k = 1; k <= w->CardCount(); ++k)
            QCOMPARE(w->Card(k)->Picture().Image(), w->Card(partner(k))->Picture().Image());
    }

    void hitKeepsTheTurnMissPassesItAfterTurningBack() {
        open(1);
        selectTwoPlayers();
        QCOMPARE(w->Players(), 2);
        // Either player may start, so the test remembers who did and compares with that instead of
        // expecting a fixed one.
        const QChar first = w->CurrentPlayer();
        hit();
        QCOMPARE(w->CurrentPlayer(), first);
        QCOMPARE(first == QLatin1Char('B') ? w->BlueScore() : w->YellowScore(), 1);

        const int a = unfound(), b = stranger(a);
        click(a);
        click(b);
        QVERIFY(showsFace(a) && showsFace(b));
        // Two of the three ticks must change nothing; the faces turn back and the turn passes
        // together on the third.
        tick(2);
        QCOMPARE(w->CurrentPlayer(), first);
        QVERIFY(showsFace(a) && showsFace(b));
        tick(1);
        QVERIFY(showsBack(a) && showsBack(b));
        QVERIFY(w->CurrentPlayer() != first);
        QCOMPARE(w->Blauw->isVisibleTo(w), w->CurrentPlayer() == QLatin1Char('B'));
        QCOMPARE(w->Geel->isVisibleTo(w), w->CurrentPlayer() == QLatin1Char('G'));
    }

    // A screen reader names a card by what it shows: its number face down,
    // its rings' colours from the outside in face up, in the language of
    // the moment.
    void cardsAreNamedByWhatTheyShow() {
        open(1);
        const int a = unfound(), b = stranger(a);
        const auto name = [this](int k) { return w->Card(k)->accessibleName(); };
        // The card number fills %1 first; the three colour names then fill %2 to %4 in one call,
        // so a name is never searched for place marks itself.
        const auto face = [this](const char* text, int k) {
            const pairs::Rings& r = w->RingsOf(w->PairOf(k));
            return QString::fromUtf8(text).arg(k).arg(ColourName(r.outer), ColourName(r.middle),
                                                      ColourName(r.inner));
        };
        QCOMPARE(name(a), QStringLiteral("Kaart %1").arg(a));
        click(a);
        QCOMPARE(name(a), face("Kaart %1: %2, %3, %4", a));
        // If ColourName gave empty texts, both sides of the comparison above would still agree;
        // this rules that out for the inner ring.
        QVERIFY(!ColourName(w->RingsOf(w->PairOf(a)).inner).isEmpty());
        Taal = 2;
        // Setting Taal is not relied on to rename anything; DoeTaal() must rename cards already on
        // the board, one face up and one face down here.
        w->DoeTaal();
        QCOMPARE(name(a), face("Card %1: %2, %3, %4", a));
        QCOMPARE(name(b), QStringLiteral("Card %1").arg(b));
        // No DoeTaal() this time: the Dutch name expected below has to come from the card being
        // turned back, in the language set at that moment.
        Taal = 0;
        click(b);
        tick();
        QCOMPARE(name(a), QStringLiteral("Kaart %1").arg(a));
    }

    // The window's own timer turns a missed pair back (three ticks of 500 ms).
    void timerTurnsAMissBack() {
        open(1);
        const int a = unfound(), b = stranger(a);
        click(a);
        click(b);
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(w->Timer1->Interval(), 500);
        // The three real ticks take about 1.5 seconds; the longer limit leaves room for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(showsBack(a) && showsBack(b), 5000);
        QVERIFY(!w->Timer1->Enabled());
        click(a);
        QVERIFY(showsFace(a));
    }

    // In eyes-closed play a found pair stays face up.
    void foundPairStaysFaceUpWithEyesClosed() {
        open(1);
        const int a = unfound(), b = partner(a);
        // hit() picks its card with unfound() too, so the pair it finds is exactly a and b.
        hit();
        QVERIFY(w->CardMatched(a) && w->CardMatched(b));
        QVERIFY(showsFace(a) && showsFace(b));
    }

    void marksFillFromTheirOwnSide() {
        open(3);
        selectTwoPlayers();
        // Two pairs for whoever starts, the turn passes, one for the other.
        const QChar starter = w->CurrentPlayer();
        hit();
        hit();
        // The miss hands the turn over, so the fourth turn scores for the other player and the
        // result is 2 against 1.
        miss();
        hit();
        const bool blueStarted = starter == QLatin1Char('B');
        QCOMPARE(w->BlueScore(), blueStarted ? 2 : 1);
        QCOMPARE(w->YellowScore(), blueStarted ? 1 : 2);
        for (int k = 1; k <= pairs::kMaxPairs; ++k) {
            QCOMPARE(w->BlueMarks[k - 1]->isVisibleTo(w), k <= w->BlueScore());
            QCOMPARE(w->YellowMarks[k - 1]->isVisibleTo(w), k <= w->YellowScore());
            // Blue fills twelve places from x = 56 to the right, yellow the same places from x =
            // 298 to the left: blue's twelfth is at 56 + 22 * 11 = 298. The rows cannot collide,
            // since the scores together never exceed the twelve pairs.
            QCOMPARE(w->DesignRect(w->BlueMarks[k - 1]), QRect(56 + 22 * (k - 1), 420, 22, 33));
            QCOMPARE(w->DesignRect(w->YellowMarks[k - 1]), QRect(298 - 22 * (k - 1), 420, 22, 33));
        }
    }

    void onePlayerScoresBlueOnly() {
        open(1);
        hit();
        miss();
        hit();
        // The miss in between did not pass the turn, so both hits count for blue.
        QCOMPARE(w->CurrentPlayer(), QLatin1Char('B'));
        QCOMPARE(visibleMarks(w->BlueMarks), 2);
        QCOMPARE(visibleMarks(w->YellowMarks), 0);
        QVERIFY(!w->Geel->isVisibleTo(w));
    }

    void clicksThatDoNothing_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("the first card again") << "first card";
        QTest::newRow("during the turn timer") << "turn timer";
        QTest::newRow("on a found card") << "found card";
        QTest::newRow("during the preview") << "preview";
    }
    void clicksThatDoNothing() {
        QFETCH(QString, when);
        // Sound mode 1 makes an accepted click beep, which is what gives the unchanged beep count
        // below its meaning.
        open(1, 1);
        int target = 0;
        if (when == QLatin1String("first card")) {
            target = 1;
            click(1);
        } else if (when == QLatin1String("turn timer")) {
            const int a = unfound();
            click(a);
            click(stranger(a));
            tick(2);
            // Finds a third card while the missed two still lie open. With two cards shown the
            // search ends at card 3 at the latest.
            for (target = 1; w->CardShown(target);)
                ++target;
        } else if (when == QLatin1String("found card")) {
            // Chosen before the turn, since hit() takes the same card and unfound() would then
            // skip it.
            target = unfound();
            hit();
        } else {
            selectMode(Mode::EyesHalfOpen);
            target = 1;
        }
        const bool shown = w->CardShown(target);
        const int first = w->FirstCard();
        const QImage picture = w->Card(target)->Picture().Image();
        const int beepsBefore = beeps;
        click(target);
        QCOMPARE(beeps, beepsBefore);
        QCOMPARE(w->CardShown(target), shown);
        QCOMPARE(w->FirstCard(), first);
        QCOMPARE(w->Card(target)->Picture().Image(), picture);
    }

    void eyesOpenHighlightsAndCoversFoundPairs() {
        open(1);
        selectMode(Mode::EyesOpen);
        for (int k = 1; k <= w->CardCount(); ++k)
            QVERIFY(showsFace(k));
        const int a = unfound(), b = partner(a);
        click(a);
        // The first card of a turn is marked on its frame and on the ground of its face.
        QCOMPARE(w->Frame(a)->Color(), clGray);
        QCOMPARE(pixel(a, 5, 5), clGray);
        click(b);
        // The second click covers the pair at once and clears the highlight; for a hit the ticks
        // then leave it covered.
        QVERIFY(showsBack(a) && showsBack(b));
        QCOMPARE(w->Frame(a)->Color(), clSilver);
        tick();
        QVERIFY(showsBack(a) && showsBack(b));

        // A miss shows its faces again, on silver.
        const int c = unfound(), d = stranger(c);
        click(c);
        click(d);
        // Until the ticks have run, a miss looks just like a hit: both cards are covered.
        QVERIFY(showsBack(c) && showsBack(d));
        tick();
        QVERIFY(showsFace(c) && showsFace(d));
        QCOMPARE(w->Frame(c)->Color(), clSilver);
        // CardShown() follows the turn, not the picture: here the faces are visible, yet neither
        // card counts as turned.
        QVERIFY(!w->CardShown(c) && !w->CardShown(d));
    }

    void halfOpenPreviewThenEyesClosed() {
        open(1);
        selectMode(Mode::EyesHalfOpen);
        QVERIFY(w->Timer1->Enabled());
        // The preview uses the same timer as the turns, with a longer interval, and a single tick
        // ends it.
        QCOMPARE(w->Timer1->Interval(), 5000);
        for (int k = 1; k <= w->CardCount(); ++k)
            QVERIFY(showsFace(k));
        tick(1);
        QVERIFY(!w->Timer1->Enabled());
        QCOMPARE(w->Mode(), Mode::EyesClosed);
        QCOMPARE(w->Oog1->BevelOuter(), Bevel::Raised);
        // Loaded at the button's own size, so that the two images can be compared pixel by pixel.
        QCOMPARE(w->ImgOog->Picture().Image(),
                 Resources::LoadBitmap(QStringLiteral("ogenhalf"), w->ImgOog->size()).Image());
        for (int k = 1; k <= w->CardCount(); ++k)
            QVERIFY(showsBack(k));
        // Play goes on as with the eyes closed; the button selects half open again.
        click(1);
        QVERIFY(showsFace(1));
        QTest::mouseClick(w->ImgOog, Qt::LeftButton);
        QCOMPARE(w->Mode(), Mode::EyesHalfOpen);
    }

    void switchingMidTurnStartsANewGame_data() {
        QTest::addColumn<bool>("players");
        QTest::newRow("viewing mode") << false;
        QTest::newRow("players") << true;
    }
    void switchingMidTurnStartsANewGame() {
        QFETCH(bool, players);
        open(1);
        selectMode(Mode::EyesOpen);
        // The hit gives the switch a score, a mark and a found pair to clear, and the click after
        // it a half-played turn with a highlighted frame.
        hit();
        const int a = unfound();
        click(a);
        QCOMPARE(w->FirstCard(), a);
        if (players)
            selectTwoPlayers();
        else
            QTest::mouseClick(w->ImgOog, Qt::LeftButton); // open -> closed
        QCOMPARE(w->FirstCard(), 0);
        QCOMPARE(w->BlueScore() + w->YellowScore(), 0);
        QCOMPARE(visibleMarks(w->BlueMarks), 0);
        for (int k = 1; k <= w->CardCount(); ++k) {
            QVERIFY(!w->CardShown(k) && !w->CardMatched(k));
            QCOMPARE(w->Frame(k)->Color(), clSilver);
        }
        // The new game takes clicks at once.
        click(a);
        QCOMPARE(w->FirstCard(), a);
    }

    // A whole game from the keyboard alone: Tab reaches the cards and every
    // button, the arrows walk the board from card to card, Space turns a card.
    void wholeGameByTheKeyboard() {
        open(2, 1);
        const testsupport::KeyCount keys;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QList<QWidget*> visited;
        QVERIFY(testsupport::TabTo(w, w->Card(1)));
        QVERIFY(testsupport::TabTo(w, w->Card(2)));
        QVERIFY(testsupport::TabTo(w, w->Card(1), &visited)); // the whole round
        for (QWidget* button :
             std::initializer_list<QWidget*>{w->Alleen, w->ImgOog, w->Nieuw, w->Stoppen})
            QVERIFY2(visited.contains(button), qPrintable(button->objectName()));
        int turned = 0;
        while (const int a = unfound()) {
            for (int k : {a, partner(a)}) {
                QVERIFY(testsupport::ArrowTo(w->Card(k)));
                QTest::keyClick(w->Card(k), Qt::Key_Space);
                QVERIFY(showsFace(k));
                // The turned card is said to a screen reader by what it shows.
                if (unfound() != 0)
                    QCOMPARE(
                        LastAnnouncement(w),
                        QAccessible::queryAccessibleInterface(w->Card(k))->text(QAccessible::Name));
                ++turned;
            }
            tick();
        }
        QCOMPARE(turned, 2 * w->Pairs());
        qInfo("keys pressed for the whole game: %d", keys.presses);
        QCOMPARE(soundsOf("bingo.wav"), 1);
        QCOMPARE((*hub)->Sound.Melody(), kSuccessTune);
        // So is the success.
        QCOMPARE(LastAnnouncement(w), Tekst("activity.success"));
    }

    // A whole game with one switch: the ring goes round the cards and the
    // buttons by itself, and the key turns the card it is on.
    void wholeGameByOneSwitch() {
        open(2, 1);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        testsupport::SwitchPlay play;
        int turned = 0;
        while (const int a = unfound()) {
            for (int k : {a, partner(a)}) {
                QVERIFY(play.Press(w->Card(k)));
                QVERIFY(showsFace(k));
                ++turned;
            }
            tick();
        }
        QCOMPARE(turned, 2 * w->Pairs());
        QCOMPARE(soundsOf("bingo.wav"), 1);
        QCOMPARE((*hub)->Sound.Melody(), kSuccessTune);
        qInfo("one switch, the whole game: %d presses, %d steps of the scan (%.0f s at 1.5 s a "
              "step)",
              play.presses, play.steps, play.Seconds());
    }

    void successTuneOnlyWithTheLastPair() {
        open(2, 1);
        for (int p = 1; p < w->Pairs(); ++p) {
            hit();
            QCOMPARE(soundsOf("bingo.wav"), 0);
        }
        const int a = unfound();
        click(a);
        click(partner(a));
        QCOMPARE(soundsOf("bingo.wav"), 1);
        QCOMPARE((*hub)->Sound.Melody(), kSuccessTune);
        tick();
        // Every card counts as shown now: clicks do nothing.
        const int beepsBefore = beeps;
        click(1);
        QCOMPARE(beeps, beepsBefore);
    }

    // The end of a game, with the voice on, says who won: with two players
    // the one with more pairs, or that it is a draw; one player hears a
    // praise and what to do next. A miss of one player says a try-again;
    // of two, the turn passes in silence.
    void theEndSaysWhoWon_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("firstPairs"); // found by the first player, then a miss
        QTest::addColumn<QString>("word");
        QTest::newRow("one player") << 1 << 2 << "well_done_game";
        QTest::newRow("the first player wins") << 2 << 6 << "blue_wins";
        QTest::newRow("the second player wins") << 2 << 0 << "yellow_wins";
        QTest::newRow("a draw") << 2 << 3 << "draw";
    }
    void theEndSaysWhoWon() {
        QFETCH(int, players);
        QFETCH(int, firstPairs);
        QFETCH(QString, word);
        open(1, 1);
        (*hub)->Settings.Voice = true;
        if (players == 2)
            selectTwoPlayers();
        QCOMPARE(w->CurrentPlayer(), QChar(u'B'));
        for (int p = 0; p < firstPairs; ++p)
            hit();
        if (firstPairs < w->Pairs()) {
            const int said = hub->Heard().WordsSaid;
            miss();
            QCOMPARE(hub->Heard().WordsSaid, said + (players == 1 ? 1 : 0));
            if (players == 1)
                QCOMPARE(hub->Heard().LastWord, QStringLiteral("try_again"));
        }
        while (unfound())
            hit();
        QCOMPARE(soundsOf("bingo.wav"), 1);
        QCOMPARE(hub->Heard().LastWord, word);
    }

    void failureToneHalfASecondAfterAMiss() {
        open(1, 1);
        const int a = unfound();
        click(a);
        click(stranger(a));
        QCOMPARE(beeps, 2);
        QCOMPARE(soundsOf("ohoh.wav"), 0);
        tick(1);
        QCOMPARE(soundsOf("ohoh.wav"), 1);
        QCOMPARE((*hub)->Sound.Melody(), kFailureTone);
        tick(2);
        QCOMPARE(soundsOf("ohoh.wav"), 1);
        hit();
        QCOMPARE(soundsOf("ohoh.wav"), 1);
    }

    void silentUnlessSoundModeIsOne_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0 at start") << 0;
        QTest::newRow("2 switched off") << 2;
    }
    void silentUnlessSoundModeIsOne() {
        QFETCH(int, mode);
        open(1, qint16(mode));
        miss();
        // Goes through the player and mode switches as well, so their clicks are checked for
        // silence too.
        QTest::mouseClick(w->Alleen, Qt::LeftButton);
        QTest::mouseClick(w->ImgOog, Qt::LeftButton);
        selectMode(Mode::EyesClosed);
        // The switches started a new game, so a full set of hits is needed to reach the last pair,
        // where the success tune would play.
        for (int p = 1; p <= w->Pairs(); ++p)
            hit();
        QCOMPARE(beeps, 0);
        QVERIFY2(media.isEmpty(), qPrintable(media.join(QLatin1Char(','))));
    }

    // A new game during the turning back of a miss forgets the miss: the next
    // turn, a hit, neither sounds the failure tone nor passes the turn.
    void newGameForgetsAPendingMiss() {
        open(1, 1);
        selectTwoPlayers();
        const int a = unfound();
        click(a);
        click(stranger(a));
        QTest::mouseClick(w->Nieuw, Qt::LeftButton);
        // The timer must be stopped along with the miss; otherwise its ticks would run on into the
        // new game.
        QVERIFY(!w->Timer1->Enabled());
        const QChar player = w->CurrentPlayer();
        hit();
        QCOMPARE(w->CurrentPlayer(), player);
        QCOMPARE(soundsOf("ohoh.wav"), 0);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
SMODDER_TEST_MAIN(ColourPairsTest)
#include "colour_pairs_test.moc"
