// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A horizontal scroll bar, Min..Max, drawn the classic way: an arrow button
// at each end, a square thumb and a dithered track between.
//
// The arrows move the position by SmallChange, a press on the track by
// LargeChange towards the press (both repeat while the button is held), and
// the thumb can be dragged. OnChange runs only when the position really
// changes, by the mouse or from code.
#include <QTimer>

#include "platform/widgets/controls/control.h"

class ScrollBar : public Control<QWidget> {
    Q_OBJECT

  public:
    explicit ScrollBar(QWidget* parent);

    std::function<void()> OnChange;

    // A range with Max below Min is refused; the position is brought into
    // the new range.
    void SetMin(int value);
    void SetMax(int value);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Clamped to Min..Max.
    void SetPosition(int value);
    int Position() const { return position_; }
    void SetSmallChange(int step) { small_ = step; }
    void SetLargeChange(int step) { large_ = step; }
    int SmallChange() const { return small_; }
    int LargeChange() const { return large_; }

    // A slider to a screen reader; the keyboard moves it too: the arrow keys
    // by SmallChange, Page Up / Page Down by LargeChange, Home and End to the ends.
    QAccessible::Role AccessibleRole() const override { return QAccessible::Slider; }
    bool HasAccessibleValue() const override { return true; }
    int AccessibleValue() const override { return position_; }
    int AccessibleMinimum() const override { return min_; }
    int AccessibleMaximum() const override { return max_; }
    void SetAccessibleValue(int value) override { SetPosition(value); }

    // Parts of the bar in the control's pixels.
    QRect LeftArrowRect() const;
    QRect RightArrowRect() const;
    QRect ThumbRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Part { None, LeftArrow, RightArrow, TrackLeft, TrackRight, Thumb };
    Part partAt(QPoint p) const;
    void step();
    int arrowSize() const;

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int small_ = 1;
    int large_ = 10;
    Part held_ = Part::None;
    bool heldInside_ = false;
    int dragOffset_ = 0; // the press's distance from the thumb's left edge
    QPoint lastMouse_;
    QTimer repeat_;
};
