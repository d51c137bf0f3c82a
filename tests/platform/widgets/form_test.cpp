// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1024x768 1920x1080
#include <QHelpEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/form.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "support/test_main.h"
#include "support/test_seams.h"

namespace {

class ProbeForm : public Form {
  public:
    ProbeForm() : Form(nullptr, 640, 442) {}
    int activations = 0;
    int closes = 0;

  protected:
    void FormActivate() override { ++activations; }
    void FormClose() override { ++closes; }
};

struct Expected {
    double scale;
    bool maximised;
    QRect stop;     // the design rectangle 552,381 65x45, relative to the scaled layout
    int fontPixels; // a 24-pixel design font
};

// What each test screen must give for the menu's 640 x 442 layout.
Expected expectedFor(int screenWidth) {
    switch (screenWidth) {
    case 640:
        return {1.0, false, QRect(552, 381, 65, 45), 24};
    case 1024:
        return {1.6, true, QRect(883, 610, 104, 72), 38};
    case 1920:
        return {2.25, true, QRect(1242, 857, 146, 102), 54};
    }
    return {0, false, QRect(), 0};
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT
  private slots:
    // Under a window manager the title bar takes part of a maximised window:
    // the design must fit into what is left, or the stop buttons in the
    // bottom row fall off the screen.
    void scaleLeavesRoomForTheTitleBar_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("titleBar");
        QTest::addColumn<double>("scale");
        QTest::newRow("4:3, no window manager") << QSize(1024, 768) << 0 << 1.6;
        QTest::newRow("16:9, no window manager") << QSize(1920, 1080) << 0 << 2.25;
        QTest::newRow("4:3 under a title bar") << QSize(1024, 768) << 40 << 728 / 480.0;
        QTest::newRow("16:9 with a panel and a title bar")
            << QSize(1920, 1048) << 37 << 1011 / 480.0;
        QTest::newRow("5:4, width decides") << QSize(1280, 1024) << 40 << 2.0;
    }
    void scaleLeavesRoomForTheTitleBar() {
        QFETCH(QSize, available);
        QFETCH(int, titleBar);
        QFETCH(double, scale);
        const double s = FitScale(available, titleBar);
        QVERIFY(qFuzzyCompare(s, scale));
        QVERIFY(480 * s <= available.height() - titleBar + 1e-9);
        QVERIFY(640 * s <= available.width() + 1e-9);
    }

    void screenIsTheConfiguredOne() {
        const QList<QByteArray> wh = qgetenv("SMODDER_TEST_SCREEN").split('x');
        QCOMPARE(ScreenWidth(), wh.value(0).toInt());
        QCOMPARE(ScreenHeight(), wh.value(1).toInt());
        QCOMPARE(ScreenAvailableGeometry().size(), QSize(ScreenWidth(), ScreenHeight()));
    }

    // A form fits the screen as it is made: a control added right after
    // stands at its size on screen.
    void adaptationScalesOnceAndCentres() {
        const Expected e = expectedFor(ScreenWidth());
        QVERIFY2(e.scale > 0, "no expectation for this screen");
        ProbeForm form;
        auto* stop = form.Add<GlyphButton>(nullptr, 552, 381, 65, 45);
        form.SetFont(stop, Form::DesignFont(QStringLiteral("Arial"), 24, true));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QCOMPARE(form.Scale(), e.scale);
        QCOMPARE(form.Maximised(), e.maximised);
        QCOMPARE(stop->font().pixelSize(), e.fontPixels);
        // The window fills the screen by its own fixed size, never by the
        // maximised state a window manager would let the user restore.
        QVERIFY(!(form.windowState() & Qt::WindowMaximized));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        if (e.maximised) {
            QCOMPARE(form.frameGeometry(), ScreenAvailableGeometry());
        } else {
            QCOMPARE(form.size(), QSize(640, 442));
            QCOMPARE(form.frameGeometry().center(), ScreenAvailableGeometry().center());
        }
        // Close and the system menu only: no minimise or maximise button.
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The scaled layout (640 x 442 by the scale) sits in the middle.
        const QSize layout(qRound(640 * e.scale), qRound(442 * e.scale));
        const QPoint offset((form.width() - layout.width()) / 2,
                            (form.height() - layout.height()) / 2);
        QCOMPARE(stop->geometry(), e.stop.translated(offset));
        QCOMPARE(form.ToWidget(QRect(552, 381, 65, 45)), stop->geometry());
        // Every widget pixel of the button maps back into its design rectangle.
        const QRect g = stop->geometry();
        QCOMPARE(form.ToDesign(g.topLeft()), QPoint(552, 381));
        QCOMPARE(form.ToDesign(g.bottomRight()), QPoint(616, 425));
        QCOMPARE(form.ToDesign(g.topLeft() - QPoint(1, 1)), QPoint(551, 380));
    }

