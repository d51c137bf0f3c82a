// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a sound is heard: from the call to the first sample of it on the
// monitor of a private PulseAudio null sink, end to end through the mixer,
// its output thread and the sound server. Each iteration's time is that
// latency (manual time), so the mean is the figure.
//
//   warm: the stream is open (a sound was heard within the last 30 s);
//   cold: the stream was let go after silence and opens again for the sound;
//   over sound: a click while a wave plays.
//
// sink_latency_ms is what the null sink renders ahead of "now"; a hardware
// output adds its own buffer in the same way.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <thread>

#include "bench_application.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/beep.h"
#include "platform/audio/media_player.h"
#include "platform/base/paths.h"
#include "support/pulse_server.h"
#include "support/test_seams.h"

namespace {
using Clock = MonitorRecorder::Clock;

struct Live {
    PulseServer server;
    MonitorRecorder recorder;
    bool ok = false;
    Live() {
        EnsureBenchApplication();
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        ok = server.start() && recorder.start();
    }
    double sinkLatencyMs() const {
        const QString sinks = server.pactl({QStringLiteral("list"), QStringLiteral("sinks")});
        const auto m = QRegularExpression(QStringLiteral("Latency: (\\d+) usec")).match(sinks);
        return m.hasMatch() ? m.captured(1).toDouble() / 1000.0 : -1.0;
    }
};

Live& live() {
    static Live l;
    return l;
}

// Lets the event loop and the clock run for `ms`.
void pause(int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Times `play` to the first sample on the monitor louder than `threshold`;
// `settle` runs untimed first.
template <typename Settle, typename Play, typename Stop>
void measure(benchmark::State& state, Settle settle, Play play, Stop stop, int threshold = 0) {
    Live& l = live();
    if (!l.ok) {
        state.SkipWithError(
            qPrintable(QStringLiteral("no private sound server: ") + l.server.error()));
        return;
    }
    double sink = 0.0;
    double worst = 0.0;
    for (auto _ : state) {
        settle();
        const std::size_t from = l.recorder.size();
        const auto t0 = Clock::now();
        play();
        std::int64_t at = -1;
        while ((at = l.recorder.firstSoundFrom(from, threshold)) < 0 &&
               Clock::now() - t0 < std::chrono::seconds(2))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (at < 0) {
            state.SkipWithError("the sound was not heard");
            return;
        }
        const std::chrono::duration<double> latency = l.recorder.arrivalOf(std::size_t(at)) - t0;
        state.SetIterationTime(latency.count());
        worst = std::max(worst, latency.count() * 1000.0);
        sink = l.sinkLatencyMs();
        stop();
    }
    state.counters["sink_latency_ms"] = sink;
    state.counters["worst_ms"] = worst;
}

void settleWarm() {
    AudioMixer& mixer = AudioMixer::instance();
    mixer.setIdleRelease(std::chrono::seconds(30));
    pause(120); // the last sound has died away; the stream stays open
}

void settleCold() {
    AudioMixer& mixer = AudioMixer::instance();
    mixer.setIdleRelease(std::chrono::milliseconds(50));
    pause(120);
    while (mixer.outputRunning())
        pause(10);
    pause(20);
}

void BM_ClickOnset(benchmark::State& state, bool cold) {
    measure(
        state, cold ? settleCold : settleWarm, [] { MessageBeep(); }, [] {});
}

// A click while another sound plays (a steady level of 1000 under it): it
// joins the stream behind what is already buffered.
void BM_ClickOverSound(benchmark::State& state) {
    static constexpr std::int16_t Level = 1000;
    measure(
        state,
        [] {
            settleWarm();
            AudioMixer::instance().playWave(
                std::vector<std::int16_t>(3 * Synth::SampleRate, Level));
            pause(200);
        },
        [] { MessageBeep(); }, [] { AudioMixer::instance().stopWave(); }, Level + 100);
}

// The wave command as the sound feedback gives it: open the file (it is read
// and decoded then) and play it.
void BM_WaveOnset(benchmark::State& state, bool cold) {
    MediaPlayer player;
    player.FileName = QStringLiteral("bingo.wav");
    measure(
        state, cold ? settleCold : settleWarm,
        [&] {
            player.Open();
            player.Play();
        },
        [&] { player.Close(); });
}

BENCHMARK_CAPTURE(BM_ClickOnset, warm, false)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickOnset, cold, true)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickOverSound)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WaveOnset, warm, false)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WaveOnset, cold, true)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
} // namespace
