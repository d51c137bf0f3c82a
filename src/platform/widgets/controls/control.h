// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every control offers on top of its Qt widget: a Tag, a hint, the
// visible and enabled switches, and mouse handlers that receive positions in
// the control's own pixels.
//
// Keyboard: a control the mouse can press takes the focus by Tab (buttons,
// controls with a click handler, pictures that are clicked into); Space and
// Enter press it; the arrow keys move the focus to the nearest control of
// the same kind beside it (a row of pots, the level buttons). A picture with
// a mouse-down handler gets a keyboard pointer (keyboard_pointer.h) instead.
// A screen reader finds the control's role and its name: the name set with
// SetAccessibleName, else its hint.
//
// Handlers are std::function members, set by the window that owns the
// control (Stop->OnClick = [this] { BtnStopClick(); };). An exception a
// handler raises is shown by the default error box and the program goes on.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "platform/widgets/application.h"
#include "platform/widgets/controls/accessible.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/window_in_use.h"

// Gives `control` the hint `hint`: its tooltip, and what a screen reader
// calls it while it has no name of its own.
inline void SetControlHint(QWidget* control, const QString& hint) {
    if (hint == control->toolTip())
        return;
    control->setToolTip(hint);
    if (control->accessibleName().isEmpty())
        TellNameChanged(control);
}

using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
using MoveHandler = std::function<void(int x, int y)>;

template <class QtBase> class Control : public QtBase, public AccessibleControl {
  public:
    explicit Control(QWidget* parent) : QtBase(parent) {
        this->setMouseTracking(true);
        InstallKeyboardSupport();
    }

    int Tag = 0;
    // Buttons run OnClick on their click; plain controls (images, panels,
    // labels) on a left-button release inside the control after a
    // left-button press on it.
    std::function<void()> OnClick;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MoveHandler OnMouseMove;

    void SetHint(const QString& hint) { SetControlHint(this, hint); }
    QString Hint() const { return this->toolTip(); }
    // The control's own switch (a control on a hidden window is still Visible).
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }

    // Does what a click on the control does.
    void Click() {
        clickAction();
        Run(OnClick);
    }

    // Whether the mouse can press the control (and so the keyboard too).
    bool Pressable() const { return kIsPushButton || OnClick || OnMouseDown || pressesItself(); }
    // A picture that is clicked into: pressed at a point, by a pointer.
    bool PointedInto() const { return !kIsButton && !OnClick && OnMouseDown; }

    // Whether Tab stops at the control (a click area that shows nothing of
    // its own, doubling another control, does not).
    void SetTabStop(bool stop) {
        tabStop_ = stop;
        this->setFocusPolicy(stop && Pressable() ? Qt::TabFocus : Qt::NoFocus);
    }

    // A control that stands for a choice (the chosen tool): checked when
    // chosen, and assistive tools are told when that changes.
    void SetAccessibleChecked(bool checked) {
        const bool changed = checked_ != int(checked);
        checked_ = checked;
        if (changed)
            TellCheckedChanged(this);
    }

    // What a screen reader says the control is and what it is called.
    void SetAccessibleRole(QAccessible::Role role) { role_ = role; }
    void SetAccessibleName(const QString& name) { this->setAccessibleName(name); }
    QAccessible::Role AccessibleRole() const override {
        if (role_ != QAccessible::NoRole)
            return role_;
        if (kIsPushButton || OnClick)
            return QAccessible::Button;
        return OnMouseDown ? QAccessible::Graphic : shownRole();
    }
    QString AccessibleText() const override {
        const QString name = this->accessibleName();
        return name.isEmpty() ? Hint().trimmed() : name;
    }
    bool AccessibleCheckable() const override { return checked_ >= 0; }
    bool AccessibleChecked() const override { return checked_ > 0; }
    bool AccessiblePress() override {
        if (!Pressable() || PointedInto() || !this->isEnabled())
            return false;
        pressByKeyboard();
        return true;
    }

  protected:
    // A control whose click does something of its own (a switch flips).
    virtual bool pressesItself() const { return false; }
    // The role of the control when it is not pressed: a text, a panel; an
    // image is a picture.
    virtual QAccessible::Role shownRole() const { return QAccessible::StaticText; }

    // A press from the keyboard or an assistive tool: a click, as the mouse
    // makes it.
    virtual void pressByKeyboard() {
        if constexpr (kIsPushButton)
            this->click();
        else
            Click();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::Polish && tabStop_ && Pressable() &&
            this->focusPolicy() == Qt::NoFocus)
            this->setFocusPolicy(Qt::TabFocus);
        if (event->type() == QEvent::Polish && PointedInto())
            AttachKeyboardPointer(this);
        return QtBase::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain &&
            (key == Qt::Key_Return || key == Qt::Key_Enter ||
             (!kIsPushButton && key == Qt::Key_Space)) &&
            Pressable() && !PointedInto()) {
            event->accept();
            pressByKeyboard();
            return;
        }
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        // Arrows move within the group and never out of it (Qt's own editing
        // controls keep theirs).
        if (plain && arrow && (kIsPushButton || !kIsButton)) {
            MoveFocusInGroup(this, key);
            event->accept();
            return;
        }
        QtBase::keyPressEvent(event);
    }

    // What the control itself does on a click, before OnClick.
    virtual void clickAction() {}

    // Qt's interactive widgets (buttons, scroll bars, edits) keep their own
    // mouse handling; plain widgets make their clicks here.
    static constexpr bool kIsButton = !std::is_same_v<QtBase, QWidget>;
    static constexpr bool kIsPushButton = std::is_base_of_v<QAbstractButton, QtBase>;

    template <class F, class... Args> void Run(const F& handler, Args... args) {
        if (!handler)
            return;
        const WindowInUse inUse(this);
        RunGuarded([&] { handler(args...); });
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        if constexpr (kIsButton)
            QtBase::mousePressEvent(event);
        else {
            if (event->button() == Qt::LeftButton)
                leftPressed_ = true;
            event->accept();
        }
        Run(OnMouseDown, event->button(), p.x(), p.y());
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if constexpr (kIsButton)
            QtBase::mouseMoveEvent(event);
        if (OnMouseMove) {
            const QPoint p = event->position().toPoint();
            Run(OnMouseMove, p.x(), p.y());
            event->accept();
        } else if constexpr (!kIsButton) {
            // Moves over a control without a handler reach the window below.
            event->ignore();
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint p = event->position().toPoint();
        // A button's click may close and free its window.
        const QPointer<QObject> alive(this);
        if constexpr (kIsButton)
            QtBase::mouseReleaseEvent(event);
        else
            event->accept();
        if (!alive)
            return;
        Run(OnMouseUp, event->button(), p.x(), p.y());
        if constexpr (!kIsButton) {
            const bool click =
                leftPressed_ && event->button() == Qt::LeftButton && this->rect().contains(p);
            if (event->button() == Qt::LeftButton)
                leftPressed_ = false;
            if (click)
                Click();
        }
    }

  private:
    bool leftPressed_ = false;
    bool tabStop_ = true;
    int checked_ = -1; // -1: no choice, 0 not chosen, 1 chosen
    QAccessible::Role role_ = QAccessible::NoRole;
};