    // Under a window manager's frame every window fits on the screen whole,
    // title bar and bottom row: at 640 x 480 the design is scaled down just
    // enough, larger screens leave room for the frame. The size is fixed.
    void aFramedWindowFitsWhole_data() {
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("a thin frame") << QMargins(1, 20, 1, 1);
        QTest::newRow("a thick frame") << QMargins(4, 37, 4, 4);
    }
    void aFramedWindowFitsWhole() {
        QFETCH(QMargins, frame);
        SetWindowFrameForTesting(frame);
        ProbeForm form;
        form.AdaptToScreen();
        auto* stop = form.Add<GlyphButton>(nullptr, 552, 381, 65, 45);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SetWindowFrameForTesting(std::nullopt);
        // Where the frame goes: the window's position is the frame's.
        const QRect framed(form.pos(), form.size().grownBy(frame));
        QVERIFY2(ScreenAvailableGeometry().contains(framed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(framed.x())
                                .arg(framed.y())
                                .arg(framed.width())
                                .arg(framed.height())));
        QVERIFY(form.rect().contains(stop->geometry()));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        if (ScreenWidth() == 640)
            QVERIFY(form.Scale() < 1.0 && form.Scale() > 0.9);
    }

    void childOfPanelIsPlacedInsideIt() {
        ProbeForm form;
        form.AdaptToScreen();
        auto* panel = form.Add<ProPanel>(nullptr, 3, 16, 360, 432);
        auto* inner = form.Add<ProPanel>(panel, 7, 7, 344, 416);
        form.show();
        QCOMPARE(inner->parentWidget(), panel);
        QCOMPARE(QRect(inner->mapTo(&form, QPoint(0, 0)), inner->size()),
                 form.ToWidget(QRect(10, 23, 344, 416)));
        // Placing again after a new adaptation keeps the relation.
        form.AdaptToScreen();
        QCOMPARE(QRect(inner->mapTo(&form, QPoint(0, 0)), inner->size()),
                 form.ToWidget(QRect(10, 23, 344, 416)));
    }

