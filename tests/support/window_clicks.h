// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clicking a window the way a child does: at a point of its design, on
// whatever control lies there, through the window's scale.
#include <QPoint>
#include <QString>
#include <QTest>

#include "platform/widgets/form.h"

namespace testsupport {

// A click at `design` (design coordinates of `window`). Fails the test when
// no control is there.
inline void ClickAtDesign(Form* window, QPoint design, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = window->ToWidget(design);
    QWidget* target = window->childAt(p);
    QVERIFY2(target,
             qPrintable(QStringLiteral("nothing at %1,%2").arg(design.x()).arg(design.y())));
    QTest::mouseClick(target, button, {}, target->mapFrom(window, p));
}

// A click in the middle of the control named `name` (also one inside a panel).
inline void ClickControl(Form* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(QStringLiteral("no control %1").arg(name)));
    ClickAtDesign(window, window->ToDesign(control->mapTo(window, control->rect().center())));
}

} // namespace testsupport
