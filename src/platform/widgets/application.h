// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object. Its event delivery is the program's default error
// handler: an exception that leaves an event handler is shown in a message
// box and the program goes on. The boxes that ask it are handed in: the
// screen's in the program, a test's own in a test.
#include <QApplication>
#include <exception>

class MessageBoxes;

class Application : public QApplication {
  public:
    Application(int& argc, char** argv, MessageBoxes& errorBoxes);
    bool notify(QObject* receiver, QEvent* event) override;
    // Who shows the default error box.
    MessageBoxes& ErrorBoxes() const { return errorBoxes_; }

  private:
    MessageBoxes& errorBoxes_;
};

// Shows the message of `e` in the default error box (on screen when the
// application is no Application).
void ShowException(const std::exception& e);

// Runs `f`, showing any exception it raises in the default error box.
template <typename F> void RunGuarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}
