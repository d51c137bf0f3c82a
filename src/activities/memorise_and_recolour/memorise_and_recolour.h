// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Activity 6: memorise the colours and colour the drawing again. The window
// shows a line drawing that it has coloured itself; while the viewing clock
// runs (two ticks a second, as many ticks as the menu's time value) the
// child looks at it and may already try colours. Then the clean drawing comes
// back and the child colours it from memory with eight paint brushes. Every
// press is judged against the remembered model: a match shows the logo and
// plays the success tune. OK ends the viewing early, and afterwards checks
// the drawing and flashes the right colour of the first wrong area. The level
// only picks the set of ten drawings.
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

class TFOptie6 : public ColouringWindow {
    Q_OBJECT
  public:
    TFOptie6(QWidget* owner, const Environment& env);
    ~TFOptie6() override;
    Q_DISABLE_COPY_MOVE(TFOptie6)

    void Opnieuw();

    // The file the drawing on show is loaded from.
    QString SourceName() const;
    // False while the child looks at the coloured drawing, true from the
    // moment the clean drawing replaces it.
    bool Recolouring() const { return recolouring_; }
    // The drawing was recoloured right: it stays as it is until another
    // drawing or Vuil.
    bool Finished() const { return finished_; }
    // The brush colour of the drawing.
    TColor CurrentColour() const;

  protected:
    void FormActivate() override;

  private:
    void Timer1Timer();
    void KleurClick(int brush);
    void PlaatMouseDown(int x, int y);
    void OKClick() override;
    void Compare();
    void VuilClick() override;
    void BtnStopClick() override;
    void PictureChanged() override;

    void loadDrawing();
    void celebrate();

    ProPanel* Panel1;
    ImageControl* Plaat;
    ImageControl* Plaat2;
    ImageControl* Potten;
    std::array<Control<QWidget>*, 40> Image_{}; // Image1 .. Image40
    ImageControl* Zapla;
    ProPanel* Teller;
    ProgressBar3D* Gauge;
    ProPanel* Pnl1;
    Timer* Timer1;

    ColourChoice colours_;
    bool recolouring_ = false;
    bool finished_ = false;
    SmallAreas tooSmall_; // of the drawing on show
};
