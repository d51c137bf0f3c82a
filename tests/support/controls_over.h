// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What covers a control: the visible controls of the same parent that lie
// above it (later in the stacking order) and overlap it; and what it meets:
// those that overlap it above or below.
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline QStringList ControlsOverlapping(const QWidget* control, bool belowToo) {
    QStringList over;
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return over;
    bool above = belowToo;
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

inline QStringList ControlsOver(const QWidget* control) {
    return ControlsOverlapping(control, false);
}

inline QStringList ControlsMeeting(const QWidget* control) {
    return ControlsOverlapping(control, true);
}

} // namespace testsupport
