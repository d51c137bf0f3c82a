// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What covers a control: the visible controls of the same parent that lie
// above it (later in the stacking order) and overlap it.
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline QStringList ControlsOver(const QWidget* control) {
    QStringList over;
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return over;
    bool above = false;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w)
            continue;
        if (w == control) {
            above = true;
            continue;
        }
        if (above && w->isVisibleTo(parent) && w->geometry().intersects(control->geometry()))
            over << (w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                               : w->objectName());
    }
    return over;
}

} // namespace testsupport
