// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin edit: a number field with arrows, MinValue..MaxValue by Increment.
// Value() reads the text as typed: a number outside the range reads as the
// nearest end of the range, a text that is no number as MinValue.
#include <QSpinBox>

#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/control.h"

class SpinEdit : public Control<QSpinBox> {
    Q_OBJECT

  public:
    explicit SpinEdit(QWidget* parent);

    void SetMinValue(int value) { setMinimum(value); }
    void SetMaxValue(int value) { setMaximum(value); }
    int MinValue() const { return minimum(); }
    int MaxValue() const { return maximum(); }
    void SetIncrement(int step) { setSingleStep(step); }
    int Increment() const { return singleStep(); }
    void SetValue(int value) { setValue(value); }
    int Value() const;
    void SetColor(TColor colour);

    QAccessible::Role AccessibleRole() const override { return QAccessible::SpinBox; }
    bool HasAccessibleValue() const override { return true; }
    int AccessibleValue() const override { return Value(); }
    int AccessibleMinimum() const override { return minimum(); }
    int AccessibleMaximum() const override { return maximum(); }
    void SetAccessibleValue(int value) override { setValue(value); }
};
