// SPDX-License-Identifier: GPL-3.0-or-later
// On Wayland every window of the program (the start window, the menu, an
// activity, a message box over it) carries one app id, the desktop entry's
// name, so that a dock shows one program with its icon.
//
// The test starts a headless weston with a runtime folder of its own and runs
// the windows in a second copy of itself on Qt's Wayland platform, reading
// the app ids the windows send from the client's protocol log. Without weston
// or Qt's Wayland plugin the test is skipped.
#include <QtTest>

#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/activity_frame.h"
#include "app/desktop_identity.h"
#include "app/main_menu.h"
#include "app/splash.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/screen.h"
#include "services/hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {
constexpr char kChild[] = "SMODDER_WAYLAND_CHILD";

// The part of the program the test runs on Wayland: start window, menu, an
// activity, and a message box over it, each shown until the compositor has
// it on screen.
void showEveryKindOfWindow() {
    SetDesktopIdentity();
    QTemporaryDir dir;
    Paths::SetProgramForTesting(dir.path() + QLatin1Char('/'), QStringLiteral("smodder"));
    FSplash = new TFSplash;
    FSplash->show();
    QVERIFY(QTest::qWaitForWindowExposed(FSplash, 10000));
    TFMuziek hub(testsupport::TestBoxes(), testsupport::TestClock());
    auto* menu = new TSmodMenu(hub, 0);
    delete FSplash;
    FSplash = nullptr;
    menu->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(menu->BtnNivo2->Enabled(), 10000);

    bool boxShown = false;
    QTimer::singleShot(0, menu, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(ActivityWindow(3) && ActivityWindow(3)->isVisible(), 10000);
        QTest::qWait(500);
        QTimer::singleShot(1000, [&] {
            if (QWidget* box = QApplication::activeModalWidget(); box && box != ActivityWindow(3)) {
                boxShown = true;
                box->close();
            }
        });
        ShowMessageBox({QStringLiteral("Smodder"),
                        QStringLiteral("?"),
                        MsgIcon::None,
                        {{mbOK, QStringLiteral("OK")}},
                        mbOK});
        ActivityWindow(3)->close();
    });
    QVERIFY(RunActivity(3, Activity(3).create, menu, hub.Env(), [] { return ActivityInputs{}; }));
    QVERIFY(boxShown);
    delete menu;
}
} // namespace

class WaylandAppIdTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowSendsTheDesktopEntrysName() {
        if (qEnvironmentVariableIsSet(kChild)) {
            showEveryKindOfWindow();
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            QSKIP("weston is not installed");
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        if (!QFile::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")))
            QSKIP("Qt's Wayland platform plugin (qt6-wayland) is not installed");

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.remove(QStringLiteral("DISPLAY"));
        const QString socket = QStringLiteral("smodder-test");

        QProcess weston;
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::MergedChannels);
        weston.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"),
                      QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0"),
                      QStringLiteral("--width=1024"), QStringLiteral("--height=768")});
        QVERIFY(weston.waitForStarted());
        auto stopWeston = qScopeGuard([&] {
            weston.terminate();
            if (!weston.waitForFinished(5000)) {
                weston.kill();
                weston.waitForFinished(5000);
            }
        });
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(runtime.filePath(socket)) ||
                                      weston.state() != QProcess::Running,
                                  "weston makes its socket", 30000);
        QVERIFY2(weston.state() == QProcess::Running, weston.readAll().constData());

        QProcess child;
        // By its whole path: the test's child gets a runtime folder of its own.
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), runtime.filePath(socket));
        env.insert(QStringLiteral("SMODDER_TEST_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        env.insert(QLatin1String(kChild), QStringLiteral("1"));
        // In the sanitizer build the child's exit finds memory that
        // libwayland-client and Qt's Wayland plugin (unloaded by then) keep
        // for the life of the process; nothing of ours, and nothing the
        // suppression file can name by its module, so the child looks for
        // no leaks. Everything else the sanitizers check stays on.
        if (const QString asan = env.value(QStringLiteral("ASAN_OPTIONS")); !asan.isEmpty())
            env.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("everyWindowSendsTheDesktopEntrysName")});
        QVERIFY(child.waitForStarted());
        // The protocol log is long: read it as it comes.
        QByteArray log, out;
        QElapsedTimer clock;
        clock.start();
        while (child.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
            child.waitForReadyRead(200);
            log += child.readAllStandardError();
            out += child.readAllStandardOutput();
        }
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(5000);
        }
        log += child.readAllStandardError();
        out += child.readAllStandardOutput();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 out.constData());

        QStringList ids;
        const QRegularExpression setAppId(
            QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
        for (auto m = setAppId.globalMatch(QString::fromUtf8(log)); m.hasNext();)
            ids << m.next().captured(1);
        // Start window, menu, activity, message box.
        QVERIFY2(ids.size() >= 4, qPrintable(ids.join(u' ')));
        for (const QString& id : ids)
            QCOMPARE(id, QLatin1String(DesktopAppId()));
    }
};

SMODDER_TEST_MAIN(WaylandAppIdTest)
#include "wayland_app_id_test.moc"
