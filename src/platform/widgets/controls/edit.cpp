// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/edit.h"

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/controls/classic_style.h"

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    setStyle(ClassicStyle());
    setPalette(classic::Palette());
}

void Edit::SetPasswordChar(bool hidden) {
    setEchoMode(hidden ? Password : Normal);
}

void Edit::SetColor(TColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    setPalette(p);
}

void Edit::SetFontColor(TColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(colour));
    setPalette(p);
}
