// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order the keyboard visits a window's controls in: the order the window
// is read, rows from the top and left to right within a row. Controls of one
// kind and size that lie together (a pyramid of pots, a palette, a board of
// cards) are one stop group: Tab goes through all of them, row by row,
// before it leaves them, and the group takes its place among the others as
// one block.
#include <QList>
#include <QRect>

class QWidget;

// The controls of `window` the keyboard reaches now (shown, enabled, taking
// the focus by Tab), in reading order.
QList<QWidget*> ReadingOrder(const QWidget* window);

// Whether `a` is read before `b`: it lies wholly above, or to its left in
// the same row (they share three quarters of the lower one's height, and
// its middle lies left of the other's left edge).
bool ReadBefore(const QRect& a, const QRect& b);

// Rectangles in reading order: the indices of `rects`, each after all those
// read before it.
QList<int> ReadingOrderOf(const QList<QRect>& rects);

// The stop of `window` after (or before) `from` in reading order, round the
// end; null when the window has none.
QWidget* NextInReadingOrder(const QWidget* window, const QWidget* from, bool forward);
