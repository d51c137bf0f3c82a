// SPDX-License-Identifier: GPL-3.0-or-later
// The memorising game's own work, on the largest surface (a 3840 x 2160
// screen, the drawing scaled 4.5 times): a new drawing as the next-drawing
// button makes it (the file unpacked, stretched, coloured on the coarse grid
// and kept as the model), and a press while recolouring (the fill and the
// judgement against the model that follow every press).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "activities/memorise_and_recolour/memorise_and_recolour.h"
#include "bench_application.h"
#include "platform/base/paths.h"
#include "platform/base/waits.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "services/hub.h"
#include "support/test_seams.h"

namespace {

TFOptie6* openWindow() {
    static QTemporaryDir data;
    static const bool ready = [] {
        EnsureBenchApplicationOn4kScreen();
        BenchHub();
        BenchHub().Settings.DataDir = data.path();
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        return true;
    }();
    (void)ready;
    auto* w = new TFOptie6(nullptr, BenchHub().Env());
    w->SetInputs({3, 60, false});
    w->show();
    while (w->WorkBitmap().Width() == 0)
        ProcessMessages();
    return w;
}

void NewDrawing(benchmark::State& state) {
    TFOptie6* w = openWindow();
    auto* next = w->findChild<GlyphButton*>(QStringLiteral("Rechts"));
    for (auto _ : state)
        next->Click();
    state.counters["pixels"] = w->findChild<ImageControl*>(QStringLiteral("Plaat"))->width() *
                               w->findChild<ImageControl*>(QStringLiteral("Plaat"))->height();
    delete w;
}
BENCHMARK(NewDrawing)->Unit(benchmark::kMillisecond);

void PressWhileRecolouring(benchmark::State& state) {
    TFOptie6* w = openWindow();
    w->findChild<GlyphButton*>(QStringLiteral("OK"))->Click();
    auto* plaat = w->findChild<ImageControl*>(QStringLiteral("Plaat"));
    Canvas& canvas = plaat->Picture().GetCanvas();
    int step = 0;
    for (auto _ : state) {
        // The background, every time in another colour.
        canvas.BrushColor = (step++ % 2) ? clRed : clBlue;
        plaat->OnMouseDown(Qt::LeftButton, 3, 3);
    }
    delete w;
}
BENCHMARK(PressWhileRecolouring)->Unit(benchmark::kMillisecond);

} // namespace
