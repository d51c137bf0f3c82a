// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 2: copy the colouring. The same line drawing twice: on the right
// the example, which the program colours itself, on the left the child's
// copy, white at the start. The child picks one of eight paint pots and fills
// the areas of the copy until it matches the example at every sample point.
// OK checks the copy and flashes the right colour of the first wrong area; a
// match shows the logo over the pots and plays the success tune. Level 1
// gives some areas of the copy their colour in advance, level 2 starts from a
// white copy, level 3 adds a clock: when it runs out, a copy that is still
// wrong or unfinished is wiped back to white.
#include <QString>
#include <array>

#include "activity_kit/colour_choice.h"
#include "activity_kit/colouring_window.h"
#include "activity_kit/paint_surface.h"

class ImageControl;
class ProgressBar3D;
class ProPanel;
class Timer;

class TFOptie2 : public ColouringWindow {
    Q_OBJECT
  public:
    TFOptie2(QWidget* owner, const Environment& env);
    ~TFOptie2() override;
    Q_DISABLE_COPY_MOVE(TFOptie2)

    void Opnieuw();

    // The time of the level-3 clock ran out on this drawing.
    bool TimeUp() const { return timeUp_; }
    // The copy matched: it stays as it is until another drawing or Vuil.
    bool Finished() const { return finished_; }
    // The brush colour of the copy.
    TColor CurrentColour() const;

  protected:
    void FormActivate() override;

  private:
    void DoePot(int pot);
    void Plaat2MouseDown(int x, int y);
    void OKClick() override;
    void DoeKontrole();
    void Timer1Timer();
    void DoeEindKontrole();
    void VuilClick() override;
    void BtnStopClick() override;
    void PictureChanged() override;

    void startClockOnFirstAction();
    void resetClock();
    void showPots(bool show);
    void celebrate();

    ProPanel* Panel3;
    ImageControl* Plaat2;
    ProPanel* Panel1;
    ImageControl* Plaat1;
    std::array<ImageControl*, 8> Pot_{}; // Pot1 .. Pot8
    ImageControl* Zapla;
    ProPanel* Teller;
    ProgressBar3D* gauge;
    Timer* Timer1;

    std::array<QString, 17> names_; // 1 .. 16
    ColourChoice colours_;
    bool timeUp_ = false;
    bool endOfTimeDuringFlash_ = false;
    bool finished_ = false;
    SmallAreas tooSmall_; // of the copy's drawing
};
