// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768
#include <QtTest>

#include <optional>

#include "activities/hidden_fish/hidden_fish.h"
#include "app/activity_frame.h"
#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/switch.h"
#include "platform/widgets/controls/timer.h"
#include "services/melodies.h"
#include "support/activity_harness.h"
#include "support/test_main.h"
#include "support/window_clicks.h"

using HiddenFish::kPalette;
using Code = std::array<TColor, 4>;

namespace {
const char* const kPotNames[8] = {"PotRed",  "PotAqua",   "PotLime", "PotFuchsia",
                                  "PotBlue", "PotYellow", "PotGray", "PotMaroon"};
// Fish with Tag t: column (t - 1) mod 4, row (t + 3) div 4.
QPoint fishCentre(int tag) {
    const int row = (tag + 3) / 4, column = tag - 4 * (row - 1);
    return {81 + 72 * (column - 1) + 25, 85 + 38 * (row - 1) + 20};
}
int potTag(TColor colour) {
    return int(std::find(kPalette.begin(), kPalette.end(), colour) - kPalette.begin()) + 1;
}
} // namespace

// The fish game played through its window, as a child plays it: clicks on
// the pots and the fish at their places on the (scaled) window.
class HiddenFishTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<TFOptie4> window;

    // A fresh window at `level` (4: level 3 with the fourth-level toggle),
    // shown and activated, its game drawn again from `seed`.
    void open(int level, quint32 seed = 12345, qint16 soundMode = 1) {
        hub->Sound.SetSoundMode(soundMode);
        window = new TFOptie4(nullptr, hub->Env());
        window->SetInputs({qint16(level == 4 ? 3 : level), 0, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowTitle(), Tekst("fish.title"));
        RandSeed(seed);
        if (level == 4)
            click("BtnNivo4");
        else
            click("Nieuw");
        QCOMPARE(window->Level(), qint16(level));
        media.clear();
        beeps = 0;
    }

    template <class W = QWidget> W* control(const QString& name) const {
        return testsupport::Control<W>(window, name);
    }
    ImageControl* fish(int tag) const {
        return control<ImageControl>(QStringLiteral("%1%2").arg(tag <= 4 ? 'V' : 'v').arg(tag));
    }
    static TColor body(const ImageControl* f) {
        return FromQRgb(f->Picture().Image().pixel(f->ToPicture(QPoint(25, 20))));
    }
    // Where the fish's picture first differs from `expected`; empty when nowhere.
    static QString firstDifference(const ImageControl* f, const QImage& expected) {
        const QImage& actual = f->Picture().Image();
        if (actual.size() != expected.size())
            return QStringLiteral("size");
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y))
                    return QStringLiteral("(%1,%2)").arg(x).arg(y);
        return {};
    }
    static TColor dot(const ImageControl* f) {
        return FromQRgb(f->Picture().Image().pixel(f->ToPicture(QPoint(5, 5))));
    }

    // A left click at a point of the design, on whatever control is there.
    void clickAt(QPoint design) { testsupport::ClickAtDesign(window.data(), design); }
    void click(const QString& name) { testsupport::ClickControl(window.data(), name); }
    void clickFish(int tag) { clickAt(fishCentre(tag)); }
    void choose(TColor colour) { click(kPotNames[potTag(colour) - 1]); }
    void paint(int tag, TColor colour) {
        choose(colour);
        clickFish(tag);
    }
    // Paints `row` (1..8) with `colours` at places 1.. (at level 1 the places
    // are columns 2 and 3).
    void paintRow(int row, const QList<TColor>& colours) {
        const int first = window->Level() == 1 ? 2 : 1;
        for (int i = 0; i < colours.size(); ++i)
            paint(4 * (row - 1) + first + i, colours[i]);
    }
    // The code turned one place round: distinct when the code is, never it.
    QList<TColor> wrongRow() const {
        const Code code = window->HiddenCode();
        const int n = window->Level() == 1 ? 2 : 4;
        QList<TColor> row;
        for (int i = 0; i < n; ++i)
            row << code[(i + 1) % n];
        return row;
    }
    QList<TColor> rightRow() const {
        const Code code = window->HiddenCode();
        QList<TColor> row(code.begin(), code.begin() + (window->Level() == 1 ? 2 : 4));
        return row;
    }

  private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    // Each paint box says the name of its colour as it is chosen (all eight
    // are there at level 3).
    void potsSayTheirColour() {
        open(3);
        for (TColor colour : kPalette) {
            const int said = hub.Heard().WordsSaid;
            choose(colour);
            SaidOnly(said, ColourWord(colour));
        }
    }

    void hiddenCodeFollowsTheLevel_data() {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    }
    void hiddenCodeFollowsTheLevel() {
        QFETCH(int, level);
        open(level);
        const int places = level == 1 ? 2 : 4;
        const int colours = level <= 2 ? 6 : 8;
        const QList<TColor> allowed(kPalette.begin(), kPalette.begin() + colours);
        QSet<TColor> seen;
        for (int game = 0; game < 40; ++game) {
            const Code code = window->HiddenCode();
            const QSet<TColor> distinct(code.begin(), code.begin() + places);
            for (int i = 0; i < places; ++i)
                QVERIFY(allowed.contains(code[i]));
            if (level == 4)
                QVERIFY2(distinct.size() < places, "level 4 repeats a colour");
            else
                QCOMPARE(distinct.size(), places);
            seen |= distinct;
            // The chosen colour starts as one of the pots that are there.
            QVERIFY(allowed.contains(window->ChosenColour()));
            QCOMPARE(control<ProPanel>("PnlKleur")->Color(), window->ChosenColour());
            click("Nieuw");
        }
        // Every colour of the level turns up in some game.
        QCOMPARE(seen.size(), colours);
    }

    void sameColourTwiceInARow_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("level 1") << 1 << false;
        QTest::newRow("level 2") << 2 << false;
        QTest::newRow("level 3") << 3 << false;
        QTest::newRow("level 4") << 4 << true;
    }
    void sameColourTwiceInARow() {
        QFETCH(int, level);
        QFETCH(bool, allowed);
        open(level);
        const int first = level == 1 ? 2 : 1;
        paint(first, clBlue);
        clickFish(first + 1); // blue again
        QCOMPARE(body(fish(first)), clBlue);
        QCOMPARE(body(fish(first + 1)), allowed ? clBlue : clSilver);
        // Another colour still goes on that fish.
        paint(first + 1, clYellow);
        QCOMPARE(body(fish(first + 1)), allowed ? clBlue : clYellow);
    }

    void onlyTheCurrentRowAndUnpaintedFishTakePaint() {
        open(3);
        paint(5, clRed); // row 2 before row 1
        QCOMPARE(body(fish(5)), clSilver);
        paint(3, clRed);
        paint(3, clLime); // painted already
        QCOMPARE(body(fish(3)), clRed);
        QCOMPARE(window->CurrentRow(), 1);
        QCOMPARE(beeps, 6); // every pot and fish click beeps
    }

    // Level 4 gives codes with a repeated colour; the seed is searched for one
    // with a colour at two places and a third place of another colour.
    void dotsJudgeEachFishByItself() {
        Code code;
        int repeatA = -1, repeatB = -1, other = -1;
        for (quint32 seed = 1; other < 0; ++seed) {
            open(4, seed);
            code = window->HiddenCode();
            for (int i = 0; i < 4 && other < 0; ++i)
                for (int j = i + 1; j < 4 && other < 0; ++j)
                    if (code[i] == code[j])
                        for (int k = 0; k < 4; ++k)
                            if (code[k] != code[i]) {
                                repeatA = i, repeatB = j, other = k;
                                break;
                            }
            if (other < 0)
                delete window.data();
        }
        const TColor twice = code[repeatA];
        const TColor absent = *std::find_if(kPalette.begin(), kPalette.end(), [&](TColor c) {
            return std::find(code.begin(), code.end(), c) == code.end();
        });
        // Place `other` with the colour that is twice elsewhere: one red dot.
        paint(other + 1, twice);
        // Place `repeatA` right: lime only, though the colour is also at repeatB.
        paint(repeatA + 1, twice);
        // A colour the code lacks, at the place left: no dot.
        const int last = 6 - other - repeatA - repeatB; // 0 + 1 + 2 + 3 = 6
        paint(last + 1, absent);

        // The fish as drawn on screen, its body and dot where the design
        // puts them, grown with the picture.
        const ImageControl* shown = fish(1);
        Bitmap expected = Resources::LoadBitmap(QStringLiteral("vis"), shown->size());
        const auto painted = [&](TColor colour, std::optional<TColor> dotColour) {
            Bitmap b = expected;
            Canvas& c = b.GetCanvas();
            c.BrushColor = colour;
            const QPoint body = shown->ToPicture(QPoint(25, 20));
            c.FloodFill(body.x(), body.y(), clBlack, FillStyle::Border);
            if (dotColour) {
                c.BrushColor = *dotColour;
                c.PenWidth = window->ScaleLength(1);
                const QRect dot = shown->ToPicture(QRect(1, 1, 9, 9));
                c.Ellipse(dot.left(), dot.top(), dot.right() + 1, dot.bottom() + 1);
            }
            return b.Image();
        };
        QCOMPARE(firstDifference(fish(other + 1), painted(twice, clRed)), QString());
        QCOMPARE(firstDifference(fish(repeatA + 1), painted(twice, clLime)), QString());
        QCOMPARE(firstDifference(fish(last + 1), painted(absent, std::nullopt)), QString());
        QCOMPARE(dot(fish(other + 1)), clRed);
    }

    void levelOnePlacesAreColumnsTwoAndThree() {
        open(1);
        QVERIFY(!fish(1)->isVisible());
        QVERIFY(!fish(4)->isVisible());
        const Code code = window->HiddenCode();
        paint(2, code[0]);
        paint(3, code[0] == clRed ? clLime : clRed);
        QCOMPARE(dot(fish(2)), clLime);
        QCOMPARE(window->CurrentRow(), 2); // two fish make a row
    }

    void winOnTheEighthRowPlaysOnlyTheSuccessTune() {
        open(3);
        for (int row = 1; row <= 7; ++row)
            paintRow(row, wrongRow());
        QCOMPARE(opened("wav"), 0);
        paintRow(8, rightRow());
        QVERIFY(window->Finished());
        QVERIFY(control("Zapla")->isVisible());
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QCOMPARE(opened("bingo.wav"), 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("well_done_game"));
        QCOMPARE(opened("ohoh.wav"), 0);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!control(QStringLiteral("Vis%1").arg(i))->isVisible());
        // After the win fish clicks do nothing at all, pots only beep.
        beeps = 0;
        clickFish(1);
        choose(rightRow().last() == clBlue ? clRed : clBlue);
        QCOMPARE(beeps, 1);
        QCOMPARE(window->ChosenColour(), rightRow().last()); // the pot changed nothing
        QCOMPARE(opened("wav"), 1);
    }

    void lossRevealsTheCodeAndRepeatsOnEveryClick_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 4") << 4;
    }
    void lossRevealsTheCodeAndRepeatsOnEveryClick() {
        QFETCH(int, level);
        open(level);
        for (int game = 0; game < 2; ++game) { // the reveal holds in a second game too
            const Code code = window->HiddenCode();
            for (int row = 1; row <= 8; ++row)
                paintRow(row, wrongRow());
            QVERIFY(!window->Finished());
            QCOMPARE(opened("ohoh.wav"), 1);
            QCOMPARE(hub->Sound.Melody(), kFailureTone);
            QCOMPARE(hub.Heard().LastWord, QStringLiteral("try_again"));
            const int shown = level == 1 ? 2 : 4;
            for (int i = 1; i <= 4; ++i) {
                auto* vis = control<ImageControl>(QStringLiteral("Vis%1").arg(i));
                QCOMPARE(vis->isVisible(), i <= shown);
                if (i <= shown)
                    QCOMPARE(body(vis), code[i - 1]);
            }
            if (level == 1) {
                // Under the two columns that are there.
                QCOMPARE(window->DesignRect(control("Vis1")).left(), 153);
                QCOMPARE(window->DesignRect(control("Vis2")).left(), 225);
            }
            // Every later click on a fish, the revealed ones too: click beep,
            // failure tone, default beep.
            beeps = 0;
            clickFish(level == 1 ? 2 : 1);
            QCOMPARE(opened("ohoh.wav"), 2);
            QCOMPARE(beeps, 2);
            click("Vis2");
            QCOMPARE(opened("ohoh.wav"), 3);
            QCOMPARE(beeps, 4);
            click("Nieuw");
            QVERIFY(!control("Vis1")->isVisible());
            for (int t = 1; t <= 32; ++t) {
                QCOMPARE(body(fish(t)), clSilver);
                QCOMPARE(dot(fish(t)), clAqua); // the dots are wiped
            }
            media.clear();
        }
    }

    void counterRunsFromTheFirstFishClickToTheWin() {
        open(3);
        auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
        auto* teller = control<ProPanel>("Teller");
        QCOMPARE(teller->Caption(), QString());
        click("Schakelaar");
        QCOMPARE(teller->Caption(), QStringLiteral("0"));
        choose(clRed);
        QVERIFY(!timer->Enabled());
        clickFish(9); // not the current row: paints nothing, starts the count
        QVERIFY(timer->Enabled());
        timer->OnTimer();
        QCOMPARE(teller->Caption(), QStringLiteral("1"));
        QCOMPARE(window->Counter(), 1);
        paintRow(1, rightRow());
        QVERIFY(!timer->Enabled());
        QCOMPARE(teller->Caption(), QStringLiteral("1")); // stays on display

        // A lost game leaves it running; switching off clears it.
        click("Nieuw");
        QCOMPARE(teller->Caption(), QStringLiteral("0"));
        for (int row = 1; row <= 8; ++row)
            paintRow(row, wrongRow());
        QVERIFY(timer->Enabled());
        click("Schakelaar");
        QVERIFY(!timer->Enabled());
        QCOMPARE(teller->Caption(), QString());
    }

    void counterWaitsForTheSwitch() {
        open(2);
        auto* timer = window->findChild<Timer*>(QStringLiteral("Timer1"));
        clickFish(9);
        QVERIFY(!timer->Enabled());
        paint(1, clRed);
        click("Schakelaar"); // after the first fish: no "0" yet
        QCOMPARE(control<ProPanel>("Teller")->Caption(), QString());
        clickFish(2); // the next click starts it
        QVERIFY(timer->Enabled());
    }

    void fourthLevelOnlyAtLevelThreeBeforeTheFirstFish_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 2;
        QTest::newRow("level 3") << 3;
    }
    void fourthLevelOnlyAtLevelThreeBeforeTheFirstFish() {
        QFETCH(int, level);
        open(level);
        auto* toggle = control<ProPanel>("BtnNivo4");
        QCOMPARE(toggle->isVisible(), level == 3);
        if (level != 3)
            return;
        click("BtnNivo4");
        QCOMPARE(window->Level(), qint16(4));
        QCOMPARE(toggle->BevelOuter(), Bevel::Lowered);
        clickFish(9); // a click that paints nothing still allows the toggle
        click("BtnNivo4");
        QCOMPARE(window->Level(), qint16(3));
        QCOMPARE(toggle->BevelOuter(), Bevel::Raised);
        paint(1, clRed);
        beeps = 0;
        click("BtnNivo4");
        QCOMPARE(window->Level(), qint16(3));
        QCOMPARE(beeps, 0);
        QCOMPARE(body(fish(1)), clRed); // the game goes on
    }

    void silentUnlessSoundModeIsOne_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("just started") << 0;
        QTest::newRow("off") << 2;
    }
    void silentUnlessSoundModeIsOne() {
        QFETCH(int, mode);
        open(3, 12345, qint16(mode));
        for (int row = 1; row <= 8; ++row)
            paintRow(row, wrongRow());
        clickFish(1);
        click("Nieuw");
        paintRow(1, rightRow());
        QVERIFY(window->Finished());
        click("Stop");
        QCOMPARE(beeps, 0);
        QCOMPARE(media, QStringList());
    }

    // The hidden fish say what to find; the fish a child paints say nothing.
    void onlyTheHiddenFishHaveAHint() {
        window = new TFOptie4(nullptr, hub->Env());
        window->SetInputs({3, 0, true});
        window->show();
        QTRY_COMPARE(window->windowTitle(), Tekst("fish.title"));
        QVERIFY(!control("V1")->toolTip().isEmpty());
        for (int tag = 5; tag <= 32; ++tag)
            QCOMPARE(fish(tag)->toolTip(), QString());
    }

    // The menu's button starts the game with the menu's level.
    void theMenuStartsTheGame() {
        QVERIFY(Activity(4).create);
        qint16 level = 0;
        bool hints = true;
        // Once the window is up and activated, note what it got and stop it.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* game = qobject_cast<TFOptie4*>(ActivityWindow(4));
            if (!game || game->windowTitle() != Tekst("fish.title"))
                return;
            poll.stop();
            level = game->Level();
            hints = game->ShowHint();
            game->findChild<QAbstractButton*>(QStringLiteral("Stop"))->click();
        });
        poll.start();
        // A window that never comes up must not hold the test.
        QTimer::singleShot(5000, [] {
            if (ActivityWindow(4))
                ActivityWindow(4)->SetModalResult(mrCancel);
        });
        QVERIFY(RunActivity(4, Activity(4).create, nullptr, hub->Env(), [] {
            return ActivityInputs{2, 0, false};
        }));
        QCOMPARE(level, qint16(2));
        QCOMPARE(hints, false);
        QCOMPARE(ActivityWindow(4), nullptr);
    }
};

SMODDER_TEST_MAIN(HiddenFishTest)
#include "hidden_fish_test.moc"
