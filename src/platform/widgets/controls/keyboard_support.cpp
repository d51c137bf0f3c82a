// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/keyboard_support.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <limits>
#include <memory>

#include "platform/widgets/controls/accessible.h"
#include "platform/widgets/form.h"

namespace {

// ------------------------------------------------------------ the focus mark

// Design pixels of the ring around the focused control.
constexpr int kMarkWidth = 3;

class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void Around(QWidget* target) {
        const int m = ScaledLength(target, kMarkWidth);
        width_ = m;
        setGeometry(target->geometry().adjusted(-m, -m, m, m));
        raise();
        show();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int m = width_;
        const QRectF ring = QRectF(rect()).adjusted(m / 2.0, m / 2.0, -m / 2.0, -m / 2.0);
        // Yellow under black dashes: seen on every background.
        painter.setPen(QPen(QColor(255, 255, 0), m, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(ring);
        QPen dashes(Qt::black, m, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(ring);
    }

  private:
    int width_ = 1;
};

// ------------------------------------------------------------ long press

struct TouchPress {
    QPointer<QWidget> widget;
    QPointF local, scene, global;
    const QPointingDevice* device = nullptr;
    bool replaying = false; // the press is being handed on now
    bool held = false;      // the press was kept back, waiting
    bool hinted = false;    // the press became a long press: swallow to the release
};

// ------------------------------------------------------------ the support

class KeyboardSupport : public QObject {
  public:
    KeyboardSupport() : QObject(qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { updateMark(); });
        longPress_.setSingleShot(true);
        longPress_.setInterval(kLongPressMs);
        connect(&longPress_, &QTimer::timeout, this, [this] { longPressed(); });
    }

    bool keyboardUsed = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!keyboardUsed) {
                keyboardUsed = true;
                QTimer::singleShot(0, this, [this] { updateMark(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return mouse(watched, static_cast<QMouseEvent*>(event));
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched == QApplication::focusWidget())
                QTimer::singleShot(0, this, [this] { updateMark(); });
            break;
        default:
            break;
        }
        return false;
    }

    void updateMark() {
        QWidget* w = QApplication::focusWidget();
        const bool markable = keyboardUsed && w && w->isVisible() && w->parentWidget() &&
                              qobject_cast<Form*>(w->window()) && !qobject_cast<QMenuBar*>(w) &&
                              !qobject_cast<QMenu*>(w);
        if (!markable) {
            if (mark_)
                mark_->hide();
            return;
        }
        if (!mark_ || mark_->parentWidget() != w->parentWidget()) {
            delete mark_.data();
            mark_ = new FocusMark(w->parentWidget());
        }
        mark_->Around(w);
    }

  private:
    bool mouse(QObject* watched, QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && e->spontaneous() && keyboardUsed) {
            keyboardUsed = false;
            updateMark();
        }
        if (!FromTouch(e) || press_.replaying || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (w->toolTip().isEmpty() || !qobject_cast<Form*>(w->window()))
                return false;
            press_ = TouchPress{w, e->position(), e->scenePosition(), e->globalPosition(),
                                e->pointingDevice()};
            press_.held = true;
            longPress_.start();
            return true;
        case QEvent::MouseMove:
            if (w != press_.widget)
                return false;
            if (press_.hinted)
                return true;
            if (press_.held && (e->globalPosition() - press_.global).manhattanLength() >=
                                   QApplication::startDragDistance())
                handOn();
            return false;
        case QEvent::MouseButtonRelease:
            if (w != press_.widget)
                return false;
            longPress_.stop();
            if (press_.hinted) {
                press_ = {};
                return true;
            }
            if (press_.held)
                handOn();
            press_ = {};
            return false;
        default:
            return false;
        }
    }

    // The press kept back reaches its control after all.
    void handOn() {
        longPress_.stop();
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
        auto* form = qobject_cast<Form*>(press_.widget->window());
        if (form && form->ShowHint())
            QToolTip::showText(press_.global.toPoint(), press_.widget->toolTip(), press_.widget);
    }

    QPointer<FocusMark> mark_;
    TouchPress press_;
    QTimer longPress_;
};

KeyboardSupport* support = nullptr;

// ------------------------------------------------------------ screen readers

class ControlInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    ControlInterface(QWidget* w, AccessibleControl* control)
        : QAccessibleWidget(w, control->AccessibleRole()), control_(control) {}

    QAccessible::Role role() const override { return control_->AccessibleRole(); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return control_->AccessibleText();
        case QAccessible::Description: {
            const QString hint = widget()->toolTip().trimmed();
            return hint == control_->AccessibleText() ? QString() : hint;
        }
        case QAccessible::Value:
            return control_->HasAccessibleValue() ? QString::number(control_->AccessibleValue())
                                                  : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (control_->AccessibleCheckable()) {
            s.checkable = true;
            s.checked = control_->AccessibleChecked();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && control_->HasAccessibleValue())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        const auto role = control_->AccessibleRole();
        if (widget()->isEnabled() &&
            (role == QAccessible::Button || role == QAccessible::PushButton ||
             role == QAccessible::CheckBox || role == QAccessible::RadioButton))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            control_->AccessiblePress();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return control_->AccessibleValue(); }
    void setCurrentValue(const QVariant& value) override {
        control_->SetAccessibleValue(value.toInt());
    }
    QVariant maximumValue() const override { return control_->AccessibleMaximum(); }
    QVariant minimumValue() const override { return control_->AccessibleMinimum(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    AccessibleControl* control_;
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* control = dynamic_cast<AccessibleControl*>(w))
        return new ControlInterface(w, control);
    return nullptr;
}

} // namespace

bool FromTouch(const QMouseEvent* e) {
    if (e->source() != Qt::MouseEventNotSynthesized)
        return true;
    return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

void InstallKeyboardSupport() {
    if (support || !qApp)
        return;
    support = new KeyboardSupport;
    QAccessible::installFactory(controlFactory);
}

bool FocusMarkShowing() {
    return support && support->keyboardUsed;
}

bool MoveFocusInGroup(QWidget* from, int key) {
    QPoint direction;
    switch (key) {
    case Qt::Key_Left:
        direction = {-1, 0};
        break;
    case Qt::Key_Right:
        direction = {1, 0};
        break;
    case Qt::Key_Up:
        direction = {0, -1};
        break;
    case Qt::Key_Down:
        direction = {0, 1};
        break;
    default:
        return false;
    }
    QWidget* parent = from->parentWidget();
    if (!parent)
        return false;
    // The group: controls of the same kind in the same kind of place (the
    // cards each in a frame of their own are one row all the same).
    QWidget* window = from->window();
    const auto centre = [window](const QWidget* w) { return w->mapTo(window, w->rect().center()); };
    const QPoint here = centre(from);
    QWidget* best = nullptr;
    long long bestCost = std::numeric_limits<long long>::max();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w == from || w->metaObject() != from->metaObject() || !w->parentWidget() ||
            w->parentWidget()->metaObject() != parent->metaObject() || w->window() != window ||
            !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QPoint d = centre(w) - here;
        const int along = d.x() * direction.x() + d.y() * direction.y();
        if (along <= 0)
            continue;
        const int across = direction.x() != 0 ? std::abs(d.y()) : std::abs(d.x());
        // Straight on beats a step aside.
        const long long cost = static_cast<long long>(along) + 3LL * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = w;
        }
    }
    if (!best)
        return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}

void TellNameChanged(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TellValueChanged(QWidget* control, int value) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}
