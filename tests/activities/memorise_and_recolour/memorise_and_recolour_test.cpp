// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 800x600 1024x768 1366x768 1280x1024
// Memorise and recolour, played through the window: the viewing clock, the
// model the window colours, colouring from memory, OK's check with its
// flashing, the picture buttons and the failures, on hand-made drawings and
// on the real ones.
#include "support/activity_harness.h"
#include "support/printed_pdf.h"
#include "support/test_main.h"
#include "support/test_seams.h"
#include "support/window_clicks.h"

#include <QAccessible>
#include <QPointer>
#include <QTemporaryDir>
#include <numeric>
#include <set>

#include "activities/memorise_and_recolour/memorise_and_recolour.h"
#include "activity_kit/paint_surface.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/graphics/flood_fill.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/printer.h"
#include "services/melodies.h"

namespace {

// The colours of the brushes, in the order the window colours in turn; the
// brushes stand in it, top to bottom.
const std::array<TColor, 8> kTurns = {clYellow, clRed,     clLime,   clAqua,
                                      clBlue,   clFuchsia, clMaroon, clSilver};
// The colour after `colour`, as the window colours in turn.
TColor nextColour(TColor colour) {
    const auto at = std::find(kTurns.begin(), kTurns.end(), colour);
    return at == kTurns.end() ? clInvalid : kTurns[(at - kTurns.begin() + 1) % kTurns.size()];
}

QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A hand-made drawing of the drawing's own size. Its areas: the background,
// which holds the first grid point (5, 5); rooms A and B inside a frame with
// a 3-pixel outline; and a pocket whose inside (23..30 both ways) a point
// of the check grid hits but none of the coarser colouring grid, at
// 640 x 480 and scaled. Drawing n of level L has n black marks in room A and
// L in room B.
Bitmap handMadeDrawing(int level, int n) {
    Bitmap b(345, 373);
    Canvas& c = b.GetCanvas();
    c.BrushColor = clBlack;
    c.FillRect({21, 21, 33, 23}); // the pocket
    c.FillRect({21, 31, 33, 33});
    c.FillRect({21, 21, 23, 33});
    c.FillRect({31, 21, 33, 33});
    c.FillRect({40, 40, 305, 43}); // the frame
    c.FillRect({40, 350, 305, 353});
    c.FillRect({40, 40, 43, 353});
    c.FillRect({302, 40, 305, 353});
    c.FillRect({172, 40, 175, 353}); // between A and B
    for (int i = 0; i < n; ++i)
        c.FillRect({50 + 12 * i, 330, 56 + 12 * i, 336});
    for (int i = 0; i < level; ++i)
        c.FillRect({185 + 12 * i, 330, 191 + 12 * i, 336});
    return b;
}

// Points of the hand-made drawing, in the drawing's pixels.
const QPoint kBackground(10, 200), kRoomA(100, 200), kRoomB(250, 200), kOutline(41, 200),
    kPocket(26, 26);

// Design position of a point of the drawing: Panel1 at 4, 7, Plaat at 7, 7 in it.
QPoint onDrawing(QPoint p) {
    return p + QPoint(11, 14);
}

} // namespace

class MemoriseAndRecolourTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QTemporaryDir program; // a program directory with the hand-made drawings
    QPointer<TFOptie6> window;

    void useHandMadeDrawings() {
        Paths::SetProgramForTesting(program.path() + u'/', QStringLiteral("smodder"));
    }

    // A fresh window as the menu opens it, shown and activated.
    void open(qint16 level, qint16 viewingTime = 60) {
        window = new TFOptie6(nullptr, hub->Env());
        window->SetInputs({level, viewingTime, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->WorkBitmap().Width() > 0);
        // The test drives the viewing clock itself.
        timer()->SetInterval(24 * 3600 * 1000);
        media.clear();
        beeps = 0;
    }

    template <class W = QWidget> W* control(const QString& name) const {
        return testsupport::Control<W>(window, name);
    }
    ImageControl* plaat() const { return control<ImageControl>(QStringLiteral("Plaat")); }
    Bitmap& surface() const { return plaat()->Picture(); }
    const Bitmap& model() const {
        return control<ImageControl>(QStringLiteral("Plaat2"))->Picture();
    }
    Timer* timer() const { return window->findChild<Timer*>(QStringLiteral("Timer1")); }
    ProgressBar3D* gauge() const { return control<ProgressBar3D>(QStringLiteral("Gauge")); }
    ProPanel* teller() const { return control<ProPanel>(QStringLiteral("Teller")); }
    ProPanel* pnl1() const { return control<ProPanel>(QStringLiteral("Pnl1")); }
    bool zaplaShown() const { return control<ImageControl>(QStringLiteral("Zapla"))->Visible(); }
    int tunes() const { return int(media.filter(QStringLiteral("bingo.wav")).size()); }
    int tones() const { return int(media.filter(QStringLiteral("ohoh.wav")).size()); }

    void clickAt(QPoint design) { testsupport::ClickAtDesign(window.data(), design); }
    void click(const QString& name) { testsupport::ClickControl(window.data(), name); }
    void clickDrawing(QPoint p) { clickAt(onDrawing(p)); }
    // Chooses the brush of `colour` at a click area named by the colour.
    void choose(TColor colour) {
        for (int image = 1; image <= 40; ++image) {
            const QString name = QStringLiteral("Image%1").arg(image);
            if (accessibleName(control(name)) == ColourName(colour)) {
                click(name);
                break;
            }
        }
        QCOMPARE(window->CurrentColour(), colour);
    }
    // Surface pixels of a point of the hand-made drawing.
    QPoint inSurface(QPoint p) const {
        return plaat()->mapFrom(window.data(), window->ToWidget(onDrawing(p)));
    }
    TColor colourAt(QPoint p) const {
        const QPoint s = inSurface(p);
        return surface().GetCanvas().Pixel(s.x(), s.y());
    }
    TColor modelAt(QPoint p) const {
        const QPoint s = inSurface(p);
        return model().GetCanvas().Pixel(s.x(), s.y());
    }
    bool showsTheCleanDrawing() const {
        for (QPoint p : {kBackground, kRoomA, kRoomB, kPocket})
            if (colourAt(p) != clWhite)
                return false;
        return true;
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i)
            RunGuarded([this] { timer()->OnTimer(); });
    }
    // The drawing on show is drawing n, at the start of its viewing.
    void goTo(int n) {
        for (int i = 0; i < 10 && window->PictureNumber() != n; ++i)
            click(QStringLiteral("Rechts"));
        QCOMPARE(window->PictureNumber(), n);
    }
    // Colours every area the model coloured with the model's colour.
    void colourAsTheModel() {
        for (QPoint p : {kBackground, kRoomA, kRoomB, kPocket}) {
            choose(modelAt(p));
            clickDrawing(p);
        }
    }
    // A colour other than the model's at `p`.
    TColor wrongColourAt(QPoint p) const { return nextColour(modelAt(p)); }

  private slots:
    void initTestCase() {
        for (int level = 1; level <= 3; ++level)
            for (int n = 1; n <= 10; ++n)
                QVERIFY(handMadeDrawing(level, n).Image().save(
                    program.filePath(QStringLiteral("6%1plt%2.bmp").arg(level).arg(n)), "BMP"));
    }
    void init() {
        Init();
        useHandMadeDrawings();
    }
    void cleanup() { Cleanup(window); }

    // Each click area chooses a colour, is named by it and lies over a brush
    // drawn in it: under the area that colour outweighs every other brush
    // colour. Eight brushes of five areas each stand top to bottom in the
    // order the window colours in turn.
    void brushes() {
        open(2);
        const QImage shown = window->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        std::map<TColor, QList<int>> tops;
        for (int image = 1; image <= 40; ++image) {
            const QString name = QStringLiteral("Image%1").arg(image);
            QWidget* area = control(name);
            beeps = 0;
            const int said = hub.Heard().WordsSaid;
            click(name);
            const TColor colour = window->CurrentColour();
            QVERIFY2(std::count(kTurns.begin(), kTurns.end(), colour) == 1, qPrintable(name));
            SaidOnly(said, ColourWord(colour));
            QCOMPARE(pnl1()->Color(), colour);
            QCOMPARE(beeps, 1);
            QCOMPARE(accessibleName(area), ColourName(colour));
            const QPoint corner = area->mapTo(window.data(), QPoint(0, 0));
            const QRect under(corner * ratio, area->size() * ratio);
            std::map<TColor, int> count;
            for (int y = under.top(); y <= under.bottom(); ++y)
                for (int x = under.left(); x <= under.right(); ++x)
                    ++count[FromQRgb(shown.pixel(x, y))];
            for (const TColor other : kTurns)
                if (other != colour && other != clSilver)
                    QVERIFY2(count[colour] > 2 * count[other], qPrintable(name));
            QVERIFY2(count[colour] > 80 * window->Scale() * window->Scale() * ratio * ratio,
                     qPrintable(name));
            tops[colour] << corner.y();
        }
        QCOMPARE(tops.size(), kTurns.size());
        double above = -1;
        for (const TColor colour : kTurns) {
            const QList<int>& brush = tops[colour];
            QCOMPARE(brush.size(), 5);
            const double top = std::accumulate(brush.begin(), brush.end(), 0.0) / 5;
            QVERIFY2(top > above, qPrintable(ColourName(colour)));
            above = top;
        }
    }

    void drawingNames_data() {
        QTest::addColumn<qint16>("level");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("to");
        QTest::newRow("level 2, Rechts to 7") << qint16(2) << 6 << "Rechts" << 7;
        QTest::newRow("level 2, Rechts on 10") << qint16(2) << 10 << "Rechts" << 1;
        QTest::newRow("level 1, Links on 1") << qint16(1) << 1 << "Links" << 10;
        QTest::newRow("level 3, Links") << qint16(3) << 5 << "Links" << 4;
    }
    // The level picks the set, the buttons go round the ten; a new drawing
    // starts a new viewing, also in the middle of one.
    void drawingNames() {
        QFETCH(qint16, level);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, to);
        open(level);
        goTo(from);
        tick(5);
        beeps = 0;
        click(button);
        QCOMPARE(window->PictureNumber(), to);
        QCOMPARE(window->SourceName(), QStringLiteral("6%1plt%2.bmp").arg(level).arg(to));
        QCOMPARE(window->WorkBitmap().Image(), handMadeDrawing(level, to).Image());
        QCOMPARE(beeps, 1);
        QVERIFY(timer()->Enabled());
        QVERIFY(!window->Recolouring());
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(teller()->Caption(), QStringLiteral("0"));
        QVERIFY(colourAt(kRoomA) != clWhite);
    }

    // The model: the areas that the colouring grid hits take the brush
    // colours in turn, from one drawn at random, and the pocket it misses
    // (which the check reaches) takes the colour after them; what is on
    // screen is the model. Yellow is the colour to start with, whatever the
    // model uses.
    void theModel() {
        open(1);
        std::set<TColor> firsts;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            RandSeed(seed);
            click(QStringLiteral("Rechts"));
            const TColor first = modelAt(kBackground);
            firsts.insert(first);
            QCOMPARE(modelAt(kRoomA), nextColour(first));
            QCOMPARE(modelAt(kRoomB), nextColour(nextColour(first)));
            QCOMPARE(modelAt(kPocket), nextColour(nextColour(nextColour(first))));
            QCOMPARE(model().Image(), surface().Image());
            QCOMPARE(window->CurrentColour(), clYellow);
            QCOMPARE(pnl1()->Color(), clYellow);
            QVERIFY(!zaplaShown());
        }
        QCOMPARE(firsts.size(), size_t(8));
    }

    // The viewing lasts the menu's value in ticks of half a second, counted
    // on Teller and the gauge; then the clean drawing replaces the coloured.
    void viewingClock() {
        window = new TFOptie6(nullptr, hub->Env());
        window->SetInputs({1, 6, false});
        window->show();
        QTRY_VERIFY(timer()->Enabled());
        QCOMPARE(timer()->Interval(), 500);
        QVERIFY(gauge()->Visible());
        QVERIFY(gauge()->Vertical());
        QCOMPARE(gauge()->MaxValue(), 6);
        timer()->SetInterval(24 * 3600 * 1000);
        const QImage coloured = surface().Image();
        for (int n = 1; n <= 5; ++n) {
            tick(1);
            QCOMPARE(teller()->Caption(), QString::number(n));
            QCOMPARE(gauge()->Progress(), n);
        }
        QVERIFY(!window->Recolouring());
        QCOMPARE(surface().Image(), coloured);
        tick(1);
        QCOMPARE(teller()->Caption(), QStringLiteral("6"));
        QVERIFY(window->Recolouring());
        QVERIFY(!timer()->Enabled());
        QVERIFY(showsTheCleanDrawing());
        QCOMPARE(model().Image(), coloured);
        QVERIFY(media.isEmpty());
    }

    // Presses while looking fill the screen, never the model, and never
    // celebrate. OK then shows the clean drawing at once and judges nothing;
    // the clock keeps its count. A second OK judges.
    void okDuringTheViewing() {
        open(2);
        tick(3);
        const QImage theModel = model().Image();
        choose(modelAt(kRoomA));
        clickDrawing(kRoomA); // the screen still equals the model
        choose(wrongColourAt(kRoomB));
        clickDrawing(kRoomB);
        QCOMPARE(colourAt(kRoomB), wrongColourAt(kRoomB));
        QCOMPARE(model().Image(), theModel);
        QVERIFY(!zaplaShown());
        QVERIFY(media.isEmpty());

        click(QStringLiteral("OK"));
        QVERIFY(window->Recolouring());
        QVERIFY(!timer()->Enabled());
        QVERIFY(showsTheCleanDrawing());
        QCOMPARE(gauge()->Progress(), 3);
        QCOMPARE(teller()->Caption(), QStringLiteral("3"));
        QVERIFY(media.isEmpty());
        QVERIFY(!zaplaShown());

        int waits = 0;
        testsupport::TestClock().onWait = [&](int) { ++waits; };
        click(QStringLiteral("OK"));
        QCOMPARE(tones(), 1);
        QCOMPARE(hub->Sound.Melody(), kFailureTone);
        QCOMPARE(waits, 10);
    }

    // Coloured from memory: the fill that makes every sample point match
    // shows the logo and plays the tune, and so does every press after it;
    // the small pocket counts like every other area.
    void colouringFromMemory() {
        open(2);
        click(QStringLiteral("OK"));
        for (QPoint p : {kBackground, kRoomA, kRoomB}) {
            choose(modelAt(p));
            clickDrawing(p);
        }
        QVERIFY(!zaplaShown());
        QCOMPARE(tunes(), 0);
        choose(modelAt(kPocket));
        clickDrawing(kPocket);
        QVERIFY(zaplaShown());
        QCOMPARE(tunes(), 1);
        QCOMPARE(hub->Sound.Melody(), kSuccessTune);
        QCOMPARE(hub.Heard().LastWord, QStringLiteral("well_done_picture"));
        clickDrawing(kOutline); // fills nothing, still judged
        QCOMPARE(tunes(), 2);
        click(QStringLiteral("OK"));
        QCOMPARE(tunes(), 3);

        // The drawing is finished: a brush still chooses its colour but the
        // logo stays, a press changes nothing and celebrates again, and OK
        // finds nothing wrong. Vuil starts the drawing again.
        const TColor right = modelAt(kPocket);
        choose(nextColour(right));
        QVERIFY(zaplaShown());
        QVERIFY(window->Finished());
        clickDrawing(kPocket);
        QCOMPARE(colourAt(kPocket), right);
        QVERIFY(zaplaShown());
        QCOMPARE(tunes(), 4);
        click(QStringLiteral("OK"));
        QCOMPARE(tunes(), 5);
        QCOMPARE(tones(), 0);
        click(QStringLiteral("Vuil"));
        QVERIFY(!zaplaShown());
        QVERIFY(!window->Finished());
        QVERIFY(showsTheCleanDrawing());
        clickDrawing(kPocket);
        QCOMPARE(colourAt(kPocket), nextColour(right));
    }

    // OK finds the first wrong area in grid order, flashes the model's colour
    // in it five times, and leaves the child's colour; the other wrong area
    // and the current colour stay. Meanwhile the drawing and the brushes
    // take no clicks.
    void okFlashesTheFirstWrongArea() {
        open(3);
        click(QStringLiteral("OK"));
        const TColor right = modelAt(kRoomA);
        const TColor childsA = wrongColourAt(kRoomA);
        const TColor childsB = wrongColourAt(kRoomB);
        for (QPoint p : {kBackground, kPocket}) {
            choose(modelAt(p));
            clickDrawing(p);
        }
        choose(childsA);
        clickDrawing(kRoomA);
        choose(childsB);
        clickDrawing(kRoomB);
        choose(clSilver);

        QList<TColor> a, b;
        testsupport::TestClock().onWait = [&](int ms) {
            QCOMPARE(ms, 200);
            a << colourAt(kRoomA);
            b << colourAt(kRoomB);
            if (a.size() == 1) {
                click(QStringLiteral("Image1"));
                clickDrawing(kRoomB);
                click(QStringLiteral("Rechts"));
            }
        };
        beeps = 0;
        click(QStringLiteral("OK"));
        QList<TColor> expected;
        for (int i = 0; i < 5; ++i)
            expected << right << clWhite;
        QCOMPARE(a, expected);
        QCOMPARE(b, QList<TColor>(10, childsB));
        QCOMPARE(colourAt(kRoomA), childsA);
        QCOMPARE(colourAt(kRoomB), childsB);
        QCOMPARE(window->CurrentColour(), clSilver);
        QCOMPARE(pnl1()->Color(), clSilver);
        QCOMPARE(beeps, 0);
        QCOMPARE(tones(), 1);
        QVERIFY(!zaplaShown());
        QVERIFY(window->Recolouring());
        // After the flashing the window takes clicks again.
        choose(right);
        clickDrawing(kRoomA);
        choose(modelAt(kRoomB));
        clickDrawing(kRoomB);
        QVERIFY(zaplaShown());
    }

    // Stop in the middle of the flashing cuts the remaining flashes short;
    // the window closes once the flashing is over and is freed afterwards,
    // never under its own OK handler.
    void stopWhileFlashing() {
        open(2);
        click(QStringLiteral("OK"));
        int waits = 0;
        bool stillThere = false;
        testsupport::TestClock().onWait = [&](int) {
            if (++waits > 1)
                return;
            click(QStringLiteral("Stop"));
            // What a wait does: handle the events, the deferred ones too.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            stillThere = window && window->isVisible();
        };
        // The clean drawing is wrong everywhere: OK flashes.
        control<GlyphButton>(QStringLiteral("OK"))->click();
        QVERIFY(stillThere);
        QCOMPARE(waits, 1);
        QVERIFY(!window || !window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // Vuil after a finished drawing: the child's colours and the logo go,
    // the clock is back at 0, the model and the current colour stay, and the
    // coloured drawing is not shown again.
    void vuil_data() {
        QTest::addColumn<bool>("whileViewing");
        QTest::newRow("after a match") << false;
        QTest::newRow("while viewing") << true;
    }
    void vuil() {
        QFETCH(bool, whileViewing);
        open(1);
        tick(4);
        const QImage theModel = model().Image();
        if (!whileViewing) {
            click(QStringLiteral("OK"));
            colourAsTheModel();
            QVERIFY(zaplaShown());
        }
        choose(clMaroon);
        beeps = 0;
        click(QStringLiteral("Vuil"));
        QCOMPARE(beeps, 1);
        QVERIFY(!zaplaShown());
        QVERIFY(showsTheCleanDrawing());
        QVERIFY(window->Recolouring());
        QVERIFY(!timer()->Enabled());
        QCOMPARE(gauge()->Progress(), 0);
        QCOMPARE(teller()->Caption(), QStringLiteral("0"));
        QCOMPARE(model().Image(), theModel);
        QCOMPARE(window->CurrentColour(), clMaroon);
        colourAsTheModel();
        QVERIFY(zaplaShown());
    }

    // A missing drawing: the source-open message of this window; the number
    // has moved on and the drawing on screen stays, with its colours.
    void missingDrawing() {
        open(2);
        goTo(2);
        click(QStringLiteral("OK"));
        choose(clBlue);
        clickDrawing(kRoomA);
        const QImage before = surface().Image();
        const QString third = program.filePath(QStringLiteral("62plt3.bmp"));
        QVERIFY(QFile::rename(third, third + QStringLiteral(".away")));
        click(QStringLiteral("Rechts"));
        QVERIFY(QFile::rename(third + QStringLiteral(".away"), third));
        QVERIFY2(boxes.contains(Tekst("pictures.source_open").arg(-2)),
                 qPrintable(boxes.join(u'|')));
        QCOMPARE(window->PictureNumber(), 3);
        QCOMPARE(surface().Image(), before);
        QVERIFY(window->isVisible());
    }

    // The drawing goes missing during the viewing: at its end the clock
    // stops and recolouring begins, but the coloured drawing stays.
    void missingAtTheEndOfTheViewing() {
        open(2, 2);
        const QImage coloured = surface().Image();
        const QString file = program.filePath(window->SourceName());
        QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
        tick(2);
        QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
        QCOMPARE(boxes.filter(Tekst("pictures.source_open").arg(-2)).size(), 1);
        QVERIFY(window->Recolouring());
        QVERIFY(!timer()->Enabled());
        QCOMPARE(surface().Image(), coloured);
    }

    // The print is the drawing as it came from its file, as kind "6".
    void printingGivesTheCleanDrawing() {
        testsupport::PdfPrintout printout;
        open(2);
        click(QStringLiteral("Print"));
        QCOMPARE(printout.Dialogs(), 1);
        QVERIFY(!printout.StartedOnFile()); // the dialog's default options
        QCOMPARE(hub->Printing.PrintKind, QStringLiteral("6"));
        // The page holds the drawing stretched to 10 : 12, pixel for pixel.
        const QImage printed = printout.Picture();
        QCOMPARE(printed.width() * 12 / 10, printed.height());
        Bitmap expected(printed.width(), printed.height());
        expected.GetCanvas().StretchDraw({0, 0, printed.width(), printed.height()},
                                         window->WorkBitmap());
        QCOMPARE(printed, expected.Image());
        QVERIFY(colourAt(kRoomA) != clWhite); // the screen keeps its colours
    }

    // Without sound nothing beeps and no tune plays.
    void silent() {
        hub->Sound.SetSoundMode(2);
        open(2);
        click(QStringLiteral("OK"));
        colourAsTheModel();
        QVERIFY(zaplaShown());
        QCOMPARE(beeps, 0);
        QVERIFY(media.isEmpty());
    }

    // The real drawings of every level: each can be coloured back from its
    // model to a match.
    void everyRealDrawingCanBeMatched_data() {
        QTest::addColumn<qint16>("level");
        for (qint16 level = 1; level <= 3; ++level)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    }
    void everyRealDrawingCanBeMatched() {
        QFETCH(qint16, level);
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        open(level);
        for (int drawing = 1; drawing <= 10; ++drawing) {
            goTo(drawing);
            click(QStringLiteral("OK"));
            QVERIFY(!zaplaShown());
            int clicks = 0;
            while (!zaplaShown() && clicks < 400) {
                const std::optional<QPoint> wrong =
                    ZoekVerschil(surface(), model(), kGridStart, false);
                QVERIFY(wrong);
                choose(model().GetCanvas().Pixel(wrong->x(), wrong->y()));
                QTest::mouseClick(plaat(), Qt::LeftButton, {}, *wrong);
                ++clicks;
            }
            QVERIFY2(zaplaShown(), qPrintable(QStringLiteral("drawing %1").arg(drawing)));
            QVERIFY(clicks > 1);
        }
    }

    // Every real drawing of every level can be won by what a child can do:
    // filling, with the model's colour, each area at least a click area's
    // side (28 design pixels) in pixels on screen. An area smaller than that
    // never decides the check.
    void everyDrawingIsWonByTheAreasAChildCanHit_data() {
        QTest::addColumn<qint16>("level");
        for (qint16 level = 1; level <= 3; ++level)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    }
    void everyDrawingIsWonByTheAreasAChildCanHit() {
        QFETCH(qint16, level);
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        open(level);
        const int smallest = int(28 * window->Scale());
        for (int drawing = 1; drawing <= 10; ++drawing) {
            goTo(drawing);
            click(QStringLiteral("OK"));
            QImage hittable = surface().Image().copy();
            CloseSmallAreas(hittable, ToQRgb(clBlack), smallest);
            for (int x = kGridStart; x < surface().Width() && !zaplaShown(); x += kGridStep)
                for (int y = kGridStart; y < surface().Height() && !zaplaShown(); y += kGridStep) {
                    const TColor want = model().GetCanvas().Pixel(x, y);
                    if (hittable.pixel(x, y) == ToQRgb(clBlack) ||
                        surface().GetCanvas().Pixel(x, y) == want)
                        continue;
                    choose(want);
                    QTest::mouseClick(plaat(), Qt::LeftButton, {}, QPoint(x, y));
                }
            if (!zaplaShown())
                click(QStringLiteral("OK"));
            QVERIFY2(zaplaShown(), qPrintable(window->SourceName()));
            QCOMPARE(tones(), 0);
        }
    }

    // On every screen the model of each real drawing has a colour wherever
    // the check looks at a paintable point: no area the check judges is
    // left white for a child to colour and never match.
    void everyAreaTheCheckJudgesHasAColour_data() {
        QTest::addColumn<qint16>("level");
        for (qint16 level = 1; level <= 3; ++level)
            QTest::newRow(qPrintable(QStringLiteral("level %1").arg(level))) << level;
    }
    void everyAreaTheCheckJudgesHasAColour() {
        QFETCH(qint16, level);
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        open(level);
        for (int drawing = 1; drawing <= 10; ++drawing) {
            goTo(drawing);
            const Canvas& m = model().GetCanvas();
            for (int x = kGridStart; x < model().Width(); x += kGridStep)
                for (int y = kGridStart; y < model().Height(); y += kGridStep)
                    QVERIFY2(m.Pixel(x, y) != clWhite,
                             qPrintable(QStringLiteral("drawing %1 white at %2,%3")
                                            .arg(window->SourceName())
                                            .arg(x)
                                            .arg(y)));
        }
    }
};

SMODDER_TEST_MAIN(MemoriseAndRecolourTest)
#include "memorise_and_recolour_test.moc"
