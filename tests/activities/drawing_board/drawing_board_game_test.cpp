// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <functional>

#include "activities/drawing_board/drawing_board_game.h"
#include "support/same_picture.h"
#include "support/test_main.h"

using drawing::DrawingBoard;
using drawing::Stroke;
using drawing::Tool;

namespace {

// What a child does on the board, in the sheet's pixels.
void shape(DrawingBoard& b, Tool tool, TColor colour, QPoint from, QPoint to) {
    b.SelectTool(tool);
    b.ChooseColour(colour);
    b.Press(from.x(), from.y());
    b.Move(from.x(), from.y());
    b.Move((from.x() + to.x()) / 2, to.y());
    b.Move(to.x(), to.y());
    b.Press(to.x(), to.y());
}
void fill(DrawingBoard& b, TColor colour, QPoint at) {
    b.SelectTool(Tool::Fill);
    b.ChooseColour(colour);
    b.Press(at.x(), at.y());
}
void freehand(DrawingBoard& b, TColor colour, std::initializer_list<QPoint> points) {
    b.SelectTool(Tool::Freehand);
    b.ChooseColour(colour);
    b.Press(points.begin()->x(), points.begin()->y());
    for (QPoint p : points)
        b.Move(p.x(), p.y());
    b.Press((points.end() - 1)->x(), (points.end() - 1)->y());
}

// An outlined ring around a box, each part filled, a line across them.
void ringAndFills(DrawingBoard& b) {
    shape(b, Tool::EmptyEllipse, clBlack, {40, 30}, {260, 210});
    shape(b, Tool::EmptyRect, clBlack, {100, 80}, {200, 160});
    fill(b, clYellow, {150, 120});
    fill(b, clLime, {60, 120});
    fill(b, clAqua, {5, 5});
    shape(b, Tool::Line, clFuchsia, {0, 118}, {299, 126});
    fill(b, clRed, {150, 100});
}

using Play = std::function<void(DrawingBoard&)>;

} // namespace
Q_DECLARE_METATYPE(Play)

// The drawing board's tools and shapes in progress on a bare sheet.
class DrawingBoardGameTest : public QObject {
    Q_OBJECT

  private slots:
    void begins() {
        Bitmap sheet(200, 150);
        DrawingBoard board(sheet);
        board.Begin();
        QCOMPARE(board.SelectedTool(), Tool::FilledRect);
        QCOMPARE(board.ChosenColour(), clRed);
        QCOMPARE(board.Snapshot().Image(), sheet.Image());
    }

    // A rectangle's preview on the sheet, then another tool: the preview
    // goes, the shape is over and the mouse draws nothing more. The same
    // tool again keeps the shape going.
    void anotherToolAbandonsTheShape() {
        Bitmap sheet(200, 150);
        DrawingBoard board(sheet);
        board.Begin();
        const QImage blank = sheet.Image();
        board.Press(20, 20);
        board.Move(20, 20);
        board.Move(120, 100);
        QVERIFY(board.InProgress(drawing::RectShape));
        QVERIFY(sheet.Image() != blank);
        board.SelectTool(Tool::FilledRect);
        QVERIFY(board.InProgress(drawing::RectShape));
        board.SelectTool(Tool::Line);
        QVERIFY(!board.InProgress(drawing::RectShape));
        QCOMPARE(sheet.Image(), blank);
        board.Move(150, 120);
        QCOMPARE(sheet.Image(), blank);
        QCOMPARE(board.Snapshot().Image(), blank);
    }

    // A freehand line is drawing, not a preview: a tool change ends it and keeps it.
    void anotherToolEndsAFreehandLine() {
        Bitmap sheet(200, 150);
        DrawingBoard board(sheet);
        board.Begin();
        board.SelectTool(Tool::Freehand);
        board.ChooseColour(clNavy);
        board.Press(10, 10);
        board.Move(10, 10);
        board.Move(100, 10);
        const QImage drawn = sheet.Image();
        QCOMPARE(sheet.GetCanvas().Pixel(50, 10), clNavy);
        board.SelectTool(Tool::Fill);
        QVERIFY(!board.InProgress(drawing::FreehandShape));
        QCOMPARE(sheet.Image(), drawn);
        board.Move(100, 100);
        QCOMPARE(sheet.Image(), drawn);
    }

