// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the three colouring windows share (colour in a plate, copy the
// colouring, memorise and recolour): a grey 640 x 461 window adapted to the
// screen, the work bitmap that holds the drawing as loaded from its file,
// pictures fitted into their silver panels, the button row with its handlers
// (printing and the arrows through the pictures are the kit's own), the
// clock and colour panel built the same way in each, the controls' texts, and
// the flashing of a wrong area. An activity gives its places and its rules.
#include <QPoint>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>

#include "activity_kit/activity_description.h"
#include "activity_kit/activity_form.h"
#include "activity_kit/paint_surface.h"
#include "activity_kit/texts_by_name.h"
#include "platform/graphics/bitmap.h"

class GlyphButton;
class ImageControl;
class PrintDialog;
class ProgressBar3D;
class ProPanel;

// The buttons of a colouring window's row. Each has its name (which gives
// its hint), its glyph and its handler once, here:
//   OK         "OK", the tick, centred            -> OKClick()
//   Clear      "Vuil", the wastebasket            -> VuilClick()
//   Previous   "Links", back one picture, round   -> PictureChanged()
//   Next       "Rechts", on one picture, round    -> PictureChanged()
//   Stop       "Stop"                             -> BtnStopClick()
//   Print      "Print", the printer (SmallPrint the small one): the work printed
//   Escape     "Button1", never seen, what Escape presses -> BtnStopClick()
enum class RowButton { OK, Clear, Previous, Next, Stop, Print, SmallPrint, Escape };
// Where a button of the row stands, in design pixels.
struct RowPlace {
    RowButton button;
    int left, top, width, height;
};

// What a colouring window is made with.
struct ColouringSetUp {
    const ActivityDescription& activity; // its prints
    const char* texts;                   // its keys' prefix: "plate" gives "plate.Plaat.hint"
    int pictures;                        // how many pictures the arrows go round
    SharedText colourChoice; // the controls named so (plus a number) choose a colour; their hint
};

class ColouringWindow : public ActivityForm {
    Q_OBJECT
  public:
    Q_DISABLE_COPY_MOVE(ColouringWindow)
    ~ColouringWindow() override;

    // The drawing as it came from its file, without the child's colours.
    const Bitmap& WorkBitmap() const { return work_; }
    // A drawing was loaded. Until one is, the picture is blank: presses on
    // it and checks do nothing, for a blank copy matches a blank model and a
    // blank plate is one area that a single fill would finish.
    bool HasPicture() const { return !work_.Empty(); }

    // The picture on show, 1 to the window's number of pictures.
    int PictureNumber() const { return number_; }

    // Binds the controls' texts in the current language: the window's own
    // keys, the button row's, and the colour choice's (ColouringSetUp).
    void DoeTaal();
    qint16 TimeLimit() const { return Inputs().timeLimit; }

    // A wrong area is flashing. The window takes no other input than Stop and
    // Escape meanwhile: a colour, a press, another OK or another drawing in
    // the middle of it would be painted over, or undone, when the child's
    // colour comes back. Each input handler but Stop's returns at once while
    // this is true.
    bool Flashing() const { return flashing_; }

    // A close asked for while an area flashes (Stop, Escape, the close box)
    // cuts the remaining flashes short and closes the window once the
    // flashing is over, so the window is never freed under the handler that
    // flashes.
    void done(int result) override;

  protected:
    // The window fits the screen as it is made (Form): controls added
    // afterwards are placed by its scale as they are added.
    ColouringWindow(QWidget* owner, const Environment& env, const ColouringSetUp& setUp);

    // Adds the buttons of the row, in the order given: the order Tab visits
    // them in.
    void AddButtonRow(std::initializer_list<RowPlace> row);
    // The print dialog of the Print button.
    PrintDialog& PrintOptions() { return *printDialog_; }
    // A picture at random, as a window starts (Random, after the window's
    // Randomize).
    void ToRandomPicture();

    // The handlers of the row. The arrows wait while an area flashes, click
    // and step round the pictures, then PictureChanged() loads the one now
    // on show and starts it again.
    virtual void OKClick() {}
    virtual void VuilClick() = 0;
    virtual void BtnStopClick() = 0;
    virtual void PictureChanged() = 0;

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

    // Flashes the area at `p` of `copy` in the colour of `model` there
    // (Knipper), with Flashing() true meanwhile. True when the flashing ran
    // to its end; false when the window closed instead, and then the caller
    // touches nothing more.
    bool FlashWrongArea(ImageControl* copy, const Bitmap& model, QPoint p);

  private:
    // The work bitmap drawn at `size` when it is a plate the program has the
    // drawing of; otherwise the work bitmap itself, to be stretched.
    Bitmap shownAt(QSize size) const;
    // The Print button: nothing while an area flashes; else the password
    // check, the print dialog, then the work bitmap printed as the activity's
    // plate, drawn at the printer's resolution.
    void printClick();
    // The arrows: `by` pictures on (back when negative), round.
    void stepPicture(int by);

    const ColouringSetUp setUp_;
    int number_ = 1;
    std::unique_ptr<PrintDialog> printDialog_;

    Bitmap work_;
    QString workName_;
    bool flashing_ = false;
    std::optional<int> closeAfterFlash_;
};
