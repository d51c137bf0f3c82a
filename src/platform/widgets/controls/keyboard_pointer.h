// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A keyboard pointer over a picture that is clicked into (a colouring plate,
// a drawing sheet, a play area): a cross-hair mark the arrow keys move in
// steps of the pictures' check grid (Shift moves five steps), and Space or
// Enter presses there as a mouse click does. Every move reaches the picture
// as a mouse move, so what the mouse carries or draws (a card, a line in
// progress) follows the pointer: a first Space picks up or starts, a second
// puts down or ends. The mark shows while the picture has the focus and the
// keyboard was used last, as the focus mark does: a child who only uses the
// mouse never sees it.
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// The check grid of the pictures, in design pixels: points start + step * i.
inline constexpr int kPointerGridStart = 5;
inline constexpr int kPointerGridStep = 10;

class KeyboardPointer : public QObject {
  public:
    // Mouse events go to `receiver`, in its own pixels.
    KeyboardPointer(QWidget* picture, QWidget* receiver);

    // The pointer's grid point (column, row) and its place in the picture's pixels.
    QPoint GridPoint() const { return cell_; }
    // The last grid point (column, row) inside the picture.
    QPoint LastGridPoint() const { return maxCell(); }
    QPoint Position() const;
    // Puts the pointer on the grid point nearest to `position` (picture pixels).
    void MoveTo(QPoint position);
    // Moves by `dx`, `dy` grid steps (kept inside the picture).
    void Step(int dx, int dy);
    // A click at the pointer.
    void Press();

    // Shows or hides the mark for the focus and the keyboard's use now.
    void UpdateMark();

    // The pointer of `picture`; null when it has none.
    static KeyboardPointer* Of(const QWidget* picture);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint maxCell() const;
    QPoint middle() const { return {picture_->width() / 2, picture_->height() / 2}; }
    void moved();
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons);

    QWidget* picture_;
    QPointer<QWidget> receiver_;
    QWidget* mark_;
    QPoint cell_{-1, -1};
};
