// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/cards_onto_colours/cards_onto_colours_game.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/graphics/resources.h"

// The left and top edges do not count: with X = 10 and Width = 5, px may be 11 to 14.
bool TSprite::Contains(int px, int py) const {
    return X < px && px < X + Width && Y < py && py < Y + Height;
}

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

void ColourCard(Bitmap& picture, TColor colour) {
    Canvas& c = picture.GetCanvas();
    c.BrushColor = colour;
    for (int x = 5; x <= picture.Width(); x += 5)
        for (int y = 5; y <= picture.Height(); y += 5)
            if (c.Pixel(x, y) == clSilver)
                c.FloodFill(x, y, clBlack, FillStyle::Border);
    // The silver left, in areas the grid missed, takes the colour too.
    c.ReplaceColour(clSilver, colour);
}

namespace {

// Square j at kSquareLeft/Top[j - 1], 137 x 137, so neighbours share a line.
constexpr int kSquareSize = 137;
// Squares are numbered down the columns: 1 to 3 on the left, 5 in the middle, 7 to 9 on the right.
constexpr int kSquareLeft[kSquares] = {12, 12, 12, 148, 148, 148, 284, 284, 284};
constexpr int kSquareTop[kSquares] = {12, 148, 284, 12, 148, 284, 12, 148, 284};
// The home marks in the tray: card k rests centred on mark k.
constexpr int kMarkSize = 25;
// The window places its hint controls from its own copy of these numbers, so the two must change
// together.
constexpr int kMarkLeft[kMaxCards] = {468, 468, 468, 570, 570, 570};
constexpr int kMarkTop[kMaxCards] = {66, 200, 326, 66, 200, 326};

const char* const kFirstSquareCodes[4] = {"ge", "ro", "gr", "bl"};
// Each colour occurs twice, matching its two squares, so even six cards find room.
const char* const kFirstCardCodes[8] = {"ro", "ro", "ge", "ge", "gr", "gr", "bl", "bl"};

} // namespace

CardsGame::CardsGame() {
    for (const char* name : kCardNames)
        names_.push_back(QLatin1String(name));
    for (const char* code : kFirstCardCodes)
        codes_.push_back(QLatin1String(code));
}

CardsGame::~CardsGame() = default;

QRect CardsGame::SquareRect(int j) {
    return QRect(kSquareLeft[j - 1], kSquareTop[j - 1], kSquareSize, kSquareSize);
}

QRect CardsGame::TrayRect() {
    return QRect(428, 12, 205, 386);
}

// Leaving out the left and top edges gives a shared line to one square only: x = 148 falls in the
// left column, 149 in the middle one. Zero means no square.
int CardsGame::SquareAt(QPoint p) {
    for (int j = 1; j <= kSquares; ++j) {
        const QRect r = SquareRect(j);
        if (r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
            p.y() < r.top() + r.height())
            return j;
    }
    return 0;
}

QPoint CardsGame::HomeOf(int k) const {
    const TSprite& card = Card(k);
    return QPoint(kMarkLeft[k - 1] + kMarkSize / 2 - card.Width / 2,
                  kMarkTop[k - 1] + kMarkSize / 2 - card.Height / 2);
}

void CardsGame::Deal(int level, double scale) {
    level = std::clamp(level, 1, 3);
    cardCount_ = level == 1 ? 1 : level == 2 ? 3 : 6;

    std::vector<QString> colours(std::begin(kFirstSquareCodes), std::end(kFirstSquareCodes));
    Shuffle(colours);
    // The first colour goes to squares 1 and 6, the fourth to 4 and 9, which leaves square 5 for
    // white.
    for (int j = 1; j <= 4; ++j) {
        squareCodes_[j - 1] = colours[j - 1];
        squareCodes_[j + 4] = colours[j - 1];
    }
    squareCodes_[4] = QStringLiteral("wi");

    MoveToEndShuffle(names_);
    MoveToEndShuffle(codes_);
    for (auto& sprite : sprites_)
        sprite.reset();
    for (int k = 1; k <= cardCount_; ++k) {
        auto card = std::make_unique<TSprite>();
        card->Mask = Resources::LoadBitmap(names_[k - 1] + QLatin1Char('a'), scale);
        card->Picture = Resources::LoadBitmap(names_[k - 1] + QLatin1Char('o'), scale);
        ColourCard(card->Picture, CodeColour(codes_[k - 1]));
        sprites_[k - 1] = std::move(card);
        // Needs the sprite already stored, because the home place is worked out from its size.
        goHome(k);
    }
    for (Square& s : squares_)
        s = Square{};
    heldCard_ = 0;
}

void CardsGame::goHome(int k) {
    const QPoint home = HomeOf(k);
    sprites_[k - 1]->X = static_cast<qint16>(home.x());
    sprites_[k - 1]->Y = static_cast<qint16>(home.y());
}

bool CardsGame::PickUp(int px, int py) {
    if (Holding())
        return false;
    int held = 0;
    // Where cards overlap, the lowest number wins.
    for (int k = 1; k <= cardCount_ && !held; ++k)
        if (Card(k).Contains(px, py))
            held = k;
    if (!held)
        return false;
    heldCard_ = held;
    if (const int j = SquareAt(Card(held).Centre()))
        squares_[j - 1] = Square{};
    // Runs after heldCard_ is set, so the lifted card no longer blocks its square and may return
    // there.
    markOccupied();
    grab_ = QPoint(px - Card(held).X, py - Card(held).Y);
    return true;
}

QRect CardsGame::MoveHeld(int px, int py) {
    if (!Holding())
        return {};
    TSprite& card = *sprites_[heldCard_ - 1];
    const QRect before = card.Area();
    card.X = static_cast<qint16>(px - grab_.x());
    card.Y = static_cast<qint16>(py - grab_.y());
    return before.united(card.Area());
}

void CardsGame::PutDown() {
    if (!Holding())
        return;
    const int d = heldCard_;
    heldCard_ = 0;
    const int target = SquareAt(Card(d).Centre());
    if (target && !squares_[target - 1].occupied) {
        squares_[target - 1].card = d;
        squares_[target - 1].code = codes_[d - 1];
        // The card lies in the middle of its square: what the child sees
        // is what the check counts.
        TSprite& card = *sprites_[d - 1];
        const QPoint middle = SquareRect(target).center();
        card.X = static_cast<qint16>(middle.x() - card.Width / 2);
        card.Y = static_cast<qint16>(middle.y() - card.Height / 2);
    } else {
        goHome(d);
    }
    markOccupied();
}

void CardsGame::markOccupied() {
    for (Square& s : squares_)
        s.occupied = false;
    for (int k = 1; k <= cardCount_; ++k)
        if (k != heldCard_)
            if (const int j = SquareAt(Card(k).Centre()))
                squares_[j - 1].occupied = true;
}

bool CardsGame::AllOnBoard() const {
    if (Holding())
        return false;
    for (int k = 1; k <= cardCount_; ++k)
        if (!SquareAt(Card(k).Centre()))
            return false;
    return true;
}

// Wrong cards go home and their squares are cleared, while right ones stay. No card has the code
// of the white square, so a card there is wrong.
Verdict CardsGame::Check() {
    if (Holding())
        return Verdict::NotNow;
    bool right = AllOnBoard();
    for (int j = 1; j <= kSquares; ++j) {
        Square& s = squares_[j - 1];
        if (s.card != 0 && s.code != squareCodes_[j - 1]) {
            right = false;
            goHome(s.card);
            s = Square{};
        }
    }
    return right ? Verdict::Right : Verdict::Wrong;
}

} // namespace cards
