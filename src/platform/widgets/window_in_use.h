// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a WindowInUse lives, the window (Form) that a widget is on is not
// freed: one of its handlers is on the stack. A close meanwhile (from inside
// a wait or a modal box the handler opened) frees the window once the last
// handler has returned. A window that owns it (the menu that opened an
// activity) counts as in use too.
#include <QPointer>
#include <QWidget>

class Form;

class WindowInUse {
  public:
    explicit WindowInUse(QObject* widget);
    ~WindowInUse();
    WindowInUse(const WindowInUse&) = delete;
    WindowInUse& operator=(const WindowInUse&) = delete;

  private:
    QList<QPointer<Form>> forms_;
};
