// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 7, shapes and colours: a line picture made of shapes, all silver,
// and a legend that shows the colour each kind of shape must get. The child
// picks one of ten pencils and clicks into a shape to fill it; the tick
// checks the picture against the answer, made in the background: the first
// wrong area blinks between the right and the child's colour, and a picture
// without a wrong point shows the logo and plays the success tune.
#include <array>
#include <vector>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "activity_kit/activity_form.h"
#include "activity_kit/paint_surface.h"
#include "platform/graphics/bitmap.h"
#include "platform/widgets/printer.h"

class GlyphButton;
class ImageControl;
class ProPanel;

class TFOptie7 : public ActivityForm {
    Q_OBJECT
  public:
    TFOptie7(QWidget* owner, const Environment& env);

    // The level (Level(), 1..3) picks the shape file and the pre-colouring
    // of level 1.

    // --- controls
    ProPanel* Panel1 = nullptr;
    ProPanel* Panel2 = nullptr;
    ImageControl* RImg = nullptr; // the play area
    ProPanel* Panel3 = nullptr;
    ProPanel* Panel4 = nullptr;
    std::array<ImageControl*, 12> Img{};    // Img1 .. Img12 at 0 .. 11
    std::array<GlyphButton*, 10> Pencils{}; // by Tag - 1, left to right
    ProPanel* Pnl1 = nullptr;
    GlyphButton* OK = nullptr;
    GlyphButton* Nieuw = nullptr;
    GlyphButton* Links = nullptr;
    GlyphButton* Rechts = nullptr;
    GlyphButton* Stop = nullptr;
    GlyphButton* Print = nullptr;
    ImageControl* Zapla = nullptr;
    PrintDialog PrintDialog1;

    ImageControl* Legend(int slot) const { return Img[slot - 1]; }
    GlyphButton* Pencil(int tag) const { return Pencils[tag - 1]; }
    // The colour of the pencil with Tag t (1..10).
    static TColor PencilColour(int tag);

    // --- handlers and steps of the game
    void DoeTaal();
    void Schoon();
    void Opnieuw();
    void DoeTeken();
    void VulHidden();
    void BitBtn7Click(int pencil);
    void RImgMouseDown(int x, int y);
    void OKClick();
    void BtnRetryClick();
    void RechtsClick();
    void LinksClick();
    void PrintClick();
    void BtnStopClick();

    // --- the game as it stands
    int Unit() const { return unit_; }
    const shapes::SlotColours& SlotColours() const { return slots_; }
    const shapes::ShapePictures& Pictures() const { return pictures_; }
    TColor ChosenColour() const;
    bool AnswerBuilt() const { return answerBuilt_; }
    bool Busy() const { return busy_; }
    const Bitmap& Hidden() const { return hidden_; }

  protected:
    void FormActivate() override;

  private:
    ColourChoice colours_;
    void drawLegend();
    void drawPicture(Bitmap& surface, bool answer);

    int unit_ = shapes::kDesignUnit;
    shapes::SlotColours slots_ = shapes::kCreationColours;
    shapes::ShapePictures pictures_;
    TColor shapeColour_ = clWhite; // the colour of the shape drawn last
    Bitmap hidden_;                // the answer picture
    Bitmap work_;                  // what is printed
    bool answerBuilt_ = false;
    bool busy_ = false;
};
