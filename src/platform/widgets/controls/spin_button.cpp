// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/spin_button.h"

#include <QPainter>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

namespace {

// One half of the spin button: a button face with a black triangle.
class ArrowButton : public QAbstractButton {
  public:
    ArrowButton(QWidget* parent, bool up) : QAbstractButton(parent), up_(up) {
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect r = rect();
        const int line = ScaledLength(this, 1);
        painter.fillRect(r, classic::Face);
        DrawButtonFrame(painter, r, isDown(), line);
        if (isDown())
            r.translate(line, line);
        // The triangle row by row, so it stays crisp and symmetric.
        const int rows = std::max(2, std::min(r.height() / 2, r.width() / 3));
        const int cx = r.left() + r.width() / 2;
        const int top = r.top() + (r.height() - rows) / 2;
        const QColor ink = isEnabled() ? classic::Dark : classic::Shadow;
        for (int i = 0; i < rows; ++i) {
            const int half = up_ ? i : rows - 1 - i;
            painter.fillRect(cx - half, top + i, 2 * half + 1, 1, ink);
        }
    }

  private:
    bool up_;
};

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : Control<QWidget>(parent), up_(new ArrowButton(this, true)),
      down_(new ArrowButton(this, false)) {
    connect(up_, &QAbstractButton::clicked, this, [this] { Run(OnUpClick); });
    connect(down_, &QAbstractButton::clicked, this, [this] { Run(OnDownClick); });
    setFocusPolicy(Qt::TabFocus);
}

bool SpinButton::AccessiblePress() {
    if (!isEnabled())
        return false;
    down_->click();
    return true;
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return Control<QWidget>::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
        up_->click();
        break;
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        down_->click();
        break;
    default:
        return Control<QWidget>::keyPressEvent(event);
    }
    event->accept();
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    Control<QWidget>::resizeEvent(event);
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}
