// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "activities/cards_onto_colours/cards_onto_colours_game.h"
#include "activity_kit/activity_form.h"
#include "platform/graphics/bitmap.h"

class GlyphButton;
class ImageControl;
template <class QtBase> class Control;

namespace cards {
// Draws `card` onto `target` with the top left of its picture at `at` (the
// place of (X + 2, Y + 2) in the target): the mask ANDed in, then the
// picture ORed, so the see-through parts leave the target as it was.
void DrawCard(Bitmap& target, const TSprite& card, QPoint at);
} // namespace cards

class TFOptie5 : public ActivityForm {
    Q_OBJECT
  public:
    TFOptie5(QWidget* owner, const Environment& env);
    ~TFOptie5() override;
    Q_DISABLE_COPY_MOVE(TFOptie5)

    void DoeTaal();
    void Opnieuw();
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
    const cards::CardsGame& Game() const { return game_; }
    // Whether the first game has been dealt (on the first showing); the
    // cards exist from then on.
    bool Dealt() const { return dealt_; }
    int CardCount() const { return game_.CardCount(); }
    const TSprite& Card(int k) const { return game_.Card(k); }
    QString CardName(int k) const { return game_.CardName(k); }
    QString CardCode(int k) const { return game_.CardCode(k); }
    QString SquareCode(int j) const { return game_.SquareCode(j); }
    static QRect SquareRect(int j) { return cards::CardsGame::SquareRect(j); }
    // A point or rectangle of the design in the pixels of the surface, which
    // is drawn at the window's size on screen.
    QPoint OnSurface(QPoint design) const;
    QRect OnSurface(const QRect& design) const;
    static QRect TrayRect() { return cards::CardsGame::TrayRect(); }
    // Where card k rests in the tray.
    QPoint HomeOf(int k) const { return game_.HomeOf(k); }
    bool Occupied(int j) const { return game_.Occupied(j); }
    int RecordedCard(int j) const { return game_.RecordedCard(j); }
    int HeldCard() const { return game_.HeldCard(); }
    bool Holding() const { return game_.Holding(); }

    // Mouse on the window, in design pixels.
    void MouseDownAt(int px, int py);
    void MouseMoveAt(int px, int py);

    void FormMouseDown(Qt::MouseButton button, int x, int y) override;
    void FormMouseMove(int x, int y) override;

  protected:
    void FormActivate() override;
    // A finger that carried a card puts it down where it lifts.
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint toDesign(int x, int y) const;
    void pickUp(int px, int py);
    void letGo(const QMouseEvent* event);
    void putDown();
    void showOnSurface(const Bitmap& from, const QRect& area);
    // Draws card k onto `target` at its place on the surface.
    void drawCard(Bitmap& target, int k);

    QPoint pickedAt_;      // where the card in hand was picked up, in design pixels
    bool carried_ = false; // it has moved since
    cards::CardsGame game_;
    bool dealt_ = false;
    // What the keyboard pointer is over, as a screen reader was told.
    QString pointed_;
    void tellWhatIsAt(QPoint p);

    Bitmap Initial; // the board and the tray without cards
    Bitmap Kopie;   // the board with every card that lies still
    Bitmap Hulp;    // the work picture of a move
};
