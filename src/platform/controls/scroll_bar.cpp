#include "platform/controls/scroll_bar.h"

#include "platform/controls/bevel.h"
#include "platform/controls/classic_style.h"

ScrollBar::ScrollBar(QWidget* parent) : Control<QScrollBar>(parent) {
    setOrientation(Qt::Horizontal);
    setStyle(ClassicStyle());
    setPalette(classic::Palette());
    setFocusPolicy(Qt::NoFocus);
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(10);
    connect(this, &QAbstractSlider::valueChanged, this, [this] { Run(OnChange); });
}
