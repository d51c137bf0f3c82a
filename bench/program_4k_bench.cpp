// SPDX-License-Identifier: GPL-3.0-or-later
// The program at 3840 x 2160, each figure from fresh processes of its own
// (see program_child.h; under Xvfb with SMODDER_BENCH_X_DISPLAY):
//   Memory4k       the menu's resident memory once it is up (and of it the
//                  shared window buffer, the mapped files and the rest), and
//                  again after each of the eight activities was opened from
//                  its button and closed, with an empty and with a filled
//                  picture cache;
//   StartUp4k      the program's own start-up work with a filled cache on
//                  two processors (taskset): the start window, the menu
//                  without its 4 s wait, the hub, the menu shown, activated
//                  and drawn;
//   OpenActivity4k from the click on an activity's button to its window
//                  drawn, with a filled cache: the first opening in the
//                  process (pictures from the cache folder) and the next one;
//                  of it, the time to the window's first Show event (made
//                  and set up) and from its first paint to its pixels out;
//   OpenPlateActivity4k the same for the colouring windows (1, 2 and 6) with
//                  every picture in the cache but the colouring plates, on
//                  two processors: the first plate drawn from its drawing.
// Each child's figure is the median of its repeats.
#include <benchmark/benchmark.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <vector>

#include "app/activity_frame.h"
#include "app/main_menu.h"
#include "app/program_start.h"
#include "app/splash.h"
#include "bench_application.h"
#include "platform/base/paths.h"
#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/application.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/message_box.h"
#include "program_child.h"
#include "services/hub.h"
#include "support/test_seams.h"
#include "support/test_services.h"

namespace {

using programchild::Report;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// ------------------------------------------------------------ the child

// The processor time of the whole process (all its threads) so far; on a
// busy machine it says what the work costs where the clock also counts the
// waits for a processor.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The program's own application object, on the screen the parent chose.
void startChild() {
    static int argc = 1;
    static char name[] = "smodder";
    static char* argv[] = {name, nullptr};
    static Application app(argc, argv, testsupport::TestBoxes());
    Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    testsupport::TestBoxes().answer = [](const MessageBoxRequest& r) { return r.escapeButton; };
}

// Times from `clock`'s start to a window's first Show event (its creation
// and set-up done), to its first Paint event, and to its pixels handed to
// the window system (the flush follows the paint in the same pass), then
// `drawn` is called.
struct Opening {
    double shown = -1, painting = -1, drawn = -1;
};
class DrawnWatcher : public QObject {
  public:
    DrawnWatcher(const QElapsedTimer& clock, std::function<bool(QWidget*)> isTarget,
                 std::function<void()> drawn)
        : clock_(clock), isTarget_(std::move(isTarget)), drawn_(std::move(drawn)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool show = e->type() == QEvent::Show, paint = e->type() == QEvent::Paint;
        if ((show || paint) && o->isWidgetType() && isTarget_(static_cast<QWidget*>(o)->window())) {
            if (show && times.shown < 0)
                times.shown = ms();
            if (paint && times.painting < 0) {
                times.painting = ms();
                QTimer::singleShot(0, this, [this] {
                    times.drawn = ms();
                    drawn_();
                });
            }
        }
        return false;
    }
    Opening times;

