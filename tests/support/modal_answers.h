// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal windows that come up while a test waits for a window's answer
// (a message box, the password window, the print dialog), each handed to the
// next handler in turn, which looks at it and closes it or opens the next.
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace testsupport {

class ModalAnswers : public QObject {
  public:
    explicit ModalAnswers(std::vector<std::function<void(QWidget*)>> handlers)
        : handlers_(std::move(handlers)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_ || !modal->isVisible() || next_ >= handlers_.size())
                return;
            last_ = modal;
            handlers_[next_++](modal);
        });
        timer_.start();
    }
    size_t Answered() const { return next_; }

  private:
    std::vector<std::function<void(QWidget*)>> handlers_;
    size_t next_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};

} // namespace testsupport
