// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/keyboard_support.h"

#include <QApplication>

#include "platform/widgets/controls/keyboard_support_parts.h"

void InstallKeyboardSupport() {
    if (!qApp)
        return;
    InstallLongPress();
    InstallFocusMark();
    InstallControlAccessibility();
}
