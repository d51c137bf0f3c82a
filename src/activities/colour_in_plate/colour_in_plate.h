// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 1: colour in a plate. One of ten line drawings; the child picks a
// colour from a pyramid of nine paint pots and clicks the white areas to fill
// them. No white sample point left: the logo shows and the success tune
// plays. Level 1 pre-colours a few areas, level 2 starts clean, level 3 adds
// a clock: time up before the plate is finished sounds the failure tone and
// wipes the colours.
#include <QString>
#include <array>

#include "activity_kit/colour_choice.h"
#include "activity_kit/colouring_window.h"
#include "activity_kit/paint_surface.h"

class ImageControl;
class ProgressBar3D;
class ProPanel;
class Timer;
template <class QtBase> class Control;

class TFOptie1 : public ColouringWindow {
    Q_OBJECT
  public:
    TFOptie1(QWidget* owner, const Environment& env);
    ~TFOptie1() override;
    Q_DISABLE_COPY_MOVE(TFOptie1)

    void Opnieuw();

    // The time of the level-3 clock ran out on this plate.
    bool TimeUp() const { return timeUp_; }
    // The brush colour of the plate.
    TColor CurrentColour() const;

  protected:
    void FormActivate() override;

  private:
    void KleurClick(int pot);
    void PlaatMouseDown(int x, int y);
    void Timer1Timer();
    void DoeZapla();
    void VuilClick() override;
    void BtnStopClick() override;
    void PictureChanged() override;

    void resetClock();
    void loadPlate();

    ImageControl* Potten;
    std::array<Control<QWidget>*, 9> P_{}; // P1 .. P9
    ImageControl* Zapla;
    ProPanel* Panel1;
    ImageControl* Plaat;
    ProgressBar3D* Gauge;
    ProPanel* Teller;
    Timer* Timer1;

    std::array<QString, 11> names_; // 1 .. 10
    ColourChoice colours_;
    bool timeUp_ = false;
};
