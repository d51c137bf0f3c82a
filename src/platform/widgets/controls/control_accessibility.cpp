// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools read of our controls: their roles, names, hints,
// values, check states and the press action (through AccessibleControl).
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

#include "platform/widgets/controls/accessible.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/keyboard_support_parts.h"
#include "platform/widgets/form.h"

namespace {

// The notification a window's announcements are made through: nothing to
// see or press, shown anew for every text.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("Announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    QString text;
};

class AnnouncerInterface : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(Announcer* a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->text : QString();
    }
};

class ControlInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    ControlInterface(QWidget* w, AccessibleControl* control)
        : QAccessibleWidget(w, control->AccessibleRole()), control_(control) {}

    QAccessible::Role role() const override { return control_->AccessibleRole(); }

    QString text(QAccessible::Text t) const override {
        // A frame that only holds another control says nothing of its own.
        if (control_->AccessibleRole() == QAccessible::Pane &&
            (t == QAccessible::Name || t == QAccessible::Description))
            return {};
        switch (t) {
        case QAccessible::Name:
            return control_->AccessibleText();
        case QAccessible::Description: {
            QString hint = widget()->toolTip().trimmed();
            if (hint == control_->AccessibleText())
                hint.clear();
            // A bar that only shows a value says it here: a value interface
            // would offer actions that raise and lower it.
            if (readOnlyValue())
                hint += (hint.isEmpty() ? QString() : QStringLiteral(", ")) +
                        QStringLiteral("%1 %").arg(control_->AccessibleValue());
            return hint;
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
        if (type == QAccessible::ValueInterface && control_->HasAccessibleValue() &&
            !readOnlyValue())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        const auto role = control_->AccessibleRole();
        if (widget()->isEnabled() &&
            (role == QAccessible::Button || role == QAccessible::CheckBox ||
             role == QAccessible::RadioButton))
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
    bool readOnlyValue() const {
        return control_->HasAccessibleValue() &&
               control_->AccessibleRole() == QAccessible::ProgressBar;
    }

    AccessibleControl* control_;
};

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* a = dynamic_cast<Announcer*>(w))
        return new AnnouncerInterface(a);
    // The program's main window is its frame; the others are dialogs.
    if (auto* form = qobject_cast<Form*>(w); form && form->MainWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* control = dynamic_cast<AccessibleControl*>(w))
        return new ControlInterface(w, control);
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(controlFactory);
}

void TellNameChanged(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Announce(const QString& text) {
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window || text.isEmpty())
        return;
    auto* a =
        window->findChild<Announcer*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
    if (!a)
        a = new Announcer(window);
    a->hide();
    a->text = text;
    a->show();
}

QString LastAnnouncement(const QWidget* window) {
    const auto* a = window ? window->findChild<Announcer*>(QStringLiteral("Announcer"),
                                                           Qt::FindDirectChildrenOnly)
                           : nullptr;
    return a ? a->text : QString();
}

void TellCheckedChanged(QWidget* control) {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void TellValueChanged(QWidget* control, int value) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}
