/*
 * Plays the card game on three bitmaps the size of the client area. OpNieuw paints the empty board
 * into Initial and deals the cards; TekenCanvas copies Initial to Kopie, adds the cards that lie
 * still and shows the result; MouseMoveAt patches the carried card over Kopie by way of Hulp.
 * Mouse positions become design pixels first, then MouseDownAt picks up or puts down, depending on
 * holding_. putDown records the card's code in its square, and OKClick compares those records with
 * the squares' own codes. FormActivate has to set the number of cards before the first deal.
 */
#include "activities/puzzles/cards_onto_colours.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <algorithm>

#include "language/catalogue.h"
#include "platform/controls/glyph_button.h"
#include "platform/controls/image_control.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "services/feedback.h"
#include "services/melodies.h"

namespace cards {

const std::array<const char*, kNameCount> kCardNames = {
    "5bees", "5blm1", "5boot", "5brei", "5taar", "5ijs1", "5muts",
    "5doos", "5hoed", "5huis", "5tent", "5brk1", "5vlin", "5beer",
    "5kwas", "5muis", "5trom", "5blom", "5appl", "5papr", "5vis1",
};

TColor CodeColour(const QString& code) {
    if (code == QLatin1String("ro"))
        return clRed;
    if (code == QLatin1String("ge"))
        return clYellow;
    if (code == QLatin1String("gr"))
        return clLime;
    if (code == QLatin1String("bl"))
        return clBlue;
    if (code == QLatin1String("wi"))
        return clWhite;
    return clBlack;
}

// Filling replaces the silver, so later grid points in the same area are passed over. The fill
// runs through every colour except black, so an area has to be closed by black lines.
void ColourCard(Bitmap& picture, TColor colour) {
    Canvas& c = picture.GetCanvas();
    c.BrushColor = colour;
    for (int x = 5; x <= picture.Width(); x += 5)
        for (int y = 5; y <= picture.Height(); y += 5)
            if (c.Pixel(x, y) == clSilver)
                c.FloodFill(x, y, clBlack, FillStyle::Border);
}

void DrawCard(Bitmap& target, const TSprite& card) {
    // The bitmaps are smaller than the nominal rectangle; the strip beyond
    // them is left as it is, like a see-through part.
    Canvas& c = target.GetCanvas();
    const int x = card.X + 2, y = card.Y + 2;
    // The mask has to go first: where it is all ones and the picture zero, the target pixel
    // survives both steps. With the OR first, the AND would wipe out the picture under the mask's
    // zeros.
    c.CopyRect(TRect{x, y, x + card.Mask.Width(), y + card.Mask.Height()}, card.Mask,
               TRect{0, 0, card.Mask.Width(), card.Mask.Height()}, CopyMode::And);
    c.CopyRect(TRect{x, y, x + card.Picture.Width(), y + card.Picture.Height()}, card.Picture,
               TRect{0, 0, card.Picture.Width(), card.Picture.Height()}, CopyMode::Or);
}

} // namespace cards

TSprite::TSprite() = default;

bool TSprite::Contains(int px, int py) const {
    return X < px && px < X + Width && Y < py && py < Y + Height;
}

