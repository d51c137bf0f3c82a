// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "activities/drawing_board/drawing_board_game.h"
#include "support/test_main.h"

using drawing::DrawingBoard;
using drawing::Tool;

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
};

SMODDER_TEST_MAIN(DrawingBoardGameTest)
#include "drawing_board_game_test.moc"
