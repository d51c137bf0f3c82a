// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/colour_pairs/colour_pairs.h"

#include <algorithm>

#include "activity_kit/success_display.h"
#include "activity_kit/texts_by_name.h"
#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/base/random.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/timer.h"
#include "services/hub.h"
#include "services/melodies.h"

namespace {

constexpr int kFrameSize = 100;   // a card's frame; the card itself is 96 x 96 at (1, 1)
constexpr int kButtonHeight = 46; // Nieuw and Stoppen
// The board is placed as on a 640 x 480 screen; the form scales it.
constexpr int kDesignScreenHeight = 480;
constexpr int kTurnInterval = 500;     // ms per tick after the second card
constexpr int kPreviewInterval = 5000; // the half-open preview

// Row tops of the cards inside the board frame: rows 3 and 4 share a line.
constexpr int kRowTop[4] = {5, 105, 205, 304};

const QLatin1Char kBlue('B');
const QLatin1Char kYellow('G');

} // namespace

TFOptie8::TFOptie8(QWidget* owner, const Environment& env) : ActivityForm(owner, env, 640, 461) {
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13, true));
    Randomize();
    back_ = Resources::LoadBitmap(QStringLiteral("8back"), Scale());

    PnlBack = Add<ProPanel>(nullptr, 10, 0, 615, 213);
    PnlBack->SetColor(clSilver);
    PnlBack->SetBevelInner(Bevel::Lowered);
    PnlBack->SetBorderWidth(3);
    for (int k = 1; k <= 24; ++k) {
        const int row = (k - 1) / 6, column = (k - 1) % 6;
        ProPanel* frame =
            Add<ProPanel>(PnlBack, 5 + kFrameSize * column, kRowTop[row], kFrameSize, kFrameSize);
        frame->SetSingleBorder(true);
        frame->setVisible(k <= 12);
        // Its hint is for the mouse; a screen reader hears the card alone.
        frame->SetAccessibleRole(QAccessible::Pane);
        ImageControl* card = Add<ImageControl>(frame, 1, 1, pairs::kCardSize, pairs::kCardSize);
        card->Tag = k;
        card->SetStretch(true);
        card->LoadPicture(back_);
        card->OnClick = [this, k] { CmdClick(k); };
        Panels[k - 1] = frame;
        Cards[k - 1] = card;
    }

    // Pictures that keep their design size are stretched over their control,
    // so they grow with the window.
    const auto picture = [this](int left, int top, int width, int height, const char* name) {
        ImageControl* image = Add<ImageControl>(nullptr, left, top, width, height);
        image->SetStretch(true);
        image->LoadPicture(QLatin1String(name));
        return image;
    };
    Blauw = picture(11, 411, 42, 48, "8blauw");
    Geel = picture(321, 411, 42, 48, "8geel");
    Blauw->setObjectName(QStringLiteral("Blauw"));
    Geel->setObjectName(QStringLiteral("Geel"));
    for (int k = 1; k <= pairs::kMaxPairs; ++k) {
        BlueMarks[k - 1] = picture(56 + 22 * (k - 1), 420, 22, 33, "8vinkb");
        BlueMarks[k - 1]->hide();
        YellowMarks[k - 1] = picture(298 - 22 * (k - 1), 420, 22, 33, "8vinkg");
        YellowMarks[k - 1]->hide();
    }

    // The two mode buttons: a frame whose bevel shows the mode, with the
    // mode's picture stretched over the image in it.
    const auto modeButton = [this](int left, ProPanel*& frame, ImageControl*& image, int width,
                                   int height, const char* picture) {
        frame = Add<ProPanel>(nullptr, left, 411, 65, 49);
        frame->SetColor(clSilver);
        frame->SetBevelWidth(3);
        frame->SetBorderColor(clWhite);
        frame->SetBevelOuter(Bevel::Raised);
        image = Add<ImageControl>(frame, (65 - width) / 2, (49 - height) / 2, width, height);
        image->SetStretch(true);
        image->LoadPicture(QLatin1String(picture));
    };
    modeButton(364, pnlalleen, Alleen, 49, 33, "alleen");
    Alleen->OnClick = [this] { AlleenClick(); };
    modeButton(432, Oog1, ImgOog, 47, 35, "ogendich");
    ImgOog->OnClick = [this] { ImgOogClick(); };

    Nieuw =
        AddButton(QStringLiteral("Nieuw"), 500, 412, 65, kButtonHeight, QStringLiteral("btnvuil"));
    Nieuw->OnClick = [this] { NieuwClick(); };
    Stoppen = AddButton(QStringLiteral("Stoppen"), 568, 412, 65, kButtonHeight,
                        QStringLiteral("btnstop"));
    Stoppen->OnClick = [this] { StoppenClick(); };
    // Escape stops the activity as the stop button does.
    SetCancelButton(Stoppen);

    Timer1 = new Timer(this);
    Timer1->SetInterval(kTurnInterval);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    DoeTaal();
    players_ = 1;
}

void TFOptie8::DoeTaal() {
    BindTexts(this, "pairs");
    for (int k = 1; k <= 24; ++k)
        nameCard(k);
}