    // What the child did is kept stroke by stroke: drawn again at the
    // sheet's own size it is the sheet pixel for pixel, and at larger sizes
    // the same picture (every part of it in the same colour), with undo,
    // wipe and a preview still on the sheet as they are on screen.
    void drawsTheSamePictureAtAnySize_data() {
        QTest::addColumn<Play>("play");
        QTest::newRow("figures and lines") << Play([](DrawingBoard& b) {
            shape(b, Tool::FilledRect, clRed, {20, 20}, {150, 120});
            shape(b, Tool::EmptyEllipse, clBlue, {60, 40}, {260, 200});
            shape(b, Tool::FilledEllipse, clTeal, {180, 150}, {290, 230});
            shape(b, Tool::Line, clGreen, {10, 230}, {290, 10});
            freehand(b, clNavy, {{30, 200}, {60, 150}, {90, 210}, {120, 140}, {125, 60}});
        });
        QTest::newRow("fills") << Play(ringAndFills);
        QTest::newRow("outlines that meet") << Play([](DrawingBoard& b) {
            shape(b, Tool::EmptyRect, clBlack, {20, 20}, {120, 120});
            shape(b, Tool::EmptyRect, clPurple, {118, 40}, {220, 140});
            shape(b, Tool::Line, clMaroon, {20, 220}, {280, 30});
            shape(b, Tool::EmptyEllipse, clBlack, {150, 100}, {290, 235});
            fill(b, clYellow, {60, 60});
            fill(b, clSilver, {170, 90});
            fill(b, clFuchsia, {250, 200});
            fill(b, clGray, {5, 230});
        });
        QTest::newRow("undo") << Play([](DrawingBoard& b) {
            ringAndFills(b);
            fill(b, clBlue, {5, 5});
            b.Undo();
        });
        QTest::newRow("wipe") << Play([](DrawingBoard& b) {
            ringAndFills(b);
            b.Wipe();
            shape(b, Tool::FilledRect, clGreen, {50, 50}, {100, 90});
            fill(b, clYellow, {10, 10});
        });
        QTest::newRow("undo after wipe") << Play([](DrawingBoard& b) {
            ringAndFills(b);
            b.Wipe();
            b.Undo();
        });
        QTest::newRow("preview on the sheet") << Play([](DrawingBoard& b) {
            ringAndFills(b);
            b.SelectTool(Tool::EmptyRect);
            b.ChooseColour(clBlue);
            b.Press(30, 30);
            b.Move(30, 30);
            b.Move(230, 190);
        });
        QTest::newRow("line abandoned") << Play([](DrawingBoard& b) {
            b.SelectTool(Tool::Line);
            b.Press(10, 10);
            b.Move(10, 10);
            b.Move(200, 150);
            b.SelectTool(Tool::FilledEllipse);
            shape(b, Tool::FilledEllipse, clLime, {40, 40}, {200, 180});
        });
    }
    void drawsTheSamePictureAtAnySize() {
        QFETCH(Play, play);
        // The sheet shows a design of 150 x 120 at twice its size.
        Bitmap sheet(300, 240);
        DrawingBoard board(sheet, 4, QSize(150, 120));
        board.Begin();
        play(board);
        QCOMPARE(board.DrawnAt(QSize(300, 240)).Image(), sheet.Image());
        for (const QSize size : {QSize(510, 408), QSize(780, 624), QSize(1950, 1560)}) {
            const Bitmap drawn = board.DrawnAt(size);
            QCOMPARE(QSize(drawn.Width(), drawn.Height()), size);
            const testsupport::PictureDifference d =
                testsupport::CompareAcrossSizes(sheet.Image(), drawn.Image());
            QVERIFY(d.compared > 4000);
            QVERIFY2(d.differing == 0, qPrintable(d.Describe()));
        }
    }

    // A fill drawn again takes what it took on the sheet: where a gap opens
    // in an outline at the new size it does not leak through, and where an
    // outline closes a gap it went through, it fills both sides.
    void aFillTakesWhatItTookOnTheSheet() {
        const drawing::SheetGeometry sheet{QSize(100, 100), QSize(100, 100)};
        const auto wall = [](int bottom) {
            return Stroke{Stroke::Line, PenMode::Copy,
                          clBlack,      {{50.5, 0.5}, {50.5, bottom + 0.5}},
                          clWhite,      {}};
        };
        Stroke leftOnly{Stroke::Fill, PenMode::Copy, clRed, {}, clWhite, {}};
        Stroke bothSides = leftOnly;
        for (int y = 0; y < 100; ++y) {
            leftOnly.runs.push_back({y, 0, 49});
            bothSides.runs.push_back({y, 0, 49});
            bothSides.runs.push_back({y, 52, 100});
        }
        // The wall ends at 60: the fill goes round its end only as far as
        // one sheet pixel (3 pixels here) past where it went.
        const QImage open =
            drawing::DrawStrokes({wall(60), leftOnly}, sheet, 2, QSize(300, 300)).Image();
        QCOMPARE(open.pixel(20, 280), qRgb(255, 0, 0));
        QCOMPARE(open.pixel(149, 280), qRgb(255, 0, 0));
        for (int y = 0; y < 300; ++y)
            for (int x = 150; x < 300; ++x)
                QVERIFY(open.pixel(x, y) != qRgb(255, 0, 0));
        QCOMPARE(open.pixel(200, 280), qRgb(255, 255, 255));
        const QImage closed =
            drawing::DrawStrokes({wall(100), bothSides}, sheet, 2, QSize(300, 300)).Image();
        QCOMPARE(closed.pixel(20, 150), qRgb(255, 0, 0));
        QCOMPARE(closed.pixel(280, 150), qRgb(255, 0, 0));
        QCOMPARE(closed.pixel(152, 150), qRgb(0, 0, 0));
    }
};

SMODDER_TEST_MAIN(DrawingBoardGameTest)
#include "drawing_board_game_test.moc"
