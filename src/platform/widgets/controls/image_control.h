// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image: a control that owns a bitmap and shows it.
//
// Until a picture is loaded the bitmap follows the control's size (the
// scaled size on a scaled window), so an owner can draw on it directly. A
// loaded picture keeps its own size; it is drawn 1:1 at the top left, centred
// (SetCenter) or stretched over the whole control by nearest neighbour
// (SetStretch). Every change of the bitmap repaints the control.
//
// A named picture is drawn at the size it takes on screen: the control's
// size when stretched, else its own size times the window's scale. It is
// drawn again when that size changes, until the owner draws on it. On a
// screen with more device pixels than pixels (a desktop scaled to 200 %),
// a picture nobody drew on is shown drawn for those device pixels.
#include <functional>

#include "platform/graphics/bitmap.h"
#include "platform/widgets/controls/control.h"

class ImageControl : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit ImageControl(QWidget* parent);

    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    // Takes a copy of `picture`; the bitmap no longer follows the control's size.
    void LoadPicture(const Bitmap& picture);
    // Shows the named picture (see above).
    void LoadPicture(const QString& name);
    // The named picture shown, while nobody has drawn on it; else empty.
    QString PictureName() const { return pictureName_; }

    // A point or rectangle in the named picture's own pixels (its design
    // pixels) in the pixels of the picture as drawn.
    QPoint ToPicture(QPoint own) const;
    QRect ToPicture(const QRect& own) const;

    void SetStretch(bool stretch);
    bool Stretch() const { return stretch_; }
    void SetCenter(bool center);
    bool Center() const { return center_; }

    // Where the picture lands in the control, in the control's pixels.
    QRect PictureRect() const;

  protected:
    QAccessible::Role shownRole() const override { return QAccessible::Graphic; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Runs before the bitmap is painted (a paint box draws here).
    virtual void beforePaint() {}
    void watchPicture();

  private:
    QSize pictureSizeOnScreen() const;
    void fitPicture();

    Bitmap picture_;
    QString pictureName_; // the named picture shown, until it is drawn on
    Bitmap sharp_;        // it drawn for the device pixels it was last shown on
    QSize pictureOwnSize_;
    bool followsSize_ = true;
    bool stretch_ = false;
    bool center_ = false;
    bool painting_ = false;
};