void TFOptie8::nameCard(int k) {
    // Face up, a card is named by what it shows: its rings' colours.
    if (!faceUp_[k - 1]) {
        Card(k)->SetAccessibleName(Tekst("pairs.card.name").arg(k));
        return;
    }
    // RingsOf subtracts 1 from the pair number, so a card needs a dealt pair before it is named
    // face up. Until the first deal PairOf gives 0, but every card is face down then.
    const pairs::Rings rings = RingsOf(PairOf(k));
    Card(k)->SetAccessibleName(
        Tekst("pairs.card.face")
            .arg(k)
            .arg(ColourName(rings.outer), ColourName(rings.middle), ColourName(rings.inner)));
}

void TFOptie8::FormActivate() {
    const int rows = Level() + 1;
    const int top =
        Level() == 3 ? 0 : (kDesignScreenHeight - kButtonHeight - rows * kFrameSize) / 2;
    Place(PnlBack, 10, top, 615, rows * kFrameSize + 13);

    const QString caption = Tekst("pairs.title");
    for (int k = 1; k <= 24; ++k) {
        Frame(k)->setVisible(k <= CardCount());
        Frame(k)->SetHint(k <= CardCount() ? caption : QString());
    }
    Opnieuw();
    setWindowTitle(caption);
    Alleen->SetHint(Tekst("pairs.Alleen.hint"));
    ImgOog->SetHint(Tekst("pairs.ImgOog.hint"));
}

TFOptie8::ViewMode TFOptie8::Mode() const {
    switch (Oog1->BevelOuter()) {
    case Bevel::None:
        return ViewMode::EyesHalfOpen;
    case Bevel::Lowered:
        return ViewMode::EyesOpen;
    default:
        return ViewMode::EyesClosed;
    }
}

// Must stay the inverse of Mode, which reads the bevel back. The button's picture is left as it
// is; ImgOogClick changes that itself.
void TFOptie8::setMode(ViewMode mode) {
    switch (mode) {
    case ViewMode::EyesClosed:
        Oog1->SetBevelOuter(Bevel::Raised);
        break;
    case ViewMode::EyesHalfOpen:
        Oog1->SetBevelOuter(Bevel::None);
        break;
    case ViewMode::EyesOpen:
        Oog1->SetBevelOuter(Bevel::Lowered);
        break;
    }
}

void TFOptie8::showBack(int k) {
    faceUp_[k - 1] = false;
    nameCard(k);
    Card(k)->LoadPicture(back_);
}

void TFOptie8::showFace(int k) {
    faceUp_[k - 1] = true;
    nameCard(k);
    pairs::DrawFace(Card(k)->Picture(), RingsOf(PairOf(k)));
}

void TFOptie8::showPlayer(QChar player) {
    player_ = player;
    Blauw->setVisible(player == kBlue);
    Geel->setVisible(player == kYellow);
}

void TFOptie8::Opnieuw() {
    blueScore_ = 0;
    yellowScore_ = 0;
    for (int k = 0; k < pairs::kMaxPairs; ++k) {
        BlueMarks[k]->hide();
        YellowMarks[k]->hide();
    }
    Timer1->SetEnabled(false);
    ticks_ = 0;
    clicks_ = 0;
    firstCard_ = 0;
    mismatch_ = false;

    const std::vector<int> deal = pairs::DealPairs(Pairs());
    // Cards beyond the dealt ones get 0, so no pair numbers remain from a larger board.
    std::fill(pairOfCard_.begin(), pairOfCard_.end(), 0);
    std::copy(deal.begin(), deal.end(), pairOfCard_.begin());

    const ViewMode mode = Mode();
    for (int k = 1; k <= 24; ++k) {
        shown_[k - 1] = false;
        matched_[k - 1] = false;
        // A card left grey as the first card of an unfinished turn turns silver.
        Frame(k)->SetColor(clSilver);
        if (k <= CardCount() && mode != ViewMode::EyesOpen)
            showBack(k);
    }
    // Has to come before showFace, which draws and names the cards from these rings.
    rings_ = pairs::DrawRings();

    // A child alone is always blue; with two players, 1 to 5 out of 10 lets blue begin, an even
    // chance.
    if (players_ == 1)
        showPlayer(kBlue);
    else
        showPlayer(1 + Random(10) <= 5 ? kBlue : kYellow);

    if (mode == ViewMode::EyesClosed)
        return;
    for (int k = 1; k <= CardCount(); ++k)
        showFace(k);
    if (mode == ViewMode::EyesHalfOpen) {
        // Timer1Timer acts once ticks_ reaches 3, so starting at 2 makes the first 5-second tick
        // end the preview.
        ticks_ = 2;
        Timer1->SetInterval(kPreviewInterval);
        Timer1->SetEnabled(true);
    }
}

