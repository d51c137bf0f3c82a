// SPDX-License-Identifier: GPL-3.0-or-later
// The colour pairs game's own work: a new game at level 3 as the new-game
// button starts it (deal, ring colours, 24 faces drawn in eyes-open play),
// one card face, and opening the window (controls, pictures, activation).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "activities/colour_pairs/colour_pairs.h"
#include "bench_application.h"
#include "platform/base/waits.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/image_control.h"
#include "services/hub.h"

namespace {

void application() {
    static int argc = 1;
    static char name[] = "colour_pairs_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        BenchHub();
        return a;
    }();
    (void)app;
}

TFOptie8* openWindow(qint16 level) {
    auto* w = new TFOptie8(nullptr, BenchHub().Env());
    w->SetInputs({level, 0, false});
    w->show();
    while (w->windowTitle().isEmpty())
        ProcessMessages();
    return w;
}

void DrawFace(benchmark::State& state) {
    application();
    const Bitmap back = Resources::LoadBitmap(QStringLiteral("8back"));
    const pairs::Rings rings{clRed, clAqua, clGreen};
    for (auto _ : state) {
        Bitmap card = back;
        pairs::DrawFace(card, rings);
        benchmark::DoNotOptimize(card.Image().constBits());
    }
}
BENCHMARK(DrawFace)->Unit(benchmark::kMicrosecond);

void NewGameEyesOpen(benchmark::State& state) {
    application();
    TFOptie8* w = openWindow(3);
    while (w->Mode() != TFOptie8::ViewMode::EyesOpen)
        w->ImgOogClick();
    for (auto _ : state)
        w->NieuwClick();
    delete w;
}
BENCHMARK(NewGameEyesOpen)->Unit(benchmark::kMicrosecond);

void OpenWindow(benchmark::State& state) {
    application();
    for (auto _ : state)
        delete openWindow(3);
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

} // namespace
