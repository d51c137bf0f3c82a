// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/label.h"

#include <QPainter>

Label::Label(QWidget* parent) : Control<QWidget>(parent) {}

void Label::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Label::SetFontColor(TColor colour) {
    fontColour_ = colour;
    update();
}

void Label::SetColor(TColor colour) {
    colour_ = colour;
    transparent_ = false;
    update();
}

void Label::SetTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void Label::SetAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Label::SetWordWrap(bool wrap) {
    wrap_ = wrap;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(colour_));
    painter.setFont(font());
    painter.setPen(isEnabled() ? ToQColor(fontColour_) : QColor(128, 128, 128));
    const int flags = int(alignment_) | Qt::TextShowMnemonic | (wrap_ ? Qt::TextWordWrap : 0);
    painter.drawText(rect(), flags, caption_);
}
