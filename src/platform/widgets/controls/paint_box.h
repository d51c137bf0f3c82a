// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paint box: an image whose owner draws on its bitmap in OnPaint, which
// runs every time the control is painted.
#include <functional>

#include "platform/widgets/controls/image_control.h"

class PaintBox : public ImageControl {
    Q_OBJECT

  public:
    explicit PaintBox(QWidget* parent) : ImageControl(parent) {}

    std::function<void()> OnPaint;

  protected:
    void beforePaint() override { Run(OnPaint); }
};
