// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/copy_the_colouring/copy_the_colouring.h"

#include "activities/copy_the_colouring/description.h"

#include <algorithm>
#include <cmath>

#include "activity_kit/success_display.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "services/compressed_pictures.h"
#include "services/melodies.h"

namespace {

constexpr int kDrawings = 16;

// The pots stand in a row on uneven ground; the Tag is the pot's number.
struct PotPlace {
    int left, top;
};
constexpr PotPlace kPots[8] = {
    {0, 386}, {45, 378}, {90, 391}, {134, 404}, {179, 397}, {224, 392}, {269, 384}, {314, 381},
};
const Palette kPotColours = {clRed, clYellow, clLime, clAqua, clBlue, clFuchsia, clSilver, clGreen};
constexpr int kPotWidth = 44, kPotHeight = 53;
// An area of fewer pixels than a pot is wide, on screen, is too small to hit.
constexpr int kSmallestSide = std::min(kPotWidth, kPotHeight);

// The level-1 help gives the copy the example's colours under a coarse grid.
constexpr int kHelpStep = 100;

// Pot `index` (0 .. 7) cut from the picture of the row of pots.
// Pot `index` of the row of pots, the row drawn for a window of `scale`.
Bitmap PotPicture(const Bitmap& row, int index, double scale) {
    const int left = int(std::lround(index * kPotWidth * scale));
    const int right = int(std::lround((index + 1) * kPotWidth * scale));
    Bitmap pot(right - left, row.Height());
    pot.GetCanvas().CopyRect({0, 0, right - left, row.Height()}, row,
                             {left, 0, right, row.Height()});
    return pot;
}

} // namespace

TFOptie2::TFOptie2(QWidget* owner, const Environment& env)
    : ColouringWindow(
          owner, env,
          {copy_the_colouring::Description(), "copy", kDrawings, {"Pot", "activity.pick"}}),
      colours_(env.feedback, kPotColours) {
    Panel3 = AddPicturePanel(QStringLiteral("Panel3"), 1, 2, 318, 369);
    Plaat2 = AddPicture(Panel3, QStringLiteral("Plaat2"));
    Plaat2->OnMouseDown = [this](Qt::MouseButton, int x, int y) { Plaat2MouseDown(x, y); };
    Panel1 = AddPicturePanel(QStringLiteral("Panel1"), 321, 2, 318, 369);
    Plaat1 = AddPicture(Panel1, QStringLiteral("Plaat1"));

    const Bitmap row = Resources::LoadBitmap(QStringLiteral("verfpotrij"), Scale());
    for (int i = 0; i < 8; ++i) {
        const PotPlace& p = kPots[i];
        auto* pot = Add<ImageControl>(nullptr, p.left, p.top, kPotWidth, kPotHeight);
        pot->setObjectName(QStringLiteral("Pot%1").arg(i + 1));
        pot->SetStretch(true);
        pot->LoadPicture(PotPicture(row, i, Scale()));
        pot->Tag = i + 1;
        colours_.Offer(pot, i + 1, [this](int number) { DoePot(number); });
        Pot_[i] = pot;
    }

    // Over the row of pots, which a match hides.
    Zapla = AddSuccessPicture(this, QStringLiteral("zaplarij"), {0, 371, 361, 90});

    AddButtonRow({
        {RowButton::OK, 364, 402, 63, 49},
        {RowButton::Clear, 431, 402, 51, 49},
        {RowButton::Previous, 485, 402, 32, 49},
        {RowButton::Next, 518, 402, 32, 49},
        {RowButton::Stop, 552, 402, 65, 49},
        {RowButton::SmallPrint, 572, 371, 45, 31},
        {RowButton::Escape, 160, -16, 33, 12},
    });

    Teller = AddColourPanel(QStringLiteral("Teller"), 364, 374, 63, 26);
    colours_.ShowOn(Teller, [this](TColor c) { Plaat2->Picture().GetCanvas().BrushColor = c; });
    gauge = AddClock(QStringLiteral("gauge"), 430, 372, 139, 29);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(100);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    const QString dir = Paths::ProgramFilesDir();
    for (int n = 1; n <= kDrawings; ++n)
        names_[n] = dir + QStringLiteral("2klplt%1.bmp").arg(n);

    DoeTaal();
}

TFOptie2::~TFOptie2() = default;

TColor TFOptie2::CurrentColour() const {
    return Plaat2->Picture().GetCanvas().BrushColor;
}

void TFOptie2::FormActivate() {
    Randomize();
    Plaat2->Picture().GetCanvas().BrushClear = false;
    if (Level() == 3) {
        gauge->SetProgress(0);
        gauge->SetVisible(true);
        gauge->SetMaxValue(TimeLimit());
    } else {
        Timer1->SetEnabled(false);
        gauge->SetVisible(false);
    }
    ToRandomPicture();
    LoadWork(names_[PictureNumber()]);
    Opnieuw();
    setWindowTitle(Tekst("copy.title"));
}

