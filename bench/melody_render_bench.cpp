// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering the success tune to PCM, reported as a multiple of real time.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/synth.h"

namespace {
// The success tune's notes as the melody player queues them.
std::vector<Synth::Note> successTune() {
    struct N {
        int note, length, dots, articulation;
    };
    const N notes[] = {{28, 8, 0, 0}, {31, 4, 0, 0}, {33, 8, 0, 0}, {35, 8, 1, 1}, {36, 16, 1, 1},
                       {35, 8, 0, 0}, {33, 4, 0, 0}, {30, 8, 0, 0}, {26, 8, 1, 1}, {28, 16, 1, 1},
                       {30, 8, 0, 0}, {31, 4, 0, 0}, {28, 8, 0, 0}, {28, 8, 1, 1}, {27, 16, 1, 1},
                       {28, 8, 0, 0}, {30, 4, 1, 0}, {23, 4, 0, 0}};
    std::vector<Synth::Note> out;
    for (const N& n : notes)
        out.push_back({n.note, n.length, n.dots, 240, n.articulation});
    return out;
}

void BM_RenderSuccessTune(benchmark::State& state) {
    const auto notes = successTune();
    std::size_t frames = 0;
    for (auto _ : state) {
        auto pcm = Synth::Render(notes);
        frames = pcm.size();
        benchmark::DoNotOptimize(pcm.data());
    }
    const double tuneSeconds = double(frames) / Synth::SampleRate;
    // Seconds of tune per second of work: the multiple of real time.
    state.counters["x_realtime"] =
        benchmark::Counter(tuneSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["tune_s"] = tuneSeconds;
}
BENCHMARK(BM_RenderSuccessTune)->Unit(benchmark::kMicrosecond);
} // namespace
