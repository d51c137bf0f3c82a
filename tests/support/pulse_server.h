// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio daemon of the test's own, in a runtime directory of its own, so
// tests never meet the user's sound server nor each other's. Its one output is
// a null sink at the mixer's format (16-bit mono at Synth::SampleRate), so what
// the program plays reaches the sink's monitor sample for sample. It keeps the
// volume of each application (stream restore), like a desktop's server.
//
// start() points this process's sound clients (the program's mixer, the
// recorder, pactl) at it through PULSE_SERVER.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class PulseServer {
  public:
    PulseServer();
    ~PulseServer();

    // False (with the reason in error()) when pulseaudio cannot start here.
    bool start();
    // Ends the daemon as a crash would (SIGKILL) and waits until it is gone.
    void kill();
    bool running() const { return process_.state() == QProcess::Running; }
    QString error() const { return error_; }

    // Runs pactl against the daemon and returns its output.
    QString pactl(const QStringList& args) const;

    static constexpr const char* Monitor = "smodder_null.monitor";

  private:
    QTemporaryDir dir_;
    QProcess process_;
    QString error_;
};

// Records the null sink's monitor on a thread of its own, in small fragments,
// noting when each fragment arrived.
class MonitorRecorder {
  public:
    using Clock = std::chrono::steady_clock;

    MonitorRecorder() = default;
    ~MonitorRecorder();
    // Connects and waits until the first fragment has arrived.
    bool start();
    void stop();

    std::vector<std::int16_t> samples() const;
    std::size_t size() const;
    // When the fragment holding sample `index` arrived (Clock::time_point{} when
    // it has not arrived yet).
    Clock::time_point arrivalOf(std::size_t index) const;
    // The first sample from `from` on whose magnitude exceeds `threshold`, or -1.
    std::int64_t firstSoundFrom(std::size_t from, int threshold = 0) const;

  private:
    void run();

    struct pa_simple* simple_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::vector<std::pair<std::size_t, Clock::time_point>> arrivals_; // end index, time
};
