// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measurements of the program in a process of its own: a benchmark runs its
// own executable again as a child with one task named in the environment,
// so every figure starts from a fresh process (the pictures in memory, the
// heap and the rendering's threads as at a real start). The child prints
// its figures as "figure <name> <value>" lines; the parent turns them into
// the benchmark's counters.
//
// With SMODDER_BENCH_X_DISPLAY (e.g. ":99", the next nine tried when taken)
// the children run on a private Xvfb through the X platform, as the program
// runs on a desktop, and with SMODDER_BENCH_WINDOW_MANAGER (e.g. "openbox")
// under that window manager, started there; without it they run offscreen
// on a screen of the same size, and the benchmark's label says so.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <map>
#include <memory>
#include <sched.h>
#include <stdexcept>
#include <unistd.h>

namespace programchild {

inline const char kTaskVariable[] = "SMODDER_BENCH_CHILD_TASK";

// The task this process was started for, empty in the parent.
inline QString Task() {
    return qEnvironmentVariable(kTaskVariable);
}

// Prints one figure for the parent.
inline void Report(const char* name, double value) {
    std::printf("figure %s %.3f\n", name, value);
    std::fflush(stdout);
}

// A size in this process's status now, in MB (10^6 bytes): "VmRSS" (the
// resident set), or its parts "RssAnon", "RssFile" and "RssShmem".
inline double StatusMB(const QByteArray& field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = field + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() * 1024 / 1e6;
    return 0;
}

// The resident set size of this process now, in MB.
inline double ResidentMB() {
    return StatusMB("VmRSS");
}

// Where the children draw: an Xvfb of our own of the size asked for, or
// the offscreen platform on a screen of that size.
class Screen {
  public:
    static Screen& For(QSize size) {
        static std::map<std::pair<int, int>, std::unique_ptr<Screen>> screens;
        std::unique_ptr<Screen>& s = screens[{size.width(), size.height()}];
        if (!s)
            s.reset(new Screen(size));
        return *s;
    }
    ~Screen() {
        for (QProcess* p : {&windowManager_, &server_})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(3000))
                    p->kill();
                p->waitForFinished(3000);
            }
    }
    const QString& Display() const { return display_; }
    QString Label() const {
        const QString wm = windowManager_.state() == QProcess::Running
                               ? QStringLiteral("+") + windowManager_.program()
                               : QString();
        return QStringLiteral("%1 %2x%3")
            .arg(display_.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("Xvfb") + wm)
            .arg(size_.width())
            .arg(size_.height());
    }
    // The offscreen platform's configuration of one screen of this size.
    QString OffscreenPlatform() const {
        const QString path = QDir::tempPath() + QStringLiteral("/smodder-bench-child-%1x%2.json")
                                                    .arg(size_.width())
                                                    .arg(size_.height());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("{ \"windowFrameMargins\": false, \"screens\": [ { \"name\": "
                                   "\"bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                   "\"height\": %2, \"logicalDpi\": 96 } ] }")
                        .arg(size_.width())
                        .arg(size_.height())
                        .toUtf8());
        return QStringLiteral("offscreen:configfile=") + path;
    }

  private:
    explicit Screen(QSize size) : size_(size) {
        const QString first = qEnvironmentVariable("SMODDER_BENCH_X_DISPLAY");
        if (first.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return;
        // A display whose lock file is there is someone else's; ours is the
        // one whose lock file names our server.
        for (int n = first.mid(1).toInt(); n < first.mid(1).toInt() + 10; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server_.waitForStarted())
                return;
            for (int i = 0; i < 100 && server_.state() == QProcess::Running; ++i) {
                QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
                if (lock.open(QIODevice::ReadOnly) &&
                    lock.readAll().trimmed().toLongLong() == server_.processId() &&
                    QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    display_ = QStringLiteral(":%1").arg(n);
                    QThread::msleep(200);
                    startWindowManager();
                    return;
                }
                QThread::msleep(50);
            }
            server_.kill();
            server_.waitForFinished(3000);
        }
    }
    // The window manager named in the environment, on our display, given a
    // moment to take it over.
    void startWindowManager() {
        const QString wm = qEnvironmentVariable("SMODDER_BENCH_WINDOW_MANAGER");
        if (wm.isEmpty())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        windowManager_.setProcessEnvironment(env);
        windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        windowManager_.setStandardOutputFile(QProcess::nullDevice());
        windowManager_.start(wm, {});
        if (windowManager_.waitForStarted())
            QThread::msleep(1000);
    }
    QSize size_;
    QProcess server_, windowManager_;
    QString display_;
};

// The screen most figures are taken on.
inline const QSize k4k(3840, 2160);

// The first two processors this process may run on, as "a,b" for taskset.
inline QString TwoCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QString();
    QStringList cpus;
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < 2; ++c)
        if (CPU_ISSET(c, &set))
            cpus << QString::number(c);
    return cpus.join(u',');
}

// Runs this executable again for `task` with the home folder `home` (its
// cache folder `home`/cache, kept between runs unless emptied by the
// caller), pinned to `cpus` (a taskset list; empty: not pinned), on a
// screen of `size`, waiting at most `timeoutMs`, and returns the figures it printed (the child's
// other output is passed on). Throws std::runtime_error when it fails.
inline QMap<QString, double> Run(const QString& task, const QString& home,
                                 const QString& cpus = QString(), QSize size = k4k,
                                 int timeoutMs = 300000) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kTaskVariable), task);
    env.insert(QStringLiteral("HOME"), home);
    for (const char* dir : {"CONFIG", "CACHE", "DATA", "STATE"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(dir)),
                   home + u'/' + QString::fromLatin1(dir).toLower());
    QDir(home).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("PULSE_SERVER"), home + QStringLiteral("/no-sound-server"));
    const Screen& screen = Screen::For(size);
    if (screen.Display().isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), screen.OffscreenPlatform());
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), screen.Display());
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList args = {QStringLiteral("--benchmark_filter=^ChildTask/")};
    if (cpus.isEmpty())
        child.start(self, args);
    else
        child.start(QStringLiteral("taskset"),
                    QStringList{QStringLiteral("-c"), cpus, self} + args);
    if (!child.waitForFinished(timeoutMs) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        throw std::runtime_error("the measuring child for " + task.toStdString() + " failed");
    QMap<QString, double> figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("figure ")) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 3)
                figures.insert(QString::fromLatin1(parts[1]), parts[2].toDouble());
        }
    if (figures.isEmpty())
        throw std::runtime_error("the measuring child for " + task.toStdString() +
                                 " reported nothing");
    return figures;
}

} // namespace programchild
