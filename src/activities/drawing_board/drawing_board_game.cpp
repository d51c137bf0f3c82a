// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/drawing_board/drawing_board_game.h"

#include <algorithm>

namespace drawing {

DrawingBoard::DrawingBoard(Bitmap& sheet, int penWidth)
    : sheet_(sheet), penWidth_(std::max(1, penWidth)) {
    canvas().PenWidth = penWidth_;
    canvas().BrushColor = clRed;
}

void DrawingBoard::Begin() {
    chosenColour_ = clRed;
    canvas().PenColor = clBlack;
    clearShapes();
    tool_ = Tool::FilledRect;
    TakeSnapshot();
}

void DrawingBoard::clearShapes() {
    for (ShapeState& s : shapes_)
        s.inProgress = false;
}

void DrawingBoard::abandonShapes() {
    // A preview on the sheet goes with the sheet before the shape began; a
    // freehand line is real drawing and stays.
    for (Shape kind : {LineShape, RectShape, EllipseShape})
        if (shapes_[kind].inProgress && !shapes_[kind].firstMovePending)
            canvas().Draw(0, 0, snapshot_);
    clearShapes();
    canvas().PenWidth = penWidth_;
}

void DrawingBoard::SelectTool(Tool tool) {
    if (tool != tool_)
        abandonShapes();
    tool_ = tool;
}

void DrawingBoard::Press(int x, int y) {
    switch (tool_) {
    case Tool::Freehand: {
        ShapeState& s = shapes_[FreehandShape];
        s.firstMovePending = true;
        s.inProgress = !s.inProgress;
        if (s.inProgress)
            TakeSnapshot();
        break;
    }
    case Tool::Line:
        toggleLine(LineShape);
        break;
    case Tool::FilledRect:
    case Tool::EmptyRect:
        toggleFigure(RectShape, tool_ == Tool::FilledRect);
        break;
    case Tool::FilledEllipse:
    case Tool::EmptyEllipse:
        toggleFigure(EllipseShape, tool_ == Tool::FilledEllipse);
        break;
    case Tool::Fill:
        areaFill(x, y);
        break;
    case Tool::None:
        break;
    }
    canvas().PenColor = clBlack;
    // A shape begun here starts at the press point, not at the next move:
    // the keyboard pointer's next move lies a whole grid step away.
    Move(x, y);
}

void DrawingBoard::toggleLine(Shape kind) {
    ShapeState& s = shapes_[kind];
    s.firstMovePending = true;
    s.inProgress = !s.inProgress;
    if (s.inProgress)
        TakeSnapshot();
    else
        canvas().Mode = PenMode::Black;
}

void DrawingBoard::toggleFigure(Shape kind, bool filled) {
    ShapeState& s = shapes_[kind];
    // A shape ended before any move has no preview, and so no corners of
    // its own yet: it ends without drawing.
    const bool previewed = s.inProgress && !s.firstMovePending;
    s.firstMovePending = true;
    s.inProgress = !s.inProgress;
    if (s.inProgress) {
        TakeSnapshot();
        return;
    }
    if (filled && previewed) {
        // The last preview goes (drawn once more in not-xor), then the figure
        // is drawn in the chosen colour, inside and outline, over any colour.
        Canvas& c = canvas();
        c.BrushColor = clWhite;
        drawFigure(kind);
        c.Mode = PenMode::Copy;
        c.PenColor = chosenColour_;
        c.BrushColor = chosenColour_;
        drawFigure(kind);
    }
    canvas().Mode = PenMode::Black;
}

void DrawingBoard::drawFigure(Shape kind) {
    Canvas& c = canvas();
    if (kind == RectShape)
        c.Rectangle(start_.x(), start_.y(), end_.x(), end_.y());
    else
        c.Ellipse(start_.x(), start_.y(), end_.x(), end_.y());
}

void DrawingBoard::areaFill(int x, int y) {
    TakeSnapshot();
    Canvas& c = canvas();
    c.BrushColor = chosenColour_;
    // The sheet holds exact colours, so one fill gives the clicked pixel the
    // chosen colour; a pixel that has it already changes nothing.
    const TColor here = c.Pixel(x, y);
    if (here != chosenColour_ && here != clInvalid)
        c.FloodFill(x, y, here, FillStyle::Surface);
}

void DrawingBoard::previewStart(int x, int y) {
    Canvas& c = canvas();
    c.Mode = PenMode::NotXor;
    c.PenColor = chosenColour_;
    start_ = end_ = QPoint(x, y);
}

void DrawingBoard::Move(int x, int y) {
    Canvas& c = canvas();
    const QPoint m(x, y);
    if (tool_ == Tool::Freehand && shapes_[FreehandShape].inProgress) {
        ShapeState& s = shapes_[FreehandShape];
        if (s.firstMovePending) {
            c.Mode = PenMode::Copy;
            c.PenColor = chosenColour_;
            s.firstMovePending = false;
        } else {
            c.MoveTo(start_.x(), start_.y());
            c.LineTo(x, y);
        }
        start_ = m;
    } else if (tool_ == Tool::Line && shapes_[LineShape].inProgress) {
        ShapeState& s = shapes_[LineShape];
        if (s.firstMovePending) {
            previewStart(x, y);
            s.firstMovePending = false;
        } else {
            c.MoveTo(start_.x(), start_.y());
            c.LineTo(end_.x(), end_.y());
            c.MoveTo(start_.x(), start_.y());
            c.LineTo(x, y);
            end_ = m;
        }
    } else if (shapes_[RectShape].inProgress || shapes_[EllipseShape].inProgress) {
        const Shape kind = shapes_[RectShape].inProgress ? RectShape : EllipseShape;
        ShapeState& s = shapes_[kind];
        if (s.firstMovePending) {
            previewStart(x, y);
            s.firstMovePending = false;
        } else {
            // A white brush in not-xor leaves the inside as it is.
            c.BrushColor = clWhite;
            drawFigure(kind);
            end_ = m;
            drawFigure(kind);
        }
    }
}

void DrawingBoard::Undo() {
    clearShapes();
    canvas().Draw(0, 0, snapshot_);
    canvas().PenWidth = penWidth_;
}

void DrawingBoard::Wipe() {
    clearShapes();
    TakeSnapshot();
    Canvas& c = canvas();
    c.PenColor = clWhite;
    c.Mode = PenMode::White;
    c.BrushColor = clWhite;
    c.Rectangle(0, 0, sheet_.Width(), sheet_.Height());
    c.PenColor = clBlack;
    c.Mode = PenMode::Black;
    c.PenWidth = penWidth_;
}

} // namespace drawing
