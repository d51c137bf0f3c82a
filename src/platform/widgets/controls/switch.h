// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A two-state switch: a lever that is up when On and down when off. A click
// flips it; OnOn or OnOff runs whenever the state really changes (by a click
// or by SetOn).
#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/control.h"

class Switch : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit Switch(QWidget* parent);

    std::function<void()> OnOn;
    std::function<void()> OnOff;

    void SetOn(bool on);
    bool On() const { return on_; }
    void SetColor(TColor colour);
    TColor Color() const { return colour_; }

    QAccessible::Role AccessibleRole() const override { return QAccessible::CheckBox; }
    bool AccessibleCheckable() const override { return true; }
    bool AccessibleChecked() const override { return on_; }

  protected:
    bool pressesItself() const override { return true; }
    void clickAction() override { SetOn(!on_); }
    void paintEvent(QPaintEvent* event) override;

  private:
    bool on_ = false;
    TColor colour_ = clSilver;
};