  private:
    double ms() const { return double(clock_.nsecsElapsed()) / 1e6; }
    const QElapsedTimer& clock_;
    std::function<bool(QWidget*)> isTarget_;
    std::function<void()> drawn_;
};

// The program as main() starts it (StartProgram), up to its menu activated and drawn;
// returns the milliseconds it took.
double startProgram() {
    QElapsedTimer clock;
    clock.start();
    bool drawn = false;
    DrawnWatcher watcher(
        clock, [](QWidget* w) { return w == SmodMenu; }, [&] { drawn = true; });
    // The hub is kept for the whole run, as the program does.
    StartProgram(testsupport::TestBoxes(), testsupport::TestClock(), 0).release();
    while (!drawn || !SmodMenu->BtnNivo2->Enabled())
        ProcessMessages();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Clicks activity `number`'s button and times its opening from the click;
// the window is closed a little after it is drawn, and freed.
Opening openAndClose(int number) {
    QElapsedTimer clock;
    DrawnWatcher watcher(
        clock, [number](QWidget* w) { return w == ActivityWindow(number); },
        [number] {
            QTimer::singleShot(300, [number] {
                if (ActivityWindow(number))
                    ActivityWindow(number)->close();
            });
        });
    // A window that never draws is closed all the same.
    QTimer::singleShot(20000, [number] {
        if (ActivityWindow(number))
            ActivityWindow(number)->close();
    });
    clock.start();
    QTest::mouseClick(SmodMenu->ActivityButton(number), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WaitMs(200);
    if (watcher.times.drawn < 0)
        qFatal("activity %d was not drawn", number);
    return watcher.times;
}

void reportOpening(const char* name, const Opening& o) {
    const std::string n = name;
    Report((n + "_ms").c_str(), o.drawn);
    Report((n + "_create_ms").c_str(), o.shown);
    Report((n + "_paint_ms").c_str(), o.drawn - o.painting);
}

void ChildTask(benchmark::State& state) {
    startChild();
    const QString task = programchild::Task();
    for (auto _ : state) {
        if (task == QLatin1String("memory")) {
            startProgram();
            WaitMs(500);
            Report("menu_MB", programchild::ResidentMB());
            Report("menu_shm_MB", programchild::StatusMB("RssShmem"));
            Report("menu_files_MB", programchild::StatusMB("RssFile"));
            Report("menu_anon_MB", programchild::StatusMB("RssAnon"));
            for (int n = 1; n <= kActivityCount; ++n)
                openAndClose(n);
            WaitMs(500);
            Report("after_MB", programchild::ResidentMB());
        } else if (task == QLatin1String("start")) {
            const double cpu = cpuMs();
            Report("start_ms", startProgram());
            Report("start_cpu_ms", cpuMs() - cpu);
        } else if (task.startsWith(QLatin1String("open "))) {
            const int number = task.mid(5).toInt();
            startProgram();
            WaitMs(300);
            reportOpening("first", openAndClose(number));
            reportOpening("again", openAndClose(number));
        }
    }
    // The figures are out; once the pictures drawn meanwhile are in the
    // cache folder, the parent needs nothing else.
    Resources::WaitForBackgroundDrawing();
    QThreadPool::globalInstance()->waitForDone();
    _exit(0);
}

[[maybe_unused]] const bool childRegistered = [] {
    if (!programchild::Task().isEmpty())
        benchmark::RegisterBenchmark("ChildTask", ChildTask)->Iterations(1);
    return true;
}();

// ------------------------------------------------------------ the parent

// A home whose picture cache was filled by one run through every activity.
QString filledHome() {
    static QTemporaryDir home;
    static const bool filled = [] {
        programchild::Run(QStringLiteral("memory"), home.path());
        return true;
    }();
    (void)filled;
    return home.path();
}

template <class F> void measure(benchmark::State& state, F f) {
    EnsureBenchApplication();
    state.SetLabel(programchild::Screen::For(programchild::k4k).Label().toStdString());
    try {
        for (auto _ : state)
            f();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void Memory4k(benchmark::State& state) {
    const bool filled = state.range(0) != 0;
    measure(state, [&] {
        QMap<QString, std::vector<double>> figures;
        for (int i = 0; i < 3; ++i) {
            QTemporaryDir empty;
            const auto f =
                programchild::Run(QStringLiteral("memory"), filled ? filledHome() : empty.path());
            for (auto it = f.begin(); it != f.end(); ++it)
                figures[it.key()].push_back(it.value());
        }
        for (auto it = figures.begin(); it != figures.end(); ++it)
            if (it.key() != QLatin1String("after_MB"))
                state.counters[it.key().toStdString()] = median(it.value());
        const double menu = median(figures.value(QStringLiteral("menu_MB")));
        const double after = median(figures.value(QStringLiteral("after_MB")));
        state.counters["after_all_MB"] = after;
        state.counters["growth_MB"] = after - menu;
    });
}
BENCHMARK(Memory4k)
    ->ArgName("cache_filled")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void StartUp4k(benchmark::State& state) {
    measure(state, [&] {
        std::vector<double> ms, cpu;
        for (int i = 0; i < 7; ++i) {
            const auto f =
                programchild::Run(QStringLiteral("start"), filledHome(), programchild::TwoCpus());
            ms.push_back(f.value(QStringLiteral("start_ms")));
            cpu.push_back(f.value(QStringLiteral("start_cpu_ms")));
        }
        state.counters["start_ms"] = median(ms);
        state.counters["start_cpu_ms"] = median(cpu);
    });
}
BENCHMARK(StartUp4k)->Iterations(1)->Unit(benchmark::kMillisecond);

// Activity `state.range(0)` opened twice in each of three children, each
// started with the home `home()` makes for it, on the processors `cpus`;
// each figure is the median of the three.
template <class Home>
void measureOpening(benchmark::State& state, Home home, const QString& cpus = QString()) {
    const QString task = QStringLiteral("open %1").arg(state.range(0));
    measure(state, [&] {
        QMap<QString, std::vector<double>> figures;
        for (int i = 0; i < 3; ++i) {
            QTemporaryDir dir;
            const auto f = programchild::Run(task, home(dir), cpus);
            for (auto it = f.begin(); it != f.end(); ++it)
                figures[it.key()].push_back(it.value());
        }
        for (auto it = figures.begin(); it != figures.end(); ++it)
            state.counters[it.key().toStdString()] = median(it.value());
    });
}

void OpenActivity4k(benchmark::State& state) {
    measureOpening(state, [](const QTemporaryDir&) { return filledHome(); });
}
BENCHMARK(OpenActivity4k)
    ->ArgName("activity")
    ->DenseRange(1, 8)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A copy of the filled home without the drawn colouring plates.
void copyWithoutPlates(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (it.fileName().startsWith(QLatin1String("plate")))
            continue;
        const QString copy = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
}

void OpenPlateActivity4k(benchmark::State& state) {
    measureOpening(
        state,
        [](const QTemporaryDir& dir) {
            copyWithoutPlates(filledHome(), dir.path());
            return dir.path();
        },
        programchild::TwoCpus());
}
BENCHMARK(OpenPlateActivity4k)
    ->ArgName("activity")
    ->Arg(1)
    ->Arg(2)
    ->Arg(6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
