// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>

#include "platform/base/paths.h"

namespace {

constexpr int kWaitMs = 1000;
const QByteArray kToFront = QByteArrayLiteral("front\n");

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

// Asks the copy listening at `path` to come to the front; false when none
// answers there.
bool askRunningCopy(const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kToFront);
    socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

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
    // A socket left by a copy that ended without closing it answers nobody.
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // Without the socket this copy runs alone all the same.
        qWarning("smodder: %s: %s", qPrintable(path), qPrintable(server->errorString()));
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    server_ = server;
}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close(); // removes the socket
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto read = [this, socket] {
            if (!socket->canReadLine())
                return;
            const bool front = socket->readLine(64) == kToFront;
            socket->disconnectFromServer();
            if (front && toFront_)
                toFront_();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        read();
    }
}