namespace {

constexpr int kClientWidth = 640, kClientHeight = 461;
// The board: square j at kSquareLeft/Top[j - 1], 137 x 137, so neighbours
// share a line.
constexpr int kSquareSize = 137;
constexpr int kSquareLeft[cards::kSquares] = {12, 12, 12, 148, 148, 148, 284, 284, 284};
constexpr int kSquareTop[cards::kSquares] = {12, 148, 284, 12, 148, 284, 12, 148, 284};
// The right edge of the board: a card whose X is at most this lies on it.
constexpr int kBoardRight = 421;
constexpr int kMarkSize = 25;
constexpr int kMarkLeft[cards::kMaxCards] = {468, 468, 468, 570, 570, 570};
constexpr int kMarkTop[cards::kMaxCards] = {66, 200, 326, 66, 200, 326};

const char* const kFirstSquareCodes[4] = {"ge", "ro", "gr", "bl"};
// Two cards of each colour and none white. As each of these colours also has two squares, whatever
// six cards come first after the shuffle can all be placed rightly.
const char* const kFirstCardCodes[8] = {"ro", "ro", "ge", "ge", "gr", "gr", "bl", "bl"};

// QRect::right() is left + width - 1, while a TRect ends one past its last pixel, so the far edges
// are worked out from the size.
TRect toTRect(const QRect& r) {
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

TFOptie5::TFOptie5(QWidget* owner) : ActivityForm(owner, kClientWidth, kClientHeight) {
    AdaptToScreen();
    setWindowTitle(QStringLiteral("Schuif de kaartjes op de juiste kleur !!"));
    SetColor(clGray);
    SetFont(this, DesignFont(QStringLiteral("Arial"), 13));
    Randomize();

    for (const char* name : cards::kCardNames)
        names_.push_back(QLatin1String(name));
    for (const char* code : kFirstCardCodes)
        codes_.push_back(QLatin1String(code));

    Initial = Bitmap(kClientWidth, kClientHeight, clGray);
    Kopie = Initial;
    Hulp = Initial;

    // The window's own picture: the board, the tray and the cards are drawn
    // here. It is disabled, so the mouse reaches the window through it.
    Surface = Add<ImageControl>(nullptr, 0, 0, kClientWidth, kClientHeight);
    Surface->setObjectName(QStringLiteral("Surface"));
    Surface->SetStretch(true);
    Surface->LoadPicture(Initial);
    Surface->SetEnabled(false);

    // The home marks only carry the hint; the cards lie over them.
    for (int k = 1; k <= cards::kMaxCards; ++k) {
        auto* mark =
            Add<Control<QWidget>>(nullptr, kMarkLeft[k - 1], kMarkTop[k - 1], kMarkSize, kMarkSize);
        mark->setObjectName(QStringLiteral("Start%1").arg(k));
        mark->SetEnabled(false);
        Start[k - 1] = mark;
    }

    Zapla = Add<ImageControl>(nullptr, 474, 298, 128, 82);
    Zapla->setObjectName(QStringLiteral("Zapla"));
    Zapla->SetStretch(true);
    if (Resources::Exists(QStringLiteral("clown")))
        Zapla->LoadPicture(Resources::LoadBitmap(QStringLiteral("clown")));
    // Its visibility is also the sign that the game is won: pickUp, putDown and OKClick test it.
    Zapla->SetVisible(false);

    OK = Add<GlyphButton>(nullptr, 480, 400, 63, 49);
    OK->setObjectName(QStringLiteral("OK"));
    OK->SetGlyph(Resources::LoadBitmap(QStringLiteral("5ok")));
    // The tick stands in the middle of the button at every scale.
    OK->SetMargin((63 - 29) / 2);
    OK->SetSpacing(0);
    SetFont(OK, DesignFont(QStringLiteral("Arial"), 13, true));
    OK->SetVisible(false);
    OK->OnClick = [this] { OKClick(); };

    Stoppen = Add<GlyphButton>(nullptr, 552, 400, 65, 49);
    Stoppen->setObjectName(QStringLiteral("Stoppen"));
    Stoppen->SetGlyph(Resources::LoadBitmap(QStringLiteral("btnstop")));
    Stoppen->OnClick = [this] { StoppenClick(); };

    Stop = Add<GlyphButton>(nullptr, 24, -32, 65, 20);
    Stop->setObjectName(QStringLiteral("Stop"));
    Stop->SetVisible(false);
    Stop->SetModalResult(mrCancel);
    SetCancelButton(Stop);

    DoeTaal();
}

TFOptie5::~TFOptie5() = default;

void TFOptie5::DoeTaal() {
    Start[0]->SetHint(PerTaalString(
        "Schuif de kaartjes op 1 van deze kleuren.", "Karten auf die richtige Farbe schieben.",
        "Arrange cards based on colour.", "Déplacer l`image sur la bonne couleur."));
    for (int k = 2; k <= cards::kMaxCards; ++k)
        Start[k - 1]->SetHint(Start[0]->Hint());
    OK->SetHint(PerTaalString("Controleer de kleuren.", "Die Farben überprüfen.",
                              "Control the colours.", "Contrôler les couleurs."));
    Stoppen->SetHint(PerTaalString("Stop en ga terug naar het menu.",
                                   "Beenden und ins Menü zurückkehren.",
                                   "Stop and go back to the menu.", "Quitter et revenir au menu."));
}

void TFOptie5::FormActivate() {
    level_ = std::clamp<qint16>(Inputs().level, 1, 3);
    cardCount_ = level_ == 1 ? 1 : level_ == 2 ? 3 : 6;
    setWindowTitle(PerTaalString(
        "Schuif de kaartjes op de juiste kleur !!", "Karten auf die richtige Farbe schieben.",
        "Arranging cards based on colour.", "Déplacer l`image sur la bonne couleur."));
    // The first game is dealt when the window first shows; later repaints
    // only show the board as it is.
    if (!dealt_)
        OpNieuw();
}

QRect TFOptie5::SquareRect(int j) {
    return QRect(kSquareLeft[j - 1], kSquareTop[j - 1], kSquareSize, kSquareSize);
}

QRect TFOptie5::TrayRect() {
    return QRect(428, 12, 205, 386);
}

// Centres the card's nominal rectangle on the middle of its mark. Card 1: 468 + 12 - 52 = 428 and
// 66 + 12 - 65 = 13. Card k must have been dealt, since its size is read from the sprite.
QPoint TFOptie5::HomeOf(int k) const {
    const TSprite& card = Card(k);
    return QPoint(kMarkLeft[k - 1] + kMarkSize / 2 - card.Width / 2,
                  kMarkTop[k - 1] + kMarkSize / 2 - card.Height / 2);
}

void TFOptie5::OpNieuw() {
    dealt_ = true;
    // The colours of the squares; square j + 5 has the colour of square j.
    std::vector<QString> list(std::begin(kFirstSquareCodes), std::end(kFirstSquareCodes));
    MoveToEndShuffle(list);
    for (int j = 1; j <= 4; ++j) {
        squareCodes_[j - 1] = list[j - 1];
        squareCodes_[j + 4] = list[j - 1];
    }
    // Square 5, the middle one. No card has this code, so a card left here is sent back by
    // OKClick.
    squareCodes_[4] = QStringLiteral("wi");

    // The board and the tray, without cards.
    Initial.GetCanvas().BrushColor = clGray;
    Initial.GetCanvas().FillRect(TRect{0, 0, kClientWidth, kClientHeight});
    Canvas& c = Initial.GetCanvas();
    c.PenColor = clBlack;
    c.Mode = PenMode::Copy;
    c.BrushClear = false;
    for (int j = 1; j <= cards::kSquares; ++j) {
        c.BrushColor = cards::CodeColour(squareCodes_[j - 1]);
        const QRect r = SquareRect(j);
        c.Rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    c.BrushColor = clSilver;
    const QRect tray = TrayRect();
    c.Rectangle(tray.left(), tray.top(), tray.left() + tray.width(), tray.top() + tray.height());

    OK->SetVisible(false);

    // Names and codes are shuffled apart, so a picture is not tied to a colour. The first
    // cardCount_ entries of both lists are dealt.
    MoveToEndShuffle(names_);
    MoveToEndShuffle(codes_);
    for (int k = 1; k <= 8; ++k)
        cardColours_[k - 1] = cards::CodeColour(codes_[k - 1]);

    // All six places are emptied, and those beyond cardCount_ stay null. Card(k) dereferences
    // without a test, which is why loops over the cards stop at cardCount_.
    for (int k = 1; k <= cards::kMaxCards; ++k) {
        sprites_[k - 1].reset();
        shown_[k - 1] = false;
    }
    for (int k = 1; k <= cardCount_; ++k) {
        auto card = std::make_unique<TSprite>();
        card->Mask = Resources::LoadBitmap(names_[k - 1] + QLatin1Char('a'));
        card->Picture = Resources::LoadBitmap(names_[k - 1] + QLatin1Char('o'));
        cards::ColourCard(card->Picture, cardColours_[k - 1]);
        sprites_[k - 1] = std::move(card);
        shown_[k - 1] = true;
        // Only after the sprite is in its place, because HomeOf reads its size through Card(k).
        goHome(k);
    }

    for (Square& s : squares_)
        s = Square{};
    heldCard_ = 0;
    holding_ = false;
    unsetCursor();
    TekenCanvas();
}

void TFOptie5::TekenCanvas() {
    Kopie = Initial;
    for (int k = 1; k <= cardCount_; ++k)
        if (shown_[k - 1])
            cards::DrawCard(Kopie, Card(k));
    showOnSurface(Kopie, QRect(0, 0, kClientWidth, kClientHeight));
}

void TFOptie5::showOnSurface(const Bitmap& from, const QRect& area) {
    Surface->Picture().GetCanvas().CopyRect(toTRect(area), from, toTRect(area));
}

QPoint TFOptie5::toDesign(int x, int y) const {
    // The form hands positions relative to the scaled layout.
    return ToDesign(QPoint(x, y) + ToWidget(QPoint(0, 0)));
}

void TFOptie5::FormMouseDown(Qt::MouseButton, int x, int y) {
    const QPoint p = toDesign(x, y);
    MouseDownAt(p.x(), p.y());
}

void TFOptie5::FormMouseMove(int x, int y) {
    const QPoint p = toDesign(x, y);
    MouseMoveAt(p.x(), p.y());
}

void TFOptie5::MouseDownAt(int px, int py) {
    if (holding_)
        putDown();
    else
        pickUp(px, py);
}

// A shared line belongs to the left or upper square: x = 148 satisfies 12 < x < 149 but not 148 <
// x, while x = 12 lies in no square.
int TFOptie5::squareAt(QPoint p) {
    for (int j = 1; j <= cards::kSquares; ++j) {
        const QRect r = SquareRect(j);
        if (r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
            p.y() < r.top() + r.height())
            return j;
    }
    return 0;
}

void TFOptie5::pickUp(int px, int py) {
    ClickBeep();
    if (Zapla->Visible())
        return;
    int held = 0;
    for (int k = 1; k <= cardCount_ && !held; ++k)
        if (Card(k).Contains(px, py))
            held = k;
    if (!held)
        return;
    heldCard_ = held;
    // Frees the square, so the card can be put back on it and OKClick no longer finds its code
    // there. A card from the tray has its centre right of the board and clears nothing.
    if (const int j = squareAt(Card(held).Centre()))
        squares_[j - 1] = Square{};
    holding_ = true;
    // Keeps the same point of the card under the mouse: a click at (440, 40) on a card at (428,
    // 13) gives (12, 27), and a move to (500, 100) then puts the card at (488, 73).
    grab_ = QPoint(px - Card(held).X, py - Card(held).Y);
    // The card leaves the board; the mouse brings it back.
    shown_[held - 1] = false;
    // Hidden for this one redraw, so that Kopie becomes the background without the held card,
    // which MouseMoveAt needs. putDown's redraw needs the flag set again.
    TekenCanvas();
    shown_[held - 1] = true;
}

void TFOptie5::MouseMoveAt(int px, int py) {
    if (!holding_)
        return;
    setCursor(Qt::BlankCursor);
    TSprite& card = *sprites_[heldCard_ - 1];
    // Two pixels larger than the card, because DrawCard draws from (X + 2, Y + 2).
    const QRect before(card.X, card.Y, card.Width + 2, card.Height + 2);
    card.X = static_cast<qint16>(px - grab_.x());
    card.Y = static_cast<qint16>(py - grab_.y());
    const QRect after(card.X, card.Y, card.Width + 2, card.Height + 2);
    // The old place and the new one are both brought up to date, so the
    // card never shows cut off while it moves.
    const QRect changed =
        before.united(after).intersected(QRect(0, 0, kClientWidth, kClientHeight));
    // Kopie wipes the card's old image and the card is added in Hulp, so the surface changes in
    // one copy. Outside this rectangle Hulp may be out of date, but that part is not shown.
    Hulp.GetCanvas().CopyRect(toTRect(changed), Kopie, toTRect(changed));
    cards::DrawCard(Hulp, card);
    showOnSurface(Hulp, changed);
}

void TFOptie5::goHome(int k) {
    const QPoint home = HomeOf(k);
    sprites_[k - 1]->X = static_cast<qint16>(home.x());
    sprites_[k - 1]->Y = static_cast<qint16>(home.y());
}

void TFOptie5::putDown() {
    ClickBeep();
    if (Zapla->Visible())
        return;
    const int d = heldCard_;
    const int target = squareAt(Card(d).Centre());
    if (target && !squares_[target - 1].occupied) {
        // The card stays where it was put down.
        squares_[target - 1].card = d;
        squares_[target - 1].code = codes_[d - 1];
    } else {
        goHome(d);
    }
    TekenCanvas();
    // Has to follow goHome, as occupancy is worked out from where the card centres are now.
    markOccupied();
    holding_ = false;
    unsetCursor();
    heldCard_ = 0;
    if (allOnBoard())
        OK->SetVisible(true);
}

void TFOptie5::markOccupied() {
    for (Square& s : squares_)
        s.occupied = false;
    for (int k = 1; k <= cardCount_; ++k)
        if (const int j = squareAt(Card(k).Centre()))
            squares_[j - 1].occupied = true;
}

// After a put-down a card either has its centre in a square, so X is at most 420 - 52 = 368, or
// rests in the tray with X at least 428; kBoardRight separates the two.
bool TFOptie5::allOnBoard() const {
    for (int k = 1; k <= cardCount_; ++k)
        if (Card(k).X > kBoardRight)
            return false;
    return true;
}

void TFOptie5::OKClick() {
    ClickBeep();
    if (Zapla->Visible()) {
        Zapla->SetVisible(false);
        // Lets the clown disappear from the screen before the deal; clicks wait in the queue
        // meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        OpNieuw();
        return;
    }
    // Asked again, because OK stays visible once shown, even when a card has since gone back to
    // the tray.
    bool allIn = allOnBoard();
    for (int j = 1; j <= cards::kSquares; ++j) {
        Square& s = squares_[j - 1];
        if (s.card != 0 && s.code != squareCodes_[j - 1]) {
            allIn = false;
            goHome(s.card);
            s = Square{};
        }
    }
    // The squares and OK stay as they are, so that the next press of OK starts a new game.
    if (allIn) {
        Zapla->SetVisible(true);
        PlayMelody(kSuccessTune);
        return;
    }
    if (SoundOn())
        PlayMelody(kFailureTone);
    TekenCanvas();
}

void TFOptie5::StoppenClick() {
    ClickBeep();
    SetModalResult(mrOk);
}
