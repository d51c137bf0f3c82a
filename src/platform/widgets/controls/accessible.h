// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a control tells a screen reader: its role, its name in the current
// language, a value where it has one (progress bars, scroll bars) and whether
// it is down. Every control carries it; the platform's accessibility factory
// (keyboard_support.h) turns it into the interface assistive tools read.
#include <QAccessible>
#include <QString>

class AccessibleControl {
  public:
    virtual ~AccessibleControl() = default;

    virtual QAccessible::Role AccessibleRole() const = 0;
    // The name a screen reader speaks: the one set for it, else the hint.
    virtual QString AccessibleText() const = 0;
    // A value between a minimum and a maximum, for bars and sliders.
    virtual bool HasAccessibleValue() const { return false; }
    virtual int AccessibleValue() const { return 0; }
    virtual int AccessibleMinimum() const { return 0; }
    virtual int AccessibleMaximum() const { return 0; }
    virtual void SetAccessibleValue(int) {}
    // Buttons that stay down report it as checked.
    virtual bool AccessibleCheckable() const { return false; }
    virtual bool AccessibleChecked() const { return false; }
    // The press action, as a click would do it; false when there is none.
    virtual bool AccessiblePress() = 0;
};
