// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the colouring on the largest pictures: the window maximised on a
// 4K screen (scale 4.5, each picture 1359 x 1588). A press on the copy (the
// fill of the drawing's background and the match check against the example
// that follows every press), and a new drawing at level 1 (unpacking it,
// drawing it into both pictures, colouring the example, the help colours).
#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <QTemporaryDir>

#include "activities/copy_the_colouring/copy_the_colouring.h"
#include "bench_application.h"
#include "platform/base/paths.h"
#include "platform/base/waits.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "services/hub.h"
#include "support/test_seams.h"

namespace {

struct Copy {
    QTemporaryDir data;
    TFOptie2* window = nullptr;
    ImageControl* copy = nullptr;

    explicit Copy(qint16 level) {
        static const bool ready = [] {
            EnsureBenchApplicationOn4kScreen();
            BenchHub();
            return true;
        }();
        (void)ready;
        BenchHub().Settings.DataDir = data.path();
        Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
        window = new TFOptie2(nullptr, BenchHub().Env());
        window->SetInputs({level, 600, false});
        window->show();
        while (window->windowTitle().isEmpty())
            ProcessMessages();
        copy = window->findChild<ImageControl*>(QStringLiteral("Plaat2"));
    }
    ~Copy() { delete window; }

    void press(QPoint p) {
        QMouseEvent down(QEvent::MouseButtonPress, p, copy->mapToGlobal(p), Qt::LeftButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(copy, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, copy->mapToGlobal(p), Qt::LeftButton,
                       Qt::NoButton, {});
        QCoreApplication::sendEvent(copy, &up);
    }
    void click(const QString& name) { window->findChild<Control<QWidget>*>(name)->Click(); }
};

void BM_PressOnTheCopy(benchmark::State& state) {
    Copy c(2);
    const Bitmap& surface = c.copy->Picture();
    bool red = false;
    for (auto _ : state) {
        red = !red;
        c.click(red ? QStringLiteral("Pot1") : QStringLiteral("Pot2"));
        c.press(QPoint(8, 8)); // the background of every drawing
    }
    // The pixels each press fills.
    const QImage& img = surface.Image();
    int area = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            area += img.pixel(x, y) == img.pixel(8, 8);
    state.counters["area"] = area;
}
BENCHMARK(BM_PressOnTheCopy)->Unit(benchmark::kMillisecond);

void BM_NextDrawingAtLevelOne(benchmark::State& state) {
    Copy c(1);
    auto* next = c.window->findChild<GlyphButton*>(QStringLiteral("Rechts"));
    for (auto _ : state)
        next->Click();
}
BENCHMARK(BM_NextDrawingAtLevelOne)->Unit(benchmark::kMillisecond);

} // namespace
