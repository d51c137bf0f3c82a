// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/drawing_board/drawing_board_game.h"

#include <algorithm>

namespace drawing {

DrawingBoard::DrawingBoard(Bitmap& sheet, int penWidth, QSize design)
    : sheet_(sheet), penWidth_(std::max(1, penWidth)), design_(design) {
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

void DrawingBoard::TakeSnapshot() {
    snapshot_ = sheet_;
    snapshotStrokes_ = Strokes();
}

SheetGeometry DrawingBoard::geometry() const {
    const QSize pixels(sheet_.Width(), sheet_.Height());
    return {design_.isEmpty() ? pixels : design_, pixels};
}

Stroke DrawingBoard::shapeStroke(Shape kind, PenMode mode) const {
    const SheetGeometry g = geometry();
    const Stroke::Kind k = kind == LineShape   ? Stroke::Line
                           : kind == RectShape ? Stroke::Rect
                                               : Stroke::Ellipse;
    return Stroke{k, mode, chosenColour_, {ToDesign(g, start_), ToDesign(g, end_)}, clWhite, {}};
}

std::vector<Stroke> DrawingBoard::Strokes() const {
    std::vector<Stroke> shown = strokes_;
    // A preview on the sheet shows as a kept one would.
    for (Shape kind : {LineShape, RectShape, EllipseShape})
        if (shapes_[kind].inProgress && !shapes_[kind].firstMovePending)
            shown.push_back(shapeStroke(kind, PenMode::NotXor));
    return shown;
}

Bitmap DrawingBoard::DrawnAt(QSize size) const {
    const SheetGeometry g = geometry();
    const double designPen = double(penWidth_) * g.design.width() / std::max(1, g.pixels.width());
    return DrawStrokes(Strokes(), g, designPen, size);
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
    const bool previewed = s.inProgress && !s.firstMovePending;
    s.firstMovePending = true;
    s.inProgress = !s.inProgress;
    if (s.inProgress) {
        TakeSnapshot();
        return;
    }
    // Its last preview stays.
    if (previewed)
        strokes_.push_back(shapeStroke(kind, PenMode::NotXor));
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
        strokes_.push_back(shapeStroke(kind, PenMode::Copy));
    } else if (previewed) {
        strokes_.push_back(shapeStroke(kind, PenMode::NotXor));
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
    if (here == chosenColour_ || here == clInvalid)
        return;
    Stroke fill{Stroke::Fill, PenMode::Copy, chosenColour_, {}, here, {}};
    c.FloodFill(x, y, here, FillStyle::Surface, &fill.runs);
    strokes_.push_back(std::move(fill));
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
        const SheetGeometry g = geometry();
        if (s.firstMovePending) {
            c.Mode = PenMode::Copy;
            c.PenColor = chosenColour_;
            s.firstMovePending = false;
            strokes_.push_back(Stroke{
                Stroke::Freehand, PenMode::Copy, chosenColour_, {ToDesign(g, m)}, clWhite, {}});
        } else {
            c.MoveTo(start_.x(), start_.y());
            c.LineTo(x, y);
            strokes_.back().points.push_back(ToDesign(g, m));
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
    strokes_ = snapshotStrokes_;
    canvas().Draw(0, 0, snapshot_);
    canvas().PenWidth = penWidth_;
}

void DrawingBoard::Wipe() {
    clearShapes();
    TakeSnapshot();
    strokes_.clear();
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
