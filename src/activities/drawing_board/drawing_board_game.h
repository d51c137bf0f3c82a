// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing board without its window: the chosen colour and tool, the
// shape in progress with its preview, the one-step undo, on a sheet bitmap
// the window shows.
//
// Tools work by clicks: a first press starts a shape, the shape follows the
// mouse as a not-xor preview (so drawing it twice leaves the sheet as it
// was), a second press ends it. A filled figure ends in the chosen colour,
// inside and on its outline, over whatever lies under it; an empty figure and
// a straight line keep their last preview. A freehand line draws in the
// chosen colour from the second move after its first press until the next
// press. Choosing another tool abandons a figure or straight line in
// progress: its preview goes and the sheet is as before it started.
#include <QPoint>
#include <QSize>
#include <array>
#include <vector>

#include "activities/drawing_board/drawing_strokes.h"
#include "platform/graphics/bitmap.h"

namespace drawing {

enum class Tool {
    None,
    Line,          // straight line
    Freehand,      // freehand line
    FilledRect,    // filled rectangle
    EmptyRect,     // empty rectangle
    FilledEllipse, // filled ellipse
    EmptyEllipse,  // empty ellipse
    Fill,          // area fill
};
// The kinds of shape a press starts; both rectangle tools share one kind,
// and both ellipse tools another.
enum Shape { LineShape, RectShape, EllipseShape, FreehandShape, kShapeKinds };

// The sheet's pen on the design screen; it grows with the window's layout
// scale, as everything else does.
inline constexpr int kPenWidth = 2;

class DrawingBoard {
  public:
    // Draws on `sheet`, which must outlive the board, with a pen of
    // `penWidth` pixels; the sheet shows a design of `design` pixels (its
    // own size when empty).
    explicit DrawingBoard(Bitmap& sheet, int penWidth = kPenWidth, QSize design = {});
    int PenWidth() const { return penWidth_; }

    // A new start on the sheet as it is: red chosen, the filled rectangle
    // selected, no shape in progress, the sheet as the undo snapshot.
    void Begin();

    Tool SelectedTool() const { return tool_; }
    TColor ChosenColour() const { return chosenColour_; }
    bool InProgress(Shape kind) const { return shapes_[kind].inProgress; }
    const Bitmap& Snapshot() const { return snapshot_; }

    // Another tool abandons a shape in progress (a freehand line ends where it is).
    void SelectTool(Tool tool);
    void ChooseColour(TColor colour) { chosenColour_ = colour; }

    // A press and a move of the mouse on the sheet, in the sheet's pixels.
    void Press(int x, int y);
    void Move(int x, int y);

    // Back to the snapshot; any shape in progress is dropped.
    void Undo();
    // The sheet white again (the drawing kept as the snapshot).
    void Wipe();
    // The sheet as it is becomes the snapshot.
    void TakeSnapshot();

    // What the sheet shows, stroke by stroke (a preview on it included),
    // and the same drawing at `size` pixels (DrawStrokes).
    std::vector<Stroke> Strokes() const;
    Bitmap DrawnAt(QSize size) const;

  private:
    struct ShapeState {
        bool inProgress = false;
        bool firstMovePending = false; // no preview drawn yet
    };

    Canvas& canvas() { return sheet_.GetCanvas(); }
    void clearShapes();
    void abandonShapes();
    void previewStart(int x, int y);
    void toggleLine(Shape kind);
    void toggleFigure(Shape kind, bool filled);
    void drawFigure(Shape kind);
    void areaFill(int x, int y);
    // A figure or straight line from start_ to end_ as a stroke.
    Stroke shapeStroke(Shape kind, PenMode mode) const;
    SheetGeometry geometry() const;

    Bitmap& sheet_;
    int penWidth_;
    QSize design_;
    Bitmap snapshot_;                               // the one-step undo
    std::vector<Stroke> strokes_, snapshotStrokes_; // on the sheet, in the snapshot
    TColor chosenColour_ = clRed;
    Tool tool_ = Tool::None;
    std::array<ShapeState, kShapeKinds> shapes_{};
    QPoint start_, end_; // the current preview's corners; freehand: the last point drawn
};

} // namespace drawing