void TFOptie8::CmdClick(int k) {
    const ViewMode mode = Mode();
    if (Timer1->Enabled() || mode == ViewMode::EyesHalfOpen || CardShown(k) || k == firstCard_)
        return;
    Env().feedback.ClickBeep();
    ++clicks_;
    if (clicks_ == 1) {
        if (mode == ViewMode::EyesOpen) {
            Frame(k)->SetColor(clGray);
            Canvas& c = Card(k)->Picture().GetCanvas();
            c.BrushColor = clGray;
            const int inside = ScaleLength(5);
            c.FloodFill(inside, inside, clBlack, FillStyle::Border);
        }
        firstCard_ = k;
        shown_[k - 1] = true;
    }
    if (mode != ViewMode::EyesOpen || clicks_ == 2)
        KlikButton(k);
}

void TFOptie8::KlikButton(int k) {
    const ViewMode mode = Mode();
    if (!CardMatched(k)) {
        shown_[k - 1] = true;
        if (mode == ViewMode::EyesOpen) {
            for (int card : {k, firstCard_}) {
                Frame(card)->SetColor(clSilver);
                showBack(card);
            }
        } else {
            showFace(k);
            // The card the child turned is said as it shows.
            Announce(Card(k)->AccessibleText());
        }
    }
    if (clicks_ != 2)
        return;
    if (PairOf(k) == PairOf(firstCard_)) {
        if (player_ == kYellow) {
            ++yellowScore_;
            YellowMarks[yellowScore_ - 1]->show();
        } else {
            ++blueScore_;
            BlueMarks[blueScore_ - 1]->show();
        }
        matched_[k - 1] = true;
        matched_[firstCard_ - 1] = true;
        if (blueScore_ + yellowScore_ == Pairs())
            gameOver();
    } else {
        mismatch_ = true;
    }
    firstCard_ = 0;
    clicks_ = 0;
    ticks_ = 0;
    Timer1->SetInterval(kTurnInterval);
    Timer1->SetEnabled(true);
}

void TFOptie8::Timer1Timer() {
    ++ticks_;
    // One player hears a try-again; with two the turn passes instead.
    if (ticks_ == 1 && mismatch_ && Env().feedback.SoundOn()) {
        Env().feedback.PlayMelody(kFailureTone);
        if (players_ == 1)
            Env().feedback.SayWord(kTryAgain);
    }
    if (ticks_ < 3)
        return;
    Timer1->SetEnabled(false);
    ticks_ = 0;
    clicks_ = 0;
    Draaiom();
    if (mismatch_ && players_ == 2)
        showPlayer(player_ == kYellow ? kBlue : kYellow);
    mismatch_ = false;
}

void TFOptie8::gameOver() {
    // Two players hear who won, or that it is a draw. The game has no
    // success picture: the cards stay turned.
    QString words = kPraiseNewGame;
    if (players_ == 2)
        words = yellowScore_ == blueScore_  ? QStringLiteral("draw")
                : yellowScore_ > blueScore_ ? QStringLiteral("yellow_wins")
                                            : QStringLiteral("blue_wins");
    ShowSuccess(*this, nullptr, words);
}

void TFOptie8::Draaiom() {
    const ViewMode mode = Mode();
    const bool preview = mode == ViewMode::EyesHalfOpen;
    int processed = 0;
    for (int k = 1; k <= CardCount(); ++k) {
        // After a turn only shown, unmatched cards go back, at most two; after a match there are
        // none. The preview covers every card in play, whatever its flags.
        if (!preview && (!CardShown(k) || CardMatched(k)))
            continue;
        shown_[k - 1] = false;
        if (mode == ViewMode::EyesOpen) {
            Frame(k)->SetColor(clSilver);
            showFace(k);
        } else {
            showBack(k);
        }
        if (!preview && ++processed == 2)
            break;
    }
    // After the preview the game goes on with the eyes closed; the button
    // keeps its half-open picture, so its next click selects half open again.
    if (preview)
        setMode(ViewMode::EyesClosed);
}

void TFOptie8::AlleenClick() {
    Env().feedback.ClickBeep();
    if (pnlalleen->BevelOuter() == Bevel::Lowered) {
        pnlalleen->SetBevelOuter(Bevel::Raised);
        Alleen->LoadPicture(QStringLiteral("alleen"));
        players_ = 1;
    } else {
        pnlalleen->SetBevelOuter(Bevel::Lowered);
        Alleen->LoadPicture(QStringLiteral("samen"));
        players_ = 2;
    }
    Opnieuw();
}

void TFOptie8::ImgOogClick() {
    Env().feedback.ClickBeep();
    switch (Mode()) {
    case ViewMode::EyesOpen:
        setMode(ViewMode::EyesClosed);
        ImgOog->LoadPicture(QStringLiteral("ogendich"));
        break;
    case ViewMode::EyesClosed:
        setMode(ViewMode::EyesHalfOpen);
        ImgOog->LoadPicture(QStringLiteral("ogenhalf"));
        break;
    case ViewMode::EyesHalfOpen:
        setMode(ViewMode::EyesOpen);
        ImgOog->LoadPicture(QStringLiteral("ogen"));
        break;
    }
    Opnieuw();
}

void TFOptie8::NieuwClick() {
    Opnieuw();
}

void TFOptie8::StoppenClick() {
    Env().feedback.ClickBeep();
    SetModalResult(mrOk);
}
