// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/shapes_and_colours/shapes_and_colours.h"

#include <QScopeGuard>

#include "activities/shapes_and_colours/description.h"

#include <algorithm>

#include "activity_kit/success_display.h"
#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/clock.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/widgets/application.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "services/melodies.h"
#include "services/printing.h"

namespace {

// The pencils' colours by number (their Tag): the ten colours of the slot
// table.
const Palette kPencilColours = {clRed,  clYellow, clBlue,   clFuchsia, clLime,
                                clGray, clAqua,   clMaroon, clGreen,   clNavy};

// The pencil picture colours its body and lead in this colour; each pencil
// button shows it in its own colour.
constexpr TColor kPencilMarker = clFuchsia;

// Where each legend sample stands in the white legend panel: a row per kind
// of shape, the big sample on the left and the small one on the right.
struct LegendPlace {
    int left, top, width, height;
};
constexpr std::array<LegendPlace, 12> kLegend = {{
    {12, 3, 53, 53},   // Img1 big circle
    {12, 59, 53, 53},  // Img2 big square
    {12, 115, 53, 53}, // Img3 big right triangle
    {12, 171, 53, 53}, // Img4 big triangle
    {12, 227, 53, 26}, // Img5 big rectangle
    {12, 257, 53, 26}, // Img6 big ellipse
    {95, 16, 26, 26},  // Img7 small circle
    {95, 72, 26, 26},  // Img8 small square
    {95, 128, 26, 26}, // Img9 small right triangle
    {95, 184, 26, 26}, // Img10 small triangle
    {95, 227, 26, 26}, // Img11 small rectangle
    {95, 257, 26, 26}, // Img12 small ellipse
}};

// The order in which the legend is drawn, by slot.
constexpr std::array<int, 12> kLegendOrder = {1, 6, 3, 4, 5, 2, 7, 12, 9, 10, 11, 8};

// The pencil picture's marker colour becomes the pencil's colour.
void colourPencil(Bitmap& pencil, TColor colour) {
    pencil.GetCanvas().ReplaceColour(kPencilMarker, colour);
}

} // namespace

TColor TFOptie7::PencilColour(int tag) {
    return kPencilColours.Colour(tag);
}

