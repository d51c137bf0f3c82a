// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools read of our controls: their roles, names, hints,
// values, check states and the press action (through AccessibleControl).
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/widgets/controls/accessible.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/keyboard_support_parts.h"

namespace {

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

void TellValueChanged(QWidget* control, int value) {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}
