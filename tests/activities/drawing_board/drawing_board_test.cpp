// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 3840x2160
#include <QtTest>

#include "activities/drawing_board/drawing_board.h"
#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/pro_panel.h"
#include "services/printing.h"
#include "support/activity_harness.h"
#include "support/keyboard_play.h"
#include "support/printed_pdf.h"
#include "support/same_picture.h"
#include "support/test_main.h"
#include "support/window_clicks.h"

using Tool = TFOptie3::Tool;
Q_DECLARE_METATYPE(TFOptie3::Tool)

namespace {
// The pixel colour of `image` at (x, y).
TColor at(const Bitmap& b, QPoint p) {
    return b.GetCanvas().Pixel(p.x(), p.y());
}
// What a not-xor pen of `pen` leaves on `under`.
TColor notXor(TColor pen, TColor under) {
    return ~(pen ^ under) & 0xFFFFFFu;
}
} // namespace

// The drawing board played through its window: clicks on the tools, the
// colours and the buttons, presses and moves on the sheet, on the (scaled)
// window as the child makes them.
class DrawingBoardTest : public QObject, testsupport::ActivityHarness {
    Q_OBJECT

    QPointer<TFOptie3> window;

    void open(qint16 soundMode = 1) {
        hub->Sound.SetSoundMode(soundMode);
        window = new TFOptie3(nullptr, hub->Env());
        window->SetInputs({1, 0, false});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->windowTitle(), Tekst("drawing.title"));
        beeps = 0;
    }

    template <class W = QWidget> W* control(const QString& name) const {
        return testsupport::Control<W>(window, name);
    }
    QWidget* plaat() const { return control(QStringLiteral("Plaat")); }
    void click(const QString& name) { testsupport::ClickControl(window, name); }
    // A design point of the sheet in the sheet's own (scaled) pixels.
    QPoint sheetPoint(int x, int y) const {
        return {int(x * window->Scale()), int(y * window->Scale())};
    }
    void press(QPoint p) { QTest::mouseClick(plaat(), Qt::LeftButton, {}, p); }
    void move(QPoint p) { QTest::mouseMove(plaat(), p); }
    QImage sheet() const { return window->Sheet().Image(); }

    // A shape from `from` to `to` with the current tool: the starting click,
    // the first move (no preview yet), a move to `to`, the ending click.
    void shape(QPoint from, QPoint to) {
        press(from);
        move(from);
        move(to);
        press(to);
    }
    void choose(int colourTag) { click(QStringLiteral("btn%1").arg(colourTag)); }

  private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(window); }

    void activationState() {
        open();
        QCOMPARE(window->SelectedTool(), Tool::FilledRect);
        QCOMPARE(window->ChosenColour(), clRed);
        QCOMPARE(control<ProPanel>("pnlvierkantz")->BevelOuter(), Bevel::Lowered);
        QCOMPARE(window->Sheet().Width(), plaat()->width());
        // A blank white sheet, also in the snapshot.
        QImage white(sheet().size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(sheet(), white);
        QCOMPARE(window->Snapshot().Image(), white);
    }

    void toolButtons_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<Tool>("tool");
        QTest::newRow("straight line") << "ImgLijn"
                                       << "pnllijn" << Tool::Line;
        QTest::newRow("freehand") << "ImgStreep"
                                  << "pnlstreep" << Tool::Freehand;
        QTest::newRow("filled rect") << "ImgVierkantZ"
                                     << "pnlvierkantz" << Tool::FilledRect;
        QTest::newRow("empty rect") << "ImgVierkantw"
                                    << "pnlvierkantw" << Tool::EmptyRect;
        QTest::newRow("filled ellipse") << "imgcirkelz"
                                        << "pnlcirkelz" << Tool::FilledEllipse;
        QTest::newRow("empty ellipse") << "imgcirkelw"
                                       << "pnlcirkelw" << Tool::EmptyEllipse;
        QTest::newRow("area fill") << "imgtover"
                                   << "pnltover" << Tool::Fill;
    }
    void toolButtons() {
        QFETCH(QString, icon);
        QFETCH(QString, frame);
        QFETCH(Tool, tool);
        open();
        click(icon);
        QCOMPARE(window->SelectedTool(), tool);
        QCOMPARE(beeps, 1);
        // Exactly the chosen tool's frame is lowered; the frames are bevels
        // alone, with no black line around them.
        for (ProPanel* f : window->findChildren<ProPanel*>(QRegularExpression("^pnl."))) {
            const bool lowered = f->objectName() == frame;
            QCOMPARE(f->BevelOuter() == Bevel::Lowered, lowered);
            QCOMPARE(FromQRgb(f->grab().toImage().pixel(0, 0)), lowered ? clGray : clWhite);
        }
    }

    // The corner click area lies mostly under the sheet's frame: its visible
    // strip selects the empty ellipse, the covered part is the frame's.
    void cornerArea() {
        open();
        testsupport::ClickAtDesign(window, {19, 20});
        QCOMPARE(window->SelectedTool(), Tool::FilledRect);
        testsupport::ClickAtDesign(window, {2, 20});
        QCOMPARE(window->SelectedTool(), Tool::EmptyEllipse);
        QCOMPARE(control<ProPanel>("pnlcirkelw")->BevelOuter(), Bevel::Lowered);
    }

    void colourButtons_data() {
        QTest::addColumn<int>("tag");
        QTest::addColumn<TColor>("colour");
        const TColor colours[14] = {clRed,  clYellow, clBlue,   clLime,   clFuchsia,
                                    clAqua, clGray,   clPurple, clMaroon, clGreen,
                                    clNavy, clTeal,   clBlack,  clSilver};
        for (int t = 1; t <= 14; ++t)
            QTest::addRow("btn%d", t) << t << colours[t - 1];
    }
    void colourButtons() {
        QFETCH(int, tag);
        QFETCH(TColor, colour);
        open();
        auto* button = control<ProPanel>(QStringLiteral("btn%1").arg(tag));
        QCOMPARE(button->Color(), colour);
        QCOMPARE(button->Hint(), Tekst("drawing.colour.hint"));
        const int said = hub.Heard().WordsSaid;
        choose(tag);
        SaidOnly(said, ColourWord(colour));
        QCOMPARE(window->ChosenColour(), colour);
        QCOMPARE(control<ProPanel>("Pnl1")->Color(), colour);
    }

    // A rectangle or ellipse on white, started, moved and ended: a filled
    // shape is the chosen colour inside and on its outline, an empty one
    // keeps the outline in the chosen colour.
    void figures_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<TColor>("inside");
        QTest::addColumn<TColor>("outline");
        QTest::newRow("filled rect") << "ImgVierkantZ" << clBlue << clBlue;
        QTest::newRow("empty rect") << "ImgVierkantw" << clWhite << clBlue;
        QTest::newRow("filled ellipse") << "imgcirkelz" << clBlue << clBlue;
        QTest::newRow("empty ellipse") << "imgcirkelw" << clWhite << clBlue;
    }
    void figures() {
        QFETCH(QString, icon);
        QFETCH(TColor, inside);
        QFETCH(TColor, outline);
        open();
        click(icon);
        choose(3);
        const QPoint a = sheetPoint(100, 80), b = sheetPoint(300, 240);
        shape(a, b);
        const Bitmap& s = window->Sheet();
        const QPoint middle = (a + b) / 2;
        QCOMPARE(at(s, middle), inside);
        // The left edge at half height: on the outline of both figures.
        QCOMPARE(at(s, {a.x(), middle.y()}), outline);
        QCOMPARE(at(s, a - QPoint(3, 3)), clWhite);
        QCOMPARE(at(s, b + QPoint(3, 3)), clWhite);
        QVERIFY(!window->InProgress(TFOptie3::RectShape));
        QVERIFY(!window->InProgress(TFOptie3::EllipseShape));
        // Moves after the ending click draw nothing.
        const QImage done = sheet();
        move(sheetPoint(50, 50));
        QCOMPARE(sheet(), done);
    }

    // A shape starts where it was pressed, also when the next move lies far
    // off: by the keyboard (the pointer's next step is a whole grid cell
    // away) as by the mouse. The keyboard alone chooses the tool and the
    // colour and draws on the sheet.
    void shapeStartsAtThePress_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QPoint>("probe"); // from the press point, in design pixels
        QTest::addColumn<Tool>("tool");
        for (const bool keys : {true, false}) {
            const char* by = keys ? "keyboard" : "mouse";
            QTest::addRow("filled rect, %s", by)
                << "ImgVierkantZ" << keys << QPoint(2, 2) << Tool::FilledRect;
            QTest::addRow("empty rect, %s", by)
                << "ImgVierkantw" << keys << QPoint(0, 6) << Tool::EmptyRect;
            QTest::addRow("line, %s", by) << "ImgLijn" << keys << QPoint(1, 1) << Tool::Line;
            QTest::addRow("freehand, %s", by)
                << "ImgStreep" << keys << QPoint(1, 1) << Tool::Freehand;
        }
    }
    void shapeStartsAtThePress() {
        QFETCH(QString, icon);
        QFETCH(bool, byKeyboard);
        QFETCH(QPoint, probe);
        QFETCH(Tool, tool);
        open();
        QPoint pressed;
        if (byKeyboard) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QVERIFY(testsupport::TabTo(window, control(icon)));
            QTest::keyClick(testsupport::Focused(), Qt::Key_Space);
            QVERIFY(testsupport::TabTo(window, control(QStringLiteral("btn3"))));
            QTest::keyClick(testsupport::Focused(), Qt::Key_Space);
            QVERIFY(testsupport::TabTo(window, plaat()));
            KeyboardPointer* pointer = KeyboardPointer::Of(plaat());
            QVERIFY(pointer);
            pressed = pointer->Position();
            QTest::keyClick(plaat(), Qt::Key_Space);
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(plaat(), Qt::Key_Right, Qt::ShiftModifier);
                QTest::keyClick(plaat(), Qt::Key_Down, Qt::ShiftModifier);
            }
            QTest::keyClick(plaat(), Qt::Key_Space);
        } else {
            click(icon);
            choose(3);
            pressed = sheetPoint(100, 100);
            press(pressed);
            move(sheetPoint(150, 150));
            move(sheetPoint(250, 250));
            press(sheetPoint(250, 250));
        }
        QCOMPARE(window->SelectedTool(), tool);
        QCOMPARE(window->ChosenColour(), clBlue);
        QCOMPARE(at(window->Sheet(), pressed + sheetPoint(probe.x(), probe.y())), clBlue);
    }

    // The preview follows the mouse and leaves nothing behind where it was.
    void previewFollowsTheMouse() {
        open();
        click("ImgVierkantw");
        const QPoint a = sheetPoint(100, 80);
        press(a);
        move(a);
        move(sheetPoint(300, 240));
        move(sheetPoint(200, 160));
        QCOMPARE(at(window->Sheet(), sheetPoint(299, 160)), clWhite);
        QCOMPARE(at(window->Sheet(), {a.x(), sheetPoint(0, 120).y()}), clRed);
        QVERIFY(window->InProgress(TFOptie3::RectShape));
    }

    // An empty figure across a coloured area shows there the not-xor of the
    // chosen colour and the area's colour; a straight line likewise.
    void notXorOverColour_data() {
        QTest::addColumn<QString>("icon");
        QTest::newRow("empty rect") << "ImgVierkantw";
        QTest::newRow("empty ellipse") << "imgcirkelw";
        QTest::newRow("straight line") << "ImgLijn";
    }
    void notXorOverColour() {
        QFETCH(QString, icon);
        open();
        click("imgtover");
        choose(2); // yellow over the whole sheet
        press(sheetPoint(10, 10));
        click(icon);
        choose(1);
        const QPoint a = sheetPoint(100, 100), b = sheetPoint(300, 101 + 100);
        shape(a, b);
        // Straight lines run from corner to corner; the figures' left edge
        // crosses half height.
        const QPoint probe = icon == "ImgLijn" ? a : QPoint(a.x(), (a.y() + b.y()) / 2);
        QCOMPARE(at(window->Sheet(), probe), notXor(clRed, clYellow));
        QCOMPARE(notXor(clRed, clYellow), clFuchsia);
        QCOMPARE(at(window->Sheet(), b + QPoint(5, 5)), clYellow);
    }

    void straightLine() {
        open();
        click("ImgLijn");
        choose(10);
        const QPoint a = sheetPoint(50, 50), b = sheetPoint(250, 50);
        press(a);
        move(a);
        QCOMPARE(sheet(), window->Snapshot().Image()); // the first move draws nothing
        move(sheetPoint(50, 200));
        move(b);
        press(b);
        const Bitmap& s = window->Sheet();
        QCOMPARE(at(s, sheetPoint(150, 50)), clGreen);
        QCOMPARE(at(s, sheetPoint(50, 150)), clWhite); // the earlier preview is gone
        // The pen is two pixels wide at 640 x 480 and grows with the layout
        // scale: 3 at 1024 x 768, 9 at 3840 x 2160.
        int thickness = 0;
        for (int y = a.y() - 20; y <= a.y() + 20; ++y)
            thickness += at(s, {sheetPoint(150, 0).x(), y}) == clGreen;
        QCOMPARE(thickness, qMax(2, qRound(2 * window->Scale())));
        QVERIFY(!window->InProgress(TFOptie3::LineShape));
    }

    // A freehand line draws from its starting click, along every move, until
    // the ending click.
    void freehandLine() {
        open();
        click("ImgStreep");
        choose(11);
        const QImage blank = sheet();
        press(sheetPoint(40, 40));
        QCOMPARE(sheet(), blank);
        move(sheetPoint(60, 60));
        QCOMPARE(at(window->Sheet(), sheetPoint(40, 40)), clNavy);
        QCOMPARE(at(window->Sheet(), sheetPoint(50, 50)), clNavy);
        move(sheetPoint(160, 60));
        QCOMPARE(at(window->Sheet(), sheetPoint(60, 60)), clNavy);
        QCOMPARE(at(window->Sheet(), sheetPoint(120, 60)), clNavy);
        move(sheetPoint(160, 160));
        QCOMPARE(at(window->Sheet(), sheetPoint(160, 120)), clNavy);
        press(sheetPoint(160, 160));
        const QImage ended = sheet();
        move(sheetPoint(300, 300));
        QCOMPARE(sheet(), ended);
    }

    void areaFill_data() {
        QTest::addColumn<int>("colourTag");
        QTest::addColumn<bool>("changes");
        QTest::newRow("white region") << 4 << true;
        QTest::newRow("already that colour") << 1 << false;
    }
    // The fill takes the connected region of the clicked colour: inside a red
    // rectangle it stops at the red, on the red itself it does nothing when
    // that is the chosen colour.
    void areaFill() {
        QFETCH(int, colourTag);
        QFETCH(bool, changes);
        open();
        const QPoint a = sheetPoint(100, 100), b = sheetPoint(200, 200);
        shape(a, b); // a red rectangle on white
        click("imgtover");
        choose(colourTag);
        const QImage before = sheet();
        const QPoint target = changes ? sheetPoint(10, 10) : (a + b) / 2;
        press(target);
        const Bitmap& s = window->Sheet();
        if (!changes) {
            QCOMPARE(sheet(), before);
            return;
        }
        QCOMPARE(at(s, target), clLime);
        QCOMPARE(at(s, {s.Width() - 1, s.Height() - 1}), clLime);
        QCOMPARE(at(s, (a + b) / 2), clRed);
        QCOMPARE(window->Snapshot().Image(), before);
    }

    void undo() {
        open();
        shape(sheetPoint(20, 20), sheetPoint(120, 120));
        const QImage one = sheet();
        shape(sheetPoint(200, 200), sheetPoint(300, 300));
        QVERIFY(sheet() != one);
        click("NOK");
        QCOMPARE(sheet(), one);
        click("NOK"); // one step only: the same snapshot again
        QCOMPARE(sheet(), one);
    }

    // Undo while a shape is in progress abandons it: the sheet is as before
    // it started and the mouse draws nothing more.
    void undoAbandonsAShape_data() {
        QTest::addColumn<QString>("icon");
        QTest::newRow("rect") << "ImgVierkantw";
        QTest::newRow("ellipse") << "imgcirkelz";
        QTest::newRow("straight line") << "ImgLijn";
        QTest::newRow("freehand") << "ImgStreep";
    }
    void undoAbandonsAShape() {
        QFETCH(QString, icon);
        open();
        shape(sheetPoint(20, 20), sheetPoint(120, 120));
        const QImage before = sheet();
        click(icon);
        press(sheetPoint(150, 150));
        move(sheetPoint(150, 150));
        move(sheetPoint(250, 250));
        QVERIFY(sheet() != before);
        click("NOK");
        QCOMPARE(sheet(), before);
        move(sheetPoint(300, 200));
        QCOMPARE(sheet(), before);
        for (int k = 0; k < TFOptie3::kShapeKinds; ++k)
            QVERIFY(!window->InProgress(TFOptie3::Shape(k)));
    }

    void wipeThenUndo() {
        open();
        shape(sheetPoint(20, 20), sheetPoint(120, 120));
        const QImage drawing = sheet();
        beeps = 0;
        click("Vuil");
        QCOMPARE(beeps, 1);
        QImage white(drawing.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(sheet(), white);
        click("NOK");
        QCOMPARE(sheet(), drawing);
    }

    // Ending a filled figure with no move since its starting click (a double
    // click) draws nothing, in particular not the previous figure again.
    void endingWithoutAMove_data() {
        QTest::addColumn<QString>("icon");
        QTest::newRow("filled rect") << "ImgVierkantZ";
        QTest::newRow("filled ellipse") << "imgcirkelz";
    }
    void endingWithoutAMove() {
        QFETCH(QString, icon);
        open();
        click(icon);
        shape(sheetPoint(20, 20), sheetPoint(120, 120));
        const QImage before = sheet();
        press(sheetPoint(200, 200));
        press(sheetPoint(200, 200));
        QCOMPARE(sheet(), before);
        // The next figure is drawn as usual.
        shape(sheetPoint(200, 200), sheetPoint(300, 300));
        QCOMPARE(at(window->Sheet(), sheetPoint(250, 250)), clRed);
    }

    // Over the frame around the sheet the preview still follows the pointer
    // exactly, in the sheet's coordinates.
    void previewOverTheFrame() {
        open();
        click("ImgVierkantw");
        QWidget* panel = control("Panel1");
        const QPoint a = sheetPoint(200, 200);
        press(a);
        move(a);
        const int y = sheetPoint(0, 100).y();
        QTest::mouseMove(panel, plaat()->pos() + QPoint(-1, y));
        const Bitmap& s = window->Sheet();
        QCOMPARE(at(s, {sheetPoint(100, 0).x(), y}), clRed);
        QCOMPARE(at(s, {sheetPoint(100, 0).x(), y + plaat()->y()}), clWhite);
    }

    // A shape in progress is abandoned when another tool is chosen: its
    // preview goes, and the new tool draws its own figure only, exactly as
    // it would on the sheet without the abandoned shape.
    void toolChangeAbandonsTheShape_data() {
        QTest::addColumn<QString>("firstIcon");
        QTest::addColumn<QString>("nextIcon");
        QTest::addColumn<Tool>("nextTool");
        const struct {
            const char* icon;
            Tool tool;
        } tools[] = {{"ImgLijn", Tool::Line},
                     {"ImgStreep", Tool::Freehand},
                     {"ImgVierkantZ", Tool::FilledRect},
                     {"ImgVierkantw", Tool::EmptyRect},
                     {"imgcirkelz", Tool::FilledEllipse},
                     {"imgcirkelw", Tool::EmptyEllipse},
                     {"imgtover", Tool::Fill}};
        for (const auto& first : tools)
            for (const auto& next : tools)
                if (first.tool != Tool::Fill && first.tool != next.tool)
                    QTest::addRow("%s then %s", first.icon, next.icon)
                        << first.icon << next.icon << next.tool;
    }
    void toolChangeAbandonsTheShape() {
        QFETCH(QString, firstIcon);
        QFETCH(QString, nextIcon);
        QFETCH(Tool, nextTool);
        open();
        choose(3);
        shape(sheetPoint(20, 20), sheetPoint(200, 200)); // a blue rectangle
        QImage before = sheet();
        click(firstIcon);
        choose(1);
        press(sheetPoint(150, 150));
        move(sheetPoint(150, 150));
        move(sheetPoint(260, 240));
        move(sheetPoint(300, 250));
        QVERIFY(sheet() != before);
        click(nextIcon);
        if (firstIcon == "ImgStreep")
            before = sheet(); // a freehand line is drawing, not a preview: it stays
        QCOMPARE(sheet(), before);
        for (int k = 0; k < TFOptie3::kShapeKinds; ++k)
            QVERIFY(!window->InProgress(TFOptie3::Shape(k)));
        // The mouse moves on: nothing is drawn until the new tool's press.
        move(sheetPoint(320, 260));
        QCOMPARE(sheet(), before);
        choose(10);

        // The new tool's own figure, on the sheet and on a copy of the sheet
        // as it was before the abandoned shape.
        Bitmap expected(window->Sheet().Width(), window->Sheet().Height());
        expected.Image() = before;
        drawing::DrawingBoard reference(expected, window->Board().PenWidth());
        reference.Begin();
        reference.SelectTool(nextTool);
        reference.ChooseColour(clGreen);
        const QPoint points[] = {sheetPoint(100, 300), sheetPoint(100, 300), sheetPoint(240, 120),
                                 sheetPoint(380, 330), sheetPoint(380, 330)};
        press(points[0]);
        reference.Press(points[0].x(), points[0].y());
        if (nextTool != Tool::Fill) {
            for (int i = 1; i < 4; ++i) {
                move(points[i]);
                reference.Move(points[i].x(), points[i].y());
            }
            press(points[4]);
            reference.Press(points[4].x(), points[4].y());
        }
        QVERIFY(sheet() != before);
        QCOMPARE(sheet(), expected.Image());
    }

    // A filled figure ends in the chosen colour, inside and on its outline,
    // over white, over its own colour and over another colour alike.
    void filledFiguresTakeTheChosenColour_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("under"); // colour button of the sheet, 0 for white
        for (const char* icon : {"ImgVierkantZ", "imgcirkelz"}) {
            QTest::addRow("%s over white", icon) << icon << 0;
            QTest::addRow("%s over red", icon) << icon << 1;
            QTest::addRow("%s over blue", icon) << icon << 3;
            QTest::addRow("%s over black", icon) << icon << 13;
        }
    }
    void filledFiguresTakeTheChosenColour() {
        QFETCH(QString, icon);
        QFETCH(int, under);
        open();
        TColor background = clWhite;
        if (under) {
            click("imgtover");
            choose(under);
            press(sheetPoint(10, 10));
            background = window->ChosenColour();
        }
        click(icon);
        choose(1);
        const QPoint a = sheetPoint(100, 80), b = sheetPoint(300, 240);
        press(a);
        move(a);
        move(sheetPoint(200, 300));
        move(b);
        press(b);
        const Bitmap& s = window->Sheet();
        const QPoint middle = (a + b) / 2;
        QCOMPARE(at(s, middle), clRed);
        for (const QPoint edge : {QPoint(a.x(), middle.y()), QPoint(a.x() + 1, middle.y()),
                                  QPoint(b.x() - 1, middle.y()), QPoint(middle.x(), a.y()),
                                  QPoint(middle.x(), b.y() - 1)})
            QCOMPARE(at(s, edge), clRed);
        // Only the figure changed.
        for (const QPoint out : {a - QPoint(1, 1), b, QPoint(a.x() - 1, middle.y()),
                                 QPoint(b.x(), middle.y()), sheetPoint(10, 10)})
            QCOMPARE(at(s, out), background);
        int red = 0;
        for (int x = 0; x < s.Width(); ++x)
            red += at(s, {x, middle.y()}) == clRed;
        QCOMPARE(red, under == 1 ? s.Width() : b.x() - a.x());
    }

    void print_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void print() {
        QFETCH(bool, confirm);
        testsupport::PdfPrintout printout;
        printout.Answer(confirm);
        hub->Printing.PrintKind = QStringLiteral("1");
        open();
        shape(sheetPoint(20, 20), sheetPoint(120, 120));
        const QImage drawing = sheet();
        click("Print");
        QCOMPARE(printout.Printed(), confirm);
        QCOMPARE(hub->Printing.PrintKind, QString(confirm ? "3" : "1"));
        if (!confirm)
            return;
        // The drawing drawn again at the size of its place on the page.
        const Bitmap& printed = window->PrintBitmap();
        QCOMPARE(QSize(printed.Width(), printed.Height()),
                 PrintPlace(ThePrinter().PageWidth(), ThePrinter().PageHeight(),
                            PrintOrientation::Landscape)
                     .size());
        const testsupport::PictureDifference d =
            testsupport::CompareAcrossSizes(drawing, printed.Image());
        QVERIFY(d.compared > 1000);
        QVERIFY2(d.differing == 0, qPrintable(d.Describe()));
        // The printed drawing is now the undo snapshot.
        click("NOK");
        QCOMPARE(sheet(), drawing);
    }

    // With the sound on, the tool, the colour and each stroke beep once
    // (silence without sound is the conformance test's).
    void toolColourAndStrokeBeepOnce() {
        open(1);
        click("ImgLijn");
        choose(5);
        press(sheetPoint(50, 50));
        QCOMPARE(beeps, 3);
    }

    // The tool pictures are what they show: black on silver, the empty
    // figures white inside, the wand's star yellow. With SMODDER_GRAB_DIR
    // set, the window with a drawing is saved there as a PNG to look at.
    void looks() {
        open();
        const struct {
            const char* icon;
            TColor centre;
        } icons[] = {{"ImgVierkantZ", clBlack},
                     {"ImgVierkantw", clWhite},
                     {"imgcirkelz", clBlack},
                     {"imgcirkelw", clWhite}};
        for (const auto& i : icons) {
            const Bitmap& p = control<ImageControl>(i.icon)->Picture();
            QCOMPARE(at(p, {p.Width() / 2, p.Height() / 2}), i.centre);
            QCOMPARE(at(p, {0, 0}), clSilver);
        }
        click("imgcirkelz");
        choose(2);
        shape(sheetPoint(40, 40), sheetPoint(200, 180));
        click("ImgVierkantZ");
        choose(3);
        shape(sheetPoint(240, 200), sheetPoint(420, 340));
        click("ImgLijn");
        choose(10);
        shape(sheetPoint(30, 360), sheetPoint(450, 20));
        const QImage shot = window->grab().toImage();
        if (const QByteArray d = qgetenv("SMODDER_GRAB_DIR"); !d.isEmpty())
            shot.save(
                QString::fromLocal8Bit(d) +
                QStringLiteral("/drawing-%1x%2.png").arg(window->width()).arg(window->height()));
        // The sheet on screen is the sheet's picture, pixel for pixel.
        const QPoint origin = plaat()->mapTo(window, QPoint(0, 0));
        const QPoint p = sheetPoint(120, 110);
        QCOMPARE(FromQRgb(shot.pixel(origin + p)), at(window->Sheet(), p));
        QCOMPARE(at(window->Sheet(), p), clYellow);
    }
};

SMODDER_TEST_MAIN(DrawingBoardTest)
#include "drawing_board_test.moc"
