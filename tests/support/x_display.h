// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An X server of a test's own (Xvfb), bare or with a window manager
// (openbox) on it, for the checks only a real X display shows.
//
// The display number is the caller's choice (SMODDER_TEST_X_DISPLAY, for
// example ":99"; the next nine are tried when it is taken), so that
// developers sharing a machine never start servers on each other's displays.
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace testsupport {

// The X tools the tests need that are not installed (Xvfb, openbox, xdotool,
// xwininfo, xprop); empty when all are.
QStringList MissingXTools();

// A program's output when run on `display`, or nothing when it failed.
std::optional<QString> RunOnDisplay(const QString& display, const QString& program,
                                    const QStringList& arguments);

// A process that is ended with its owner.
class Child {
  public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { Stop(); }
    void Stop();
    QProcess process;
};

class XDisplay {
  public:
    enum class Started { Yes, NoFreeDisplay, Failed };
    // Starts Xvfb with one screen of `screen` pixels on the first free
    // display from `first`: NoFreeDisplay when none of the ten is free,
    // Failed when the server does not start.
    Started Start(const QSize& screen, const QString& first);
    // Starts openbox on it and waits until it manages the screen (a busy
    // machine may take long; one that stopped is started again).
    bool StartWindowManager(QString* why);
    // Ends the window manager: the display is bare again.
    void StopWindowManager();
    // The display, e.g. ":201"; empty before Start.
    const QString& Display() const { return display_; }
    // The system's environment with DISPLAY set to the display.
    QProcessEnvironment Environment() const;

  private:
    Child server_, wm_;
    QString display_;
};

} // namespace testsupport
