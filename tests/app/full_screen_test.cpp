// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1366x768 1920x1080
// Full-screen mode, a kiosk for the youngest: from Options > Full screen,
// the user's settings file or the school's, the menu and every activity fill
// the screen without a frame, their layout centred on the menu's colour;
// quitting needs the print password when one is set, and a close by the
// window manager asks the stop question first.
#include <QtTest>

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "app/activity_frame.h"
#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/scroll_bar.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/message_box.h"
#include "platform/widgets/owned_window.h"
#include "platform/widgets/screen.h"
#include "services/hub.h"
#include "services/password_window.h"
#include "support/file_bytes.h"
#include "support/menu_run.h"
#include "support/menu_text.h"
#include "support/test_main.h"

namespace {
using testsupport::ReadBytes;
using testsupport::WriteBytes;
QColor pixel(QWidget* w, QPoint p) {
    return w->grab().toImage().pixelColor(p);
}
} // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    testsupport::MenuRun run;
    QPointer<TSmodMenu>& menu = run.menu;
    std::vector<MessageBoxRequest> boxes;
    MsgButton answer = mbNo;
    QString typed; // what the password window is given, when it comes up
    bool passwordAsked = false;

    QString iniPath() const { return dir.path() + QStringLiteral("/SMODDER.ini"); }
    QString schoolPath() const {
        return Paths::SystemSettingsDir() + QStringLiteral("SMODDER.ini");
    }

    void start() { run.Start(); }

    // The window covers the screen without a frame, its layout scaled to
    // fit, centred, on the full-screen background.
    void checkFillsTheScreen(Form* w, TColor background) {
        const QRect screen = ScreenGeometry();
        QVERIFY(w->IsFullScreen());
        QVERIFY(w->windowState() & Qt::WindowFullScreen);
        QCOMPARE(w->geometry(), screen);
        const QRect layout = w->ToWidget(QRect(QPoint(0, 0), w->DesignSize()));
        const int top = w->MenuBar() ? w->MenuBar()->height() : 0;
        QVERIFY(QRect(0, top, screen.width(), screen.height() - top).contains(layout));
        // Touches two opposite edges, centred between the other two.
        QVERIFY2(layout.width() >= screen.width() - 1 ||
                     layout.height() >= screen.height() - top - 1,
                 qPrintable(QStringLiteral("%1x%2").arg(layout.width()).arg(layout.height())));
        QVERIFY(std::abs(layout.left() - (screen.width() - 1 - layout.right())) <= 1);
        QVERIFY(std::abs(layout.top() - top - (screen.height() - 1 - layout.bottom())) <= 1);
        if (layout.left() > 0)
            for (QPoint p :
                 {QPoint(0, screen.height() / 2), QPoint(screen.width() - 1, screen.height() / 2)})
                QCOMPARE(pixel(w, p), ToQColor(background));
        if (layout.bottom() < screen.height() - 1)
            QCOMPARE(pixel(w, QPoint(screen.width() / 2, screen.height() - 1)),
                     ToQColor(background));
    }

  private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        testsupport::MenuRun::PrepareProgram(dir.path());
        testsupport::TestBoxes().answer = [this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        };
    }
    void init() {
        QFile::remove(iniPath());
        QDir().mkpath(Paths::SystemSettingsDir());
        QFile::remove(schoolPath());
        boxes.clear();
        answer = mbNo;
        passwordAsked = false;
        Taal = 0;
    }
    void cleanup() {
        run.Stop();
        Form::SetFullScreen(false);
    }

    void aFormFillsTheScreen() {
        Form::SetFullScreen(true);
        Form::SetFullScreenBackground(clLime);
        Form w(nullptr, 640, 480);
        w.SetColor(clSilver);
        w.AdaptToScreen();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = ScreenGeometry();
        QCOMPARE(w.Scale(), std::min(screen.width() / 640.0, screen.height() / 480.0));
        checkFillsTheScreen(&w, clLime);
        QCOMPARE(pixel(&w, screen.center()), ToQColor(clSilver));
    }

    void settingsChooseTheMode_data() {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QByteArray>("school");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("changeable");
        QTest::newRow("neither") << QByteArray() << QByteArray() << false << true;
        QTest::newRow("own file") << QByteArray("Kiosk=1\n") << QByteArray() << true << true;
        QTest::newRow("own file, off") << QByteArray("Kiosk=0\n") << QByteArray() << false << true;
        QTest::newRow("school") << QByteArray() << QByteArray("Kiosk=1\n") << true << false;
        QTest::newRow("school over own")
            << QByteArray("Kiosk=0\n") << QByteArray("Kiosk=1\n") << true << false;
    }
    void settingsChooseTheMode() {
        QFETCH(QByteArray, own);
        QFETCH(QByteArray, school);
        QFETCH(bool, on);
        QFETCH(bool, changeable);
        if (!own.isEmpty())
            QVERIFY(WriteBytes(iniPath(), "[SMODDER]\n" + own));
        if (!school.isEmpty())
            QVERIFY(WriteBytes(schoolPath(), "[SMODDER]\n" + school));
        start();
        QCOMPARE(menu->IsFullScreen(), on);
        QCOMPARE(menu->MKiosk->isChecked(), on);
        QCOMPARE(menu->MKiosk->isEnabled(), changeable);
        QCOMPARE(testsupport::Unmarked(menu->MKiosk->text()), Tekst("menu.MKiosk"));
        if (on)
            checkFillsTheScreen(menu, menu->Color());

        // An activity as the menu makes it, on the menu's colour.
        menu->SBRed->SetPosition(200);
        ActivityForm* activity = Activity(3).create(menu, run.hub->Env());
        activity->show();
        QVERIFY(QTest::qWaitForWindowExposed(activity));
        QCOMPARE(activity->IsFullScreen(), on);
        if (on)
            checkFillsTheScreen(activity, menu->Color());
        else
            QVERIFY(!(activity->windowState() & Qt::WindowFullScreen));
        delete activity;
    }

    // The menu item switches the mode and keeps it in the settings file.
    void optionsItemSwitchesIt() {
        start();
        QVERIFY(!menu->IsFullScreen());
        menu->MKiosk->trigger();
        QVERIFY(menu->IsFullScreen());
        QTRY_VERIFY(menu->isVisible());
        checkFillsTheScreen(menu, menu->Color());
        QVERIFY(ReadBytes(iniPath()).contains("Kiosk=1"));
        menu->MKiosk->trigger();
        QVERIFY(!menu->IsFullScreen());
        QVERIFY(!(menu->windowState() & Qt::WindowFullScreen));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(ReadBytes(iniPath()).contains("Kiosk=0"));
    }

    // The menu bar's menus take the window's scale as they open: a switch
    // to full screen changes it (the screen without a frame), and menus made
    // before show their texts and sizes at the new scale.
    void menusTakeTheScaleOfNow() {
        start();
        const double windowed = menu->Scale();
        menu->MKiosk->trigger();
        QTRY_VERIFY(menu->isVisible());
        qInfo("scale %g windowed, %g on the full screen", windowed, menu->Scale());
        for (QMenu* m : {menu->Bestand1, menu->Opties1, menu->Help1}) {
            m->popup(menu->mapToGlobal(QPoint(0, 0)));
            QTRY_VERIFY(m->isVisible());
            QCOMPARE(GivenScale(m), menu->Scale());
            QCOMPARE(m->font().pixelSize(), menu->ScaleLength(13));
            m->hide();
        }
    }

    // Quitting: the stop question, then the print password when one is
    // set; by Escape (the stop button) and by the window manager's close.
    void quittingNeedsThePassword_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<MsgButton>("reply");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("quits");
        for (const char* how : {"escape", "window manager"}) {
            const QByteArray h(how);
            QTest::newRow(h + ", no password")
                << QString(how) << QByteArray() << mbYes << QString() << false << true;
            QTest::newRow(h + ", answered No")
                << QString(how) << QByteArray("Rainbow") << mbNo << QString() << false << false;
            QTest::newRow(h + ", the password") << QString(how) << QByteArray("Rainbow") << mbYes
                                                << QStringLiteral("rainbow") << true << true;
            QTest::newRow(h + ", a wrong one") << QString(how) << QByteArray("Rainbow") << mbYes
                                               << QStringLiteral("sun") << true << false;
        }
    }
    void quittingNeedsThePassword() {
        QFETCH(QString, how);
        QFETCH(QByteArray, password);
        QFETCH(MsgButton, reply);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        QFETCH(bool, quits);
        QVERIFY(WriteBytes(iniPath(),
                           "[SMODDER]\nKiosk=1\n" +
                               (password.isEmpty() ? QByteArray() : "PWrd=" + password + "\n")));
        start();
        QVERIFY(menu->IsFullScreen());
        answer = reply;
        // The password window, when it comes up, is given `typed` and OK.
        QTimer password_(this);
        connect(&password_, &QTimer::timeout, this, [&] {
            if (FPwrd && FPwrd->isVisible() && !passwordAsked) {
                passwordAsked = true;
                for (const QChar c : typed)
                    QTest::keyClick(FPwrd->Edit1, c.toLatin1());
                QTest::keyClick(FPwrd->Edit1, Qt::Key_Return);
            }
        });
        password_.start(20);
        if (how == QLatin1String("escape"))
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            menu->close();
        QTRY_VERIFY(!boxes.empty());
        QCOMPARE(boxes[0].text, TaalTekst(5) + QStringLiteral(" ?"));
        QTest::qWait(200);
        password_.stop();
        QCOMPARE(passwordAsked, asked);
        QCOMPARE(!menu || !menu->isVisible(), quits);
        // A wrong password is told in a second box.
        QCOMPARE(boxes.size(), std::size_t(asked && !quits ? 2 : 1));
    }

    // Out of full-screen mode the window manager's close quits at once, as
    // before.
    void framedTheCloseQuitsAtOnce() {
        start();
        menu->close();
        QVERIFY(boxes.empty());
        QVERIFY(!menu->isVisible());
    }
};

SMODDER_TEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
