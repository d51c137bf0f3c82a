// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080 3840x2160
// The windows the program opens over another one stand centred over it on a
// real X display, under a window manager (openbox) and without one: the
// stop question, the about box and the help window over the menu (also in
// full-screen mode), and over an activity the password window, the box of a
// wrong password and the print dialog. Centred means the window as the eye
// sees it, its frame (the title bar and borders the window manager puts
// around it) included, over its owner's, and whole on the screen.
//
// The test starts an X server of its own (Xvfb, of the run's screen size,
// on SMODDER_TEST_X_DISPLAY or one of the next nine) and runs the windows in
// a second copy of itself on Qt's X platform there, once under openbox and
// once on the bare display; the copy measures each window where the X
// server has it, with the frame the window manager says it put around it,
// and answers it. Without SMODDER_TEST_X_DISPLAY, Xvfb or openbox the test
// is skipped.
#include <QtTest>

#include <QPrintDialog>
#include <xcb/xcb.h>

#include "activity_kit/activity_form.h"
#include "app/about_box.h"
#include "app/activity_frame.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "language/catalogue.h"
#include "platform/base/paths.h"
#include "platform/widgets/controls/edit.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/screen.h"
#include "services/hub.h"
#include "services/password_window.h"
#include "support/modal_answers.h"
#include "support/screen_look.h"
#include "support/test_hub.h"
#include "support/test_main.h"
#include "support/test_seams.h"
#include "support/x_display.h"

using testsupport::ModalAnswers;

namespace {

constexpr char kChild[] = "SMODDER_OWNED_WINDOWS_CHILD";
constexpr char kUnderWindowManager[] = "SMODDER_OWNED_WINDOWS_FRAMED";

// Where the X server shows `window`: its client area in root coordinates
// grown by the frame the window manager put around it (_NET_FRAME_EXTENTS).
// Nothing while it is not mapped, or, when a window manager runs, not yet
// framed.
std::optional<QRect> shownFrame(const QWidget* window, bool framed) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, id, root->root, 0, 0), nullptr);
    const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(sizeof name - 1), name), nullptr);
    xcb_get_property_reply_t* extents =
        atom && atom->atom
            ? xcb_get_property_reply(
                  c, xcb_get_property(c, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr)
            : nullptr;
    std::optional<QRect> shown;
    if (viewable && geometry && at) {
        QRect r(at->dst_x, at->dst_y, geometry->width, geometry->height);
        if (extents && extents->format == 32 && xcb_get_property_value_length(extents) == 16) {
            const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(extents));
            shown = r.adjusted(-int(v[0]), -int(v[2]), int(v[1]), int(v[3]));
        } else if (!framed) {
            shown = r;
        }
    }
    std::free(geometry);
    std::free(at);
    std::free(atom);
    std::free(extents);
    return shown;
}

