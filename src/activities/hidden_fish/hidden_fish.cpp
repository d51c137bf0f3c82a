// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/hidden_fish/hidden_fish.h"

#include <algorithm>

#include "activity_kit/success_display.h"
#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/base/random.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/switch.h"
#include "platform/widgets/controls/timer.h"
#include "services/hub.h"
#include "services/melodies.h"

using namespace HiddenFish;

namespace {
// Where the fish are: columns and rows of the bowl, and the hidden fish under
// the columns, below the bowl.
constexpr int kColumnLeft[4] = {81, 153, 225, 297};
// Rows lie 38 apart while a fish is 40 high, so neighbouring rows overlap by 2; row 8 starts at 85
// + 7 * 38 = 351.
constexpr int kFirstRowTop = 85, kRowPitch = 38;
constexpr int kVisTop[4] = {416, 417, 417, 417};
constexpr int kFishWidth = 50, kFishHeight = 40;
// The point inside a fish's body: its colour is the fish's colour.
constexpr int kBodyX = 25, kBodyY = 20;

struct PotArea {
    const char* name;
    int left, top, width, height;
};
// In Tag order: entry i gets Tag i + 1 and gives the colour palette_[i], so swapping two lines
// swaps the colours of their pots.
constexpr PotArea kPots[8] = {
    {"PotRed", 471, 149, 43, 41},  {"PotAqua", 518, 149, 43, 43},
    {"PotLime", 473, 192, 43, 41}, {"PotFuchsia", 518, 192, 42, 41},
    {"PotBlue", 473, 236, 43, 43}, {"PotYellow", 519, 236, 43, 41},
    {"PotGray", 473, 276, 43, 43}, {"PotMaroon", 519, 276, 43, 43},
};

// Gives V1 to V4 for the first row and v5 to v32 for the rows below it.
QString fishName(int tag) {
    return QStringLiteral("%1%2").arg(tag <= 4 ? QLatin1Char('V') : QLatin1Char('v')).arg(tag);
}
} // namespace

TFOptie4::TFOptie4(QWidget* owner, const Environment& env)
    : ActivityForm(owner, env, 640, 461), colours_(env.feedback, Palette(kPalette)) {
    setWindowTitle(Tekst("fish.title"));
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));

    const auto image = [this](const QString& name, int l, int t, int w, int h) {
        auto* c = Add<ImageControl>(nullptr, l, t, w, h);
        c->setObjectName(name);
        c->SetStretch(true);
        return c;
    };

    Viskom = image(QStringLiteral("Viskom"), 5, 10, 424, 409);
    Viskom->LoadPicture(QStringLiteral("viskom"));

    // The fish table: the fish with Tag t in row (t + 3) div 4.
    for (int t = 1; t <= 32; ++t) {
        const int row = (t + 3) / 4, column = t - 4 * (row - 1);
        ImageControl* f = image(fishName(t), kColumnLeft[column - 1],
                                kFirstRowTop + kRowPitch * (row - 1), kFishWidth, kFishHeight);
        f->Tag = t;
        f->LoadPicture(QStringLiteral("vis"));
        f->OnClick = [this, f] { VisClick(f); };
        fish_[t - 1] = f;
    }
    for (int i = 0; i < 4; ++i) {
        ImageControl* f = image(QStringLiteral("Vis%1").arg(i + 1), kColumnLeft[i], kVisTop[i],
                                kFishWidth, kFishHeight);
        f->Tag = 8;
        f->LoadPicture(QStringLiteral("vis"));
        f->OnClick = [this, f] { VisClick(f); };
        f->SetVisible(false);
        Vis_[i] = f;
    }

    verfds6 = image(QStringLiteral("verfds6"), 464, 144, 111, 139);
    verfds6->LoadPicture(QStringLiteral("verfds6"));
    verfds6->SetCenter(true);
    Verfds8 = image(QStringLiteral("Verfds8"), 464, 144, 111, 182);
    Verfds8->LoadPicture(QStringLiteral("verfds8"));
    Verfds8->SetCenter(true);
    Verfds8->SetVisible(false);
    // The pots are click areas over the paint box's picture.
    for (int i = 0; i < 8; ++i) {
        const PotArea& a = kPots[i];
        auto* pot = Add<Control<QWidget>>(nullptr, a.left, a.top, a.width, a.height);
        pot->setObjectName(QLatin1String(a.name));
        pot->Tag = i + 1;
        colours_.Offer(pot, i + 1, [this](int number) { PotClick(number); });
        pots_[i] = pot;
    }

    Zapla = AddSuccessPicture(this, QStringLiteral("clown"), {442, 66, 128, 82});

    PnlKleur = Add<ProPanel>(nullptr, 408, 344, 209, 49);
    PnlKleur->setObjectName(QStringLiteral("PnlKleur"));
    PnlKleur->SetBevelOuter(Bevel::Lowered);
    PnlKleur->SetSingleBorder(true);
    PnlKleur->SetColor(clRed);
    colours_.ShowOn(PnlKleur, [this](TColor c) { chosenColour_ = c; });

    Schakelaar = Add<Switch>(nullptr, 528, 8, 33, 49);
    Schakelaar->setObjectName(QStringLiteral("Schakelaar"));
    Schakelaar->SetColor(clGray);
    Schakelaar->OnOn = [this] { SchakelaarOn(); };
    Schakelaar->OnOff = [this] { SchakelaarOff(); };

    Teller = Add<ProPanel>(nullptr, 560, 8, 57, 49);
    Teller->setObjectName(QStringLiteral("Teller"));
    Teller->SetColor(clLime);
    Teller->SetFontColor(clBlack);
    Teller->SetBevelOuter(Bevel::Lowered);
    Teller->SetSingleBorder(true);
    SetFont(Teller, DesignFont(QStringLiteral("Arial"), 21, true));

    BtnNivo4 = Add<ProPanel>(nullptr, 392, 400, 73, 49);
    BtnNivo4->setObjectName(QStringLiteral("BtnNivo4"));
    BtnNivo4->SetBevelWidth(3);
    BtnNivo4->SetSingleBorder(true);
    BtnNivo4->SetCaption(QStringLiteral("****"));
    SetFont(BtnNivo4, DesignFont(QStringLiteral("Arial"), 32, true));
    BtnNivo4->OnClick = [this] { BtnNivo4Click(); };

    Nieuw = AddButton(QStringLiteral("Nieuw"), 478, 400, 65, 49, QStringLiteral("btnvuil"));
    Nieuw->SetLayout(GlyphLayout::Right);
    Nieuw->OnClick = [this] { NieuwClick(); };

    Stop = AddButton(QStringLiteral("Stop"), 552, 400, 65, 49, QStringLiteral("btnstop"));
    Stop->SetLayout(GlyphLayout::Right);
    Stop->OnClick = [this] { StopClick(); };

    Button2 = AddCancelButton(QStringLiteral("Button2"), 32, -24, 33, 12);
    Button2->OnClick = [this] { StopClick(); };

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    DoeTaal();
}

