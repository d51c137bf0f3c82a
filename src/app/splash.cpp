// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash.h"

#include <QPainter>
#include <cmath>

#include "language/catalogue.h"
#include "platform/graphics/resources.h"
#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"

TFSplash* FSplash = nullptr;

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // No frame: the whole screen counts.
    scale_ = ScreenScale(0);
    const QSize size(static_cast<int>(std::lround(kClientWidth * scale_)),
                     static_cast<int>(std::lround(kClientHeight * scale_)));
    setFixedSize(size);
    const QRect screen = ScreenAvailableGeometry();
    move(CentredWithin(size, screen, screen));
    // At the screen's device pixels: on a desktop scaled 200 %, twice as
    // many each way. Read from the cache directory while the window is being
    // put on the screen; taken at its first paint.
    if (Resources::Exists(QStringLiteral("splash"))) {
        ratio_ = devicePixelRatioF();
        pictureSize_ = Resources::ScaledSize(PictureRect().size(), scale_ * ratio_);
        Resources::ReadAhead(QStringLiteral("splash"), pictureSize_, Resources::PictureForm::Whole);
    }
}

const QImage& TFSplash::Picture() {
    if (picture_.isNull() && !pictureSize_.isEmpty()) {
        picture_ = Resources::LoadBitmapShownOnce(QStringLiteral("splash"), pictureSize_).Image();
        picture_.setDevicePixelRatio(ratio_);
        pictureSize_ = QSize();
    }
    return picture_;
}

void TFSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The design is drawn by the window's scale; the picture is drawn at its
    // size on screen, pixel for pixel.
    p.scale(scale_, scale_);
    const QRect r(0, 0, kClientWidth, kClientHeight);
    // A silver panel with a single black border and a raised bevel 2 wide.
    p.fillRect(r, ToQColor(clSilver));
    p.setPen(ToQColor(clBlack));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect inner = r.adjusted(1, 1, -1, -1);
    DrawBevel(p, inner, Bevel::Raised, 2);
    const QRect picture = PictureRect();
    if (!Picture().isNull()) {
        p.save();
        p.resetTransform();
        p.drawImage(QPoint(int(std::lround(picture.left() * scale_)),
                           int(std::lround(picture.top() * scale_))),
                    picture_);
        p.restore();
    }

    // Below the picture, clear of it: the licence at its left edge, the
    // version at its right edge.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(ToQColor(clNavy));
    const QRect band(picture.left(), picture.bottom() + 4, picture.width(),
                     kClientHeight - 4 - picture.bottom() - 4);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, Tekst("splash.licence"));
    p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, Version());
}
