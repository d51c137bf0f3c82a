// SPDX-License-Identifier: GPL-3.0-or-later
#include "activity_kit/colour_choice.h"

#include "platform/widgets/controls/pro_panel.h"
#include "services/feedback.h"

void ColourChoice::ShowOn(ProPanel* panel, std::function<void(TColor)> brush) {
    panel_ = panel;
    brush_ = std::move(brush);
}

void ColourChoice::Choose(int pot) const {
    const TColor colour = Colour(pot);
    feedback_.ClickBeep();
    Show(colour);
    feedback_.SayColour(colour);
}

void ColourChoice::Show(TColor colour) const {
    if (brush_)
        brush_(colour);
    if (panel_) {
        panel_->SetColor(colour);
        panel_->SetAccessibleName(ColourName(colour));
    }
}
