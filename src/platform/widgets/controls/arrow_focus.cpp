// SPDX-License-Identifier: GPL-3.0-or-later
// The arrow keys within a group of controls of one kind.
#include <QWidget>
#include <cstdlib>
#include <limits>

#include "platform/widgets/controls/keyboard_support.h"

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
