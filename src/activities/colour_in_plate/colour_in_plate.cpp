// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/colour_in_plate/colour_in_plate.h"

#include "activities/colour_in_plate/description.h"

#include "activity_kit/success_display.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "platform/widgets/printer.h"
#include "services/compressed_pictures.h"
#include "services/melodies.h"

namespace {

constexpr int kPlates = 10;

// The click areas over the pots of the pyramid, P1 to P9 by pot number;
// P9 carries Tag 24.
struct PotArea {
    int left, top, width, height, tag;
};
constexpr PotArea kPots[9] = {
    {467, 144, 57, 65, 1}, {435, 200, 57, 65, 2}, {467, 264, 57, 65, 3},
    {523, 324, 57, 57, 4}, {491, 208, 57, 57, 5}, {379, 323, 57, 57, 6},
    {522, 263, 57, 65, 7}, {411, 262, 57, 57, 8}, {456, 320, 57, 57, 24},
};
// Their colours, by pot number; the level-1 colouring and the first colour
// come from the first eight.
const Palette kPotColours = {clRed,   clYellow, clBlue, clFuchsia, clLime,
                             clGreen, clMaroon, clAqua, clGray};
// The pots in reading order, row by row of the pyramid from the top, left
// to right: the order Tab visits them in.
constexpr int kReadingOrder[9] = {0, 1, 4, 7, 2, 6, 5, 8, 3};

} // namespace

TFOptie1::TFOptie1(QWidget* owner, const Environment& env)
    : ColouringWindow(owner, env,
                      {colour_in_plate::Description(), "plate", kPlates, {"P", "activity.pick"}}),
      colours_(env.feedback, kPotColours) {
    setWindowTitle(Tekst("plate.title"));

    Potten = Add<ImageControl>(nullptr, 378, 136, 208, 244);
    Potten->setObjectName(QStringLiteral("Potten"));
    Potten->SetStretch(true);
    Potten->LoadPicture(QStringLiteral("verfpotten"));
    Potten->SetCenter(true);
    for (const int i : kReadingOrder) {
        const PotArea& a = kPots[i];
        auto* pot = Add<Control<QWidget>>(nullptr, a.left, a.top, a.width, a.height);
        pot->setObjectName(QStringLiteral("P%1").arg(i + 1));
        pot->Tag = a.tag;
        colours_.Offer(pot, i + 1, [this](int number) { KleurClick(number); });
        P_[i] = pot;
    }

    // Seven pixels right of its design place, clear of the colour panel, and
    // four up, clear of the pots' pyramid under it and of the clock above.
    Zapla = AddSuccessPicture(this, QStringLiteral("zapla"), {425, 51, 128, 82});

    Panel1 = AddPicturePanel(QStringLiteral("Panel1"), 3, 16, 360, 432);
    Plaat = AddPicture(Panel1, QStringLiteral("Plaat"));
    Plaat->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PlaatMouseDown(x, y); };

    AddButtonRow({
        {RowButton::Print, 368, 400, 49, 49},
        {RowButton::Clear, 420, 400, 49, 49},
        {RowButton::Previous, 472, 400, 37, 49},
        {RowButton::Next, 512, 400, 37, 49},
        {RowButton::Stop, 552, 400, 65, 49},
        {RowButton::Escape, 88, -30, 57, 21},
    });

    Gauge = AddClock(QStringLiteral("Gauge"), 430, 20, 201, 29);
    Teller = AddColourPanel(QStringLiteral("Teller"), 368, 16, 57, 73);
    colours_.ShowOn(Teller, [this](TColor c) { Plaat->Picture().GetCanvas().BrushColor = c; });

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(100);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    PrintOptions().PrintToFile = true;

    const QString dir = Paths::ProgramFilesDir();
    for (int n = 1; n <= kPlates; ++n)
        names_[n] = dir + QStringLiteral("1klplt%1.bmp").arg(n);

    DoeTaal();
}

TFOptie1::~TFOptie1() = default;

