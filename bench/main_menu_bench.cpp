// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own work before the main menu is ready, which has to fit
// well inside the 4 s the start window stays up: creating the menu (its
// controls, pictures and screen adaptation, without the wait) and its first
// activation (settings file, the language twice, the background); and one
// language switch, which rewrites the settings file and every text.
#include <benchmark/benchmark.h>

#include "bench_application.h"

#include <QTemporaryDir>

#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/base/waits.h"
#include "platform/widgets/controls/speed_button.h"
#include "services/hub.h"
#include "support/test_seams.h"

namespace {

QTemporaryDir& programDir() {
    EnsureBenchApplication();
    static QTemporaryDir dir;
    static bool once = [] {
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        BenchHub();
        return true;
    }();
    (void)once;
    return dir;
}

void MenuCreateAndActivate(benchmark::State& state) {
    programDir();
    for (auto _ : state) {
        auto* menu = new TSmodMenu(BenchHub(), 0);
        menu->show();
        while (!menu->BtnNivo2->Enabled())
            ProcessMessages();
        delete menu;
    }
}
BENCHMARK(MenuCreateAndActivate)->Unit(benchmark::kMillisecond);

void LanguageSwitch(benchmark::State& state) {
    programDir();
    TSmodMenu menu(BenchHub(), 0);
    menu.show();
    while (!menu.BtnNivo2->Enabled())
        ProcessMessages();
    for (auto _ : state)
        menu.SpnTaalDownClick();
}
BENCHMARK(LanguageSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
