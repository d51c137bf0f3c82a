// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768
//
// A monkey: seeded random presses, moves, drags, double clicks and keys sent
// through the window system to the main menu and to whatever window is on
// top of it (every activity, opened through its menu button, the message
// boxes, the about box, the help window, the menu bar's menus), with the
// language, level, hints and music switched between activities and every
// print dialog answered at random (a PDF page or cancelled). After each
// activity every window is closed again and must go; the live heap measured
// then must level off over the run.
//
// Environment: SMODDER_MONKEY_SEED (default 1) and SMODDER_MONKEY_EVENTS
// (default 2500). The seed is printed, so a failing run can be replayed.
#include <QtTest>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

#include "app/main_menu.h"
#include "platform/base/paths.h"
#include "platform/base/random.h"
#include "support/monkey.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

quint32 envNumber(const char* name, quint32 fallback) {
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

qint64 median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // The files the program finds beside itself.
        const QDir bin(QStringLiteral(SMODDER_BIN_DIR));
        for (const QString& f : bin.entryList({"*.bmp", "*.wav", "*.?sq", "*.html"}, QDir::Files))
            QVERIFY(QFile::copy(bin.filePath(f), dir.filePath(f)));
        Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
        // Closing the menu ends the program only for the user; here the
        // monkey starts it again.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void randomEventsFindNothing() {
        const quint32 seed = envNumber("SMODDER_MONKEY_SEED", 1);
        const int events = static_cast<int>(envNumber("SMODDER_MONKEY_EVENTS", 2500));
        RandSeed(seed);
        qInfo("monkey: seed %u, %d events (replay with SMODDER_MONKEY_SEED=%u)", seed, events,
              seed);
        QElapsedTimer clock;
        clock.start();
        testsupport::MonkeyRun run;
        run.seed = seed;
        run.events = events;
        const testsupport::MonkeyResult monkey = testsupport::RunMonkey(run);
        const std::vector<qint64>& heap = monkey.heap;
        qInfo("monkey: seed %u: %d events, %d activities, %d restarts, %.1f s, heap %.1f MB "
              "after the first activity, %.1f MB at the end",
              seed, monkey.sent, monkey.rounds, monkey.restarts, clock.elapsed() / 1000.0,
              heap.empty() ? 0.0 : heap.front() / 1e6, heap.empty() ? 0.0 : heap.back() / 1e6);
        QVERIFY2(monkey.fault.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(monkey.fault)));
        QVERIFY(monkey.sent >= events);

        // The heap levels off: what the last quarter of the activities
        // leaves behind is no more than what the second quarter left, give
        // or take the caches that fill as pictures and texts are seen.
        const size_t n = heap.size();
        if (n >= 8) {
            const qint64 early = median({heap.begin() + n / 4, heap.begin() + n / 2});
            const qint64 late = median({heap.begin() + 3 * n / 4, heap.end()});
            QVERIFY2(late <= early + std::max<qint64>(16 << 20, early / 4),
                     qPrintable(QStringLiteral("seed %1: the heap grew from %2 to %3 bytes")
                                    .arg(seed)
                                    .arg(early)
                                    .arg(late)));
        }
    }

    // A round ends only once the activity's window is gone: a closed window
    // that is never freed is reported, also when the menu no longer refers
    // to it.
    void aClosedWindowThatStaysIsReported() {
        // Swallows the window's freeing.
        class Keeper : public QObject {
            bool eventFilter(QObject*, QEvent* event) override {
                return event->type() == QEvent::DeferredDelete;
            }
        };
        static Keeper keeper;
        testsupport::MonkeyRun run;
        run.events = 1;
        for (ActivityDescription& activity : run.activities)
            if (const ActivityFactory create = activity.create)
                activity.create = [create](QWidget* owner, const Environment& env) {
                    ActivityForm* window = create(owner, env);
                    if (window)
                        window->installEventFilter(&keeper);
                    return window;
                };
        const testsupport::MonkeyResult monkey = testsupport::RunMonkey(run);
        QVERIFY2(monkey.fault.contains(QStringLiteral("still exists after closing")),
                 qPrintable(monkey.fault));
    }
};

SMODDER_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