// The window's frame once it has stood still for a while (a window may be
// placed again once its frame is known), at most 10 s.
std::optional<QRect> settledFrame(const QWidget* window, bool framed) {
    QElapsedTimer clock;
    clock.start();
    std::optional<QRect> last;
    for (int same = 0; clock.elapsed() < 10000;) {
        QTest::qWait(50);
        const std::optional<QRect> now = shownFrame(window, framed);
        same = now && now == last ? same + 1 : 0;
        if (same >= 6)
            return now;
        last = now;
    }
    return std::nullopt;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The child's part: each kind of window over its owner, measured and
// answered; what is wrong is collected in `faults`.
class Windows {
  public:
    explicit Windows(bool framed) : framed_(framed) {}
    bool Framed() const { return framed_; }
    QStringList faults;

    // `window`, named `what`, stands centred over `owner`, whole on the screen.
    void checkOver(const QWidget* window, const QWidget* owner, const QString& what) {
        const std::optional<QRect> box = settledFrame(window, framed_);
        const std::optional<QRect> under = settledFrame(owner, framed_);
        if (!box || !under) {
            faults << what + QStringLiteral(" is not shown");
            return;
        }
        testsupport::KeepLook(const_cast<QWidget*>(window),
                              (framed_ ? QStringLiteral("openbox ") : QStringLiteral("bare ")) +
                                  what);
        const QPoint off = box->center() - under->center();
        const bool inside = ScreenGeometry().contains(*box);
        qInfo("%s: %s over %s", qPrintable(what), qPrintable(describe(*box)),
              qPrintable(describe(*under)));
        if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2 || !inside)
            faults << LanguageCode(Taal) +
                          QStringLiteral(": %1 at %2 over %3: %4 %5 from its centre%6")
                              .arg(what, describe(*box), describe(*under))
                              .arg(off.x())
                              .arg(off.y())
                              .arg(inside ? QString() : QStringLiteral(", off the screen"));
    }

    void overTheMenu(TSmodMenu& menu, const QString& mode = {}) {
        {
            ModalAnswers answers({[&](QWidget* box) {
                checkOver(box, &menu, mode + QStringLiteral("stop question"));
                QTest::keyClick(box, Qt::Key_Escape);
            }});
            menu.activateWindow();
            menu.BtnStopClick();
            if (answers.Answered() != 1)
                faults << mode + QStringLiteral("no stop question");
        }
        {
            ModalAnswers answers({[&](QWidget* box) {
                checkOver(box, &menu, mode + QStringLiteral("about box"));
                QTest::keyClick(box, Qt::Key_Escape);
            }});
            menu.Over1Click();
            if (answers.Answered() != 1)
                faults << mode + QStringLiteral("no about box");
        }
        HelpViewer* help = HelpViewer::ShowContents(&menu);
        checkOver(help, &menu, mode + QStringLiteral("help window"));
        help->close();
    }

    void overAnActivity(TSmodMenu& menu, TFMuziek& hub, int number, bool withPrintDialog) {
        ActivityForm* w = Activity(number).create(&menu, hub.Env());
        w->SetInputs({1, 0, true});
        w->show();
        if (!QTest::qWaitForWindowExposed(w, 10000)) {
            faults << QStringLiteral("activity %1 is not shown").arg(number);
            return;
        }
        const QString name = QStringLiteral("activity %1").arg(number);
        hub.Printing.PrintPassword = QStringLiteral("KLEUR");
        {
            ModalAnswers answers({[&](QWidget* window) {
                                      checkOver(window, w, name + QStringLiteral(" password"));
                                      if (auto* password = qobject_cast<TFPwrd*>(window)) {
                                          QTest::keyClicks(password->Edit1, QStringLiteral("x"));
                                          password->BtnOK->click();
                                      } else {
                                          window->close();
                                      }
                                  },
                                  [&](QWidget* box) {
                                      checkOver(box, w, name + QStringLiteral(" wrong password"));
                                      QTest::keyClick(box, Qt::Key_Escape);
                                  }});
            hub.Printing.PasswordAccepted(w);
            if (answers.Answered() != 2)
                faults << name + QStringLiteral(": no password window and box");
        }
        hub.Printing.PrintPassword = QStringLiteral(" ");
        if (withPrintDialog) {
            ModalAnswers answers({[&](QWidget* dialog) {
                checkOver(dialog, w, QStringLiteral("print dialog"));
                qobject_cast<QDialog*>(dialog)->reject();
            }});
            PrintDialog().Execute(w);
            if (answers.Answered() != 1)
                faults << QStringLiteral("no print dialog");
        }
        w->done(mrCancel);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private:
    bool framed_;
};

// In Dutch and German (the longest texts); in the four languages of the
// program when the screen is kept to look at.
void showEveryKindOfWindow() {
    Paths::SetProgramForTesting(QStringLiteral(SMODDER_BIN_DIR "/"), QStringLiteral("smodder"));
    testsupport::TestHub hub;
    Windows windows(qEnvironmentVariableIsSet(kUnderWindowManager));
    const int languages = qEnvironmentVariableIsSet("SMODDER_GRAB_DIR") ? 4 : 2;
    for (int language = 0; language < languages && LanguageExists(language); ++language) {
        Taal = static_cast<qint8>(language);
        TSmodMenu menu(*hub, 0);
        menu.show();
        menu.DoeTaal();
        QVERIFY(QTest::qWaitForWindowExposed(&menu, 10000));
        windows.overTheMenu(menu);
        windows.overAnActivity(menu, *hub, 7, true);
        windows.overAnActivity(menu, *hub, 1, false);
    }
    Taal = 0;
    // In full-screen mode (as the menu's option sets it, once the menu has
    // started): over a window without a frame, the boxes have one.
    {
        TSmodMenu menu(*hub, 0);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu, 10000));
        QTest::qWait(100);
        Form::SetFullScreen(true);
        menu.AdaptToScreen();
        QTRY_VERIFY_WITH_TIMEOUT(shownFrame(&menu, windows.Framed()) == ScreenGeometry(), 20000);
        windows.overTheMenu(menu, QStringLiteral("full screen "));
    }
    Form::SetFullScreen(false);
    QVERIFY2(windows.faults.isEmpty(), qPrintable(windows.faults.join(u'\n')));
}

} // namespace

