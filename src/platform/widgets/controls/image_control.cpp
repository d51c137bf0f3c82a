// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/image_control.h"

#include <QPainter>

#include "platform/graphics/resources.h"
#include "platform/widgets/form.h"

ImageControl::ImageControl(QWidget* parent) : Control<QWidget>(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    watchPicture();
}

void ImageControl::watchPicture() {
    picture_.SetOnChange([this] {
        // A picture drawn on is the owner's from now on.
        pictureName_.clear();
        // Drawing inside beforePaint lands in this very paint.
        if (!painting_)
            update();
    });
}

void ImageControl::LoadPicture(const Bitmap& picture) {
    followsSize_ = false;
    pictureName_.clear();
    pictureOwnSize_ = QSize();
    sharp_ = Bitmap();
    picture_.Assign(picture);
    watchPicture();
    update();
}

void ImageControl::LoadPicture(const QString& name) {
    followsSize_ = false;
    pictureOwnSize_ = Resources::PictureSize(name);
    sharp_ = Bitmap();
    picture_.Assign(Resources::LoadBitmap(name, pictureSizeOnScreen()));
    pictureName_ = name;
    watchPicture();
    update();
}

QSize ImageControl::pictureSizeOnScreen() const {
    return stretch_ ? size() : Resources::ScaledSize(pictureOwnSize_, FormScale(this));
}

void ImageControl::fitPicture() {
    if (pictureName_.isEmpty() || picture_.Image().size() == pictureSizeOnScreen())
        return;
    const QString name = pictureName_;
    picture_.Assign(Resources::LoadBitmap(name, pictureSizeOnScreen()));
    pictureName_ = name;
    update();
}

QPoint ImageControl::ToPicture(QPoint own) const {
    if (pictureOwnSize_.isEmpty())
        return own;
    return QPoint(own.x() * picture_.Width() / pictureOwnSize_.width(),
                  own.y() * picture_.Height() / pictureOwnSize_.height());
}

QRect ImageControl::ToPicture(const QRect& own) const {
    // The edges are mapped, so neighbours stay neighbours.
    const QPoint topLeft = ToPicture(own.topLeft());
    const QPoint end = ToPicture(own.bottomRight() + QPoint(1, 1));
    return QRect(topLeft, end - QPoint(1, 1));
}

void ImageControl::SetStretch(bool stretch) {
    stretch_ = stretch;
    fitPicture();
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
    fitPicture();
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
    const QRect shown = PictureRect();
    const QSize device = (QSizeF(shown.size()) * devicePixelRatioF()).toSize();
    if (pictureName_.isEmpty() || device == picture_.Image().size()) {
        painter.drawImage(shown, picture_.Image());
        return;
    }
    if (sharp_.Image().size() != device)
        sharp_ = Resources::LoadBitmap(pictureName_, device);
    painter.drawImage(shown, sharp_.Image());
}
