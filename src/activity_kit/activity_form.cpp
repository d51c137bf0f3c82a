// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/activity_form.h"

#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"

GlyphButton* ActivityForm::AddButton(const QString& name, int left, int top, int width, int height,
                                     const QString& glyph) {
    auto* button = Add<GlyphButton>(nullptr, left, top, width, height);
    button->setObjectName(name);
    button->SetGlyph(glyph);
    return button;
}

GlyphButton* ActivityForm::AddCancelButton(const QString& name, int left, int top, int width,
                                           int height) {
    auto* button = Add<GlyphButton>(nullptr, left, top, width, height);
    button->setObjectName(name);
    button->SetVisible(false);
    SetCancelButton(button);
    return button;
}
