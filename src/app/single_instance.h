// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running copy per user and display. A child who double-clicks the icon
// twice starts the program twice; the second start only brings the running
// copy's window to the front and ends. The copies meet at a local socket of
// the user's own in the run's folder (Paths::RunFilesDir), named for the
// display.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // Becomes the running copy unless another one runs for this user and
    // display; then that one is asked to come to the front and Running() is
    // false. `toFront` is what this copy does when a later start asks.
    explicit SingleInstance(std::function<void()> toFront, QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    // This copy is the one that runs (it listens for later starts).
    bool Running() const { return running_; }

    // The socket's name for the display the program shows on.
    static QString SocketPath();

  private:
    void answer();

    std::function<void()> toFront_;
    bool running_ = false;
    int fd_ = -1;     // the listening socket
    QByteArray path_; // its file
};
