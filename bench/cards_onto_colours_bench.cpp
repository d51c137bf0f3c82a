// SPDX-License-Identifier: GPL-3.0-or-later
// The cards game's own work: a deal at level 3 (board, six cards loaded and
// coloured, the board composed) and one step of carrying a card, which runs
// on every mouse move while a card is held.
#include <benchmark/benchmark.h>

#include "activities/cards_onto_colours/cards_onto_colours.h"
#include "bench_application.h"
#include "platform/base/waits.h"

namespace {

TFOptie5* openWindow(qint16 level) {
    EnsureBenchApplication();
    auto* w = new TFOptie5(nullptr, BenchHub().Env());
    w->SetInputs({level, 0, false});
    w->show();
    while (!w->Dealt())
        ProcessMessages();
    return w;
}

void DealLevel3(benchmark::State& state) {
    TFOptie5* w = openWindow(3);
    for (auto _ : state)
        w->Opnieuw();
    delete w;
}
BENCHMARK(DealLevel3)->Unit(benchmark::kMicrosecond);

void CarryStep(benchmark::State& state) {
    TFOptie5* w = openWindow(3);
    const QPoint start = w->Card(1).Centre();
    w->MouseDownAt(start.x(), start.y());
    int step = 0;
    for (auto _ : state) {
        // Back and forth over the board, 9 design pixels a move.
        const int x = 80 + (step % 30) * 9;
        w->MouseMoveAt(x, 200);
        ++step;
    }
    delete w;
}
BENCHMARK(CarryStep)->Unit(benchmark::kMicrosecond);

} // namespace
