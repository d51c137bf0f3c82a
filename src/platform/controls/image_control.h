#pragma once
// An image: a control that owns a bitmap and shows it.
//
// Until a picture is loaded the bitmap follows the control's size (the
// scaled size on a scaled window), so an owner can draw on it directly. A
// loaded picture keeps its own size; it is drawn 1:1 at the top left, centred
// (SetCenter) or stretched over the whole control by nearest neighbour
// (SetStretch). Every change of the bitmap repaints the control.
#include <functional>

#include "platform/bitmap.h"
#include "platform/controls/control.h"

class ImageControl : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit ImageControl(QWidget* parent);

    Bitmap& Picture() { return picture_; }
    const Bitmap& Picture() const { return picture_; }
    // Takes a copy of `picture`; the bitmap no longer follows the control's size.
    void LoadPicture(const Bitmap& picture);

    void SetStretch(bool stretch);
    bool Stretch() const { return stretch_; }
    void SetCenter(bool center);
    bool Center() const { return center_; }

    // Where the picture lands in the control, in the control's pixels.
    QRect PictureRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Runs before the bitmap is painted (a paint box draws here).
    virtual void beforePaint() {}
    void watchPicture();

  private:
    Bitmap picture_;
    bool followsSize_ = true;
    bool stretch_ = false;
    bool center_ = false;
    bool painting_ = false;
};