void TFOptie2::Opnieuw() {
    showPots(true);
    finished_ = false;
    if (Level() == 3)
        resetClock();
    ShowWork(Plaat1);
    ShowWork(Plaat2);
    tooSmall_ = TooSmallToHit(Plaat2, kSmallestSide);

    // The example: every area the 10-pixel grid hits, in grid order, in the
    // pot colours from k on, 8 followed by 1.
    Randomize();
    const int k = 1 + Random(8);
    KleurRond(Plaat1->Picture(), colours_.Colours(), kGridStep, k);

    if (Level() == 1) {
        // Help: the areas under a coarse grid start in the example's colours,
        // all but the one at the first grid point.
        Bitmap& copy = Plaat2->Picture();
        Canvas& canvas = copy.GetCanvas();
        const Canvas& example = Plaat1->Picture().GetCanvas();
        for (int x = kGridStart; x < copy.Width(); x += kHelpStep)
            for (int y = kGridStart; y < copy.Height(); y += kHelpStep)
                if (canvas.Pixel(x, y) == clWhite) {
                    canvas.BrushColor = example.Pixel(x, y);
                    VulVlak(copy, x, y);
                }
        canvas.BrushColor = clWhite;
        VulVlak(copy, kGridStart, kGridStart);
    }
    // The first colour is the example's first.
    colours_.Show(colours_.Colour(k));
}

void TFOptie2::DoePot(int pot) {
    if (Flashing())
        return;
    colours_.Choose(pot);
    startClockOnFirstAction();
}

void TFOptie2::Plaat2MouseDown(int x, int y) {
    if (Flashing() || !HasPicture())
        return;
    // A finished copy stays as it is: a press celebrates it again, and
    // neither fills nor starts the clock.
    if (finished_) {
        celebrate();
        return;
    }
    // Any press starts the clock, also one on an outline.
    startClockOnFirstAction();
    FillAtClick(Plaat2->Picture(), x, y, Env().feedback);
    // Whether or not it filled: a copy that matches is celebrated.
    if (!ZoekVerschil(Plaat2->Picture(), Plaat1->Picture(), kGridStart, false, tooSmall_))
        celebrate();
}

void TFOptie2::OKClick() {
    if (Flashing() || !HasPicture())
        return;
    DoeKontrole();
}

void TFOptie2::DoeKontrole() {
    // OK looks at the points from 15, 15 on only.
    const std::optional<QPoint> wrong = ZoekVerschil(Plaat2->Picture(), Plaat1->Picture(),
                                                     kGridStart + kGridStep, false, tooSmall_);
    if (!wrong) {
        Plaat2->Picture().GetCanvas().BrushClear = false;
        celebrate();
        return;
    }
    // A clock that runs out while the area flashes is judged once the
    // flashing is over.
    endOfTimeDuringFlash_ = false;
    if (!FlashWrongArea(Plaat2, Plaat1->Picture(), *wrong))
        return;
    if (endOfTimeDuringFlash_)
        DoeEindKontrole();
    else
        Env().feedback.RoundLost();
}

void TFOptie2::Timer1Timer() {
    KlokTik(*gauge, *Teller, *Timer1, timeUp_, [this] {
        if (Flashing())
            endOfTimeDuringFlash_ = true;
        else
            DoeEindKontrole();
    });
}

void TFOptie2::DoeEindKontrole() {
    // At the end of the time every sample point counts, white ones too.
    if (ZoekVerschil(Plaat2->Picture(), Plaat1->Picture(), kGridStart, true, tooSmall_)) {
        Env().feedback.RoundLost();
        // The copy is wiped; the colour chosen last stays the brush's, as
        // Teller shows it.
        const TColor chosen = CurrentColour();
        MaakWit(Plaat2->Picture());
        colours_.Show(chosen);
        return;
    }
    // The time-up flag stays set: the clock does not start again.
    celebrate();
}

void TFOptie2::PictureChanged() {
    // A drawing that cannot be loaded leaves the old one on screen, with its
    // colours; the number has moved on.
    LoadWork(names_[PictureNumber()]);
    Opnieuw();
}

void TFOptie2::VuilClick() {
    if (Flashing())
        return;
    Env().feedback.ClickBeep();
    if (Level() == 3)
        resetClock();
    // Only the copy starts again: the example keeps its colours, the current
    // colour stays, and level 1 gives no help this time.
    LoadWork(names_[PictureNumber()]);
    ShowWork(Plaat2);
    tooSmall_ = TooSmallToHit(Plaat2, kSmallestSide);
    finished_ = false;
    showPots(true);
}

void TFOptie2::BtnStopClick() {
    gauge->SetProgress(0);
    Timer1->SetEnabled(false);
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}

void TFOptie2::startClockOnFirstAction() {
    if (Level() == 3 && HasPicture() && !Timer1->Enabled() && !timeUp_ && !finished_)
        Timer1->SetEnabled(true);
}

void TFOptie2::resetClock() {
    timeUp_ = false;
    Timer1->SetEnabled(false);
    gauge->SetProgress(0);
    Teller->SetCaption(QString());
}

void TFOptie2::showPots(bool show) {
    for (ImageControl* pot : Pot_)
        pot->SetVisible(show);
    if (show)
        Zapla->SetVisible(false);
}

void TFOptie2::celebrate() {
    finished_ = true;
    showPots(false);
    Timer1->SetEnabled(false);
    ShowSuccess(*this, Zapla, kPraiseNewPicture);
}
