#pragma once
// A horizontal scroll bar, Min..Max, moved by SmallChange (arrows) and
// LargeChange (the track). OnChange runs only when the position really
// changes, by the mouse or from code.
#include <QScrollBar>

#include "platform/controls/control.h"

class ScrollBar : public Control<QScrollBar> {
  public:
    explicit ScrollBar(QWidget* parent);

    std::function<void()> OnChange;

    void SetMin(int value) { setMinimum(value); }
    void SetMax(int value) { setMaximum(value); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetPosition(int value) { setValue(value); }
    int Position() const { return value(); }
    void SetSmallChange(int step) { setSingleStep(step); }
    void SetLargeChange(int step) { setPageStep(step); }
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }
};
