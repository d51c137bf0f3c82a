// SPDX-License-Identifier: GPL-3.0-or-later
// A colouring plate drawn for a 4K screen (the picture of activity 1 at
// scale 4.5, 1548 x 1872 pixels) from its drawing with the areas of its
// bitmap: the whole first time (nothing kept), each step of it alone (the
// drawing rendered, the areas kept), and read back from the user's cache
// directory at a later start; and another plate of the same activity once
// the first was drawn (its family is drawn meanwhile, at a low priority).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include "bench_application.h"
#include "platform/graphics/art/plate_areas.h"
#include "platform/graphics/art/svg_art.h"
#include "platform/graphics/resources.h"
#include "support/test_seams.h"

namespace {

const QString kPlate = QStringLiteral("1klplt1");
const QSize kSize(1548, 1872);

void setUp() {
    static QTemporaryDir home;
    static const bool ready = [] {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
        EnsureBenchApplication();
        return true;
    }();
    (void)ready;
}

// The cache files written and the plates drawn for later, done.
void waitForAll() {
    QThreadPool::globalInstance()->waitForDone();
    Resources::WaitForBackgroundDrawing();
    QThreadPool::globalInstance()->waitForDone();
}

void forgetAll() {
    Resources::ForgetDrawnPicturesForTesting();
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
}

SvgArt drawing(const QString& name = kPlate) {
    QFile file(QStringLiteral(SMODDER_SOURCE_DIR "/resources/art/colour_in_plate/plates/") + name +
               QStringLiteral(".svg"));
    file.open(QIODevice::ReadOnly);
    QString error;
    return *ReadSvgArt(file.readAll(), ArtPalette::Bw, false, &error);
}

// The shipped bitmap: the drawing at its own size.
QImage design(const QString& name = kPlate) {
    const SvgArt art = drawing(name);
    return RenderSvgArt(art, art.size);
}

void PlateFirstTime4k(benchmark::State& state) {
    setUp();
    const QImage small = design();
    for (auto _ : state) {
        state.PauseTiming();
        waitForAll();
        forgetAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Resources::DrawnPlate(kPlate, small, kSize));
    }
    forgetAll();
}
BENCHMARK(PlateFirstTime4k)->Unit(benchmark::kMillisecond);

void PlateFromCache4k(benchmark::State& state) {
    setUp();
    const QImage small = design();
    forgetAll();
    Resources::DrawnPlate(kPlate, small, kSize);
    QThreadPool::globalInstance()->waitForDone(); // the file written
    for (auto _ : state) {
        state.PauseTiming();
        Resources::ForgetDrawnPicturesForTesting();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Resources::DrawnPlate(kPlate, small, kSize));
    }
    forgetAll();
}
BENCHMARK(PlateFromCache4k)->Unit(benchmark::kMillisecond);

void PlateOfTheSameFamily4k(benchmark::State& state) {
    setUp();
    const QImage first = design(), next = design(QStringLiteral("1klplt2"));
    for (auto _ : state) {
        state.PauseTiming();
        waitForAll();
        forgetAll();
        Resources::DrawnPlate(kPlate, first, kSize);
        waitForAll(); // what is drawn meanwhile
        Resources::ForgetDrawnPicturesForTesting();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Resources::DrawnPlate(QStringLiteral("1klplt2"), next, kSize));
    }
    waitForAll();
    forgetAll();
}
BENCHMARK(PlateOfTheSameFamily4k)->Iterations(5)->Unit(benchmark::kMillisecond);

void PlateRendered4k(benchmark::State& state) {
    setUp();
    const SvgArt art = drawing();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSvgArt(art, kSize));
}
BENCHMARK(PlateRendered4k)->Unit(benchmark::kMillisecond);

void PlateAreasKept4k(benchmark::State& state) {
    setUp();
    const QImage small = design();
    const QImage fine = RenderSvgArt(drawing(), kSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawWithAreasOf(small, fine));
}
BENCHMARK(PlateAreasKept4k)->Unit(benchmark::kMillisecond);

} // namespace
