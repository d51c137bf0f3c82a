// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768
// Colouring in a plate, played through the window as a child plays it: clicks
// on the pots, the plate and the buttons at their places on the (scaled)
// window, on hand-made plates and on the real ones.
#include "support/activity_harness.h"
#include "support/controls_over.h"
#include "support/keyboard_play.h"
#include "support/printed_pdf.h"
#include "support/switch_play.h"
#include "support/test_main.h"
#include "support/test_seams.h"
#include "support/window_clicks.h"

#include <QPointer>
#include <QTemporaryDir>
#include <optional>
#include <set>

#include "activities/colour_in_plate/colour_in_plate.h"
#include "activity_kit/paint_surface.h"
#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/printer.h"
#include "services/melodies.h"

namespace {

const std::set<TColor> kStartColours = {clRed,  clYellow, clBlue,   clFuchsia,
                                        clLime, clGreen,  clMaroon, clAqua};

// A hand-made plate of the plate's own size. Its areas: a box in the top
// left corner that holds the first grid point (5, 5) and no other point of
// the level-1 walk; the background; rooms A and B inside a frame with a
// 3-pixel outline; and a one-pixel pocket at (27, 27) that no grid point
// hits, at 640 x 480 nor scaled. Plate n has n black marks in room A.
Bitmap handMadePlate(int n) {
    Bitmap b(344, 416);
    Canvas& c = b.GetCanvas();
    c.BrushColor = clBlack;
    c.FillRect({9, 0, 11, 11}); // the corner box
    c.FillRect({0, 9, 11, 11});
    c.FillRect({26, 26, 29, 29}); // the pocket
    c.SetPixel(27, 27, clWhite);
    c.FillRect({40, 40, 304, 43}); // the frame
    c.FillRect({40, 373, 304, 376});
    c.FillRect({40, 40, 43, 376});
    c.FillRect({301, 40, 304, 376});
    c.FillRect({172, 40, 175, 376}); // between A and B
    for (int i = 0; i < n; ++i)
        c.FillRect({50 + 12 * i, 350, 56 + 12 * i, 356});
    return b;
}

// Points of the hand-made plate, in the plate's pixels.
const QPoint kBox(4, 4), kBackground(20, 200), kRoomA(100, 200), kRoomB(250, 200),
    kOutline(41, 200), kPocket(27, 27);

// Design position of a point of the plate: Panel1 at 3, 16, Plaat at 7, 7 in it.
QPoint onPlate(QPoint p) {
    return p + QPoint(10, 23);
}

} // namespace

class ColourInPlateTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QTemporaryDir program; // a program directory with the hand-made plates
    QPointer<TFOptie1> window;

    void useHandMadePlates() {
        Paths::SetProgramForTesting(program.path() + u'/', QStringLiteral("smodder"));
    }
    void useRealPlates() {
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    }

    // A fresh window as the menu opens it, shown and activated.
    void open(qint16 level, qint16 timeLimit = 600) {
        window = new TFOptie1(nullptr, hub->Env());
        window->SetInputs({level, timeLimit, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowTitle(), Tekst("plate.title"));
        media.clear();
        beeps = 0;
    }

    template <class W = QWidget> W* control(const QString& name) const {
        return testsupport::Control<W>(window, name);
    }
    ImageControl* plaat() const { return control<ImageControl>(QStringLiteral("Plaat")); }
    Bitmap& surface() const { return plaat()->Picture(); }
    Timer* timer() const { return window->findChild<Timer*>(QStringLiteral("Timer1")); }
    ProgressBar3D* gauge() const { return control<ProgressBar3D>(QStringLiteral("Gauge")); }
    ProPanel* teller() const { return control<ProPanel>(QStringLiteral("Teller")); }
    bool zaplaShown() const { return control<ImageControl>(QStringLiteral("Zapla"))->Visible(); }

    void clickAt(QPoint design, Qt::MouseButton button = Qt::LeftButton) {
        testsupport::ClickAtDesign(window.data(), design, button);
    }
    void click(const QString& name) { testsupport::ClickControl(window.data(), name); }
    void clickPlate(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        clickAt(onPlate(p), button);
    }
    // The colour on screen at a point of the hand-made plate.
    TColor colourAt(QPoint p) const {
        const QPoint w = plaat()->mapFrom(window.data(), window->ToWidget(onPlate(p)));
        return surface().GetCanvas().Pixel(w.x(), w.y());
    }
    // The plate on show is plate n, fresh from its file.
    void goTo(int n) {
        for (int i = 0; i < 10 && window->PictureNumber() != n; ++i)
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
    void colourEverything() {
        for (QPoint p : {kBox, kBackground, kRoomA, kRoomB})
            clickPlate(p);
    }

  private slots:
    void initTestCase() {
        for (int n = 1; n <= 10; ++n)
            QVERIFY(handMadePlate(n).Image().save(
                program.filePath(QStringLiteral("1klplt%1.bmp").arg(n)), "BMP"));
    }
    void init() {
        Init();
        useHandMadePlates();
    }
    void cleanup() { Cleanup(window); }

    // Each click area lies over its own pot: at the middle of the pot's body
    // the window shows a colour, and a click there chooses that colour and
    // paints with it. The nine pots show nine colours: the eight a game
    // starts with and, in P9, grey.
    void pots() {
        open(2);
        std::set<TColor> colours;
        for (int pot = 1; pot <= 9; ++pot) {
            const QString name = QStringLiteral("P%1").arg(pot);
            const QPoint body = window->DesignRect(control(name)).center() + QPoint(0, 8);
            const QImage shown = window->grab().toImage();
            const QPoint at = window->ToWidget(body) * shown.devicePixelRatio();
            const TColor colour = FromQRgb(shown.pixel(at));
            colours.insert(colour);
            beeps = 0;
            const int said = hub.Heard().WordsSaid;
            clickAt(body);
            SaidOnly(said, ColourWord(colour));
            QCOMPARE(window->CurrentColour(), colour);
            QCOMPARE(teller()->Color(), colour);
            QCOMPARE(beeps, 1);
            clickPlate(kRoomA);
            QVERIFY2(colourAt(kRoomA) == colour, qPrintable(name));
            if (pot == 9)
                QCOMPARE(colour, clGray);
        }
        std::set<TColor> expected = kStartColours;
        expected.insert(clGray);
        QCOMPARE(colours, expected);
    }

    // The start colour is one of pots 1 to 8, never the grey of P9, and
    // the colour panel shows it.
    void startColour() {
        open(2);
        std::set<TColor> seen;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            RandSeed(seed);
            window->Opnieuw();
            QVERIFY(kStartColours.count(window->CurrentColour()));
            QCOMPARE(teller()->Color(), window->CurrentColour());
            seen.insert(window->CurrentColour());
        }
        QCOMPARE(seen, kStartColours);
    }

    // Any mouse button fills; a press on the outline fills nothing and does
    // not beep, yet at level 3 it starts the clock.
    void pressOnTheOutline() {
        open(3);
        click(QStringLiteral("P1"));
        beeps = 0;
        const Bitmap before = surface();
        clickPlate(kOutline);
        QCOMPARE(surface().Image(), before.Image());
        QCOMPARE(beeps, 0);
        QVERIFY(timer()->Enabled());
        clickPlate(kRoomA, Qt::RightButton);
        QCOMPARE(colourAt(kRoomA), clRed);
        QCOMPARE(beeps, 1);
    }

    // A coloured area takes the new colour all over, up to its outline.
    void refillingAnArea() {
        open(2);
        click(QStringLiteral("P1"));
        clickPlate(kRoomA);
        click(QStringLiteral("P3"));
        clickPlate(kRoomA + QPoint(50, 100));
        QCOMPARE(colourAt(kRoomA), clBlue);
        QCOMPARE(colourAt(QPoint(44, 44)), clBlue);
        QCOMPARE(colourAt(QPoint(171, 372)), clBlue);
        QCOMPARE(colourAt(kRoomB), clWhite);
        QCOMPARE(colourAt(QPoint(173, 200)), clBlack);
    }

    // The fill that leaves no white grid point shows the logo and plays the
    // success tune; the pocket no grid point hits may stay white.
    // A whole plate coloured from the keyboard alone: Tab reaches every pot,
    // the plate and every button; Space chooses a pot; the pointer walks the
    // plate's grid and Space fills each white area it meets; Escape closes.
    void wholeGameByTheKeyboard() {
        open(2);
        const testsupport::KeyCount keys;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QList<QWidget*> visited;
        QVERIFY(testsupport::TabTo(window, plaat(), &visited));
        // Tab goes through the pyramid row by row, left to right.
        QVERIFY(testsupport::TabTo(window, control(QStringLiteral("P1"))));
        for (const char* name : {"P2", "P5", "P8", "P3", "P7", "P6", "P9", "P4"}) {
            QTest::keyClick(testsupport::Focused(), Qt::Key_Tab);
            QCOMPARE(testsupport::Focused(), control(QLatin1String(name)));
            visited.append(testsupport::Focused());
        }
        QVERIFY(testsupport::TabTo(window, control(QStringLiteral("P5")), &visited));
        for (const char* name : {"P1", "P2", "P3", "P4", "P6", "P7", "P8", "P9", "Print", "Vuil",
                                 "Links", "Rechts", "Stop"})
            QVERIFY2(visited.contains(control(QLatin1String(name))), name);
        QTest::keyClick(testsupport::Focused(), Qt::Key_Space);
        QCOMPARE(teller()->Color(), clLime);
        // The panel of the chosen colour is named by it.
        QCOMPARE(QAccessible::queryAccessibleInterface(teller())->text(QAccessible::Name),
                 QStringLiteral("lichtgroen"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control(QStringLiteral("P5")))
                     ->text(QAccessible::Name),
                 QStringLiteral("lichtgroen"));

        QVERIFY(testsupport::TabTo(window, plaat()));
        KeyboardPointer* pointer = KeyboardPointer::Of(plaat());
        QVERIFY(pointer);
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(plaat(), Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(plaat(), Qt::Key_Up, Qt::ShiftModifier);
        }
        QCOMPARE(pointer->GridPoint(), QPoint(0, 0));
        int presses = 0;
        for (int row = 0; !zaplaShown() && row < 60; ++row) {
            const Qt::Key along = row % 2 ? Qt::Key_Left : Qt::Key_Right;
            for (int step = 0; step < 60 && !zaplaShown(); ++step) {
                const QPoint at = pointer->Position();
                if (surface().GetCanvas().Pixel(at.x(), at.y()) == clWhite) {
                    QTest::keyClick(plaat(), Qt::Key_Space);
                    ++presses;
                }
                QTest::keyClick(plaat(), along);
            }
            QTest::keyClick(plaat(), Qt::Key_Down);
        }
        QVERIFY(zaplaShown());
        QVERIFY(presses >= 4);
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QTest::keyClick(plaat(), Qt::Key_Escape);
        QTRY_VERIFY(!window || !window->isVisible());
        qInfo("keys pressed for the whole game: %d", keys.presses);
    }

    // A whole plate with one switch: the scan brings the ring to a pot, the
    // key chooses it; on the plate the key goes in, chooses a row and a
    // column and fills there, until no white grid point is left; the ring
    // then goes on to the stop sign, and the key closes the window.
    void wholeGameByOneSwitch() {
        open(2);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        testsupport::SwitchPlay play;
        QVERIFY(play.Press(control(QStringLiteral("P5"))));
        QCOMPARE(teller()->Color(), clLime);
        KeyboardPointer* pointer = KeyboardPointer::Of(plaat());
        QVERIFY(pointer);
        const double scale = FormScale(plaat());
        const auto white = [&](QPoint cell) {
            const auto at = [scale](int c) { return static_cast<int>((5 + 10 * c) * scale + 0.5); };
            return surface().GetCanvas().Pixel(at(cell.x()), at(cell.y())) == clWhite;
        };
        // The white grid point the scan reaches first: the rows run on from
        // the pointer's, the columns from the left.
        const auto nextWhite = [&]() -> std::optional<QPoint> {
            const QPoint last = pointer->LastGridPoint();
            const int from = std::max(0, pointer->GridPoint().y());
            for (int r = 0; r <= last.y(); ++r)
                for (int c = 0; c <= last.x(); ++c)
                    if (const QPoint cell(c, (from + r) % (last.y() + 1)); white(cell))
                        return cell;
            return std::nullopt;
        };
        int fills = 0;
        for (; !zaplaShown() && fills < 200; ++fills) {
            const std::optional<QPoint> cell = nextWhite();
            QVERIFY(cell);
            QVERIFY(play.PressAt(plaat(), *cell));
            QVERIFY(!white(*cell));
        }
        QVERIFY(zaplaShown());
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QVERIFY(play.Press(control(QStringLiteral("Stop"))));
        QTRY_VERIFY(!window || !window->isVisible());
        qInfo("one switch, the whole game: %d presses, %d steps of the scan (%.0f s at 1.5 s a "
              "step), %d fills",
              play.presses, play.steps, play.Seconds(), fills);
    }

    void finishingAPlate() {
        open(2);
        click(QStringLiteral("P5"));
        for (QPoint p : {kBox, kBackground, kRoomA}) {
            clickPlate(p);
            QVERIFY(!zaplaShown());
        }
        QVERIFY(media.isEmpty());
        clickPlate(kRoomB);
        QVERIFY(zaplaShown());
        // The logo shows whole and covers nothing: no control lies over it
        // or under it (the top of the pots' pyramid was under it).
        QCOMPARE(testsupport::ControlsMeeting(control(QStringLiteral("Zapla"))), QStringList());
        QCOMPARE(colourAt(kPocket), clWhite);
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QVERIFY(media.filter(QStringLiteral("bingo.wav")).size() == 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("well_done_picture"));
        // Every later fill celebrates again.
        clickPlate(kRoomB);
        QCOMPARE(media.filter(QStringLiteral("bingo.wav")).size(), 2);
    }

    // Level 1 colours a few areas in advance at random, in pot colours; the
    // first white point met (in the corner box) is never one of them.
    void levelOnePreColouring() {
        open(1);
        int coloured = 0;
        for (quint32 seed = 1; seed <= 60; ++seed) {
            window->findChild<GlyphButton*>(QStringLiteral("Vuil"))->Click(); // a clean plate
            RandSeed(seed);
            window->Opnieuw();
            QCOMPARE(colourAt(kBox), clWhite);
            for (QPoint p : {kBackground, kRoomA, kRoomB}) {
                const TColor c = colourAt(p);
                if (c != clWhite) {
                    QVERIFY(kStartColours.count(c));
                    ++coloured;
                }
            }
        }
        QVERIFY(coloured > 10);
        // Pre-coloured areas count as coloured: the box alone finishes it.
        const auto allButTheBox = [this] {
            return colourAt(kBackground) != clWhite && colourAt(kRoomA) != clWhite &&
                   colourAt(kRoomB) != clWhite;
        };
        for (int i = 0; i < 200 && !allButTheBox(); ++i) {
            window->findChild<GlyphButton*>(QStringLiteral("Vuil"))->Click();
            window->Opnieuw();
        }
        QVERIFY(allButTheBox());
        clickPlate(kBox);
        QVERIFY(zaplaShown());
    }

    // Level 3: the clock ticks every 100 ms from the first press. Time up
    // with white left plays the failure tone and wipes the colours; the
    // clock does not start again, and the colour chosen last stays both the
    // brush's and the one the colour panel shows.
    void timeUpWithWhiteLeft() {
        open(3, 25);
        QVERIFY(gauge()->Visible());
        QCOMPARE(gauge()->MaxValue(), 25);
        click(QStringLiteral("P2"));
        QVERIFY(!timer()->Enabled());
        clickPlate(kRoomA);
        QVERIFY(timer()->Enabled());
        QCOMPARE(timer()->Interval(), 100);
        clickPlate(kBox);
        holdTheClock();
        tick(24);
        QCOMPARE(teller()->Caption(), QStringLiteral("2"));
        QVERIFY(!window->TimeUp());
        QVERIFY(media.isEmpty());
        tick(1);
        QVERIFY(window->TimeUp());
        QVERIFY(!timer()->Enabled());
        QCOMPARE(hub->Sound.Melody(), kFailureTone);
        QCOMPARE(media.filter(QStringLiteral("ohoh.wav")).size(), 1);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("try_again"));
        QCOMPARE(colourAt(kRoomA), clWhite);
        QCOMPARE(colourAt(kBox), clWhite);
        QCOMPARE(window->CurrentColour(), clYellow);
        QCOMPARE(teller()->Color(), clYellow);

        clickPlate(kRoomB);
        QVERIFY(!timer()->Enabled());
        QCOMPARE(colourAt(kRoomB), clYellow);
        click(QStringLiteral("P1"));
        clickPlate(kRoomB);
        QCOMPARE(colourAt(kRoomB), clRed);
        // Vuil returns the clock to its start.
        click(QStringLiteral("Vuil"));
        QVERIFY(!window->TimeUp());
        QCOMPARE(gauge()->Progress(), 0);
        clickPlate(kRoomA);
        QVERIFY(timer()->Enabled());
    }

    // A plate finished at level 3 stops the clock and hides the gauge; no
    // press on the finished plate starts the clock again (a fill still
    // celebrates it), so no later time-up plays the tune unasked.
    void aFinishedPlateKeepsItsClockStopped() {
        open(3, 30);
        click(QStringLiteral("P4"));
        clickPlate(kBox);
        holdTheClock();
        tick(12);
        clickPlate(kBackground);
        clickPlate(kRoomA);
        clickPlate(kRoomB);
        QVERIFY(zaplaShown());
        QVERIFY(!timer()->Enabled());
        QVERIFY(!gauge()->Visible());
        QCOMPARE(gauge()->Progress(), 12);
        media.clear();
        clickPlate(kOutline);
        QVERIFY(!timer()->Enabled());
        clickPlate(kRoomA);
        QVERIFY(!timer()->Enabled());
        QCOMPARE(media.filter(QStringLiteral("bingo.wav")).size(), 1);
        QCOMPARE(gauge()->Progress(), 12);
    }

    // Every new plate at level 3 shows its clock again, full time and from
    // zero, also after a finished plate hid it; its first press starts it.
    void everyNewPlateShowsTheClock_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Links") << "Links";
        QTest::newRow("Rechts") << "Rechts";
        QTest::newRow("Vuil") << "Vuil";
    }
    void everyNewPlateShowsTheClock() {
        QFETCH(QString, button);
        open(3, 40);
        holdTheClock();
        click(QStringLiteral("P1"));
        clickPlate(kBox);
        tick(15);
        colourEverything();
        QVERIFY(zaplaShown());
        QVERIFY(!gauge()->Visible());
        click(button);
        QVERIFY(gauge()->Visible());
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(gauge()->MaxValue(), 40);
        QVERIFY(!timer()->Enabled());
        clickPlate(kRoomA);
        QVERIFY(timer()->Enabled());
        tick(40);
        QVERIFY(window->TimeUp());
        QCOMPARE(media.filter(QStringLiteral("ohoh.wav")).size(), 1);
        QCOMPARE(teller()->Caption(), QStringLiteral("4"));
        // After a time-up too the new round starts from nothing: the seconds
        // box goes with the clock's old count.
        click(button);
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(teller()->Caption(), QString());
        clickPlate(kRoomA);
        tick(10);
        QCOMPARE(teller()->Caption(), QStringLiteral("1"));
    }

    // Without a plate (none could be loaded at the start) the blank surface
    // is not a plate: a press fills nothing, starts no clock and wins
    // nothing; the message says what went wrong.
    void noPlateAtTheStart_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 2") << qint16(2);
        QTest::newRow("level 3") << qint16(3);
    }
    void noPlateAtTheStart() {
        QFETCH(qint16, level);
        QTemporaryDir empty;
        Paths::SetProgramForTesting(empty.path() + u'/', QStringLiteral("smodder"));
        window = new TFOptie1(nullptr, hub->Env());
        window->SetInputs({level, 600, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(boxes.contains(Tekst("pictures.source_open").arg(-2)),
                     qPrintable(boxes.join(u'|')));
        const QImage blank = surface().Image();
        click(QStringLiteral("P1"));
        media.clear();
        clickPlate(kRoomA);
        clickPlate(kBox);
        QCOMPARE(surface().Image(), blank);
        QVERIFY(!zaplaShown());
        QVERIFY(media.isEmpty());
        QVERIFY(!timer()->Enabled());
    }

    void nextAndPrevious_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("Rechts on plate 10") << 10 << "Rechts" << 1;
        QTest::newRow("Links on plate 1") << 1 << "Links" << 10;
        QTest::newRow("Rechts") << 4 << "Rechts" << 5;
        QTest::newRow("Links") << 4 << "Links" << 3;
    }
    void nextAndPrevious() {
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        open(3);
        goTo(from);
        clickPlate(kRoomA);
        holdTheClock();
        tick(7);
        beeps = 0;
        click(button);
        QCOMPARE(window->PictureNumber(), to);
        QCOMPARE(window->WorkBitmap().Image(), handMadePlate(to).Image());
        QCOMPARE(colourAt(kRoomA), clWhite);
        QCOMPARE(beeps, 1);
        QVERIFY(!timer()->Enabled());
        QCOMPARE(gauge()->Progress(), 0);
    }

    // Vuil reloads the same plate clean, keeps the current colour and does
    // not pre-colour again at level 1.
    void vuilKeepsTheCurrentColour() {
        open(1);
        const int plate = window->PictureNumber();
        click(QStringLiteral("P7"));
        colourEverything();
        QVERIFY(zaplaShown());
        beeps = 0;
        click(QStringLiteral("Vuil"));
        QCOMPARE(beeps, 1);
        QVERIFY(!zaplaShown());
        QCOMPARE(window->PictureNumber(), plate);
        for (QPoint p : {kBox, kBackground, kRoomA, kRoomB})
            QCOMPARE(colourAt(p), clWhite);
        QCOMPARE(window->CurrentColour(), clMaroon);
        QCOMPARE(teller()->Color(), clMaroon);
    }

    // The print is the plate as it came from its file, without the child's
    // colours, as kind "1", from a dialog that starts on printing to a file.
    void printingGivesTheUncolouredPlate() {
        testsupport::PdfPrintout printout;
        open(2);
        click(QStringLiteral("P1"));
        colourEverything();
        click(QStringLiteral("Print"));
        QCOMPARE(printout.Dialogs(), 1);
        QVERIFY(printout.StartedOnFile());
        QCOMPARE(hub->Printing.PrintKind, QStringLiteral("1"));
        QCOMPARE(printout.Colours(), std::set<QRgb>({ToQRgb(clBlack), ToQRgb(clWhite)}));
        QCOMPARE(colourAt(kRoomA), clRed); // the screen keeps its colours
    }

    // Printed at 300 dots an inch, the plate is drawn at the printer's
    // resolution: its drawing at the size it takes on the page, not the
    // bitmap enlarged pixel by pixel.
    void plateIsPrintedAtThePrintersResolution() {
        testsupport::PdfPrintout printout(300);
        useRealPlates();
        open(2);
        click(QStringLiteral("Print"));
        const QImage printed = printout.Picture();
        QVERIFY(printed.width() > 3 * window->WorkBitmap().Width());
        const QImage design = window->WorkBitmap().Image().convertToFormat(QImage::Format_RGB32);
        const QString plate = QStringLiteral("1klplt%1").arg(window->PictureNumber());
        const QImage drawn = Resources::DrawnPlate(plate, design, printed.size());
        QVERIFY(!drawn.isNull());
        QCOMPARE(printed, drawn);
    }

    // A missing plate shows the source-open message; the plate on screen
    // stays as it was, with its colours, while the number has moved on.
    void missingPlate() {
        open(2);
        goTo(2);
        click(QStringLiteral("P1"));
        clickPlate(kRoomA);
        const QImage before = surface().Image();
        const QString third = program.filePath(QStringLiteral("1klplt3.bmp"));
        QVERIFY(QFile::rename(third, third + QStringLiteral(".away")));
        click(QStringLiteral("Rechts"));
        QVERIFY(QFile::rename(third + QStringLiteral(".away"), third));
        QVERIFY2(boxes.contains(Tekst("pictures.source_open").arg(-2)),
                 qPrintable(boxes.join(u'|')));
        QCOMPARE(window->PictureNumber(), 3);
        QCOMPARE(surface().Image(), before);
        QVERIFY(window->isVisible());
    }

    // The real plates, at levels 1 and 2: clicking every white area the
    // grid finds colours each plate, and the last fill shows the logo.
    void everyRealPlateCanBeFinished_data() {
        QTest::addColumn<qint16>("level");
        QTest::newRow("level 1") << qint16(1);
        QTest::newRow("level 2") << qint16(2);
    }
    void everyRealPlateCanBeFinished() {
        QFETCH(qint16, level);
        useRealPlates();
        open(level);
        for (int plate = 1; plate <= 10; ++plate) {
            goTo(plate);
            QVERIFY(!zaplaShown());
            int clicks = 0;
            while (ZoekWit(surface()) && clicks < 400) {
                QPoint white;
                for (int x = kGridStart; x < surface().Width() && white.isNull(); x += kGridStep)
                    for (int y = kGridStart; y < surface().Height(); y += kGridStep)
                        if (surface().GetCanvas().Pixel(x, y) == clWhite) {
                            white = QPoint(x, y);
                            break;
                        }
                click(QStringLiteral("P%1").arg(clicks % 9 + 1));
                QTest::mouseClick(plaat(), Qt::LeftButton, {}, white);
                ++clicks;
            }
            QVERIFY2(zaplaShown(), qPrintable(QStringLiteral("plate %1").arg(plate)));
            QVERIFY(clicks > 5);
        }
    }
};

SMODDER_TEST_MAIN(ColourInPlateTest)
#include "colour_in_plate_test.moc"
