// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the hidden-colour fish, the window with the most picture
// area (the bowl, the fish, both paint boxes, the clown and the glyphs),
// drawn from their SVG for a 1920 x 1080 screen (scale 2.25) and a 3840 x 2160
// one (scale 4.5) with no picture kept from before; and the whole window
// opened on a 4K screen: the first time ever (nothing kept), at a later
// start of the program (the pictures in the user's cache directory), and
// again in the same run (the pictures in memory). Last, each of the eight
// activity windows opened on a 4K screen the first time ever.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "activities/hidden_fish/hidden_fish.h"
#include "app/activity_frame.h"
#include "bench_application.h"
#include "platform/base/paths.h"
#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/message_box.h"
#include "services/hub.h"
#include "support/test_seams.h"
#include "support/test_services.h"

namespace {

const char* const kPictures[] = {"viskom", "vis",     "verfds6", "verfds8",
                                 "clown",  "btnvuil", "btnstop"};

void setUp() {
    static QTemporaryDir home;
    static const bool ready = [] {
        // A cache directory of the benchmark's own, emptied where asked.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
        EnsureBenchApplicationOn4kScreen();
        BenchHub();
        BenchHub().Settings.DataDir = home.path();
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        return true;
    }();
    (void)ready;
}

void forgetAll() {
    Resources::ForgetDrawnPicturesForTesting();
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
}

void FishWindowPictures(benchmark::State& state) {
    setUp();
    const double scale = state.range(0) / 100.0;
    for (auto _ : state) {
        state.PauseTiming();
        forgetAll();
        state.ResumeTiming();
        for (const char* name : kPictures)
            benchmark::DoNotOptimize(Resources::LoadBitmap(QLatin1String(name), scale));
    }
    forgetAll();
}
BENCHMARK(FishWindowPictures)->Arg(225)->Arg(450)->Unit(benchmark::kMillisecond);

// One window made by `make`, shown and painted; its freeing is not timed.
template <class Make> void openOnce(benchmark::State& state, Make make) {
    ActivityForm* w = make();
    w->SetInputs({1, 0, false});
    w->show();
    ProcessMessages();
    state.PauseTiming();
    delete w;
    state.ResumeTiming();
}

enum Kept { Nothing, OnDisk, InMemory };

void OpenFishWindow4k(benchmark::State& state) {
    setUp();
    const auto kept = Kept(state.range(0));
    forgetAll();
    delete new TFOptie4(nullptr, BenchHub().Env()); // everything drawn and kept once
    for (auto _ : state) {
        state.PauseTiming();
        if (kept == Nothing)
            forgetAll();
        else if (kept == OnDisk)
            Resources::ForgetDrawnPicturesForTesting();
        state.ResumeTiming();
        openOnce(state, [] { return new TFOptie4(nullptr, BenchHub().Env()); });
    }
}
BENCHMARK(OpenFishWindow4k)
    ->ArgName("kept")
    ->Arg(Nothing)
    ->Arg(OnDisk)
    ->Arg(InMemory)
    ->Unit(benchmark::kMillisecond);

void OpenActivityWindow4kFirstTime(benchmark::State& state) {
    setUp();
    testsupport::TestBoxes().answer = [](const MessageBoxRequest& r) { return r.escapeButton; };
    const ActivityDescription& activity = Activity(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        forgetAll();
        state.ResumeTiming();
        openOnce(state, [&] { return activity.create(nullptr, BenchHub().Env()); });
    }
    testsupport::TestBoxes().answer = nullptr;
}
BENCHMARK(OpenActivityWindow4kFirstTime)
    ->ArgName("activity")
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMillisecond);

} // namespace
