// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768 1920x1080
// Copying the colouring, played through the window as a child plays it:
// clicks on the pots, the copy and the buttons at their places on the
// (scaled) window, on hand-made drawings and on the real ones.
#include "support/activity_harness.h"
#include "support/printed_pdf.h"
#include "support/test_main.h"
#include "support/test_seams.h"
#include "support/window_clicks.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <set>

#include "activities/copy_the_colouring/copy_the_colouring.h"
#include "activity_kit/paint_surface.h"
#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/graphics/flood_fill.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/printer.h"
#include "services/environment.h"
#include "services/melodies.h"

namespace {

// The pots in the order of their Tags.
const TColor kPotColours[8] = {clRed,  clYellow,  clLime,   clAqua,
                               clBlue, clFuchsia, clSilver, clGreen};

int potOf(TColor colour) {
    for (int i = 0; i < 8; ++i)
        if (kPotColours[i] == colour)
            return i + 1;
    return 0;
}

// A hand-made drawing of the pictures' own size. Its areas, in the order
// the sample grid from (5, 5) meets them: a strip along the left edge that
// only points with x = 5 hit (not the points from 15, 15 of OK, at 640 x 480
// nor scaled), the background, and rooms A and C inside a frame with a
// 3-pixel outline. Drawing n has n black marks in room A. At the last grid
// point lies a pocket of 4 x 4 pixels, too small for a child to hit: the
// example colours it last, and no check may count it.
Bitmap handMadeDrawing(int n) {
    Bitmap b(302, 353);
    Canvas& c = b.GetCanvas();
    c.BrushColor = clBlack;
    c.FillRect({8, 0, 11, 353});   // the strip's edge
    c.FillRect({40, 40, 263, 43}); // the frame
    c.FillRect({40, 310, 263, 313});
    c.FillRect({40, 40, 43, 313});
    c.FillRect({260, 40, 263, 313});
    c.FillRect({150, 40, 153, 313}); // between A and C
    for (int i = 0; i < n; ++i)
        c.FillRect({50 + 6 * i, 290, 54 + 6 * i, 294});
    c.FillRect({293, 343, 299, 349});
    c.BrushColor = clWhite;
    c.FillRect({294, 344, 298, 348});
    return b;
}

// Points of the hand-made drawing, in its pixels, in grid order.
const QPoint kStrip(4, 150), kBackground(25, 200), kRoomA(100, 200), kRoomC(200, 200),
    kOutline(41, 200);
const QPoint kAreas[4] = {kStrip, kBackground, kRoomA, kRoomC};

} // namespace

class CopyTheColouringTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QTemporaryDir program; // a program directory with the hand-made drawings
    QPointer<TFOptie2> window;

    void useRealDrawings() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }

    // A fresh window as the menu opens it (with the hub's environment, or
    // `env`), shown and activated.
    void open(qint16 level, qint16 timeLimit = 600, const Environment* env = nullptr) {
        window = new TFOptie2(nullptr, env ? *env : hub->Env());
        window->SetInputs({level, timeLimit, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowTitle(), Tekst("copy.title"));
        media.clear();
        beeps = 0;
    }

    template <class W = QWidget> W* control(const QString& name) const {
        return testsupport::Control<W>(window, name);
    }
    ImageControl* copy() const { return control<ImageControl>(QStringLiteral("Plaat2")); }
    ImageControl* example() const { return control<ImageControl>(QStringLiteral("Plaat1")); }
    Timer* timer() const { return window->findChild<Timer*>(QStringLiteral("Timer1")); }
    ProgressBar3D* gauge() const { return control<ProgressBar3D>(QStringLiteral("gauge")); }
    ProPanel* teller() const { return control<ProPanel>(QStringLiteral("Teller")); }
    bool zaplaShown() const { return control<ImageControl>(QStringLiteral("Zapla"))->Visible(); }
    bool potsShown() const {
        for (int i = 1; i <= 8; ++i)
            if (!control<ImageControl>(QStringLiteral("Pot%1").arg(i))->Visible())
                return false;
        return true;
    }
    int tunes() const { return media.filter(QStringLiteral("bingo.wav")).size(); }
    int failures() const { return media.filter(QStringLiteral("ohoh.wav")).size(); }

    void click(const QString& name) { testsupport::ClickControl(window.data(), name); }
    void pot(int tag) { click(QStringLiteral("Pot%1").arg(tag)); }
    // Design position of a point of the drawing: Plaat2 at 1 + 7, 2 + 7.
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        testsupport::ClickAtDesign(window.data(), p + QPoint(8, 9), button);
    }
    // The colour on screen at a point of the hand-made drawing.
    TColor colourAt(const ImageControl* picture, QPoint p) const {
        const QPoint design = p + window->DesignRect(picture).topLeft() +
                              window->DesignRect(picture->parentWidget()).topLeft();
        const QPoint w = picture->mapFrom(window.data(), window->ToWidget(design));
        return picture->Picture().GetCanvas().Pixel(w.x(), w.y());
    }
    TColor onCopy(QPoint p) const { return colourAt(copy(), p); }
    TColor onExample(QPoint p) const { return colourAt(example(), p); }
    // Paints an area of the copy with a pot.
    void paint(QPoint area, TColor colour) {
        pot(potOf(colour));
        press(area);
    }
    // The colour the example has one pot after `colour`.
    static TColor nextPot(TColor colour) { return kPotColours[potOf(colour) % 8]; }

    // The drawing on show is drawing n, fresh from its file.
    void goTo(int n) {
        for (int i = 0; i < 16 && window->PictureNumber() != n; ++i)
            click(QStringLiteral("Rechts"));
        QCOMPARE(window->PictureNumber(), n);
    }
    // The level-3 clock is driven by hand: the window's own ticks are put
    // off, so only the test's ticks count.
    void holdTheClock() { timer()->SetInterval(24 * 3600 * 1000); }
    void tick(int n) {
        for (int i = 0; i < n; ++i)
            timer()->OnTimer();
    }

  private slots:
    void initTestCase() {
        for (int n = 1; n <= 16; ++n)
            QVERIFY(handMadeDrawing(n).Image().save(
                program.filePath(QStringLiteral("2klplt%1.bmp").arg(n)), "BMP"));
    }
    void init() {
        Init();
        Paths::SetProgramForTesting(program.path() + u'/', QStringLiteral("smodder"));
    }
    void cleanup() { Cleanup(window); }

    // Each pot shows a pot of its colour; a click chooses that colour.
    void pots_data() {
        QTest::addColumn<int>("tag");
        for (int tag = 1; tag <= 8; ++tag)
            QTest::newRow(qPrintable(QStringLiteral("Pot%1").arg(tag))) << tag;
    }
    void pots() {
        QFETCH(int, tag);
        open(2);
        const auto* p = control<ImageControl>(QStringLiteral("Pot%1").arg(tag));
        const Canvas& picture = p->Picture().GetCanvas();
        const double scale = window->Scale();
        QCOMPARE(picture.Pixel(int(26 * scale), int(38 * scale)), kPotColours[tag - 1]); // body
        QCOMPARE(picture.Pixel(2, 2), clGray); // the ground
        const int said = hub.Heard().WordsSaid;
        pot(tag);
        SaidOnly(said, ColourWord(kPotColours[tag - 1]));
        QCOMPARE(window->CurrentColour(), kPotColours[tag - 1]);
        QCOMPARE(teller()->Color(), kPotColours[tag - 1]);
        QCOMPARE(beeps, 1);
        press(kRoomA);
        QCOMPARE(onCopy(kRoomA), kPotColours[tag - 1]);
    }

    // The example has its areas in the pot colours from the start colour k
    // on, in grid order, 8 followed by 1; the copy starts white and the
    // current colour is colour k.
    void exampleInThePotColours() {
        open(2);
        for (int start = 0; start < 12; ++start) {
            if (start > 0)
                window->Opnieuw();
            const TColor k = window->CurrentColour();
            QVERIFY(potOf(k));
            QCOMPARE(teller()->Color(), k);
            TColor expected = k;
            for (QPoint area : kAreas) {
                QCOMPARE(onExample(area), expected);
                QCOMPARE(onCopy(area), clWhite);
                expected = nextPot(expected);
            }
        }
    }

    // Level 1 gives the copy the example's colours under the 100-pixel grid,
    // except the area at (5, 5); Vuil does not give them again and keeps
    // the example's colours and the current colour.
    void levelOneHelp() {
        open(1);
        QCOMPARE(onCopy(kStrip), clWhite);
        for (QPoint area : {kBackground, kRoomA, kRoomC})
            QCOMPARE(onCopy(area), onExample(area));
        const QImage exampleBefore = example()->Picture().Image();
        pot(5);
        click(QStringLiteral("Vuil"));
        for (QPoint area : kAreas)
            QCOMPARE(onCopy(area), clWhite);
        QCOMPARE(example()->Picture().Image(), exampleBefore);
        QCOMPARE(window->CurrentColour(), clBlue);
    }

    // The press that makes the copy match shows the logo in place of the
    // pots and plays the success tune; a later press, even on an outline,
    // celebrates again.
    void matchByPresses() {
        open(2);
        for (QPoint area : kAreas) {
            QVERIFY(!zaplaShown());
            paint(area, onExample(area));
        }
        QVERIFY(zaplaShown());
        QVERIFY(!potsShown());
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QCOMPARE(tunes(), 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("well_done_picture"));
        beeps = 0;
        press(kOutline);
        QCOMPARE(beeps, 0);
        QCOMPARE(tunes(), 2);
    }

    // With the voice off a match and a failure play their tunes as before,
    // and nothing is said.
    void voiceOffKeepsTheTunes() {
        hub->Settings.Voice = false;
        open(2);
        const int said = hub.Heard().WordsSaid;
        testsupport::TestClock().onWait = [](int) {};
        click(QStringLiteral("OK"));
        QCOMPARE(failures(), 1);
        for (QPoint area : kAreas)
            paint(area, onExample(area));
        QCOMPARE(tunes(), 1);
        QCOMPARE(hub.Heard().WordsSaid, said);
    }

    // The window asks and waits through the environment it was given, not
    // through the program's: the missing drawing's question goes to its own
    // boxes (the answer Cancel leaves it without a drawing), and OK's
    // flashes wait on its own clock, ten holds of 0.2 s.
    void asksAndWaitsThroughItsEnvironment() {
        testsupport::AnsweringBoxes ownBoxes;
        QStringList asked;
        ownBoxes.answer = [&asked](const MessageBoxRequest& r) {
            asked << r.text;
            return mbCancel;
        };
        testsupport::SteppedClock ownClock;
        QList<int> waits;
        ownClock.onWait = [&waits](int ms) { waits << ms; };
        const auto programsClockUnused = [] {
            testsupport::TestClock().onWait = [](int) { QFAIL("the program's clock waited"); };
        };
        programsClockUnused();
        const Environment hubs = hub->Env();
        const Environment own{hubs.feedback, hubs.printing, hubs.settings, ownBoxes, ownClock};

        QTemporaryDir empty;
        Paths::SetProgramForTesting(empty.path() + u'/', QStringLiteral("smodder"));
        window = new TFOptie2(nullptr, own);
        window->SetInputs({2, 600, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!asked.isEmpty());
        QVERIFY2(asked.first().contains(QDir::toNativeSeparators(empty.path())),
                 qPrintable(asked.first()));
        QVERIFY(!boxes.contains(asked.first()));
        Cleanup(window);
        init(); // the hand-made drawings again
        programsClockUnused();
        open(2, 600, &own);
        paint(kRoomA, nextPot(onExample(kRoomA)));
        click(QStringLiteral("OK"));
        QCOMPARE(waits, QList<int>(10, 200));
        QCOMPARE(failures(), 1);
    }

    // OK flashes the first wrong area (from 15, 15 on) five times in the
    // example's colour, puts the child's colour back and sounds the
    // failure tone; the other areas stay as they are.
    void okFlashesTheFirstWrongArea_data() {
        QTest::addColumn<bool>("roomAWrong");
        QTest::addColumn<QPoint>("flashed");
        QTest::newRow("a wrong colour") << true << kRoomA;
        QTest::newRow("a white area") << false << kRoomC;
    }
    void okFlashesTheFirstWrongArea() {
        QFETCH(bool, roomAWrong);
        QFETCH(QPoint, flashed);
        open(2);
        for (QPoint area : {kStrip, kBackground})
            paint(area, onExample(area));
        paint(kRoomA, roomAWrong ? nextPot(onExample(kRoomA)) : onExample(kRoomA));
        pot(8);
        const TColor childs = onCopy(flashed);
        QList<TColor> seen;
        testsupport::TestClock().onWait = [&](int ms) {
            QCOMPARE(ms, 200);
            QVERIFY(window->Flashing());
            seen << onCopy(flashed);
        };
        click(QStringLiteral("OK"));
        QList<TColor> expected;
        for (int i = 0; i < 5; ++i)
            expected << onExample(flashed) << clWhite;
        QCOMPARE(seen, expected);
        QCOMPARE(onCopy(flashed), childs);
        QCOMPARE(onCopy(kRoomC), clWhite);
        QCOMPARE(window->CurrentColour(), clGreen);
        QVERIFY(!window->Flashing());
        QCOMPARE(hub->Sound.Melody(), kFailureTone);
        QCOMPARE(failures(), 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("try_again"));
        QVERIFY(!zaplaShown());
    }

    // OK sees only the points from 15, 15 on: a wrong strip at the left
    // edge prevents a match after a press, yet OK finds nothing wrong and
    // celebrates.
    void okDoesNotSeeTheEdgeStrip() {
        open(2);
        if (8 * window->Scale() > kGridStart + kGridStep)
            QSKIP("the strip, stretched, reaches the points from 15, 15 on this screen");
        paint(kStrip, nextPot(onExample(kStrip)));
        for (QPoint area : {kBackground, kRoomA, kRoomC})
            paint(area, onExample(area));
        press(kOutline);
        QVERIFY(!zaplaShown());
        QCOMPARE(tunes(), 0);
        int flashes = 0;
        testsupport::TestClock().onWait = [&](int) { ++flashes; };
        click(QStringLiteral("OK"));
        QCOMPARE(flashes, 0);
        QVERIFY(zaplaShown());
        QCOMPARE(tunes(), 1);
    }

    // While an area flashes the window takes no input but Stop: a pot, a
    // press on the copy, another OK and the drawing buttons change nothing,
    // so the child's colours and the chosen colour come back as they were.
    void inputWaitsWhileAnAreaFlashes() {
        open(2);
        pot(1);
        const int drawing = window->PictureNumber();
        int waits = 0;
        testsupport::TestClock().onWait = [&](int) {
            if (++waits != 1)
                return;
            pot(4);
            press(kRoomA);
            click(QStringLiteral("OK"));
            click(QStringLiteral("Rechts"));
            click(QStringLiteral("Vuil"));
        };
        click(QStringLiteral("OK"));
        QCOMPARE(waits, 10);
        QCOMPARE(window->PictureNumber(), drawing);
        QCOMPARE(window->CurrentColour(), clRed);
        QCOMPARE(teller()->Color(), clRed);
        for (QPoint area : kAreas)
            QCOMPARE(onCopy(area), clWhite);
        QCOMPARE(failures(), 1);
        // Afterwards the window listens again.
        pot(4);
        QCOMPARE(window->CurrentColour(), clAqua);
    }

    // Stop, Escape or the close box during the flashing: the flashing is cut
    // short and the window closes once it is over, without the failure
    // tone; it is never freed under its own OK handler.
    void closingWhileAnAreaFlashes_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Stop") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }
    void closingWhileAnAreaFlashes() {
        QFETCH(int, how);
        open(2);
        int waits = 0;
        bool stillThere = false;
        testsupport::TestClock().onWait = [&](int) {
            if (++waits != 1)
                return;
            if (how == 0)
                click(QStringLiteral("Stop"));
            else if (how == 1)
                QTest::keyClick(window.data(), Qt::Key_Escape);
            else
                window->close();
            // What a wait does: handle the events, the deferred ones too.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            stillThere = window && window->isVisible();
        };
        click(QStringLiteral("OK"));
        QVERIFY(stillThere);
        QCOMPARE(waits, 1);
        QCOMPARE(onCopy(kBackground), clWhite);
        QCOMPARE(failures(), 0);
        QVERIFY(!window || !window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // Level 3: the clock starts with the first pot or the first press (an
    // outline too), not at levels 1 and 2.
    void theClockStarts_data() {
        QTest::addColumn<qint16>("level");
        QTest::addColumn<bool>("onAPot");
        QTest::addColumn<bool>("starts");
        QTest::newRow("level 3, a pot") << qint16(3) << true << true;
        QTest::newRow("level 3, an outline") << qint16(3) << false << true;
        QTest::newRow("level 2, a pot") << qint16(2) << true << false;
        QTest::newRow("level 2, an outline") << qint16(2) << false << false;
    }
    void theClockStarts() {
        QFETCH(qint16, level);
        QFETCH(bool, onAPot);
        QFETCH(bool, starts);
        open(level);
        QCOMPARE(gauge()->Visible(), level == 3);
        QVERIFY(!timer()->Enabled());
        if (onAPot)
            pot(3);
        else
            press(kOutline);
        QCOMPARE(timer()->Enabled(), starts);
        QCOMPARE(timer()->Interval(), 100);
    }

    // Level 3, time up: a copy right everywhere but one white area sounds
    // the failure tone and is wiped white; a wrong colour is wiped too; a right copy is celebrated
    // and the clock does not start again until Vuil.
    void timeUp_data() {
        QTest::addColumn<int>("fault"); // 0 none, 1 a white area, 2 a wrong colour
        QTest::newRow("right") << 0;
        QTest::newRow("one white area") << 1;
        QTest::newRow("one wrong colour") << 2;
    }
    void timeUp() {
        QFETCH(int, fault);
        open(3, 25);
        holdTheClock();
        QCOMPARE(gauge()->MaxValue(), 25);
        for (QPoint area : {kStrip, kBackground, kRoomA})
            paint(area, onExample(area));
        if (fault != 1)
            paint(kRoomC, fault == 2 ? nextPot(onExample(kRoomC)) : onExample(kRoomC));
        // A copy that matches is celebrated by its last press, which stops
        // the clock; the ticks here judge it at the end all the same.
        media.clear();
        tick(24);
        QCOMPARE(teller()->Caption(), QStringLiteral("2"));
        QVERIFY(!window->TimeUp());
        tick(1);
        QVERIFY(window->TimeUp());
        QVERIFY(!timer()->Enabled());
        if (fault == 0) {
            QCOMPARE(tunes(), 1);
            QCOMPARE(failures(), 0);
            QVERIFY(zaplaShown());
        } else {
            QCOMPARE(failures(), 1);
            QCOMPARE(hub->Sound.Melody(), kFailureTone);
            for (QPoint area : kAreas)
                QCOMPARE(onCopy(area), clWhite);
        }
        press(kOutline);
        pot(1);
        QVERIFY(!timer()->Enabled());
        click(QStringLiteral("Vuil"));
        QVERIFY(!window->TimeUp());
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(teller()->Caption(), QString());
        QVERIFY(potsShown());
        press(kOutline);
        QVERIFY(timer()->Enabled());
    }

    // After a wipe at the end of the time the colour chosen last stays the
    // brush's, as Teller shows it: the next press paints it.
    void afterTheWipeTheChosenColourStays() {
        open(3, 10);
        holdTheClock();
        paint(kRoomA, onExample(kRoomA));
        tick(10);
        QCOMPARE(onCopy(kRoomA), clWhite);
        QCOMPARE(window->CurrentColour(), onExample(kRoomA));
        QCOMPARE(teller()->Color(), onExample(kRoomA));
        press(kRoomC);
        QCOMPARE(onCopy(kRoomC), onExample(kRoomA));
    }

    // A clock that runs out while an area flashes is judged once the
    // flashing is over: the copy is wiped, and the child's colour of the
    // flashed area is not painted back over the wiped copy.
    void timeUpWhileAnAreaFlashes() {
        open(3, 30);
        holdTheClock();
        paint(kStrip, onExample(kStrip));
        paint(kBackground, onExample(kBackground));
        paint(kRoomA, nextPot(onExample(kRoomA)));
        int waits = 0;
        testsupport::TestClock().onWait = [&](int) {
            if (++waits == 3)
                tick(30);
        };
        click(QStringLiteral("OK"));
        QCOMPARE(waits, 10);
        QVERIFY(window->TimeUp());
        for (QPoint area : kAreas)
            QCOMPARE(onCopy(area), clWhite);
        QCOMPARE(failures(), 1);
    }

    void nextAndPrevious_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("Rechts on drawing 16") << 16 << "Rechts" << 1;
        QTest::newRow("Links on drawing 1") << 1 << "Links" << 16;
        QTest::newRow("Rechts") << 7 << "Rechts" << 8;
        QTest::newRow("Links") << 7 << "Links" << 6;
    }
    void nextAndPrevious() {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        open(3);
        goTo(from);
        holdTheClock();
        paint(kRoomA, onExample(kRoomA));
        tick(12);
        beeps = 0;
        click(button);
        QCOMPARE(window->PictureNumber(), to);
        QCOMPARE(window->WorkBitmap().Image(), handMadeDrawing(to).Image());
        QCOMPARE(onCopy(kRoomA), clWhite);
        QVERIFY(potOf(onExample(kRoomA)));
        QCOMPARE(beeps, 1);
        QVERIFY(!timer()->Enabled());
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(teller()->Caption(), QString());
    }

    // Vuil wipes the copy only, shows the pots again and keeps the colour.
    void vuilStartsTheCopyAgain() {
        open(2);
        for (QPoint area : kAreas)
            paint(area, onExample(area));
        QVERIFY(zaplaShown());
        pot(7); // hidden under the logo: nothing
        const TColor colour = window->CurrentColour();
        const QImage exampleBefore = example()->Picture().Image();
        beeps = 0;
        click(QStringLiteral("Vuil"));
        QCOMPARE(beeps, 1);
        QVERIFY(!zaplaShown());
        QVERIFY(potsShown());
        for (QPoint area : kAreas)
            QCOMPARE(onCopy(area), clWhite);
        QCOMPARE(example()->Picture().Image(), exampleBefore);
        QCOMPARE(window->CurrentColour(), colour);
    }

    // The print is the drawing as it came from its file, without the
    // example's or the child's colours, as kind "2".
    void printingGivesTheUncolouredDrawing() {
        testsupport::PdfPrintout printout;
        open(1);
        paint(kStrip, clRed);
        click(QStringLiteral("Print"));
        QCOMPARE(printout.Dialogs(), 1);
        QVERIFY(!printout.StartedOnFile());
        QCOMPARE(hub->Printing.PrintKind, QStringLiteral("2"));
        QCOMPARE(printout.Colours(), std::set<QRgb>({ToQRgb(clBlack), ToQRgb(clWhite)}));
        QCOMPARE(onCopy(kStrip), clRed); // the screen keeps its colours
    }

    // A missing drawing shows the source-open message; the drawing on screen
    // stays with its colours while the number has moved on.
    void missingDrawing() {
        open(2);
        goTo(2);
        paint(kRoomA, clRed);
        const QImage before = copy()->Picture().Image();
        const QString third = program.filePath(QStringLiteral("2klplt3.bmp"));
        QVERIFY(QFile::rename(third, third + QStringLiteral(".away")));
        click(QStringLiteral("Rechts"));
        QVERIFY(QFile::rename(third + QStringLiteral(".away"), third));
        QVERIFY2(boxes.contains(Tekst("pictures.source_open").arg(-2)),
                 qPrintable(boxes.join(u'|')));
        QCOMPARE(window->PictureNumber(), 3);
        QCOMPARE(copy()->Picture().Image(), before);
        QVERIFY(window->isVisible());
    }

    // Without a drawing (none could be loaded at the start) the blank copy
    // and the blank example are no match: a press fills nothing and wins
    // nothing, OK celebrates nothing and a pot starts no clock.
    void noDrawingAtTheStart_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 2") << qint16(2);
        QTest::newRow("level 3") << qint16(3);
    }
    void noDrawingAtTheStart() {
        QFETCH(qint16, level);
        QTemporaryDir empty;
        Paths::SetProgramForTesting(empty.path() + u'/', QStringLiteral("smodder"));
        window = new TFOptie2(nullptr, hub->Env());
        window->SetInputs({level, 600, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(boxes.contains(Tekst("pictures.source_open").arg(-2)),
                     qPrintable(boxes.join(u'|')));
        const QImage blank = copy()->Picture().Image();
        media.clear();
        pot(1);
        press(kRoomA);
        click(QStringLiteral("OK"));
        QCOMPARE(copy()->Picture().Image(), blank);
        QVERIFY(!zaplaShown());
        QCOMPARE(tunes(), 0);
        QVERIFY(!timer()->Enabled());
    }

    // The real drawings at levels 1 and 2: each can be copied to a match by
    // painting the example's colour at each grid point that is still wrong or white.
    void everyRealDrawingCanBeCopied_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 1") << qint16(1);
        QTest::newRow("level 2") << qint16(2);
    }
    void everyRealDrawingCanBeCopied() {
        QFETCH(qint16, level);
        useRealDrawings();
        open(level);
        const Bitmap& mine = copy()->Picture();
        const Bitmap& model = example()->Picture();
        for (int drawing = 1; drawing <= 16; ++drawing) {
            goTo(drawing);
            QVERIFY(!zaplaShown());
            int presses = 0;
            while (!zaplaShown() && presses < 400) {
                const auto wrong = ZoekVerschil(mine, model, kGridStart, true);
                QVERIFY(wrong);
                const int tag = potOf(model.GetCanvas().Pixel(wrong->x(), wrong->y()));
                QVERIFY(tag);
                pot(tag);
                QTest::mouseClick(copy(), Qt::LeftButton, {}, *wrong);
                ++presses;
            }
            QVERIFY2(zaplaShown(), qPrintable(QStringLiteral("drawing %1").arg(drawing)));
            QVERIFY(presses > 0);
            QVERIFY(!ZoekVerschil(mine, model, kGridStart, true));
        }
    }

    // Level 3: a matched copy is finished. No press or pot starts the clock
    // again, so no time-up comes to wipe it; the copy keeps its colours, the
    // logo stays over the pots, and a press only celebrates it again. The
    // next drawing and Vuil start a new round with its clock.
    void aFinishedCopyStaysFinished_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("Rechts") << "Rechts";
        QTest::newRow("Vuil") << "Vuil";
    }
    void aFinishedCopyStaysFinished() {
        QFETCH(QString, next);
        open(3, 30);
        holdTheClock();
        for (QPoint area : kAreas)
            paint(area, onExample(area));
        QVERIFY(zaplaShown());
        QVERIFY(window->Finished());
        QVERIFY(!timer()->Enabled());
        const QImage finished = copy()->Picture().Image();
        for (QPoint p : {kRoomA, kOutline, kBackground}) {
            press(p);
            QVERIFY(!timer()->Enabled());
        }
        QCOMPARE(copy()->Picture().Image(), finished);
        QVERIFY(zaplaShown());
        QVERIFY(!potsShown());
        QCOMPARE(tunes(), 4);
        QCOMPARE(failures(), 0);
        click(QStringLiteral("OK"));
        QCOMPARE(failures(), 0);
        QCOMPARE(copy()->Picture().Image(), finished);

        click(next);
        QVERIFY(!window->Finished());
        QVERIFY(potsShown());
        QVERIFY(!zaplaShown());
        press(kRoomA);
        QVERIFY(timer()->Enabled());
    }

    // Every real drawing can be won by what a child can do: filling, with
    // the example's colour, each area that is at least a pot wide in pixels
    // on screen. An area smaller than that (a sliver of the fish's eye at
    // 640 x 480) never decides the check.
    void everyDrawingIsWonByTheAreasAChildCanHit_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 2") << qint16(2);
        QTest::newRow("level 3") << qint16(3);
    }
    void everyDrawingIsWonByTheAreasAChildCanHit() {
        QFETCH(qint16, level);
        useRealDrawings();
        open(level);
        holdTheClock();
        const int smallest = int(44 * window->Scale());
        const Bitmap& mine = copy()->Picture();
        const Bitmap& model = example()->Picture();
        for (int drawing = 1; drawing <= 16; ++drawing) {
            goTo(drawing);
            QImage hittable = mine.Image().copy();
            CloseSmallAreas(hittable, ToQRgb(clBlack), smallest);
            for (int x = kGridStart; x < mine.Width() && !zaplaShown(); x += kGridStep)
                for (int y = kGridStart; y < mine.Height() && !zaplaShown(); y += kGridStep) {
                    const TColor want = model.GetCanvas().Pixel(x, y);
                    if (hittable.pixel(x, y) == ToQRgb(clBlack) ||
                        mine.GetCanvas().Pixel(x, y) == want)
                        continue;
                    pot(potOf(want));
                    QTest::mouseClick(copy(), Qt::LeftButton, {}, QPoint(x, y));
                }
            QVERIFY2(zaplaShown(), qPrintable(QStringLiteral("drawing %1").arg(drawing)));
            QCOMPARE(failures(), 0);
        }
    }
};

SMODDER_TEST_MAIN(CopyTheColouringTest)
#include "copy_the_colouring_test.moc"
