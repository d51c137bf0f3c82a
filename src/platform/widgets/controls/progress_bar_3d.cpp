// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/progress_bar_3d.h"

#include <QPainter>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

ProgressBar3D::ProgressBar3D(QWidget* parent) : Control<QWidget>(parent) {}

void ProgressBar3D::SetProgress(int value) {
    if (value < min_ || value > max_ || value == progress_)
        return;
    progress_ = value;
    update();
    TellValueChanged(this, value);
}

void ProgressBar3D::SetMinValue(int value) {
    if (value > max_)
        return;
    min_ = value;
    progress_ = std::max(progress_, min_);
    update();
}

void ProgressBar3D::SetMaxValue(int value) {
    if (value < min_)
        return;
    max_ = value;
    progress_ = std::min(progress_, max_);
    update();
}

void ProgressBar3D::SetVertical(bool vertical) {
    vertical_ = vertical;
    update();
}

void ProgressBar3D::SetBarColor(TColor colour) {
    bar_ = colour;
    update();
}

void ProgressBar3D::SetBackColor(TColor colour) {
    back_ = colour;
    update();
}

void ProgressBar3D::SetBorderColor(TColor colour) {
    border_ = colour;
    update();
}

QRect ProgressBar3D::inner() const {
    const int line = ScaledLength(this, 1);
    return rect().adjusted(3 * line, 3 * line, -3 * line, -3 * line);
}

QRect ProgressBar3D::BarRect() const {
    const QRect r = inner();
    const qint64 span = qint64(max_) - min_;
    const qint64 done = qint64(progress_) - min_;
    if (span <= 0 || done <= 0 || r.isEmpty())
        return QRect();
    if (vertical_) {
        const int h = int(r.height() * done / span);
        return QRect(r.left(), r.bottom() + 1 - h, r.width(), h);
    }
    return QRect(r.left(), r.top(), int(r.width() * done / span), r.height());
}

void ProgressBar3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    const int line = ScaledLength(this, 1);
    // Sunk into the window, then a band in the border colour.
    DrawBevel(painter, r, Bevel::Lowered, line);
    const QColor border = ToQColor(border_);
    DrawFrame3D(painter, r, border, border, 2 * line);
    painter.fillRect(r, ToQColor(back_));
    painter.fillRect(BarRect(), ToQColor(bar_));
}
