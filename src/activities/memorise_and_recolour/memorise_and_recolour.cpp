// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/memorise_and_recolour/memorise_and_recolour.h"

#include "activities/memorise_and_recolour/description.h"

#include "activity_kit/success_display.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/timer.h"
#include "services/compressed_pictures.h"
#include "services/melodies.h"

namespace {

constexpr int kDrawings = 10;
// The model is coloured on a coarser grid than the one the checks use.
constexpr int kColouringStep = 15;
constexpr int kViewingTick = 500;
// The click areas along the brushes are 28 x 34; an area of fewer pixels
// than that side, on screen, is too small to hit.
constexpr int kSmallestSide = 28;

// The brushes, top to bottom, by number (their click areas' Tag): their
// colours, and their five click areas along each, one per column, each
// 28 x 34.
const Palette kBrushColours = {clYellow, clRed,     clLime,   clAqua,
                               clBlue,   clFuchsia, clMaroon, clSilver};
constexpr int kColumns[5] = {397, 421, 445, 469, 493};
struct Brush {
    int image[5]; // the click area's number per column
    int top[5];   // and its top
};
constexpr Brush kBrushes[8] = {
    {{9, 1, 17, 25, 33}, {90, 74, 50, 33, 16}},
    {{10, 2, 18, 26, 34}, {126, 110, 86, 69, 52}},
    {{11, 3, 19, 27, 35}, {163, 147, 123, 106, 89}},
    {{12, 4, 20, 28, 36}, {199, 183, 159, 142, 125}},
    {{13, 5, 21, 29, 37}, {233, 217, 193, 176, 159}},
    {{14, 6, 22, 30, 38}, {267, 251, 235, 219, 195}},
    {{15, 7, 23, 31, 39}, {306, 290, 266, 249, 232}},
    {{8, 16, 24, 32, 40}, {342, 326, 310, 285, 268}},
};

} // namespace

TFOptie6::TFOptie6(QWidget* owner, const Environment& env)
    : ColouringWindow(owner, env,
                      {memorise_and_recolour::Description(),
                       "memorise",
                       kDrawings,
                       {"Image", "memorise.colour.hint"}}),
      colours_(env.feedback, kBrushColours) {
    setWindowTitle(Tekst("memorise.title"));

    Panel1 = AddPicturePanel(QStringLiteral("Panel1"), 4, 7, 361, 389);
    Plaat = AddPicture(Panel1, QStringLiteral("Plaat"));
    Plaat->OnMouseDown = [this](Qt::MouseButton, int x, int y) { PlaatMouseDown(x, y); };
    // The model: never shown, of the drawing's size.
    const QRect plaat = DesignRect(Plaat);
    Plaat2 = Add<ImageControl>(nullptr, 7, 7, plaat.width(), plaat.height());
    Plaat2->setObjectName(QStringLiteral("Plaat2"));
    Plaat2->SetVisible(false);

    Potten = Add<ImageControl>(nullptr, 392, 3, 151, 382);
    Potten->setObjectName(QStringLiteral("Potten"));
    Potten->SetStretch(true);
    Potten->LoadPicture(QStringLiteral("penselen"));

    // The click areas in the order of their numbers, so where two overlap
    // the higher number lies on top.
    struct Area {
        int left, top, tag;
    };
    std::array<Area, 40> areas{};
    for (int number = 1; number <= 8; ++number) {
        const Brush& brush = kBrushes[number - 1];
        for (int column = 0; column < 5; ++column)
            areas[brush.image[column] - 1] = {kColumns[column], brush.top[column], number};
    }
    for (int i = 0; i < 40; ++i) {
        const Area& a = areas[i];
        auto* area = Add<Control<QWidget>>(nullptr, a.left, a.top, 28, 34);
        area->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        area->Tag = a.tag;
        colours_.Offer(area, a.tag, [this](int number) { KleurClick(number); });
        Image_[i] = area;
    }

    Zapla = AddSuccessPicture(this, QStringLiteral("zapla"), {413, 368, 128, 82});

    AddButtonRow({
        {RowButton::Clear, 9, 400, 65, 49},
        {RowButton::Print, 80, 400, 65, 49},
        {RowButton::OK, 208, 400, 63, 49},
        {RowButton::Previous, 284, 400, 37, 49},
        {RowButton::Next, 324, 400, 37, 49},
        {RowButton::Stop, 552, 400, 65, 49},
        {RowButton::Escape, 88, -30, 57, 21},
    });

    Teller = AddColourPanel(QStringLiteral("Teller"), 560, 8, 57, 33);
    Gauge = AddClock(QStringLiteral("Gauge"), 570, 44, 50, 285);
    Gauge->SetVertical(true);
    Gauge->SetVisible(true);
    Pnl1 = AddColourPanel(QStringLiteral("Pnl1"), 560, 336, 57, 57);
    Pnl1->SetColor(clRed);
    colours_.ShowOn(Pnl1, [this](TColor c) { Plaat->Picture().GetCanvas().BrushColor = c; });

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(kViewingTick);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    DoeTaal();
}

