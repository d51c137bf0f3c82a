// SPDX-License-Identifier: GPL-3.0-or-later
// A shape picture as the shapes game draws it on a 4K screen (unit 126, the
// play area 465 x 346 scaled 4.5 times): every shape of the aeroplane, then
// the closing of the slivers where outlines meet, which runs over the whole
// play area each time a picture or its answer is drawn.
#include <benchmark/benchmark.h>

#include <vector>

#include "activities/shapes_and_colours/shape_pictures.h"
#include "bench_application.h"
#include "platform/graphics/bitmap.h"

namespace {

constexpr int kUnit = 126, kWidth = 2093, kHeight = 1557;

std::vector<shapes::Shape> aeroplane() {
    shapes::ShapePictures file;
    file.Open(QStringLiteral(SMODDER_BIN_DIR "/smodder.3sq"));
    file.StepPrevious();
    std::vector<shapes::Shape> found;
    for (int k = 0; k < 20 && found.empty(); ++k) {
        file.StepNext();
        std::vector<shapes::Shape> picture;
        file.DrawPicture([&](const shapes::Shape& s) { picture.push_back(s); });
        if (file.CurrentName().startsWith(QLatin1String("vliegtuig")))
            found = picture;
    }
    return found;
}

void drawShapes(Bitmap& play, const std::vector<shapes::Shape>& picture) {
    shapes::ClearSurface(play);
    for (const shapes::Shape& s : picture)
        shapes::DrawShape(play, s, kUnit, clSilver);
}

void BM_DrawAeroplane4K(benchmark::State& state) {
    EnsureBenchApplication();
    const std::vector<shapes::Shape> picture = aeroplane();
    Bitmap play(kWidth, kHeight);
    for (auto _ : state) {
        drawShapes(play, picture);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawAeroplane4K)->Unit(benchmark::kMillisecond);

void BM_CloseSliversAeroplane4K(benchmark::State& state) {
    EnsureBenchApplication();
    const std::vector<shapes::Shape> picture = aeroplane();
    Bitmap drawn(kWidth, kHeight);
    drawShapes(drawn, picture);
    for (auto _ : state) {
        Bitmap play = drawn;
        shapes::CloseSlivers(play);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_CloseSliversAeroplane4K)->Unit(benchmark::kMillisecond);

} // namespace
