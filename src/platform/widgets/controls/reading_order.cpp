// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/reading_order.h"

#include <QWidget>
#include <algorithm>
#include <numeric>

namespace {

// Whether two sizes are alike: each side within a quarter of the larger.
bool alike(const QSize& a, const QSize& b) {
    const auto near = [](int x, int y) { return std::abs(x - y) * 4 <= std::max(x, y); };
    return near(a.width(), b.width()) && near(a.height(), b.height());
}

// The gap between two rectangles (0 when they touch or overlap).
int gap(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(dx, dy);
}

bool reachable(const QWidget* w, const QWidget* window) {
    return w->window() == window && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

int findRoot(QList<int>& parent, int i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

} // namespace

bool ReadBefore(const QRect& a, const QRect& b) {
    if (a.bottom() < b.top())
        return true; // wholly above
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return shared * 4 >= 3 * std::min(a.height(), b.height()) && a.center().x() < b.left();
}

QList<int> ReadingOrderOf(const QList<QRect>& rects) {
    // Each rectangle comes after every one that is read before it; of those
    // free to come next, the highest (then the leftmost) comes first.
    const qsizetype n = rects.size();
    QList<bool> done(n, false);
    QList<int> out;
    while (out.size() < n) {
        int pick = -1;
        for (int i = 0; i < n; ++i) {
            if (done[i])
                continue;
            bool free = true;
            for (int j = 0; j < n && free; ++j)
                free = done[j] || j == i || !ReadBefore(rects[j], rects[i]);
            const auto key = [&](int k) { return std::pair(rects[k].top(), rects[k].left()); };
            if (free && (pick < 0 || key(i) < key(pick)))
                pick = i;
        }
        if (pick < 0) // no order fits (rectangles that overlap oddly): the highest
            for (int i = 0; i < n; ++i)
                if (!done[i] && (pick < 0 || std::pair(rects[i].top(), rects[i].left()) <
                                                 std::pair(rects[pick].top(), rects[pick].left())))
                    pick = i;
        done[pick] = true;
        out.append(pick);
    }
    return out;
}

QList<QWidget*> ReadingOrder(const QWidget* window) {
    QList<QWidget*> stops;
    QList<QRect> rects;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (reachable(w, window)) {
            stops.append(w);
            rects.append(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
        }
    // Stop groups: controls of one class and a like size, each at most its
    // own smaller side away from another of the group.
    QList<int> parent(stops.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (qsizetype i = 0; i < stops.size(); ++i)
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            const QSize a = rects[i].size(), b = rects[j].size();
            if (stops[i]->metaObject() == stops[j]->metaObject() && alike(a, b) &&
                gap(rects[i], rects[j]) <= std::min({a.width(), a.height(), b.width(), b.height()}))
                parent[findRoot(parent, int(i))] = findRoot(parent, int(j));
        }
    QList<QList<int>> groups;
    QList<QRect> blocks;
    QList<int> groupOf(stops.size(), -1);
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const int root = findRoot(parent, int(i));
        if (groupOf[root] < 0) {
            groupOf[root] = int(groups.size());
            groups.append(QList<int>());
            blocks.append(QRect());
        }
        groups[groupOf[root]].append(int(i));
        blocks[groupOf[root]] |= rects[i];
    }
    QList<QWidget*> out;
    for (const int g : ReadingOrderOf(blocks)) {
        QList<QRect> members;
        for (const int i : groups[g])
            members.append(rects[i]);
        for (const int m : ReadingOrderOf(members))
            out.append(stops[groups[g][m]]);
    }
    return out;
}

QWidget* NextInReadingOrder(const QWidget* window, const QWidget* from, bool forward) {
    const QList<QWidget*> order = ReadingOrder(window);
    if (order.isEmpty())
        return nullptr;
    // The stop that holds the focus (a spin box's edit stands for its box).
    qsizetype i = -1;
    for (const QWidget* w = from; w && i < 0 && w != window; w = w->parentWidget()) {
        const auto at = std::find(order.cbegin(), order.cend(), w);
        i = at == order.cend() ? -1 : at - order.cbegin();
    }
    const qsizetype n = order.size();
    if (i < 0)
        return forward ? order.first() : order.last();
    return order[(i + (forward ? 1 : n - 1)) % n];
}
