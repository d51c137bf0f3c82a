// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/activity_form.h"

#include <algorithm>

#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"

void ActivityForm::SetInputs(const ActivityInputs& inputs) {
    inputs_ = inputs;
    level_ = std::clamp<qint16>(inputs.level, 1, 3);
}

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
    // Hidden, so it gets no glyph and cannot be clicked; registering it as the cancel button is
    // what ties Escape to it.
    button->SetVisible(false);
    SetCancelButton(button);
    return button;
}
