// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/spin_edit.h"

#include <QLineEdit>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/controls/classic_style.h"

SpinEdit::SpinEdit(QWidget* parent) : Control<QSpinBox>(parent) {
    setStyle(ClassicStyle());
    setPalette(classic::Palette());
    setRange(0, 100);
}

int SpinEdit::Value() const {
    bool ok = false;
    const qlonglong typed = cleanText().trimmed().toLongLong(&ok);
    if (!ok)
        return minimum();
    return int(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

void SpinEdit::SetColor(TColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(colour));
    setPalette(p);
}
