// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a window with the keyboard alone: Tab to a control, the arrows to
// a control of the same row, the keyboard pointer over a picture.
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline QWidget* Focused() {
    return QApplication::focusWidget();
}

// Presses Tab until `target` has the focus; false when the round of the
// window's controls never reaches it. `visited` collects the controls passed.
inline bool TabTo(QWidget* window, const QWidget* target, QList<QWidget*>* visited = nullptr) {
    for (int i = 0; i < 200 && Focused() != target; ++i) {
        QTest::keyClick(Focused() ? Focused() : window, Qt::Key_Tab);
        if (visited && Focused())
            visited->append(Focused());
    }
    return Focused() == target;
}

// Presses arrows from the focused control towards `target`, a control of the
// same row or grid; false when the arrows never get there.
inline bool ArrowTo(const QWidget* target) {
    for (int i = 0; i < 100 && Focused() && Focused() != target; ++i) {
        QWidget* w = Focused()->window();
        const QPoint d = target->mapTo(w, target->rect().center()) -
                         Focused()->mapTo(w, Focused()->rect().center());
        const int across = Focused()->width() / 2, down = Focused()->height() / 2;
        const Qt::Key key = d.y() > down     ? Qt::Key_Down
                            : d.y() < -down  ? Qt::Key_Up
                            : d.x() > across ? Qt::Key_Right
                                             : Qt::Key_Left;
        QTest::keyClick(Focused(), key);
    }
    return Focused() == target;
}

// Counts the keys pressed while it lives, each once (as the control with the
// focus gets it, not again as it goes on to the window).
class KeyCount : public QObject {
  public:
    KeyCount() { qApp->installEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            (watched == QApplication::focusWidget() ||
             (!QApplication::focusWidget() && watched == QApplication::activeWindow())))
            ++presses;
        return false;
    }
};

} // namespace testsupport