void TFOptie4::DoeTaal() {
    BindTexts(this, "fish", {{"V", "fish.row.hint"}});
    for (auto* pot : pots_)
        pot->SetHint(Tekst("fish.pot.hint"));
    // A screen reader names every fish, with or without a hint.
    for (int t = 1; t <= 32; ++t)
        fish_[t - 1]->SetAccessibleName(Tekst("fish.name").arg(t));
}

void TFOptie4::FormActivate() {
    // The menu's level, 1 to 3; the fourth is switched on here.
    BtnNivo4->SetVisible(Level() == 3);
    Randomize();
    fishPerRow_ = FishPerRow(Level());
    const bool sixPots = Level() <= 2;
    for (ImageControl* f : fish_) {
        paint(f, clSilver);
        const int column = f->Tag % 4;
        f->SetVisible(Level() != 1 || (column != 1 && column != 0));
    }
    verfds6->SetVisible(sixPots);
    Verfds8->SetVisible(!sixPots);
    pots_[6]->SetVisible(!sixPots);
    pots_[7]->SetVisible(!sixPots);
    Opnieuw();
    setWindowTitle(Tekst("fish.title"));
}

void TFOptie4::Opnieuw() {
    working_ = kPalette;
    startPending_ = true;
    Timer1->SetEnabled(false);
    finished_ = false;
    for (ImageControl* v : Vis_)
        v->SetVisible(false);
    Zapla->SetVisible(false);
    currentRow_ = 1;
    paintedCount_ = 0;
    DrawCode(Level(), working_);
    colours_.Show(working_[Random(ColourCount(Level()))]);
    rowColours_.fill(clWhite);
    counter_ = 0;
    Teller->SetCaption(Schakelaar->On() ? QStringLiteral("0") : QString());
}

std::array<TColor, kPlaces> TFOptie4::HiddenCode() const {
    std::array<TColor, kPlaces> code{};
    // Copies four places at every level; at level 1 the last two are left over from the shuffle
    // and not part of the code.
    std::copy(working_.begin(), working_.begin() + kPlaces, code.begin());
    return code;
}

void TFOptie4::paint(ImageControl* fish, TColor colour) {
    Canvas& c = fish->Picture().GetCanvas();
    c.BrushColor = colour;
    const QPoint body = fish->ToPicture(QPoint(kBodyX, kBodyY));
    // Fills outwards from the body up to the black outline, whatever colour was there, so a
    // painted fish can be painted again.
    c.FloodFill(body.x(), body.y(), clBlack, FillStyle::Border);
}

void TFOptie4::drawDot(ImageControl* fish, TColor colour) {
    Canvas& c = fish->Picture().GetCanvas();
    c.BrushClear = false;
    c.BrushColor = colour;
    // The dot and its outline grow with the picture.
    const QRect dot = fish->ToPicture(QRect(QPoint(1, 1), QPoint(9, 9)));
    // The canvas belongs to the fish's picture and is used again later, so its pen width is put
    // back after the dot.
    const int pen = c.PenWidth;
    c.PenWidth = ScaleLength(1);
    // QRect's right and bottom name the last pixel inside, hence the + 1 for the outer edge.
    c.Ellipse(dot.left(), dot.top(), dot.right() + 1, dot.bottom() + 1);
    c.PenWidth = pen;
}

