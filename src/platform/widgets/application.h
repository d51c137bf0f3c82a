// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object. Its event delivery is the program's default error
// handler: an exception that leaves an event handler is shown in a message
// box and the program goes on.
#include <QApplication>
#include <exception>

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the message of `e` in the default error box.
void ShowException(const std::exception& e);

// Runs `f`, showing any exception it raises in the default error box.
template <typename F> void RunGuarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}
