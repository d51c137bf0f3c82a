// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/base/paths.h"

namespace {

constexpr int kWaitMs = 1000;
const QByteArray kToFront = QByteArrayLiteral("front\n");
constexpr int kLongestLine = 64;

// The display a copy shows on: the Wayland or X display, else the platform.
QString displayName() {
    QString display = QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"));
    if (display.isEmpty())
        display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    if (display.isEmpty())
        display = QGuiApplication::platformName();
    // Only letters, digits, dots and dashes reach the file name.
    return display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")),
                           QStringLiteral("_"));
}

// The socket's address; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Waits at most kWaitMs for `fd` to be ready for `events`.
bool ready(int fd, short events) {
    pollfd p{fd, events, 0};
    int n = 0;
    do
        n = poll(&p, 1, kWaitMs);
    while (n < 0 && errno == EINTR);
    return n == 1 && (p.revents & events);
}

// Asks the copy listening at `path` to come to the front; false when none
// answers there.
bool askRunningCopy(const QString& path) {
    sockaddr_un address{};
    if (!addressOf(QFile::encodeName(path), address))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!connected && (errno == EAGAIN || errno == EINPROGRESS) && ready(fd, POLLOUT)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (connected && ready(fd, POLLOUT))
        (void)send(fd, kToFront.constData(), size_t(kToFront.size()), MSG_NOSIGNAL);
    close(fd);
    return connected;
}

// One later start's connection: its line is read as it comes, then it is
// closed.
class Caller : public QObject {
  public:
    Caller(int fd, std::function<void()> toFront, QObject* parent)
        : QObject(parent), fd_(fd), toFront_(std::move(toFront)),
          notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &Caller::read);
    }
    ~Caller() override { close(fd_); }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

  private:
    void read() {
        char buffer[kLongestLine];
        const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            line_.append(buffer, int(n));
        const bool ended = n <= 0 || line_.contains('\n') || line_.size() >= kLongestLine;
        if (!ended)
            return;
        notifier_.setEnabled(false);
        if (line_ == kToFront && toFront_)
            toFront_();
        deleteLater();
    }
    int fd_;
    std::function<void()> toFront_;
    QSocketNotifier notifier_;
    QByteArray line_;
};

} // namespace

QString SingleInstance::SocketPath() {
    return Paths::RunFilesDir() + QStringLiteral("/running-") + displayName();
}

SingleInstance::SingleInstance(std::function<void()> toFront, QObject* parent)
    : QObject(parent), toFront_(std::move(toFront)) {
    const QString path = SocketPath();
    // Two starts at the same moment take turns: the first listens, the
    // second finds it.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10 * kWaitMs);
    lock.tryLock(5 * kWaitMs);
    if (askRunningCopy(path))
        return;
    running_ = true;
    // A socket left by a copy that ended without closing it answers nobody.
    path_ = QFile::encodeName(path);
    unlink(path_.constData());
    sockaddr_un address{};
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool listening =
        fd >= 0 && addressOf(path_, address) &&
        bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        chmod(path_.constData(), S_IRUSR | S_IWUSR) == 0 && listen(fd, 8) == 0;
    if (!listening) {
        // Without the socket this copy runs alone all the same.
        qWarning("smodder: %s: %s", qPrintable(path), std::strerror(errno));
        if (fd >= 0)
            close(fd);
        unlink(path_.constData());
        path_.clear();
        return;
    }
    fd_ = fd;
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) {
        close(fd_);
        unlink(path_.constData()); // the socket goes with this copy
    }
}

void SingleInstance::answer() {
    int caller = -1;
    while ((caller = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0)
        new Caller(caller, toFront_, this);
}
