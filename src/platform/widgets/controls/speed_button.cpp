// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/speed_button.h"

#include <QPainter>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

SpeedButton::SpeedButton(QWidget* parent) : Control<QAbstractButton>(parent) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { pressed(); });
}

void SpeedButton::SetGlyph(const QString& name) {
    content_.SetGlyph(name, FormScale(this));
    update();
}

void SpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    content_.caption = caption;
    update();
}

void SpeedButton::SetLayout(GlyphLayout layout) {
    content_.layout = layout;
    update();
}

void SpeedButton::SetMargin(int margin) {
    content_.margin = margin;
    update();
}

void SpeedButton::SetGroupIndex(int index) {
    group_ = index;
    if (group_ == 0)
        down_ = false;
    update();
}

void SpeedButton::SetAllowAllUp(bool allow) {
    allowAllUp_ = allow;
    // The whole group shares the setting.
    if (group_ != 0 && parentWidget())
        for (SpeedButton* b :
             parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly))
            if (b->group_ == group_)
                b->allowAllUp_ = allow;
}

void SpeedButton::SetDown(bool down) {
    if (group_ == 0)
        down = false;
    if (down == down_)
        return;
    if (down_ && !allowAllUp_)
        return;
    down_ = down;
    if (down_ && parentWidget())
        for (SpeedButton* b :
             parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly))
            if (b != this && b->group_ == group_ && b->down_) {
                b->down_ = false;
                b->update();
                TellCheckedChanged(b);
            }
    update();
    TellCheckedChanged(this);
}

QAccessible::Role SpeedButton::AccessibleRole() const {
    // A button that stays down is a toggle: alone, a check box; one of a
    // group of which exactly one is down, a radio button.
    if (group_ == 0)
        return Control::AccessibleRole();
    return allowAllUp_ ? QAccessible::CheckBox : QAccessible::RadioButton;
}

void SpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    update();
}

void SpeedButton::pressed() {
    if (group_ != 0)
        SetDown(!down_);
    Click();
}

void SpeedButton::enterEvent(QEnterEvent* event) {
    hover_ = true;
    update();
    Control<QAbstractButton>::enterEvent(event);
}

void SpeedButton::leaveEvent(QEvent* event) {
    hover_ = false;
    update();
    Control<QAbstractButton>::leaveEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    const int line = ScaledLength(this, 1);
    const bool sunk = down_ || isDown();
    painter.fillRect(r, classic::Face);
    if (!flat_ || sunk || hover_) {
        if (flat_)
            DrawBevel(painter, r, sunk ? Bevel::Lowered : Bevel::Raised, line);
        else
            DrawButtonFrame(painter, r, sunk, line);
    }
    if (down_ && !isDown()) {
        // A button that stays down shows a light, dithered face.
        QImage dither(2, 2, QImage::Format_RGB32);
        dither.setPixel(0, 0, classic::Highlight.rgb());
        dither.setPixel(1, 1, classic::Highlight.rgb());
        dither.setPixel(1, 0, classic::Face.rgb());
        dither.setPixel(0, 1, classic::Face.rgb());
        painter.setBrushOrigin(r.topLeft());
        painter.fillRect(r, QBrush(dither));
    }
    if (sunk)
        r.translate(line, line);
    painter.setPen(classic::Dark);
    painter.setFont(font());
    content_.FitGlyph(FormScale(this));
    DrawGlyphCaption(painter, r, content_, FormScale(this), isEnabled());
}