TFOptie7::TFOptie7(QWidget* owner, const Environment& env)
    : ActivityForm(owner, env, 640, 461), colours_(env.feedback, kPencilColours) {
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));
    Randomize();

    Panel1 = Add<ProPanel>(nullptr, 2, 5, 479, 360);
    Panel1->SetColor(clSilver);
    Panel1->SetBevelInner(Bevel::Lowered);
    Panel1->SetBorderWidth(3);
    Panel2 = Add<ProPanel>(Panel1, 5, 5, 469, 350);
    Panel2->SetColor(clWhite);
    Panel2->SetBevelOuter(Bevel::None);
    RImg = Add<ImageControl>(Panel2, 2, 2, 465, 346);
    RImg->setObjectName(QStringLiteral("RImg"));
    RImg->OnMouseDown = [this](Qt::MouseButton, int x, int y) { RImgMouseDown(x, y); };

    Panel3 = Add<ProPanel>(nullptr, 485, 6, 150, 297);
    Panel3->SetColor(clSilver);
    Panel3->SetBevelInner(Bevel::Lowered);
    Panel3->SetBorderWidth(3);
    Panel4 = Add<ProPanel>(Panel3, 5, 5, 140, 287);
    Panel4->SetColor(clWhite);
    Panel4->SetBevelOuter(Bevel::None);
    for (int slot = 1; slot <= 12; ++slot) {
        const LegendPlace& p = kLegend[slot - 1];
        Img[slot - 1] = Add<ImageControl>(Panel4, p.left, p.top, p.width, p.height);
    }

    for (int tag = 1; tag <= 10; ++tag) {
        GlyphButton* pencil = Add<GlyphButton>(nullptr, 4 + 36 * (tag - 1), 368, 37, 89);
        pencil->setObjectName(QStringLiteral("Pencil%1").arg(tag));
        pencil->Tag = tag;
        pencil->SetGlyph(QStringLiteral("7potlood"),
                         [colour = PencilColour(tag)](Bitmap& b) { colourPencil(b, colour); });
        colours_.Offer(pencil, tag, [this](int number) { BitBtn7Click(number); });
        Pencils[tag - 1] = pencil;
    }
    Pnl1 = Add<ProPanel>(nullptr, 368, 368, 113, 33);
    Pnl1->setObjectName(QStringLiteral("Pnl1"));
    Pnl1->SetBevelOuter(Bevel::Lowered);
    Pnl1->SetColor(clRed);
    colours_.ShowOn(Pnl1, [this](TColor c) { RImg->Picture().GetCanvas().BrushColor = c; });

    OK = AddButton(QStringLiteral("OK"), 372, 408, 61, 49, QStringLiteral("7ok"));
    OK->OnClick = [this] { OKClick(); };
    Nieuw = AddButton(QStringLiteral("Nieuw"), 438, 408, 49, 49, QStringLiteral("7bak"));
    Nieuw->OnClick = [this] { BtnRetryClick(); };
    Links = AddButton(QStringLiteral("Links"), 489, 408, 37, 49, QStringLiteral("7links"));
    Links->OnClick = [this] { LinksClick(); };
    Rechts = AddButton(QStringLiteral("Rechts"), 527, 408, 37, 49, QStringLiteral("7rechts"));
    Rechts->OnClick = [this] { RechtsClick(); };
    Stop = AddButton(QStringLiteral("Stop"), 568, 408, 65, 49, QStringLiteral("btnstop"));
    Stop->OnClick = [this] { BtnStopClick(); };
    SetCancelButton(Stop);

    Print = AddButton(QStringLiteral("Print"), 584, 308, 43, 31, QStringLiteral("7print"));
    Print->OnClick = [this] { PrintClick(); };
    // A win shows the logo in the free corner under the printer, a little
    // smaller than in the other windows (in its own proportions), so that a
    // finished picture can still be printed.
    Zapla = AddSuccessPicture(this, QStringLiteral("zapla"), {510, 341, 104, 66});

    DoeTaal();
}

void TFOptie7::DoeTaal() {
    // The print password is never part of a hint.
    BindTexts(this, "shapes", {{"Pencil", "shapes.pencil.hint"}});
    static const char* const kLegendHints[12] = {
        "shapes.legend1.hint",  "shapes.legend2.hint",  "shapes.legend3.hint",
        "shapes.legend4.hint",  "shapes.legend5.hint",  "shapes.legend6.hint",
        "shapes.legend7.hint",  "shapes.legend8.hint",  "shapes.legend9.hint",
        "shapes.legend10.hint", "shapes.legend11.hint", "shapes.legend12.hint"};
    for (int slot = 1; slot <= 12; ++slot)
        Legend(slot)->SetHint(Tekst(kLegendHints[slot - 1]));
}

void TFOptie7::FormActivate() {
    setWindowTitle(Tekst("shapes.title"));
    // The play area and the answer keep the size the play area has on this
    // screen for as long as the window is open, and the shapes the unit of
    // the layout's scale, so every picture keeps its place in the play area.
    unit_ = shapes::UnitForScale(Scale());
    RImg->LoadPicture(Bitmap(RImg->width(), RImg->height()));
    hidden_ = Bitmap(RImg->width(), RImg->height());
    RunGuarded([this] {
        pictures_.Open(Paths::ProgramFilesDir() + QStringLiteral("smodder.%1sq").arg(Level()));
        pictures_.ChooseFirst();
    });
    answerBuilt_ = false;
    Schoon();
    Opnieuw();
    DoeTeken();
}

TColor TFOptie7::ChosenColour() const {
    return RImg->Picture().GetCanvas().BrushColor;
}

void TFOptie7::Schoon() {
    shapes::ClearSurface(RImg->Picture());
    colours_.Show(clRed);
}

void TFOptie7::drawLegend() {
    for (int slot : kLegendOrder) {
        shapes::DrawLegendSample(Legend(slot)->Picture(), slot, slots_[slot - 1], Scale());
        Legend(slot)->update();
        // Named by the colour it shows; its hint says which shapes get it.
        Legend(slot)->SetAccessibleName(ColourName(slots_[slot - 1]));
    }
}

