// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <array>
#include <memory>

#include "activities/drawing_board/drawing_board_game.h"
#include "activity_kit/activity_form.h"
#include "activity_kit/colour_choice.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/printer.h"

class GlyphButton;
class ImageControl;
class ProPanel;
template <class QtBase> class Control;

class TFOptie3 : public ActivityForm {
    Q_OBJECT
  public:
    using Tool = drawing::Tool;
    using Shape = drawing::Shape;
    using enum drawing::Shape;

    static constexpr int kColours = 14;

    TFOptie3(QWidget* owner, const Environment& env);
    ~TFOptie3() override;
    Q_DISABLE_COPY_MOVE(TFOptie3)

    void DoeTaal();

    // What the board holds, for those who watch it.
    const drawing::DrawingBoard& Board() const { return *board_; }
    Tool SelectedTool() const { return board_->SelectedTool(); }
    TColor ChosenColour() const { return board_->ChosenColour(); }
    bool InProgress(Shape kind) const { return board_->InProgress(kind); }
    // The sheet, in its own (scaled) pixels, and the undo snapshot.
    const Bitmap& Sheet() const;
    const Bitmap& Snapshot() const { return board_->Snapshot(); }
    // The picture last handed to the printer.
    const Bitmap& PrintBitmap() const { return printBitmap_; }

  protected:
    void FormActivate() override;

  private:
    void DoeResetVorm();
    // The frame of `tool` lowered, and the tool checked for a screen reader.
    void showChosenTool(Tool tool);
    void selectTool(Tool tool);
    void btn1Click(int number);
    void PlaatMouseDown(int px, int py);
    void Panel1MouseMove(int mx, int my);
    void NOKClick();
    void VuilClick();
    void PrintClick();
    void BtnStopClick();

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

    std::unique_ptr<drawing::DrawingBoard> board_; // draws on Plaat's picture
    Bitmap printBitmap_;
    ColourChoice colours_;
};
