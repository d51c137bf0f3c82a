// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pulse_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <pulse/simple.h>
#include <sys/prctl.h>

#include "platform/audio/synth.h"

namespace {
QString socketPath(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("native"));
}
} // namespace

PulseServer::PulseServer() : dir_(QDir::tempPath() + QStringLiteral("/smodder-pulse-XXXXXX")) {}

PulseServer::~PulseServer() {
    kill();
}

bool PulseServer::start() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        error_ = QStringLiteral("pulseaudio or pactl is not installed");
        return false;
    }
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no scratch directory");
        return false;
    }
    // Home, configuration, runtime and state all point into the scratch directory, and the links
    // to the desktop session are removed, so the daemon picks up none of the user's settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(name), dir_.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir_.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir_.filePath(QStringLiteral("state")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    process_.setProcessEnvironment(env);
    // The daemon goes with the test, however the test ends.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    // With -n the daemon skips its default script and loads just the modules given here. Staying
    // in the foreground keeps it a child that process_ can watch and kill, and the idle time of -1
    // stops it from leaving while no client is connected.
    process_.start(daemon,
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--log-level=error"), QStringLiteral("--enable-memfd=no"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                        socketPath(dir_),
                    QStringLiteral("--load=module-null-sink sink_name=smodder_null rate=%1 "
                                   "channels=1 format=s16le")
                        .arg(Synth::SampleRate),
                    QStringLiteral("--load=module-stream-restore")});
    // Must be set before the polling below, since pactl learns the address from this process's
    // environment.
    qputenv("PULSE_SERVER", ("unix:" + socketPath(dir_)).toLocal8Bit());
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("pulseaudio did not start");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // The socket can exist before the sink is loaded, so readiness means that pactl names the
    // sink. A daemon that exits early ends the wait at once.
    while (!deadline.hasExpired() && running()) {
        if (QFileInfo::exists(socketPath(dir_)) &&
            pactl({QStringLiteral("info")}).contains(QStringLiteral("smodder_null")))
            return true;
        QThread::msleep(20);
    }
    error_ = QStringLiteral("pulseaudio did not answer");
    kill();
    return false;
}

void PulseServer::kill() {
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(5000);
}

QString PulseServer::pactl(const QStringList& args) const {
    QProcess p;
    p.start(QStringLiteral("pactl"), args); // PULSE_SERVER is inherited
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

MonitorRecorder::~MonitorRecorder() {
    stop();
}

bool MonitorRecorder::start() {
    // The same format as the sink, so nothing is resampled on the way.
    const pa_sample_spec format{PA_SAMPLE_S16LE, Synth::SampleRate, 1};
    pa_buffer_attr attr;
    // A value of -1 leaves the choice to the server. Only fragsize is set, to get arrival times
    // about 2 ms apart instead of large, late fragments.
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(2000, &format)); // 2 ms
    attr.tlength = attr.prebuf = attr.minreq = static_cast<std::uint32_t>(-1);
    int error = 0;
    simple_ = pa_simple_new(nullptr, "smodder-test-recorder", PA_STREAM_RECORD,
                            PulseServer::Monitor, "monitor", &format, nullptr, &attr, &error);
    if (!simple_)
        return false;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    // When this times out the thread is still running; stop() or the destructor ends it.
    const QDeadlineTimer deadline(5000);
    while (size() == 0 && !deadline.hasExpired())
        QThread::msleep(1);
    return size() > 0;
}

// The order matters: the thread reads from simple_ until it returns, so the connection is freed
// after the join. A second call finds nothing to join or free.
void MonitorRecorder::stop() {
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (simple_)
        pa_simple_free(simple_);
    simple_ = nullptr;
}

// The blocking read happens outside the lock, so readers wait no longer than an append takes. A
// failed read, as when the daemon is killed, ends the thread and keeps what was recorded.
void MonitorRecorder::run() {
    std::vector<std::int16_t> block(Synth::SampleRate / 500); // 2 ms
    while (!stopping_) {
        int error = 0;
        if (pa_simple_read(simple_, block.data(), block.size() * sizeof(std::int16_t), &error) < 0)
            return;
        const auto now = Clock::now();
        std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), block.begin(), block.end());
        // Stores the end of the block, one past its last sample. With blocks of 88 samples the
        // entries would be 88, 176, 264.
        arrivals_.emplace_back(samples_.size(), now);
    }
}

std::vector<std::int16_t> MonitorRecorder::samples() const {
    std::lock_guard lock(mutex_);
    return samples_;
}

std::size_t MonitorRecorder::size() const {
    std::lock_guard lock(mutex_);
    return samples_.size();
}

MonitorRecorder::Clock::time_point MonitorRecorder::arrivalOf(std::size_t index) const {
    std::lock_guard lock(mutex_);
    // Finds the first block whose end lies beyond `index`. With ends 88 and 176, sample 87 belongs
    // to the first block and sample 88 to the second.
    const auto it = std::upper_bound(arrivals_.begin(), arrivals_.end(), index,
                                     [](std::size_t i, const auto& a) { return i < a.first; });
    return it == arrivals_.end() ? Clock::time_point{} : it->second;
}

std::int64_t MonitorRecorder::firstSoundFrom(std::size_t from, int threshold) const {
    std::lock_guard lock(mutex_);
    // Widening to int lets the magnitude of -32768 be taken without overflow. A `from` past the
    // end skips the loop and gives -1.
    for (std::size_t i = from; i < samples_.size(); ++i)
        if (std::abs(int(samples_[i])) > threshold)
            return std::int64_t(i);
    return -1;
}
