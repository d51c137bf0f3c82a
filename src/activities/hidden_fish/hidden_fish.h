// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 4: find the hidden colours of the fish, a code-breaking game.
//
// The program hides a row of four colours (two at level 1). The child picks
// a pot and paints the fish of the bowl row by row from the top; each painted
// fish gets a lime dot when its colour is right for its place, a red dot when
// the colour belongs elsewhere in the code, no dot otherwise. A row equal to
// the code wins (the clown and the success tune); after eight rows the
// failure tone sounds and the hidden fish under the bowl show the code.
// Level 4, a toggle at level 3, lets the code and the rows repeat a colour.
#include <array>

#include "activities/hidden_fish/hidden_fish_game.h"
#include "activity_kit/activity_form.h"
#include "activity_kit/colour_choice.h"

class GlyphButton;
class ImageControl;
class ProPanel;
class Switch;
class Timer;
template <class QtBase> class Control;

class TFOptie4 : public ActivityForm {
    Q_OBJECT
  public:
    TFOptie4(QWidget* owner, const Environment& env);

    void DoeTaal();
    void Opnieuw();

    // The state of the game, for those who watch it.
    int CurrentRow() const { return currentRow_; }
    TColor ChosenColour() const { return chosenColour_; }
    int Counter() const { return counter_; }
    bool Finished() const { return finished_; }
    // The hidden code, places 1 to FishPerRow at index 0 on.
    std::array<TColor, HiddenFish::kPlaces> HiddenCode() const;

  protected:
    void FormActivate() override;

  private:
    void PotClick(int pot);
    void VisClick(ImageControl* fish);
    void NieuwClick();
    void BtnNivo4Click();
    void SchakelaarOn();
    void SchakelaarOff();
    void Timer1Timer();
    void StopClick();

    void paint(ImageControl* fish, TColor colour);
    void drawDot(ImageControl* fish, TColor colour);
    TColor fishColour(const ImageControl* fish) const;
    void judgeRow();
    void endOfRows();
    bool beforeFirstFish() const { return currentRow_ == 1 && paintedCount_ == 0; }

    ImageControl* Viskom;
    std::array<ImageControl*, 32> fish_{}; // entry t - 1 is the fish with Tag t
    std::array<ImageControl*, 4> Vis_{};   // Vis1 .. Vis4, the hidden code
    ImageControl* verfds6;
    ImageControl* Verfds8;
    std::array<Control<QWidget>*, 8> pots_{}; // PotRed .. PotMaroon by Tag - 1
    ImageControl* Zapla;
    ProPanel* PnlKleur;
    Switch* Schakelaar;
    ProPanel* Teller;
    ProPanel* BtnNivo4;
    GlyphButton* Nieuw;
    GlyphButton* Stop;
    GlyphButton* Button2; // never visible; Escape presses it
    Timer* Timer1;

    int fishPerRow_ = HiddenFish::kPlaces;
    int currentRow_ = 1;
    int paintedCount_ = 0;
    TColor chosenColour_ = clRed;
    std::array<TColor, HiddenFish::kPlaces> rowColours_{};
    HiddenFish::ColourList working_ = HiddenFish::kPalette;
    ColourChoice colours_;
    int counter_ = 0;
    bool startPending_ = true;
    bool finished_ = false;
};
