// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/pro_panel.h"

#include <QPainter>

#include "platform/widgets/form.h"

ProPanel::ProPanel(QWidget* parent) : Control<QWidget>(parent) {}

void ProPanel::SetColor(TColor colour) {
    colour_ = colour;
    update();
}

void ProPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ProPanel::SetFontColor(TColor colour) {
    fontColour_ = colour;
    update();
}

void ProPanel::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void ProPanel::SetBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void ProPanel::SetBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

void ProPanel::SetBevelWidth(int width) {
    bevelWidth_ = width;
    update();
}

void ProPanel::SetBorderWidth(int width) {
    borderWidth_ = width;
    update();
}

void ProPanel::SetBorderColor(TColor colour) {
    borderColour_ = colour;
    borderColourSet_ = true;
    update();
}

void ProPanel::SetSingleBorder(bool single) {
    single_ = single;
    update();
}

void ProPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    if (single_) {
        const int line = ScaledLength(this, 1);
        DrawFrame3D(painter, r, classic::Dark, classic::Dark, line);
    }
    const int bevel = ScaledLength(this, bevelWidth_);
    DrawBevel(painter, r, outer_, bevel);
    const int band = ScaledLength(this, borderWidth_);
    if (band > 0) {
        const QColor c = ToQColor(borderColourSet_ ? borderColour_ : colour_);
        DrawFrame3D(painter, r, c, c, band);
    }
    DrawBevel(painter, r, inner_, bevel);
    painter.fillRect(r, ToQColor(colour_));
    if (!caption_.isEmpty()) {
        painter.setPen(ToQColor(fontColour_));
        painter.setFont(font());
        const int pad = alignment_ & Qt::AlignHCenter ? 0 : ScaledLength(this, 2);
        painter.drawText(r.adjusted(pad, 0, -pad, 0), int(alignment_) | Qt::TextSingleLine,
                         caption_);
    }
}
