// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the three colouring windows share (colour in a plate, copy the
// colouring, memorise and recolour): a grey 640 x 461 window adapted to the
// screen, the work bitmap that holds the drawing as loaded from its file,
// pictures fitted into their silver panels, and the buttons, clock and
// colour panel built the same way in each, and the flashing of a wrong area.
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

#include "activity_kit/activity_description.h"
#include "activity_kit/activity_form.h"
#include "activity_kit/paint_surface.h"
#include "platform/graphics/bitmap.h"

class GlyphButton;
class ImageControl;
class PrintDialog;
class ProgressBar3D;
class ProPanel;

class ColouringWindow : public ActivityForm {
    Q_OBJECT
  public:
    // The drawing as it came from its file, without the child's colours.
    const Bitmap& WorkBitmap() const { return work_; }
    // A drawing was loaded. Until one is, the picture is blank: presses on
    // it and checks do nothing, for a blank copy matches a blank model and a
    // blank plate is one area that a single fill would finish.
    bool HasPicture() const { return !work_.Empty(); }

    qint16 TimeLimit() const { return Inputs().timeLimit; }

    // A wrong area is flashing. The window takes no other input than Stop and
    // Escape meanwhile: a colour, a press, another OK or another drawing in
    // the middle of it would be painted over, or undone, when the child's
    // colour comes back. Each input handler but Stop's returns at once while
    // this is true.
    bool Flashing() const { return flashing_; }
    // How the flashing waits between two flashes (tests hold it); the real
    // 0.2 s when empty.
    void SetFlashWait(FlashWait wait) { flashWait_ = std::move(wait); }

    // A close asked for while an area flashes (Stop, Escape, the close box)
    // cuts the remaining flashes short and closes the window once the
    // flashing is over, so the window is never freed under the handler that
    // flashes.
    void done(int result) override;

  protected:
    // The window fits the screen as it is made (Form): controls added
    // afterwards are placed by its scale as they are added.
    ColouringWindow(QWidget* owner, const Environment& env);

    // The panel a picture lies in: lowered inner bevel, bevel and border
    // width 2, a single border, silver.
    ProPanel* AddPicturePanel(const QString& name, int left, int top, int width, int height);
    // A picture filling its panel but for 7 pixels at the left and top and 9
    // at the right and bottom (the panel minus 16, at 7, 7). Its bitmap is
    // the paint surface, at the picture's size on the screen from the start,
    // also while the window or the picture is hidden.
    ImageControl* AddPicture(ProPanel* panel, const QString& name);
    // The level-3 clock: no text, a blue bar on yellow, a silver border;
    // hidden until a level-3 start shows it.
    ProgressBar3D* AddClock(const QString& name, int left, int top, int width, int height);
    // The panel that shows the current colour (and the seconds): lowered
    // outer bevel, a single border, aqua until a colour is chosen.
    ProPanel* AddColourPanel(const QString& name, int left, int top, int width, int height);

    // Loads `source` into the work bitmap (LaadPlaat: EInstallError on failure).
    void LoadWork(const QString& source);
    // Shows the work bitmap over the whole of `picture`: a plate the program
    // has the drawing of is drawn at the picture's size, with the same areas;
    // any other bitmap is stretched pixel by pixel.
    void ShowWork(ImageControl* picture);

    // The areas of the drawing just shown on `picture` that a child cannot
    // hit: fewer pixels than the side of the window's smallest colour
    // choice, `side` design pixels, at the window's scale. They never
    // decide a check.
    SmallAreas TooSmallToHit(const ImageControl* picture, int side) const;

    // The print button: the password check, the print dialog, then the work
    // bitmap printed as the plate of `activity`, drawn at the printer's
    // resolution.
    void PrintWork(PrintDialog& dialog, const ActivityDescription& activity);

    // Flashes the area at `p` of `copy` in the colour of `model` there
    // (Knipper), with Flashing() true meanwhile. True when the flashing ran
    // to its end; false when the window closed instead, and then the caller
    // touches nothing more.
    bool FlashWrongArea(ImageControl* copy, const Bitmap& model, QPoint p);

  private:
    // The work bitmap drawn at `size` when it is a plate the program has the
    // drawing of; otherwise the work bitmap itself, to be stretched.
    Bitmap shownAt(QSize size) const;

    Bitmap work_;
    QString workName_;
    bool flashing_ = false;
    std::optional<int> closeAfterFlash_;
    FlashWait flashWait_;
};
