// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin button: an up arrow over a down arrow, each repeating while held.
// It takes the focus by Tab as one control: the Up and Down keys press the
// arrows, Space and Enter the down arrow (the next choice).
#include <functional>

#include "platform/widgets/controls/control.h"

class SpinButton : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent);

    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    QAbstractButton* UpButton() const { return up_; }
    QAbstractButton* DownButton() const { return down_; }

    QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
    bool AccessiblePress() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QAbstractButton* up_;
    QAbstractButton* down_;
};
