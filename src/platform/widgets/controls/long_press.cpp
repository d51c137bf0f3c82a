// SPDX-License-Identifier: GPL-3.0-or-later
// The long press by touch: half a second on a control with a hint shows the
// hint (when the window shows hints) and never presses the control; a
// shorter tap, or a press that moves, reaches the control as a click or a
// drag.
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/keyboard_support_parts.h"
#include "platform/widgets/form.h"

namespace {

struct TouchPress {
    QPointer<QWidget> widget;
    QPointF local, scene, global;
    const QPointingDevice* device = nullptr;
    bool replaying = false; // the press is being handed on now
    bool held = false;      // the press was kept back, waiting
    bool hinted = false;    // the press became a long press: its hint shows
    bool movedOff = false;  // it moved after the hint: swallowed to the release
};

class LongPress : public QObject {
  public:
    LongPress() : QObject(qApp) {
        qApp->installEventFilter(this);
        timer_.setSingleShot(true);
        timer_.setInterval(kLongPressMs);
        connect(&timer_, &QTimer::timeout, this, [this] { longPressed(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return mouse(watched, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

  private:
    bool mouse(QObject* watched, QMouseEvent* e) {
        if (!FromTouch(e) || press_.replaying || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Without hints a long press is a press like any other.
            const auto* form = qobject_cast<Form*>(w->window());
            if (w->toolTip().isEmpty() || !form || !form->ShowHint())
                return false;
            press_ = TouchPress{w, e->position(), e->scenePosition(), e->globalPosition(),
                                e->pointingDevice()};
            press_.held = true;
            timer_.start();
            return true;
        }
        case QEvent::MouseMove:
            if (w != press_.widget)
                return false;
            if (press_.hinted) {
                // Moved off after the hint: the press is given up.
                if ((e->globalPosition() - press_.global).manhattanLength() >=
                    QApplication::startDragDistance())
                    press_.movedOff = true;
                return true;
            }
            if (press_.held && (e->globalPosition() - press_.global).manhattanLength() >=
                                   QApplication::startDragDistance())
                handOn();
            return false;
        case QEvent::MouseButtonRelease:
            if (w != press_.widget)
                return false;
            timer_.stop();
            if (press_.hinted && press_.movedOff) {
                press_ = {};
                return true;
            }
            // The press kept back reaches the control, and this release after it.
            if (press_.held || press_.hinted)
                handOn();
            press_ = {};
            return false;
        default:
            return false;
        }
    }

    // The press kept back reaches its control after all.
    void handOn() {
        timer_.stop();
        press_.held = false;
        if (!press_.widget)
            return;
        QMouseEvent again(QEvent::MouseButtonPress, press_.local, press_.scene, press_.global,
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, press_.device);
        press_.replaying = true;
        QApplication::sendEvent(press_.widget, &again);
        press_.replaying = false;
    }

    void longPressed() {
        if (!press_.held || !press_.widget)
            return;
        press_.held = false;
        press_.hinted = true;
        QToolTip::showText(press_.global.toPoint(), press_.widget->toolTip(), press_.widget);
    }

    TouchPress press_;
    QTimer timer_;
};

LongPress* longPress = nullptr;

} // namespace

void InstallLongPress() {
    if (!longPress)
        longPress = new LongPress;
}

bool FromTouch(const QMouseEvent* e) {
    if (e->source() != Qt::MouseEventNotSynthesized)
        return true;
    return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}
