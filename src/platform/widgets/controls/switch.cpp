// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/switch.h"

#include <QPainter>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

Switch::Switch(QWidget* parent) : Control<QWidget>(parent) {}

void Switch::SetOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    update();
    Run(on_ ? OnOn : OnOff);
}

void Switch::SetColor(TColor colour) {
    colour_ = colour;
    update();
}

void Switch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colour_));
    const int line = ScaledLength(this, 1);
    // A slot in the middle; the lever covers its upper half when on, the
    // lower half when off; the open half glows lime when on.
    const int slotWidth = std::max(6 * line, width() / 2);
    const int margin = std::max(2 * line, height() / 10);
    QRect slot((width() - slotWidth) / 2, margin, slotWidth, height() - 2 * margin);
    DrawBevel(painter, slot, Bevel::Lowered, line);
    DrawFrame3D(painter, slot, classic::Dark, classic::Dark, line);
    const int half = slot.height() / 2;
    QRect lever(slot.left(), on_ ? slot.top() : slot.bottom() + 1 - half, slot.width(), half);
    QRect open(slot.left(), on_ ? slot.top() + half : slot.top(), slot.width(),
               slot.height() - half);
    painter.fillRect(open, on_ ? QColor(0, 255, 0) : classic::Shadow);
    painter.fillRect(lever, classic::Face);
    DrawButtonFrame(painter, lever, false, line);
    // A grip line across the lever.
    painter.fillRect(lever.left(), lever.center().y(), lever.width(), line, classic::Shadow);
}