TColor TFOptie1::CurrentColour() const {
    return Plaat->Picture().GetCanvas().BrushColor;
}

void TFOptie1::FormActivate() {
    Randomize();
    ToRandomPicture();
    loadPlate();
    Plaat->Picture().GetCanvas().BrushClear = false;
    Timer1->SetEnabled(false);
    if (Level() == 3)
        resetClock();
    else
        Gauge->SetVisible(false);
    Opnieuw();
    setWindowTitle(Tekst("plate.title"));
}

void TFOptie1::loadPlate() {
    LoadWork(names_[PictureNumber()]);
    ShowWork(Plaat);
}

void TFOptie1::Opnieuw() {
    Zapla->SetVisible(false);
    if (Level() == 1) {
        // A few areas get a colour in advance, at random points of a loose
        // grid; the first white point met is never one of them.
        Bitmap& plate = Plaat->Picture();
        Canvas& canvas = plate.GetCanvas();
        int k = 16;
        for (int x = 5; x < plate.Width(); x += 10 + Random(100)) {
            for (int y = 5; y < plate.Height(); y += 10 + Random(50)) {
                if (canvas.Pixel(x, y) != clWhite)
                    continue;
                if (k <= 8) {
                    canvas.BrushColor = colours_.Colour(k);
                    VulVlak(plate, x, y);
                }
                k = 1 + Random(100);
            }
        }
    }
    colours_.Show(colours_.Colour(1 + Random(8)));
}

void TFOptie1::KleurClick(int pot) {
    colours_.Choose(pot);
}

void TFOptie1::PlaatMouseDown(int x, int y) {
    // Without a plate there is nothing to colour (a blank surface would be
    // one area, finished by a single fill).
    if (!HasPicture())
        return;
    // Any press starts the clock, also one on an outline; a finished plate
    // has no time left to count.
    if (Level() == 3 && !Timer1->Enabled() && !timeUp_ && ZoekWit(Plaat->Picture()))
        Timer1->SetEnabled(true);
    if (!FillAtClick(Plaat->Picture(), x, y, Env().feedback))
        return;
    if (!ZoekWit(Plaat->Picture()))
        DoeZapla();
}

void TFOptie1::Timer1Timer() {
    KlokTik(*Gauge, *Teller, *Timer1, timeUp_, [this] {
        if (!ZoekWit(Plaat->Picture())) {
            DoeZapla();
            return;
        }
        Env().feedback.RoundLost();
        // The plate is wiped; the colour chosen last stays the brush's, as
        // Teller shows it.
        const TColor chosen = CurrentColour();
        MaakWit(Plaat->Picture());
        colours_.Show(chosen);
    });
}

void TFOptie1::DoeZapla() {
    Timer1->SetEnabled(false);
    timeUp_ = false;
    Gauge->SetVisible(false);
    ShowSuccess(*this, Zapla, kPraiseNewPicture);
}

void TFOptie1::resetClock() {
    // Each plate starts with a full clock on show, also after one that was
    // finished (which hid it).
    Timer1->SetEnabled(false);
    timeUp_ = false;
    Gauge->SetProgress(0);
    Gauge->SetMaxValue(TimeLimit());
    Gauge->SetVisible(true);
    // The seconds of the round before go with its clock.
    Teller->SetCaption(QString());
}

void TFOptie1::PictureChanged() {
    if (Level() == 3)
        resetClock();
    loadPlate();
    Opnieuw();
}

void TFOptie1::VuilClick() {
    if (Level() == 3)
        resetClock();
    Env().feedback.ClickBeep();
    colours_.Show(CurrentColour());
    loadPlate();
    Zapla->SetVisible(false);
}

// Reached from both Stop and Button1. The clock is halted and cleared before the modal result ends
// the window, so no time-up tone follows.
void TFOptie1::BtnStopClick() {
    Gauge->SetProgress(0);
    Timer1->SetEnabled(false);
    timeUp_ = false;
    SetModalResult(mrOk);
}
