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
#include <memory>
#include <vector>

#include "app/activity_frame.h"
#include "platform/bitmap.h"

class GlyphButton;
class ImageControl;
template <class QtBase> class Control;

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

class TFOptie5 : public ActivityForm {
    Q_OBJECT
  public:
    explicit TFOptie5(QWidget* owner);
    ~TFOptie5() override;

    void DoeTaal();
    void OpNieuw();
    void TekenCanvas();
    void OKClick();
    void StoppenClick();

    // --- controls
    ImageControl* Surface = nullptr; // what the window shows: the board and the tray
    std::array<Control<QWidget>*, cards::kMaxCards> Start{}; // home marks Start1 .. Start6
    ImageControl* Zapla = nullptr;
    GlyphButton* OK = nullptr;
    GlyphButton* Stoppen = nullptr;
    GlyphButton* Stop = nullptr; // never visible; Escape presses it

    // --- the game as it stands (cards k = 1..CardCount(), squares j = 1..9)
    // Whether the first game has been dealt (on the first showing); the
    // cards exist from then on.
    bool Dealt() const { return dealt_; }
    int CardCount() const { return cardCount_; }
    const TSprite& Card(int k) const { return *sprites_[k - 1]; }
    QString CardName(int k) const { return names_[k - 1]; }
    QString CardCode(int k) const { return codes_[k - 1]; }
    QString SquareCode(int j) const { return squareCodes_[j - 1]; }
    static QRect SquareRect(int j);
    static QRect TrayRect();
    // Where card k rests in the tray.
    QPoint HomeOf(int k) const;
    bool Occupied(int j) const { return squares_[j - 1].occupied; }
    int RecordedCard(int j) const { return squares_[j - 1].card; }
    int HeldCard() const { return heldCard_; }
    bool Holding() const { return holding_; }

    // Mouse on the window, in design pixels.
    void MouseDownAt(int px, int py);
    void MouseMoveAt(int px, int py);

    void FormMouseDown(Qt::MouseButton button, int x, int y) override;
    void FormMouseMove(int x, int y) override;

  protected:
    void FormActivate() override;

  private:
    struct Square {
        bool occupied = false;
        int card = 0;
        QString code;
    };

    QPoint toDesign(int x, int y) const;
    void pickUp(int px, int py);
    void putDown();
    void goHome(int k);
    // The square whose interior strictly holds `p`, 0 when none.
    static int squareAt(QPoint p);
    bool allOnBoard() const;
    void markOccupied();
    void showOnSurface(const Bitmap& from, const QRect& area);

    qint16 level_ = 1;
    int cardCount_ = 1;
    std::vector<QString> names_;
    std::vector<QString> codes_;
    std::array<TColor, 8> cardColours_{};
    std::array<QString, cards::kSquares> squareCodes_{};
    std::array<Square, cards::kSquares> squares_{};
    std::array<std::unique_ptr<TSprite>, cards::kMaxCards> sprites_{};
    std::array<bool, cards::kMaxCards> shown_{};
    int heldCard_ = 0;
    bool holding_ = false;
    QPoint grab_;
    bool dealt_ = false;

    Bitmap Initial; // the board and the tray without cards
    Bitmap Kopie;   // the board with every card that lies still
    Bitmap Hulp;    // the work picture of a move
};
