// SPDX-License-Identifier: GPL-3.0-or-later
// A long random play in one process on a 1366 x 768 screen (the monkey of
// the tests: every activity, its boxes, menus, help and print dialogs), and
// the program's resident memory after each activity, at the menu once the
// activity's window is freed and what it freed is given back: after the
// first round of activities (the first eight), at the end, and the largest,
// with the curve (minute, activities, MB and its parts) printed as it goes.
// A process that only grows shows it here; one that gives back what it took
// ends near its level after the first round.
//
// SMODDER_BENCH_PLAY_MINUTES sets the length (3 by default; 30 for the long
// run), SMODDER_MONKEY_SEED the seed (1). See program_child.h for the screen.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <climits>
#include <cstdio>
#include <malloc.h>

#include "app/main_menu.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "platform/widgets/application.h"
#include "program_child.h"
#include "support/monkey.h"
#include "support/test_seams.h"
#include "support/test_services.h"

namespace {

double envNumber(const char* name, double fallback) {
    bool ok = false;
    const double v = qEnvironmentVariable(name).toDouble(&ok);
    return ok && v > 0 ? v : fallback;
}

void ChildTask(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "smodder";
    static char* argv[] = {name, nullptr};
    static Application app(argc, argv, testsupport::TestBoxes());
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's files in a folder of their own: the program writes
    // beside them (a printed picture's temporary file).
    QTemporaryDir dir;
    const QDir bin(QStringLiteral(SMODDER_BIN_DIR));
    for (const QString& f : bin.entryList({"*.bmp", "*.wav", "*.?sq", "*.html"}, QDir::Files))
        QFile::copy(bin.filePath(f), dir.filePath(f));
    Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
    const auto seed = unsigned(envNumber("SMODDER_MONKEY_SEED", 1));
    RandSeed(seed);
    QElapsedTimer clock;
    clock.start();
    double firstRound = 0, largest = 0, last = 0;
    QByteArray largestPoint;
    qint64 nextPoint = 0;
    const auto afterRound = [&](int rounds) {
        last = programchild::ResidentMB();
        // A point of the curve, with the parts of the resident memory: the
        // private memory (anonymous: the heap, in use and free, and the
        // pictures in mappings of their own), the files mapped (the
        // libraries' pages read so far) and what is shared with the X
        // server (the windows' buffers).
        const struct mallinfo2 heap = mallinfo2();
        const QByteArray point =
            QString::asprintf("%5.1f min %5d activities %6.1f MB (heap %4.1f + %4.1f free, "
                              "anonymous %4.1f, files %4.1f, X shared %4.1f)",
                              clock.elapsed() / 60000.0, rounds, last, double(heap.uordblks) / 1e6,
                              double(heap.fordblks) / 1e6, programchild::StatusMB("RssAnon"),
                              programchild::StatusMB("RssFile"), programchild::StatusMB("RssShmem"))
                .toLatin1();
        if (last > largest) {
            largest = last;
            largestPoint = point;
        }
        // The first round ends with the eighth activity, or with the next
        // one that ends when the menu's stop ended the program during it.
        const bool firstRoundEnds = firstRound == 0 && rounds >= 8;
        if (firstRoundEnds)
            firstRound = last;
        // The curve: the first round and a point every half minute.
        if (firstRoundEnds || clock.elapsed() >= nextPoint) {
            std::fprintf(stderr, "curve %s\n", point.constData());
            nextPoint = clock.elapsed() + 30000;
        }
    };
    for (auto _ : state) {
        testsupport::MonkeyRun run;
        run.seed = seed;
        run.events = INT_MAX;
        run.minutes = envNumber("SMODDER_BENCH_PLAY_MINUTES", 3);
        run.afterRound = afterRound;
        const testsupport::MonkeyResult result = testsupport::RunMonkey(run);
        if (!result.fault.isEmpty())
            qFatal("the random play found a fault: %s", qPrintable(result.fault));
        programchild::Report("activities", result.rounds);
    }
    std::fprintf(stderr, "largest %s\n", largestPoint.constData());
    programchild::Report("after_first_round_MB", firstRound);
    programchild::Report("end_MB", last);
    programchild::Report("largest_MB", largest);
    std::fflush(stderr);
    _exit(0);
}

[[maybe_unused]] const bool childRegistered = [] {
    if (!programchild::Task().isEmpty())
        benchmark::RegisterBenchmark("ChildTask", ChildTask)->Iterations(1);
    return true;
}();

void LongPlayMemory(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "smodder-bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    const QSize screen(1366, 768);
    state.SetLabel(programchild::Screen::For(screen).Label().toStdString());
    try {
        for (auto _ : state) {
            QTemporaryDir home;
            const double minutes = envNumber("SMODDER_BENCH_PLAY_MINUTES", 3);
            const auto f = programchild::Run(QStringLiteral("play"), home.path(), QString(), screen,
                                             int((minutes + 10) * 60000));
            for (auto it = f.begin(); it != f.end(); ++it)
                state.counters[it.key().toStdString()] = it.value();
            state.counters["growth_MB"] =
                f.value(QStringLiteral("end_MB")) - f.value(QStringLiteral("after_first_round_MB"));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(LongPlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
