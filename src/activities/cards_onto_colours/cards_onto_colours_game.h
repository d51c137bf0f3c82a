// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards game without its window: the board's colours, the deal, the card
// carried by the mouse and the check.
//
// The board has 3 x 3 squares: yellow, red, lime and blue, each twice
// (square j + 5 has the colour of square j), and a white square in the
// middle. The silver tray right of it holds one, three or six picture cards
// (level 1, 2, 3). A card lies on the board only when its centre lies inside
// a square; a card put down anywhere else goes back to its place in the tray.
//
// Everything is in design pixels of the 640 x 461 window. Cards are numbered
// k = 1..CardCount(), squares j = 1..9.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"

// A picture card: its nominal rectangle, used for hit tests and positions,
// and its mask and picture, which are drawn at (X + 2, Y + 2).
class TSprite {
  public:
    qint16 Width = 104;
    qint16 Height = 130;
    qint16 X = 0;
    qint16 Y = 0;
    Bitmap Mask;
    Bitmap Picture;

    QPoint Centre() const { return QPoint(X + Width / 2, Y + Height / 2); }
    // Whether (px, py) lies strictly inside the nominal rectangle.
    bool Contains(int px, int py) const;
    // The rectangle a drawing of the card may touch.
    QRect Area() const { return QRect(X, Y, Width + 2, Height + 2); }
};

namespace cards {

constexpr int kNameCount = 21;
constexpr int kMaxCards = 6;
constexpr int kSquares = 9;
// The card names in their first order; "<name>o" is the picture and
// "<name>a" the mask among the embedded bitmaps.
extern const std::array<const char*, kNameCount> kCardNames;

// The colour of a two-letter code ("ro", "ge", "gr", "bl", "wi"); black for
// any other code.
TColor CodeColour(const QString& code);
// Gives the silver parts of a card picture the card's colour: from every
// silver point of a 5-pixel grid, a fill up to the black lines; then any
// silver speck the grid missed (a picture drawn larger can have a pixel or
// two of silver where outlines nearly meet) takes the colour by itself.
void ColourCard(Bitmap& picture, TColor colour);

// What a press on OK found.
enum class Verdict {
    NotNow, // a card is carried: nothing is checked
    Wrong,  // some card was wrong (it went home) or is not on the board
    Right,  // every card lies on a square of its colour
};

class CardsGame {
  public:
    CardsGame();
    ~CardsGame();
    CardsGame(const CardsGame&) = delete;
    CardsGame& operator=(const CardsGame&) = delete;

    static QRect SquareRect(int j);
    static QRect TrayRect();
    // The square whose interior strictly holds `p`, 0 when none.
    static int SquareAt(QPoint p);

    // A new game at `level` (clamped to 1..3): the four colours of the board
    // in a uniformly random order, new cards, every card at home, none carried.
    // The cards' pictures and masks are drawn for a window of `scale`.
    void Deal(int level, double scale = 1.0);

    int CardCount() const { return cardCount_; }
    const TSprite& Card(int k) const { return *sprites_[k - 1]; }
    QString CardName(int k) const { return names_[k - 1]; }
    QString CardCode(int k) const { return codes_[k - 1]; }
    QString SquareCode(int j) const { return squareCodes_[j - 1]; }
    // Where card k rests in the tray.
    QPoint HomeOf(int k) const;
    bool Occupied(int j) const { return squares_[j - 1].occupied; }
    int RecordedCard(int j) const { return squares_[j - 1].card; }
    int HeldCard() const { return heldCard_; }
    bool Holding() const { return heldCard_ != 0; }
    // Whether every card lies on a square (none carried, none in the tray).
    bool AllOnBoard() const;

    // Picks up the lowest-numbered card under (px, py); false when none is there.
    bool PickUp(int px, int py);
    // Moves the carried card with the mouse, keeping the point it was taken
    // by under the mouse. Returns the area that changed (before and after).
    QRect MoveHeld(int px, int py);
    // Puts the carried card down: on a free square it stays, anywhere else
    // it goes home.
    void PutDown();
    // Checks the cards; wrong ones go home. Nothing happens while a card is carried.
    Verdict Check();

  private:
    struct Square {
        bool occupied = false;
        int card = 0;
        QString code;
    };
    void goHome(int k);
    void markOccupied();

    int cardCount_ = 1;
    std::vector<QString> names_;
    std::vector<QString> codes_;
    std::array<QString, kSquares> squareCodes_{};
    std::array<Square, kSquares> squares_{};
    std::array<std::unique_ptr<TSprite>, kMaxCards> sprites_{};
    int heldCard_ = 0;
    QPoint grab_;
};

} // namespace cards
