#pragma once
// Activity 3: a free drawing board.
//
// The child picks one of fourteen colours and one of seven tools (straight
// line, freehand line, filled and empty rectangle, filled and empty ellipse,
// area fill) and draws on a white sheet. Tools work by clicks: a first click
// starts a shape, the shape follows the mouse as a not-xor preview, a second
// click ends it. One step of undo, a dustbin that wipes the sheet, and
// printing behind the print password. No goal, no check; the only sound is
// the click beep.
#include <QPoint>
#include <array>

#include "activity_kit/activity_form.h"
#include "platform/bitmap.h"
#include "platform/printer.h"

class GlyphButton;
class ImageControl;
class ProPanel;
template <class QtBase> class Control;

class TFOptie3 : public ActivityForm {
    Q_OBJECT
  public:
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
    // The kinds of shape a click starts; both rectangle tools share one kind,
    // and both ellipse tools another.
    enum Shape { LineShape, RectShape, EllipseShape, FreehandShape, kShapeKinds };

    static constexpr int kColours = 14;

    explicit TFOptie3(QWidget* owner);

    void DoeTaal();

    // What the board holds, for those who watch it.
    Tool SelectedTool() const { return tool_; }
    TColor ChosenColour() const { return chosenColour_; }
    bool InProgress(Shape kind) const { return shapes_[kind].inProgress; }
    // The sheet, in its own (scaled) pixels, and the undo snapshot.
    const Bitmap& Sheet() const;
    const Bitmap& Snapshot() const { return PlaatSave; }
    // The picture last handed to the printer.
    const Bitmap& PrintBitmap() const { return printBitmap_; }

  protected:
    void FormActivate() override;

  private:
    struct ShapeState {
        bool inProgress = false;
        bool firstMovePending = false; // no preview drawn yet
    };

    void DoeResetVorm();
    void selectTool(Tool tool);
    void btn1Click(int tag);
    void PlaatMouseDown(int px, int py);
    void Panel1MouseMove(int mx, int my);
    void NOKClick();
    void VuilClick();
    void PrintClick();
    void BtnStopClick();

    Canvas& sheet();
    void takeSnapshot();
    void clearShapes();
    void previewStart(int mx, int my);
    void toggleLine(Shape kind);
    void toggleFigure(Shape kind, bool filled);
    void drawFigure(Shape kind);
    void areaFill(int px, int py);

    ProPanel* Panel1;
    ImageControl* Plaat;
    ProPanel* ProPanel1;
    ProPanel* Pnl1;
    std::array<ProPanel*, kColours> btn_{}; // btn1 .. btn14 by Tag - 1
    std::array<ProPanel*, 7> frames_{};     // pnllijn .. pnltover, in Tool order from Line
    std::array<ImageControl*, 7> icons_{};  // ImgLijn .. imgtover, in the same order
    GlyphButton* NOK;
    GlyphButton* Vuil;
    GlyphButton* Print;
    GlyphButton* BtnStop;
    GlyphButton* Button1; // never visible; Escape presses it
    Control<QWidget>* Img1;
    PrintDialog PrintDialog1;

    Bitmap PlaatSave; // the one-step undo snapshot
    Bitmap printBitmap_;
    std::array<TColor, kColours> colours_{};
    TColor chosenColour_ = clRed;
    Tool tool_ = Tool::None;
    std::array<ShapeState, kShapeKinds> shapes_{};
    QPoint start_, end_; // the current preview's corners; freehand: the last point drawn
};