void TFOptie7::Opnieuw() {
    std::vector<TColor> table(slots_.begin(), slots_.end());
    MoveToEndShuffle(table);
    std::copy(table.begin(), table.end(), slots_.begin());
    drawLegend();
    colours_.Show(clRed);
    answerBuilt_ = false;
}

void TFOptie7::drawPicture(Bitmap& surface, bool answer) {
    shapes::ClearSurface(surface);
    pictures_.DrawPicture([&](const shapes::Shape& shape) {
        const int slot = shapes::SlotOf(shape.kind, shape.size);
        // Every shape draws its number, so a picture is coloured alike at
        // every level for the same seed.
        const bool preColoured = !answer && 1 + Random(3) == 1 && Level() == 1;
        if (answer || preColoured) {
            if (slot != 0)
                shapeColour_ = slots_[slot - 1];
        } else {
            shapeColour_ = clSilver;
        }
        shapes::DrawShape(surface, shape, unit_, shapeColour_);
    });
    // The same areas close in the picture and in its answer: both have the
    // same outlines.
    shapes::CloseSlivers(surface);
}

void TFOptie7::DoeTeken() {
    // The chosen colour is red again after the picture, even when a bad
    // line stopped it.
    const auto red = qScopeGuard([this] { colours_.Show(clRed); });
    drawPicture(RImg->Picture(), false);
}

void TFOptie7::VulHidden() {
    pictures_.StepSame();
    drawPicture(hidden_, true);
}

void TFOptie7::BitBtn7Click(int pencil) {
    if (busy_)
        return;
    colours_.Choose(pencil);
}

void TFOptie7::RImgMouseDown(int x, int y) {
    Env().feedback.ClickBeep();
    const TColor pixel = RImg->Picture().GetCanvas().Pixel(x, y);
    if (pixel == clInvalid || pixel == clBlack || pixel == clWhite)
        return;
    VulVlak(RImg->Picture(), x, y);
}

void TFOptie7::OKClick() {
    if (busy_)
        return;
    Env().feedback.ClickBeep();
    if (!answerBuilt_) {
        answerBuilt_ = true;
        VulHidden();
    }
    const shapes::PictureCheck check = shapes::CheckPicture(RImg->Picture(), hidden_);
    if (check.wrong) {
        busy_ = true;
        Env().feedback.RoundLost();
        // The window may be closed while the area blinks; then it is gone.
        Clock& clock = Env().clock;
        if (!Knipper(
                RImg, hidden_, *check.wrong, [&clock](int ms) { clock.Wait(ms); },
                FlashBetween::ChildsColour))
            return;
        busy_ = false;
        return;
    }
    // Nothing to colour (a picture whitened by printing, or none at all)
    // is no win.
    if (!check.Won())
        return;
    ShowSuccess(*this, Zapla, kPraiseNewPicture);
}

void TFOptie7::BtnRetryClick() {
    if (busy_)
        return;
    Env().feedback.ClickBeep();
    Zapla->hide();
    Schoon();
    pictures_.StepSame();
    answerBuilt_ = false;
    DoeTeken();
}

void TFOptie7::RechtsClick() {
    if (busy_)
        return;
    Env().feedback.ClickBeep();
    Zapla->hide();
    pictures_.StepNext();
    Opnieuw();
    DoeTeken();
}

void TFOptie7::LinksClick() {
    if (busy_)
        return;
    Env().feedback.ClickBeep();
    Zapla->hide();
    pictures_.StepPrevious();
    Opnieuw();
    DoeTeken();
}

void TFOptie7::PrintClick() {
    // The paper gets the outlines, every coloured area whitened; the screen
    // keeps the child's colouring.
    PrintPicture(PrintDialog1, shapes_and_colours::Description(), [this](QSize) -> Bitmap {
        const Bitmap& playArea = RImg->Picture();
        work_ = Bitmap(playArea.Width(), playArea.Height());
        work_.GetCanvas().Draw(0, 0, playArea);
        MaakWit(work_);
        return work_;
    });
}

void TFOptie7::BtnStopClick() {
    if (busy_)
        return;
    Env().feedback.ClickBeep();
    close();
}
