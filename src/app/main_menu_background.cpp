// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's background mixer: a panel of each pure colour and a
// scroll bar of each part (blue, green, red) that together set the window's
// colour.
#include "app/main_menu.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/scroll_bar.h"

void TSmodMenu::buildBackgroundMixer() {
    auto panel = [this](int left, TColor colour) {
        ProPanel* p = Add<ProPanel>(nullptr, left, 332, 27, 34);
        p->SetColor(colour);
        return p;
    };
    auto bar = [this](int left, int width) {
        ScrollBar* s = Add<ScrollBar>(nullptr, left, 332, width, 33);
        s->SetMin(0);
        s->SetMax(255);
        s->SetSmallChange(1);
        s->SetLargeChange(20);
        return s;
    };
    PnlBlue = panel(268, clBlue);
    SBBlauw = bar(301, 76);
    PnlLime = panel(388, clLime);
    SBLime = bar(419, 74);
    PnlRed = panel(504, clRed);
    SBRed = bar(534, 74);
    PnlBlue->OnClick = [this] { PnlBlueClick(); };
    PnlLime->OnClick = [this] { PnlLimeClick(); };
    PnlRed->OnClick = [this] { PnlRedClick(); };
    SBBlauw->OnChange = [this] { SBBlauwChange(); };
    SBLime->OnChange = [this] { SBLimeChange(); };
    SBRed->OnChange = [this] { SBRedChange(); };
}

void TSmodMenu::setBackground() {
    const auto colour = static_cast<TColor>(red_ + 256 * green_ + 65536 * blue_);
    SetColor(colour);
    // Full screen, every window's layout stands on the menu's colour.
    SetFullScreenBackground(colour);
}

void TSmodMenu::SBRedChange() {
    red_ = SBRed->Position();
    setBackground();
}
void TSmodMenu::SBLimeChange() {
    green_ = SBLime->Position();
    setBackground();
}
void TSmodMenu::SBBlauwChange() {
    blue_ = SBBlauw->Position();
    setBackground();
}

// A pure colour: the parts set, the bars moved (blue, red, green; each that
// moves runs its change handler), then the colour.
void TSmodMenu::pureColour(int red, int green, int blue) {
    red_ = red, green_ = green, blue_ = blue;
    SBBlauw->SetPosition(blue);
    SBRed->SetPosition(red);
    SBLime->SetPosition(green);
    setBackground();
}

void TSmodMenu::PnlBlueClick() {
    pureColour(0, 0, 255);
}
void TSmodMenu::PnlLimeClick() {
    pureColour(0, 255, 0);
}
void TSmodMenu::PnlRedClick() {
    pureColour(255, 0, 0);
}
