#include "platform/controls/image_control.h"

#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    watchPicture();
}

void ImageControl::watchPicture() {
    picture_.SetOnChange([this] {
        // Drawing inside beforePaint lands in this very paint.
        if (!painting_)
            update();
    });
}

void ImageControl::LoadPicture(const Bitmap& picture) {
    followsSize_ = false;
    picture_.Assign(picture);
    watchPicture();
    update();
}

void ImageControl::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageControl::SetCenter(bool center) {
    center_ = center;
    update();
}

QRect ImageControl::PictureRect() const {
    if (stretch_)
        return rect();
    QRect r(0, 0, picture_.Width(), picture_.Height());
    if (center_)
        r.moveCenter(rect().center());
    return r;
}

void ImageControl::resizeEvent(QResizeEvent* event) {
    Control<QWidget>::resizeEvent(event);
    if (followsSize_ && (picture_.Width() != width() || picture_.Height() != height())) {
        // A bitmap that only ever follows the control grows with white.
        painting_ = true;
        picture_.SetSize(width(), height());
        painting_ = false;
    }
}

void ImageControl::paintEvent(QPaintEvent*) {
    painting_ = true;
    beforePaint();
    painting_ = false;
    if (picture_.Empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(PictureRect(), picture_.Image());
}
