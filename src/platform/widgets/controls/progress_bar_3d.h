// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A progress bar (progress bars of the menu, clocks of the activities): a
// lowered frame in the border colour around the background, the bar growing
// from the left (horizontal) or from the bottom (vertical). No text.
// A value outside MinValue..MaxValue is ignored: the bar keeps its value.
#include "platform/graphics/tcolor.h"
#include "platform/widgets/controls/control.h"

class ProgressBar3D : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit ProgressBar3D(QWidget* parent);

    void SetProgress(int value);
    int Progress() const { return progress_; }
    // A minimum above the maximum (or a maximum below the minimum) is
    // ignored; the progress is brought into the new range.
    void SetMinValue(int value);
    void SetMaxValue(int value);
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }

    void SetVertical(bool vertical);
    bool Vertical() const { return vertical_; }
    void SetBarColor(TColor colour);
    void SetBackColor(TColor colour);
    void SetBorderColor(TColor colour);
    TColor BarColor() const { return bar_; }

    QAccessible::Role AccessibleRole() const override { return QAccessible::ProgressBar; }
    bool HasAccessibleValue() const override { return true; }
    int AccessibleValue() const override { return progress_; }
    int AccessibleMinimum() const override { return min_; }
    int AccessibleMaximum() const override { return max_; }

    // The part of the control the bar covers now.
    QRect BarRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect inner() const;

    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    bool vertical_ = false;
    TColor bar_ = clBlue;
    TColor back_ = clWhite;
    TColor border_ = clSilver;
};