class OwnedWindowsPlacementTest : public QObject {
    Q_OBJECT

    QString first; // the first X display to try
    testsupport::XDisplay x;

    // The windows in a copy of this program on the test's display, under
    // the window manager or not.
    void runChild(bool framed) {
        QProcessEnvironment env = x.Environment();
        env.insert(QStringLiteral("SMODDER_TEST_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QLatin1String(kChild), QStringLiteral("1"));
        if (framed)
            env.insert(QLatin1String(kUnderWindowManager), QStringLiteral("1"));
        // As the window manager test: the X keyboard library hands strndup a
        // buffer not NUL-terminated, which strict string checks stop on.
        if (const QString asan = env.value(QStringLiteral("ASAN_OPTIONS")); !asan.isEmpty())
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       QString(asan).replace(QStringLiteral("strict_string_checks=1"),
                                             QStringLiteral("strict_string_checks=0")));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {framed ? QStringLiteral("underOpenbox") : QStringLiteral("onBareX")});
        QVERIFY(child.waitForStarted());
        if (!child.waitForFinished(200000)) {
            child.kill();
            child.waitForFinished(5000);
        }
        const QByteArray out = child.readAll();
        qInfo("%s", out.constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 out.constData());
    }

  private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet(kChild))
            return;
        first = qEnvironmentVariable("SMODDER_TEST_X_DISPLAY");
        if (first.isEmpty())
            QSKIP("SMODDER_TEST_X_DISPLAY names no X display for this test");
        if (const QStringList missing = testsupport::MissingXTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing.join(u' ') + QStringLiteral(" not installed")));
        const testsupport::XDisplay::Started started =
            x.Start(QGuiApplication::primaryScreen()->size(), first);
        if (started == testsupport::XDisplay::Started::NoFreeDisplay)
            QSKIP("no free X display for the test's server");
        QVERIFY2(started == testsupport::XDisplay::Started::Yes, "Xvfb starts");
    }

    void underOpenbox() {
        if (qEnvironmentVariableIsSet(kChild)) {
            showEveryKindOfWindow();
            return;
        }
        QString why;
        QVERIFY2(x.StartWindowManager(&why), qPrintable(why));
        const auto bare = qScopeGuard([this] { x.StopWindowManager(); });
        runChild(true);
    }

    void onBareX() {
        if (qEnvironmentVariableIsSet(kChild)) {
            showEveryKindOfWindow();
            return;
        }
        runChild(false);
    }
};

SMODDER_TEST_MAIN(OwnedWindowsPlacementTest)
#include "owned_windows_placement_test.moc"
