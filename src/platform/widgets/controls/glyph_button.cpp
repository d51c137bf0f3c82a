// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/glyph_button.h"

#include <QPainter>
#include <QPointer>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

GlyphButton::GlyphButton(QWidget* parent) : Control<QAbstractButton>(parent) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { pressed(); });
}

void GlyphButton::SetGlyph(const QString& name, std::function<void(Bitmap&)> finish) {
    content_.SetGlyph(name, FormScale(this), std::move(finish));
    update();
}

void GlyphButton::SetCaption(const QString& caption) {
    setText(caption);
    content_.caption = caption;
    update();
}

void GlyphButton::SetLayout(GlyphLayout layout) {
    content_.layout = layout;
    update();
}

void GlyphButton::SetMargin(int margin) {
    content_.margin = margin;
    update();
}

void GlyphButton::SetSpacing(int spacing) {
    content_.spacing = spacing;
    update();
}

void GlyphButton::pressed() {
    // A handler that waits lets the window close, and be freed, meanwhile.
    const QPointer<GlyphButton> self(this);
    QPointer<Form> form = qobject_cast<Form*>(window());
    Click();
    if (!self)
        return;
    if (modalResult_ != mrNone && form)
        form->SetModalResult(modalResult_);
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    const int line = ScaledLength(this, 1);
    const bool sunk = isDown();
    // A black outline, then the raised (or pressed) face.
    DrawFrame3D(painter, r, classic::Dark, classic::Dark, line);
    painter.fillRect(r, classic::Face);
    if (sunk) {
        DrawFrame3D(painter, r, classic::Shadow, classic::Shadow, line);
    } else {
        DrawFrame3D(painter, r, classic::Highlight, classic::Shadow, line);
        DrawFrame3D(painter, r, classic::Face, classic::Shadow, line);
    }
    if (sunk)
        r.translate(line, line);
    painter.setPen(classic::Dark);
    painter.setFont(font());
    content_.FitGlyph(FormScale(this));
    DrawGlyphCaption(painter, r, content_, FormScale(this), isEnabled());
    if (hasFocus()) {
        QPen dots(classic::Dark, line, Qt::DotLine);
        painter.setPen(dots);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(2 * line, 2 * line, -3 * line, -3 * line));
    }
}