TFOptie6::~TFOptie6() = default;

QString TFOptie6::SourceName() const {
    return QStringLiteral("6%1plt%2.bmp").arg(Level()).arg(PictureNumber());
}

// The brush of the drawing's canvas is where the chosen colour is kept; there is no separate field
// for it.
TColor TFOptie6::CurrentColour() const {
    return Plaat->Picture().GetCanvas().BrushColor;
}

void TFOptie6::FormActivate() {
    Randomize();
    ToRandomPicture();
    loadDrawing();
    Gauge->SetMaxValue(TimeLimit());
    Opnieuw();
    setWindowTitle(Tekst("memorise.title"));
}

void TFOptie6::loadDrawing() {
    LoadWork(Paths::ProgramFilesDir() + SourceName());
    ShowWork(Plaat);
    tooSmall_ = TooSmallToHit(Plaat, kSmallestSide);
}

void TFOptie6::Opnieuw() {
    recolouring_ = false;
    finished_ = false;
    Gauge->SetProgress(0);
    Teller->SetCaption(QStringLiteral("0"));
    // The coarse grid lies on the drawing as it was drawn, so the same areas
    // take the same colours on every screen; an area that only the finer
    // check grid reaches takes the colours that follow, so that everything
    // the check judges has a colour a brush can give.
    const int next = KleurRond(Plaat->Picture(), colours_.Colours(), kColouringStep, 1 + Random(8),
                               &WorkBitmap());
    KleurRond(Plaat->Picture(), colours_.Colours(), kGridStep, next);
    // The coloured drawing is on screen before the clock starts.
    Plaat->repaint();
    Timer1->SetEnabled(true);
    Plaat2->LoadPicture(Plaat->Picture());
    Zapla->SetVisible(false);
    colours_.Show(clYellow);
}

// Counts the viewing time on the gauge, which is also the number shown in Teller. At the maximum
// the timer stops and the model disappears from the screen.
void TFOptie6::Timer1Timer() {
    Gauge->SetProgress(Gauge->Progress() + 1);
    Teller->SetCaption(QString::number(Gauge->Progress()));
    if (Gauge->Progress() != Gauge->MaxValue())
        return;
    recolouring_ = true;
    Timer1->SetEnabled(false);
    loadDrawing();
}

void TFOptie6::KleurClick(int brush) {
    if (Flashing())
        return;
    colours_.Choose(brush);
    // The logo stays over a finished drawing.
    if (!finished_)
        Zapla->SetVisible(false);
}

void TFOptie6::PlaatMouseDown(int x, int y) {
    if (Flashing() || !HasPicture())
        return;
    // A finished drawing stays as it is: a press celebrates it again.
    if (finished_) {
        celebrate();
        return;
    }
    FillAtClick(Plaat->Picture(), x, y, Env().feedback);
    // While the child looks at the model a fill only changes the screen.
    if (!recolouring_)
        return;
    if (!ZoekVerschil(Plaat->Picture(), Plaat2->Picture(), kGridStart, false, tooSmall_))
        celebrate();
}

// Has two uses: during the viewing it ends the looking early, afterwards it has the work judged. A
// running timer is what tells them apart.
void TFOptie6::OKClick() {
    if (Flashing() || !HasPicture())
        return;
    recolouring_ = true;
    if (Timer1->Enabled()) {
        // The viewing ends early; nothing is judged yet.
        Timer1->SetEnabled(false);
        loadDrawing();
        return;
    }
    Compare();
}

void TFOptie6::Compare() {
    const std::optional<QPoint> wrong =
        ZoekVerschil(Plaat->Picture(), Plaat2->Picture(), kGridStart, false, tooSmall_);
    if (!wrong) {
        celebrate();
        return;
    }
    Env().feedback.RoundLost();
    FlashWrongArea(Plaat, Plaat2->Picture(), *wrong);
}

void TFOptie6::celebrate() {
    finished_ = true;
    ShowSuccess(*this, Zapla, kPraiseNewPicture);
}

void TFOptie6::PictureChanged() {
    loadDrawing();
    Opnieuw();
}

void TFOptie6::VuilClick() {
    if (Flashing())
        return;
    Gauge->SetProgress(0);
    Teller->SetCaption(QStringLiteral("0"));
    Zapla->SetVisible(false);
    finished_ = false;
    Timer1->SetEnabled(false);
    Env().feedback.ClickBeep();
    loadDrawing();
    // The model and the current colour stay; the coloured drawing is not
    // shown again.
    recolouring_ = true;
}

void TFOptie6::BtnStopClick() {
    Gauge->SetProgress(0);
    Teller->SetCaption(QStringLiteral("0"));
    Timer1->SetEnabled(false);
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}
