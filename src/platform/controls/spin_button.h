#pragma once
// A spin button: an up arrow over a down arrow, each repeating while held.
#include <functional>

#include "platform/controls/control.h"

class SpinButton : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent);

    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    QAbstractButton* UpButton() const { return up_; }
    QAbstractButton* DownButton() const { return down_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QAbstractButton* up_;
    QAbstractButton* down_;
};