    void menuBarLiesAboveTheLayout() {
        ProbeForm form;
        form.AdaptToScreen();
        auto* bar = new QMenuBar;
        bar->addMenu(QStringLiteral("&Bestand"));
        form.SetMenuBar(bar);
        auto* first = form.Add<ProPanel>(nullptr, 0, 0, 640, 10);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(bar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(bar->width(), form.width());
        QVERIFY(first->geometry().top() >= bar->geometry().bottom() + 1);
        if (!form.Maximised())
            QCOMPARE(form.height(), 442 + bar->height());
    }

    void marginShowsTheWindowColour() {
        ProbeForm form;
        form.AdaptToScreen();
        form.SetColor(0x00406080);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage shot = form.grab().toImage();
        const QRect layout = form.ToWidget(QRect(0, 0, 640, 442));
        QCOMPARE(QColor(shot.pixel(layout.center())), QColor(0x80, 0x60, 0x40));
        if (layout.top() > 0)
            QCOMPARE(QColor(shot.pixel(form.width() / 2, layout.top() / 2)),
                     QColor(0x80, 0x60, 0x40));
    }

    void escapePressesTheCancelButtonOnly() {
        ProbeForm form;
        auto* stop = form.Add<GlyphButton>(nullptr, 552, 381, 65, 45);
        int clicks = 0;
        stop->OnClick = [&] { ++clicks; };
        form.SetFreeOnClose(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(clicks, 0);
        QVERIFY(form.isVisible()); // no cancel button: Escape does nothing

        form.SetCancelButton(stop);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(clicks, 1);
        QVERIFY(form.isVisible()); // the handler decides; Escape itself closes nothing

        stop->setEnabled(false);
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(clicks, 1);
    }

    void hintSwitchSuppressesTooltips() {
        ProbeForm form;
        form.SetFreeOnClose(false);
        auto* button = form.Add<GlyphButton>(nullptr, 10, 10, 65, 45);
        button->SetHint(QStringLiteral("Stoppen"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QPoint at = button->rect().center();

        for (bool on : {false, true, false}) {
            form.SetShowHint(on);
            QTRY_VERIFY(!QToolTip::isVisible() || on); // a hint fades out
            QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
            QApplication::sendEvent(button, &help);
            QCOMPARE(QToolTip::isVisible(), on);
            if (on)
                QCOMPARE(QToolTip::text(), QStringLiteral("Stoppen"));
        }
    }

    void hintAppearanceIsYellowAndQuick() {
        SetupHintAppearance();
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(255, 255, 0));
        GlyphButton probe(nullptr);
        QCOMPARE(probe.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &probe), 1);
    }

    void activateRunsOnceAfterShowing() {
        ProbeForm form;
        form.SetFreeOnClose(false);
        form.show();
        QCOMPARE(form.activations, 0); // queued: not inside show()
        QTRY_COMPARE(form.activations, 1);
        form.hide();
        form.show();
        QCoreApplication::processEvents();
        QCOMPARE(form.activations, 1);
    }

    // A click that comes between showing and activation gets the
    // activation first: the window's state is set up before the click.
    void inputComesAfterTheActivation() {
        ProbeForm form;
        form.SetFreeOnClose(false);
        auto* ok = form.Add<GlyphButton>(nullptr, 10, 10, 65, 45);
        int activationsAtClick = -1;
        ok->OnClick = [&] { activationsAtClick = form.activations; };
        form.show();
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(activationsAtClick, 1);
        QTest::qWait(10);
        QCOMPARE(form.activations, 1);
    }

    void closedBeforeActivationIsNeverActivated() {
        ProbeForm form;
        form.SetFreeOnClose(false);
        QTimer::singleShot(0, &form, [&] { form.SetModalResult(mrNo); });
        QCOMPARE(form.ShowModal(), int(mrNo));
        QCoreApplication::processEvents();
        QCOMPARE(form.activations, 0);
    }

    void modalResultEndsShowModalAndFreesTheForm() {
        QPointer<ProbeForm> form = new ProbeForm;
        QTimer::singleShot(0, form, [&] { form->SetModalResult(mrYes); });
        QCOMPARE(form->ShowModal(), int(mrYes));
        QCOMPARE(form->closes, 1);
        QVERIFY(form); // still there until pending events are handled
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }

    void closeBoxClosesWithCancelAndFrees() {
        QPointer<ProbeForm> form = new ProbeForm;
        QTimer::singleShot(0, form, [&] { form->close(); });
        QCOMPARE(form->ShowModal(), int(mrCancel));
        QCOMPARE(form->closes, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }

    // A modal window closed from inside one of its own waits (a flash, a
    // tune) stays until that handler has returned, and goes after.
    void closedDuringItsOwnWaitIsFreedAfterTheWait() {
        QPointer<ProbeForm> form = new ProbeForm;
        auto* ok = form->Add<GlyphButton>(nullptr, 10, 10, 65, 45);
        bool aliveAfterWait = false;
        ok->OnClick = [&] {
            QTimer::singleShot(0, form, [&] { form->SetModalResult(mrOk); });
            WaitMs(30);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveAfterWait = !form.isNull() && !form->isVisible();
        };
        QTimer::singleShot(0, form, [&] { QTest::mouseClick(ok, Qt::LeftButton); });
        QCOMPARE(form->ShowModal(), int(mrOk));
        QVERIFY(aliveAfterWait);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }

    // The same for a window that is not modal, closed by one of its own
    // handlers, and for the window that owns it, closed from a handler of
    // the owned one (the menu's stop confirmed while an activity waits).
    void closedWhileInUseIsFreedWhenNoHandlerRuns() {
        QPointer<ProbeForm> owner = new ProbeForm;
        QPointer<ProbeForm> owned = new ProbeForm;
        owned->setParent(owner, owned->windowFlags());
        auto* ok = owned->Add<GlyphButton>(nullptr, 10, 10, 65, 45);
        bool bothAlive = false;
        ok->OnClick = [&] {
            owner->close();
            owned->close();
            WaitMs(20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            bothAlive = owner && owned;
        };
        owner->show();
        owned->show();
        QTRY_COMPARE(owned->activations, 1);
        ok->Click();
        QVERIFY(bothAlive);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owner.isNull());
        QVERIFY(owned.isNull());
    }

    // A window freed lets go of its pictures: once control is back in the
    // event loop, no more of them stay in memory than the budget.
    void aFreedWindowsPicturesGo() {
        Resources::ForgetDrawnPicturesForTesting();
        auto* window = new Form(nullptr, 640, 480);
        qint64 shown = 0;
        for (double scale = 5.0; shown <= 3 * Resources::kIdlePictureBudget; scale += 0.1) {
            auto* image = new ImageControl(window);
            image->LoadPicture(Resources::LoadBitmap(QStringLiteral("clown"), scale));
            shown += image->Picture().Image().sizeInBytes();
        }
        QCOMPARE(Resources::IdlePictureBytes(), 0);
        delete window;
        QTRY_VERIFY(Resources::IdlePictureBytes() <= Resources::kIdlePictureBudget);
        QVERIFY(Resources::IdlePictureBytes() > 0);
    }

    void buttonModalResultClosesAfterItsHandler() {
        QPointer<ProbeForm> form = new ProbeForm;
        auto* ok = form->Add<GlyphButton>(nullptr, 10, 10, 65, 45);
        ok->SetModalResult(mrOk);
        bool ranWhileShown = false;
        ok->OnClick = [&] { ranWhileShown = form->isVisible(); };
        QTimer::singleShot(0, form, [&] { QTest::mouseClick(ok, Qt::LeftButton); });
        QCOMPARE(form->ShowModal(), int(mrOk));
        QVERIFY(ranWhileShown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }
};

SMODDER_TEST_MAIN(FormTest)
#include "form_test.moc"
