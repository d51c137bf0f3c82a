// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/x_display.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace testsupport {

namespace {
// The process that holds X display `n` (its lock file's number), 0 when none.
qint64 lockHolder(int n) {
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readAll().trimmed().toLongLong();
}
} // namespace

QStringList MissingXTools() {
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            missing << QLatin1String(tool);
    return missing;
}

std::optional<QString> RunOnDisplay(const QString& display, const QString& program,
                                    const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

void Child::Stop() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

XDisplay::Started XDisplay::Start(const QSize& screen, const QString& first) {
    // The first free display from the one named: a display that answers
    // already is someone else's, and a server of ours that exits at once
    // found it taken; the next one is tried.
    const int from = first.mid(1).toInt();
    for (int n = from; n < from + 10; ++n) {
        const QString candidate = QStringLiteral(":%1").arg(n);
        if (RunOnDisplay(candidate, QStringLiteral("xwininfo"), {QStringLiteral("-root")}))
            continue; // someone else's server
        server_.process.start(QStringLiteral("Xvfb"),
                              {candidate, QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.process.waitForStarted())
            return Started::Failed;
        // The server that answers is ours only when the display's lock file
        // names our process: a server started a moment earlier by another
        // test run may answer while ours is still finding the display taken.
        for (int i = 0; i < 300 && server_.process.state() == QProcess::Running; ++i) {
            if (lockHolder(n) == server_.process.processId() &&
                RunOnDisplay(candidate, QStringLiteral("xwininfo"), {QStringLiteral("-root")})) {
                display_ = candidate;
                return Started::Yes;
            }
            if (lockHolder(n) > 0 && lockHolder(n) != server_.process.processId())
                break; // someone else's
            QTest::qWait(100);
        }
        server_.Stop();
    }
    return Started::NoFreeDisplay;
}

bool XDisplay::StartWindowManager(QString* why) {
    // The window manager is up when it names its check window on the root;
    // on a busy machine that may take long, and one that stopped before is
    // started again (what it said is kept for the message).
    wm_.process.setProcessEnvironment(Environment());
    wm_.process.setProcessChannelMode(QProcess::MergedChannels);
    QString said;
    for (int attempt = 0; attempt < 3; ++attempt) {
        wm_.process.start(QStringLiteral("openbox"), {});
        if (!wm_.process.waitForStarted())
            break;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000 && wm_.process.state() == QProcess::Running) {
            if (RunOnDisplay(display_, QStringLiteral("xprop"),
                             {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .value_or(QString())
                    .contains(QStringLiteral("window id")))
                return true;
            QTest::qWait(200);
        }
        wm_.Stop();
        said += QString::fromLocal8Bit(wm_.process.readAll());
    }
    *why = QStringLiteral("openbox did not come up: ") + said;
    return false;
}

void XDisplay::StopWindowManager() {
    wm_.Stop();
}

QProcessEnvironment XDisplay::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    return env;
}

} // namespace testsupport