// Reads the pixel that paint starts its fill from, so the picture itself is the record of the
// fish's colour and no separate list is kept.
TColor TFOptie4::fishColour(const ImageControl* fish) const {
    const QPoint body = fish->ToPicture(QPoint(kBodyX, kBodyY));
    return FromQRgb(fish->Picture().Image().pixel(body));
}

void TFOptie4::PotClick(int pot) {
    // A finished game takes no colour; the press still clicks.
    if (finished_) {
        Env().feedback.ClickBeep();
        return;
    }
    colours_.Choose(pot);
}

void TFOptie4::VisClick(ImageControl* fish) {
    if (finished_)
        return;
    Env().feedback.ClickBeep();
    if (startPending_ && Schakelaar->On()) {
        counter_ = 0;
        Timer1->SetEnabled(true);
        startPending_ = false;
    }
    const int tag = fish->Tag;
    const bool colourFree = Level() == 4 || std::find(rowColours_.begin(), rowColours_.end(),
                                                      chosenColour_) == rowColours_.end();
    if (fishColour(fish) == clSilver && colourFree && (tag + 3) / 4 == currentRow_) {
        ++paintedCount_;
        paint(fish, chosenColour_);
        int place = tag % 4 == 0 ? 4 : tag % 4;
        if (Level() == 1)
            --place; // only columns 2 and 3 are there
        rowColours_[place - 1] = chosenColour_;
        switch (DotFor(working_, fishPerRow_, place, chosenColour_)) {
        case Dot::Lime:
            drawDot(fish, clLime);
            break;
        case Dot::Red:
            drawDot(fish, clRed);
            break;
        case Dot::None:
            break;
        }
        if (paintedCount_ == fishPerRow_)
            judgeRow();
    }
    endOfRows();
}

void TFOptie4::judgeRow() {
    if (RowWins(working_, fishPerRow_, rowColours_)) {
        finished_ = true;
        ShowSuccess(*this, Zapla, kPraiseNewGame);
        Timer1->SetEnabled(false);
    }
    paintedCount_ = 0;
    ++currentRow_;
    rowColours_.fill(clWhite);
}

void TFOptie4::endOfRows() {
    if (currentRow_ <= kRows || finished_)
        return;
    if (Env().feedback.SoundOn())
        Env().feedback.RoundLost();
    for (int i = 0; i < 4; ++i)
        paint(Vis_[i], working_[i]);
    if (Level() == 1) {
        // The two hidden fish stand under the two columns that are there.
        Place(Vis_[0], kColumnLeft[1], kVisTop[0], kFishWidth, kFishHeight);
        Place(Vis_[1], kColumnLeft[2], kVisTop[1], kFishWidth, kFishHeight);
        Vis_[0]->SetVisible(true);
        Vis_[1]->SetVisible(true);
        Vis_[2]->SetVisible(false);
        Vis_[3]->SetVisible(false);
    } else {
        for (ImageControl* v : Vis_)
            v->SetVisible(true);
    }
    Env().feedback.ClickBeep();
}

void TFOptie4::NieuwClick() {
    Env().feedback.ClickBeep();
    for (ImageControl* f : fish_) {
        if (fishColour(f) == clSilver)
            continue;
        paint(f, clSilver);
        Canvas& c = f->Picture().GetCanvas();
        c.PenColor = clAqua;
        drawDot(f, clAqua);
        c.PenColor = clBlack;
    }
    Opnieuw();
}

void TFOptie4::BtnNivo4Click() {
    if (!beforeFirstFish())
        return;
    Env().feedback.ClickBeep();
    if (BtnNivo4->BevelOuter() == Bevel::Lowered) {
        BtnNivo4->SetBevelOuter(Bevel::Raised);
        SetLevel(3);
    } else {
        BtnNivo4->SetBevelOuter(Bevel::Lowered);
        SetLevel(4);
    }
    Opnieuw();
}

// Only shows the zero; the timer starts in VisClick, at a fish click while startPending_ is set. A
// clock switched off after it has run therefore stays still until Opnieuw sets that flag again.
void TFOptie4::SchakelaarOn() {
    if (!beforeFirstFish())
        return;
    counter_ = 0;
    Teller->SetCaption(QStringLiteral("0"));
}

void TFOptie4::SchakelaarOff() {
    counter_ = 0;
    Timer1->SetEnabled(false);
    Teller->SetCaption(QString());
}

// The interval is 1000 ms, so counter_ holds seconds.
void TFOptie4::Timer1Timer() {
    ++counter_;
    Teller->SetCaption(QString::number(counter_));
}

void TFOptie4::StopClick() {
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}
