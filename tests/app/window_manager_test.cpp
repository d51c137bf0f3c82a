// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1366x768 1920x1080
// The real program on a real X server (Xvfb) under a window manager
// (openbox), at 640 x 480 and larger screens: the menu and an activity
// window fit on the screen whole, title bar and bottom row, and their size is
// fixed, so the window manager offers no maximising. A window destroyed from
// outside (xdotool windowclose) counts as closed: the activity hands back to
// a menu that answers, and the menu ends the program.
//
// The X display to use is named by SMODDER_TEST_X_DISPLAY (for example
// ":99"; the next nine are tried when it is taken); without it, or without
// Xvfb, openbox, xdotool and x11-utils, the test is skipped. The display
// number is the caller's choice, so that developers sharing a machine never
// start servers on each other's displays.
//
// CTest runs the program once per screen of the line above, side by side;
// the X server of each run has the size of the run's screen, and each check
// names the screens it runs on.
#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "support/test_main.h"
#include "support/x_display.h"

namespace {

// A program's output, or nothing when it failed.
std::optional<QString> run(const QString& display, const QString& program,
                           const QStringList& arguments) {
    return testsupport::RunOnDisplay(display, program, arguments);
}

int number(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A top-level window as the X server and the window manager see it.
struct XWindow {
    QRect client;   // in root coordinates
    QMargins frame; // the window manager's frame around it
    QSize minimum, maximum;
    QString allowed; // the actions the window manager allows
    QString wmClass; // the class part of WM_CLASS
    QString state;   // _NET_WM_STATE
    QRect Framed() const { return client.marginsAdded(frame); }
};

// The X id of the last window named `name`; empty when there is none.
QString windowId(const QString& display, const QString& name) {
    const auto ids = run(display, QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--name"), name});
    return ids ? ids->trimmed().split(u'\n').last() : QString();
}

std::optional<XWindow> findWindow(const QString& display, const QString& name) {
    const QString id = windowId(display, name);
    if (id.isEmpty())
        return std::nullopt;
    const auto info = run(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto props = run(display, QStringLiteral("xprop"), {QStringLiteral("-id"), id});
    if (!info || !props)
        return std::nullopt;
    const QRegularExpression extents(
        QStringLiteral("_NET_FRAME_EXTENTS\\(CARDINAL\\) = (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch e = extents.match(*props);
    if (!e.hasMatch())
        return std::nullopt; // not framed yet
    XWindow w;
    w.client = QRect(number(*info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")),
                     number(*info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")),
                     number(*info, QStringLiteral("Width:\\s+(\\d+)")),
                     number(*info, QStringLiteral("Height:\\s+(\\d+)")));
    w.frame = QMargins(e.captured(1).toInt(), e.captured(3).toInt(), e.captured(2).toInt(),
                       e.captured(4).toInt());
    w.minimum = QSize(number(*props, QStringLiteral("minimum size: (\\d+) by")),
                      number(*props, QStringLiteral("minimum size: \\d+ by (\\d+)")));
    w.maximum = QSize(number(*props, QStringLiteral("maximum size: (\\d+) by")),
                      number(*props, QStringLiteral("maximum size: \\d+ by (\\d+)")));
    w.allowed = props->section(QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), 1).section(u'\n', 0, 0);
    w.state = props->section(QStringLiteral("_NET_WM_STATE(ATOM)"), 1).section(u'\n', 0, 0);
    w.wmClass =
        QRegularExpression(QStringLiteral("WM_CLASS\\(STRING\\) = \"[^\"]*\", \"([^\"]*)\""))
            .match(*props)
            .captured(1);
    return w;
}

// Waits until the window is framed and has kept its place for a while (the
// menu adapts once more when its frame is known), at most `seconds`.
std::optional<XWindow> settledWindow(const QString& display, const QString& name,
                                     int seconds = 40) {
    QElapsedTimer clock;
    clock.start();
    std::optional<XWindow> last;
    int same = 0;
    while (clock.elapsed() < seconds * 1000) {
        const std::optional<XWindow> now = findWindow(display, name);
        same = now && last && now->client == last->client ? same + 1 : 0;
        if (same >= 4)
            return now;
        last = now;
        QTest::qWait(250);
    }
    return std::nullopt;
}

// The settled window once `done` holds for it, or as it is after `seconds`:
// the menu fits itself again when its frame becomes known, and goes full
// screen after it first showed, which on a busy machine (the sanitizer build
// beside other tests) can come after it first looked settled.
template <class Done>
std::optional<XWindow> settledUntil(const QString& display, const QString& name, Done done,
                                    int seconds = 40) {
    QElapsedTimer clock;
    clock.start();
    std::optional<XWindow> w = settledWindow(display, name, seconds);
    while (w && !done(*w) && clock.elapsed() < seconds * 1000) {
        QTest::qWait(250);
        if (std::optional<XWindow> now = findWindow(display, name))
            w = now;
    }
    return w;
}

// The settled window once it fits the screen whole.
std::optional<XWindow> fittedWindow(const QString& display, const QString& name,
                                    const QSize& screen, int seconds = 40) {
    return settledUntil(
        display, name,
        [&](const XWindow& w) { return QRect(QPoint(0, 0), screen).contains(w.Framed()); },
        seconds);
}

// The settled window once it covers the screen without a frame.
std::optional<XWindow> fullScreenWindow(const QString& display, const QString& name,
                                        const QSize& screen, int seconds = 40) {
    return settledUntil(
        display, name,
        [&](const XWindow& w) {
            return w.client == QRect(QPoint(0, 0), screen) && w.frame.isNull();
        },
        seconds);
}

QString describe(const XWindow& w, const QSize& screen) {
    const QRect f = w.Framed();
    return QStringLiteral("framed %1,%2 %3x%4 on %5x%6")
        .arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(screen.width())
        .arg(screen.height());
}

// The screen of this run (SMODDER_TEST_SCREEN, the size of the test's own
// screen), the size of the X server it starts.
QSize runScreen() {
    return QGuiApplication::primaryScreen()->size();
}

using testsupport::Child;

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    QString display;

    // The desktop entry names the windows' class, so a dock shows every
    // window under the program's one icon.
    void checkClassIsTheEntrys(const XWindow& w) {
        QFile entry(
            QStringLiteral(SMODDER_SOURCE_DIR "/resources/desktop/nl.smodder.Smodder.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString startupClass = QRegularExpression(QStringLiteral("(?m)^StartupWMClass=(.*)$"))
                                         .match(QString::fromUtf8(entry.readAll()))
                                         .captured(1);
        QVERIFY2(!startupClass.isEmpty(), "the desktop entry gives StartupWMClass");
        QCOMPARE(w.wmClass, startupClass);
    }

    void checkFitsWhole(const XWindow& w, const QSize& screen) {
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(w.Framed()), qPrintable(describe(w, screen)));
        QVERIFY2(w.frame.top() > 0, "framed by the window manager");
        QCOMPARE(w.minimum, w.client.size());
        QCOMPARE(w.maximum, w.client.size());
        QVERIFY2(!w.allowed.contains(QStringLiteral("MAXIMIZE")), qPrintable(w.allowed));
        QVERIFY2(!w.allowed.contains(QStringLiteral("RESIZE")), qPrintable(w.allowed));
    }

    // The menu started with or without openbox: each of its pictures is
    // drawn at one size only.
    void menuDrawnOnce(bool windowManager) {
        const QSize screen = runScreen();
        if (screen != QSize(1920, 1080))
            QSKIP("runs at 1920x1080");
        Session s;
        startSession(screen, s, {}, windowManager);
        if (QTest::currentTestFailed() || s.display.isEmpty())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!windowId(s.display, QStringLiteral("^Smodder !!!$")).isEmpty(),
                                 40000);
        // The pictures of the shown menu are all written once nothing new
        // has come for a while.
        const QDir cache(s.home.filePath(QStringLiteral("cache/smodder/pictures")));
        QStringList files;
        for (int same = 0; same < 8;) {
            QTest::qWait(250);
            const QStringList now = cache.entryList(QDir::Files, QDir::Name);
            same = now == files && !now.isEmpty() ? same + 1 : 0;
            files = now;
        }
        QMap<QString, QStringList> sizes; // picture -> the sizes it was drawn at
        for (const QString& f : files)
            sizes[f.section(u'-', 0, -3)] << f.section(u'-', -2, -2);
        QVERIFY2(sizes.contains(QStringLiteral("optie1")), qPrintable(files.join(u' ')));
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
            QVERIFY2(it.value().size() == 1,
                     qPrintable(it.key() + QStringLiteral(" drawn at ") + it.value().join(u' ')));
    }

    // An X server of our own with openbox on it, and the program started
    // there from a scratch directory (with `settings` as its settings file
    // when given), with a home of its own.
    struct Session {
        QTemporaryDir programDir, home; // outlive the processes
        testsupport::XDisplay x;
        Child smodder;
        QString display;
    };
    void startSession(const QSize& screen, Session& s, const QByteArray& settings = {},
                      bool windowManager = true) {
        const testsupport::XDisplay::Started started = s.x.Start(screen, display);
        if (started == testsupport::XDisplay::Started::NoFreeDisplay)
            QSKIP("no free X display for the test's server");
        QVERIFY2(started == testsupport::XDisplay::Started::Yes, "Xvfb starts");
        s.display = s.x.Display();
        QString why;
        QVERIFY2(!windowManager || s.x.StartWindowManager(&why), qPrintable(why));
        QProcessEnvironment env = s.x.Environment();

        // The program from a scratch directory, with a home of its own.
        QTemporaryDir& programDir = s.programDir;
        QTemporaryDir& home = s.home;
        const QString program = programDir.filePath(QStringLiteral("smodder"));
        QVERIFY(QFile::copy(QStringLiteral(SMODDER_BIN_DIR "/smodder"), program));
        Child& smodder = s.smodder;
        if (!settings.isEmpty()) {
            QFile ini(programDir.filePath(QStringLiteral("SMODDER.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write(settings) == settings.size());
        }
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), home.path());
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        // In the sanitizer build: the X keyboard library (libxkbcommon-x11)
        // hands strndup a buffer that is long enough but not NUL-terminated,
        // which strict string checks would stop the program on at start.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       QString(asan).replace(QStringLiteral("strict_string_checks=1"),
                                             QStringLiteral("strict_string_checks=0")));
        smodder.process.setProcessEnvironment(env);
        smodder.process.setWorkingDirectory(programDir.path());
        smodder.process.start(program, {});
        QVERIFY(smodder.process.waitForStarted());
    }

    // Real keys to the window that has the focus.
    static bool keys(const QString& display, const QStringList& names) {
        return run(display, QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names)
            .has_value();
    }

    // Covers the whole screen, without a frame, as a full-screen window.
    void checkFullScreen(const XWindow& w, const QSize& screen) {
        QCOMPARE(w.client, QRect(QPoint(0, 0), screen));
        QCOMPARE(w.frame, QMargins());
        QVERIFY2(w.state.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")), qPrintable(w.state));
    }

  private slots:
    void initTestCase() {
        display = qEnvironmentVariable("SMODDER_TEST_X_DISPLAY");
        if (display.isEmpty())
            QSKIP("SMODDER_TEST_X_DISPLAY names no X display for this test");
        if (const QStringList missing = testsupport::MissingXTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing.join(u' ') + QStringLiteral(" not installed")));
    }

    void menuAndActivityFitWhole() {
        const QSize screen = runScreen();
        if (!QList<QSize>{{640, 480}, {1024, 768}, {1366, 768}}.contains(screen))
            QSKIP("runs at 640x480, 1024x768 and 1366x768");
        Session s;
        startSession(screen, s);
        if (QTest::currentTestFailed() || s.display.isEmpty())
            return;
        const QString& display = s.display;
        const std::optional<XWindow> menu =
            fittedWindow(display, QStringLiteral("^Smodder !!!$"), screen);
        QVERIFY2(menu, "the menu shows");
        checkFitsWhole(*menu, screen);
        checkClassIsTheEntrys(*menu);

        // Activity 3 (the drawing board needs no picture files): a click in
        // the middle of its button, the third of the top row.
        const double scale =
            screen.width() == 640 ? 1.0 : std::min(screen.width() / 640.0, screen.height() / 480.0);
        const QPoint button =
            menu->client.topLeft() +
            QPoint(menu->client.width() / 2 + int((396 - 320) * scale),
                   int(20 * scale) + int(66 * std::min(scale, 1.0 * menu->client.height() / 461)));
        // A click the window missed while it was still busy is given again.
        const auto openActivity = [&] {
            std::optional<XWindow> activity;
            for (int attempt = 0; attempt < 3 && !activity; ++attempt) {
                if (!run(display, QStringLiteral("xdotool"),
                         {QStringLiteral("mousemove"), QString::number(button.x()),
                          QString::number(button.y()), QStringLiteral("click"),
                          QStringLiteral("1")}))
                    break;
                activity = settledWindow(display, QStringLiteral("^Tekenen maar"), 10);
            }
            return activity;
        };
        const std::optional<XWindow> activity = openActivity();
        QVERIFY2(activity, "the activity shows");
        checkFitsWhole(*activity, screen);
        checkClassIsTheEntrys(*activity);

        // The activity's window destroyed from outside: the menu answers
        // the next click, which opens the activity again.
        const auto destroy = [&](const QString& name) {
            const QString id = windowId(display, name);
            return !id.isEmpty() &&
                   run(display, QStringLiteral("xdotool"), {QStringLiteral("windowclose"), id});
        };
        QVERIFY(destroy(QStringLiteral("^Tekenen maar")));
        QTRY_VERIFY_WITH_TIMEOUT(windowId(display, QStringLiteral("^Tekenen maar")).isEmpty(),
                                 10000);
        QVERIFY2(openActivity(), "the menu answers after the activity's window was destroyed");
        QVERIFY(destroy(QStringLiteral("^Tekenen maar")));
        QTRY_VERIFY_WITH_TIMEOUT(windowId(display, QStringLiteral("^Tekenen maar")).isEmpty(),
                                 10000);
        // The menu's window destroyed: the program ends.
        QVERIFY(settledWindow(display, QStringLiteral("^Smodder !!!$"), 10));
        QVERIFY(destroy(QStringLiteral("^Smodder !!!$")));
        QVERIFY2(s.smodder.process.waitForFinished(20000),
                 "the program ends when the menu's window is destroyed");
    }

    // On an X display without a window manager the menu is laid out once,
    // for the frame it gets (none): each of its pictures is drawn at one
    // size, written once to the picture cache (a layout for a guessed title
    // bar drew them all a second time once the window was on the screen).
    void menuDrawnOnceWithoutWindowManager() { menuDrawnOnce(false); }
    // Under a window manager too: the frame is asked for before the first
    // layout, so the menu is not laid out again once it comes.
    void menuDrawnOnceUnderOpenbox() { menuDrawnOnce(true); }

    // Full-screen mode (Kiosk=1): the menu and an activity cover the screen
    // without a frame; Alt+F4 closes the activity but asks the stop question
    // before it closes the menu, which stays when the answer is No.
    void fullScreenUnderOpenbox() {
        const QSize screen = runScreen();
        if (!QList<QSize>{{640, 480}, {1366, 768}, {1920, 1080}}.contains(screen))
            QSKIP("runs at 640x480, 1366x768 and 1920x1080");
        Session s;
        startSession(screen, s, "[SMODDER]\nKiosk=1\n");
        if (QTest::currentTestFailed() || s.display.isEmpty())
            return;
        const QString& display = s.display;
        const QString menuName = QStringLiteral("^Smodder !!!$");
        std::optional<XWindow> menu = fullScreenWindow(display, menuName, screen);
        QVERIFY2(menu, "the menu shows");
        checkFullScreen(*menu, screen);

        // Activity 3 by the keyboard: the focus starts on activity 1, and
        // the first Tab shows the ring there.
        std::optional<XWindow> activity;
        for (int attempt = 0; attempt < 3 && !activity; ++attempt) {
            QVERIFY(keys(display, {QStringLiteral("Tab"), QStringLiteral("Tab"),
                                   QStringLiteral("Tab"), QStringLiteral("space")}));
            activity = settledWindow(display, QStringLiteral("^Tekenen maar"), 10);
        }
        QVERIFY2(activity, "the activity shows");
        activity = fullScreenWindow(display, QStringLiteral("^Tekenen maar"), screen, 10);
        QVERIFY2(activity, "the activity stays");
        checkFullScreen(*activity, screen);
        QVERIFY(keys(display, {QStringLiteral("alt+F4")}));
        QTRY_VERIFY_WITH_TIMEOUT(!findWindow(display, QStringLiteral("^Tekenen maar")), 10000);

        // Alt+F4 on the menu: the question, and No keeps the program.
        QVERIFY(keys(display, {QStringLiteral("alt+F4")}));
        QVERIFY2(settledWindow(display, QStringLiteral("^Bevestigen$"), 10), "the stop question");
        QCOMPARE(s.smodder.process.state(), QProcess::Running);
        QVERIFY(keys(display, {QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!findWindow(display, QStringLiteral("^Bevestigen$")), 10000);
        QTest::qWait(500);
        QCOMPARE(s.smodder.process.state(), QProcess::Running);
        QVERIFY(findWindow(display, menuName));
    }
};

SMODDER_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
