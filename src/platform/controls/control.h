#pragma once
// What every control offers on top of its Qt widget: a Tag, a hint, the
// visible and enabled switches, and mouse handlers that receive positions in
// the control's own pixels.
//
// Handlers are std::function members, set by the window that owns the
// control (Stop->OnClick = [this] { BtnStopClick(); };). An exception a
// handler raises is shown by the default error box and the program goes on.
#include <QAbstractButton>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>

#include "platform/application.h"

using MouseHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
using MoveHandler = std::function<void(int x, int y)>;

template <class QtBase> class Control : public QtBase {
  public:
    explicit Control(QWidget* parent) : QtBase(parent) { this->setMouseTracking(true); }

    int Tag = 0;
    // Buttons run OnClick on their click; plain controls (images, panels,
    // labels) on a left-button release inside the control after a
    // left-button press on it.
    std::function<void()> OnClick;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MoveHandler OnMouseMove;

    void SetHint(const QString& hint) { this->setToolTip(hint); }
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

  protected:
    // What the control itself does on a click, before OnClick.
    virtual void clickAction() {}

    // Qt's interactive widgets (buttons, scroll bars, edits) keep their own
    // mouse handling; plain widgets make their clicks here.
    static constexpr bool kIsButton = !std::is_same_v<QtBase, QWidget>;

    template <class F, class... Args> static void Run(const F& handler, Args... args) {
        if (handler)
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
};
