#pragma once
// Activity 5: slide the picture cards onto the squares of their colour.
//
// The board on the left has 3 x 3 squares: yellow, red, lime and blue, each
// twice, and a white square in the middle. The silver tray on the right holds
// one, three or six picture cards (level 1, 2, 3). Part of each card's object
// has the card's colour, the rest is see-through, so on a square of its own
// colour the object looks whole. A click picks a card up, the mouse carries
// it, a second click puts it down; once every card lies on the board, OK
// checks them: wrong cards go back to the tray with the failure tone, all
// right shows the clown and plays the success tune.
//
// Everything here is in design pixels (the 640 x 461 client area); the form
// scales the whole picture onto the screen.
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "platform/bitmap.h"

// A picture card: its nominal rectangle, used for hit tests and positions,
// and its mask and picture, which are drawn at (X + 2, Y + 2).
class TSprite {
  public:
    TSprite();

    qint16 Width = 104;
    qint16 Height = 130;
    qint16 X = 0;
    qint16 Y = 0;
    Bitmap Mask;
    Bitmap Picture;

    QPoint Centre() const { return QPoint(X + Width / 2, Y + Height / 2); }
    // Whether (px, py) lies strictly inside the nominal rectangle.
    bool Contains(int px, int py) const;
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
// silver point of a 5-pixel grid, a fill up to the black lines.
void ColourCard(Bitmap& picture, TColor colour);
// Draws `card` onto `target` at (X + 2, Y + 2): the mask ANDed in, then the
// picture ORed, so the see-through parts leave the target as it was.
void DrawCard(Bitmap& target, const TSprite& card);
} // namespace cards
