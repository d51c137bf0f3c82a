// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1280x720
// The keyboard, screen-reader and touch support of the controls: Tab order,
// presses by Space and Enter, arrows within a group, the focus mark, the
// keyboard pointer over a picture, accessible roles, names and values, and
// the long press that shows a hint.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPointingDevice>
#include <QToolTip>

#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/pro_panel.h"
#include "platform/widgets/controls/progress_bar_3d.h"
#include "platform/widgets/controls/scroll_bar.h"
#include "platform/widgets/controls/speed_button.h"
#include "platform/widgets/controls/spin_button.h"
#include "platform/widgets/form.h"
#include "support/test_main.h"

namespace {

// A window with one control of each kind a mouse presses, in this order, and
// a panel that only shows a colour (no press: no focus).
class KeysForm : public Form {
  public:
    KeysForm() : Form(nullptr, 640, 480) {
        SetFreeOnClose(false);
        AdaptToScreen();
        for (int i = 0; i < 3; ++i) {
            levels[i] = Add<SpeedButton>(nullptr, 10 + 70 * i, 10, 65, 45);
            levels[i]->SetGroupIndex(1);
            levels[i]->OnClick = [this, i] { pressed << QStringLiteral("level%1").arg(i + 1); };
            levels[i]->SetHint(QStringLiteral("Level %1").arg(i + 1));
        }
        levels[0]->SetDown(true);
        shown = Add<ProPanel>(nullptr, 250, 10, 50, 45);
        pot = Add<Control<QWidget>>(nullptr, 310, 10, 50, 45);
        pot->OnClick = [this] { pressed << QStringLiteral("pot"); };
        pot->SetAccessibleName(QStringLiteral("red"));
        bar = Add<ScrollBar>(nullptr, 370, 10, 100, 30);
        bar->SetMax(255);
        bar->SetHint(QStringLiteral("Background"));
        picture = Add<ImageControl>(nullptr, 10, 100, 200, 150);
        picture->OnMouseDown = [this](Qt::MouseButton, int x, int y) {
            pressed << QStringLiteral("picture %1,%2").arg(x).arg(y);
        };
        picture->OnMouseMove = [this](int x, int y) { moves << QPoint(x, y); };
        gauge = Add<ProgressBar3D>(nullptr, 250, 100, 100, 20);
        gauge->SetHint(QStringLiteral("Score"));
        stop = Add<GlyphButton>(nullptr, 500, 400, 65, 45);
        stop->OnClick = [this] { pressed << QStringLiteral("stop"); };
        stop->SetHint(QStringLiteral("Stop"));
    }
    SpeedButton* levels[3];
    ProPanel* shown;
    Control<QWidget>* pot;
    ScrollBar* bar;
    ImageControl* picture;
    ProgressBar3D* gauge;
    GlyphButton* stop;
    QStringList pressed;
    QList<QPoint> moves;
};

QAccessibleInterface* access(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    void tabVisitsEveryPressableControlInOrder() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.levels[0]->setFocus(Qt::TabFocusReason);
        // The first key shows the ring where the focus is: the first Tab
        // leaves the focus there, so the control that had it is seen.
        QVERIFY(!FocusMarkShowing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.levels[0]));
        QVERIFY(FocusMarkShowing());
        QWidget* mark = form.findChild<QWidget*>(QStringLiteral("FocusMark"));
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->geometry().contains(form.levels[0]->geometry()));
        const QList<QWidget*> order = {form.levels[1], form.levels[2], form.pot,      form.bar,
                                       form.picture,   form.stop,      form.levels[0]};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.stop));
        // A mouse press leaves the focus where it is.
        QTest::mouseClick(form.levels[1], Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.stop));
    }

    void spaceAndEnterPress_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            const QString k = QKeySequence(key).toString();
            QTest::newRow(qPrintable("speed button " + k)) << 1 << key << "level2";
            QTest::newRow(qPrintable("click area " + k)) << 2 << key << "pot";
            QTest::newRow(qPrintable("glyph button " + k)) << 3 << key << "stop";
        }
    }
    void spaceAndEnterPress() {
        QFETCH(int, control);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget* target = control == 1   ? static_cast<QWidget*>(form.levels[1])
                          : control == 2 ? static_cast<QWidget*>(form.pot)
                                         : form.stop;
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(form.pressed, QStringList{pressed});
        if (control == 1)
            QVERIFY(form.levels[1]->Down() && !form.levels[0]->Down());
    }

    void arrowsMoveWithinAGroup() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.levels[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.levels[0], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.levels[1]));
        QTest::keyClick(form.levels[1], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.levels[2]));
        // The end of the row: the focus stays, it never jumps to another kind.
        QTest::keyClick(form.levels[2], Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.levels[2]));
        QTest::keyClick(form.levels[2], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form.levels[1]));
        QVERIFY(form.pressed.isEmpty());
        // On a scroll bar the arrows move the bar.
        form.bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.bar, Qt::Key_Right);
        QTest::keyClick(form.bar, Qt::Key_Right);
        QCOMPARE(form.bar->Position(), 2);
        QTest::keyClick(form.bar, Qt::Key_End);
        QCOMPARE(form.bar->Position(), 255);
    }

    // The ring shows after a key, around the focused control, and grows with
    // the window's scale; a mouse press takes it away.
    void focusMarkFollowsTheKeyboard() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.stop->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(form.levels[1], Qt::LeftButton);
        auto* mark = form.findChild<QWidget*>(QStringLiteral("FocusMark"));
        QVERIFY(!mark || !mark->isVisible());
        QTest::keyClick(form.stop, Qt::Key_Tab);
        QTRY_VERIFY((mark = form.findChild<QWidget*>(QStringLiteral("FocusMark"))) &&
                    mark->isVisible());
        QWidget* focused = QApplication::focusWidget();
        QTRY_VERIFY(mark->geometry().contains(focused->geometry()));
        const int ring = form.ScaleLength(3);
        QCOMPARE(mark->geometry(), focused->geometry().adjusted(-ring, -ring, ring, ring));
        // The ring is drawn: black and yellow just outside the control.
        const QImage shot = form.grab().toImage();
        const QPoint edge = focused->mapTo(&form, QPoint(focused->width() / 2, 0)) - QPoint(0, 1);
        QSet<QRgb> seen;
        for (int x = -4; x <= 4; ++x)
            seen << (shot.pixel(edge + QPoint(x, 0)) & 0xFFFFFF);
        QVERIFY(seen.contains(0x000000) && seen.contains(0xFFFF00));
        QTest::mouseClick(form.levels[1], Qt::LeftButton);
        QVERIFY(!mark->isVisible());
    }

    // The pointer starts on the grid point nearest the middle of the
    // picture, moves a grid step per arrow, and Space presses there.
    void pointerStepsOnTheGridAndPresses() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.picture->setFocus(Qt::TabFocusReason);
        KeyboardPointer* pointer = KeyboardPointer::Of(form.picture);
        QVERIFY(pointer);
        const double s = form.Scale();
        const auto at = [s](int cell) { return static_cast<int>((5 + 10 * cell) * s + 0.5); };
        QCOMPARE(pointer->GridPoint(), QPoint(10, 7)); // (105, 75) in a 200 x 150 picture
        QTest::keyClick(form.picture, Qt::Key_Right);
        QTest::keyClick(form.picture, Qt::Key_Down);
        QCOMPARE(pointer->Position(), QPoint(at(11), at(8)));
        QCOMPARE(form.moves.last(), QPoint(at(11), at(8)));
        QTest::keyClick(form.picture, Qt::Key_Space);
        QCOMPARE(form.pressed, QStringList{QStringLiteral("picture %1,%2").arg(at(11)).arg(at(8))});
        // Shift moves five steps; the pointer stays inside the picture.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(form.picture, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(pointer->GridPoint(), QPoint(0, 8));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(form.picture, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(pointer->GridPoint(), QPoint(0, 14));
        QVERIFY(pointer->Position().y() < form.picture->height());
        auto* mark = form.picture->findChild<QWidget*>(QStringLiteral("PointerMark"));
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->geometry().center(), pointer->Position());
        form.stop->setFocus(Qt::TabFocusReason);
        QVERIFY(!mark->isVisible());
    }

    // A picture that has the focus from the start (the copy of activity 2)
    // shows no pointer to a child who only uses the mouse: it shows at the
    // first key and goes at the next mouse press, as the focus mark does.
    void pointerShowsOnlyOnceAKeyIsUsed() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.levels[0], Qt::LeftButton); // the mouse was used last
        form.picture->setFocus(Qt::OtherFocusReason);
        auto* mark = form.picture->findChild<QWidget*>(QStringLiteral("PointerMark"));
        QVERIFY(mark);
        QVERIFY(!mark->isVisible());
        QTest::keyClick(form.picture, Qt::Key_Right);
        QVERIFY(mark->isVisible());
        QTest::mouseClick(form.picture, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!mark->isVisible());
        QTest::keyClick(form.picture, Qt::Key_Left);
        QVERIFY(mark->isVisible());
    }

    void accessibleRolesNamesAndValues() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.gauge->SetProgress(30);
        form.bar->SetPosition(127);
        struct Case {
            QWidget* w;
            QAccessible::Role role;
            QString name;
        };
        const QList<Case> cases = {
            {form.levels[1], QAccessible::RadioButton, "Level 2"},
            {form.pot, QAccessible::Button, "red"},
            {form.bar, QAccessible::Slider, "Background"},
            {form.gauge, QAccessible::ProgressBar, "Score"},
            {form.picture, QAccessible::Graphic, ""},
            {form.stop, QAccessible::Button, "Stop"},
        };
        for (const Case& c : cases) {
            QAccessibleInterface* a = access(c.w);
            QVERIFY(a);
            QCOMPARE(a->role(), c.role);
            QCOMPARE(a->text(QAccessible::Name), c.name);
        }
        // A bar that only shows its value gives it in its description and
        // offers no value to set (nor actions that would raise it).
        QVERIFY(!access(form.gauge)->valueInterface());
        QCOMPARE(access(form.gauge)->text(QAccessible::Description), QStringLiteral("30 %"));
        QCOMPARE(access(form.bar)->valueInterface()->currentValue().toInt(), 127);
        QCOMPARE(access(form.bar)->valueInterface()->maximumValue().toInt(), 255);
        access(form.bar)->valueInterface()->setCurrentValue(200);
        QCOMPARE(form.bar->Position(), 200);
        // A level button that stays down is checked; Space or a press from
        // the tool clicks it (the state change event that tells the screen
        // reader is read through the real bus by the screen reader test).
        QVERIFY(access(form.levels[0])->state().checkable);
        QVERIFY(access(form.levels[0])->state().checked);
        QVERIFY(!access(form.levels[1])->state().checked);
        QTest::keyClick(form.levels[1], Qt::Key_Space);
        QCOMPARE(form.pressed, QStringList{QStringLiteral("level2")});
        QVERIFY(access(form.levels[1])->state().checked);
        QVERIFY(!access(form.levels[0])->state().checked);
        access(form.levels[2])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.pressed.last(), QStringLiteral("level3"));
        QVERIFY(access(form.levels[2])->state().checked);
        // A new hint is the new name.
        form.stop->SetHint(QStringLiteral("Stoppen"));
        QCOMPARE(access(form.stop)->text(QAccessible::Name), QStringLiteral("Stoppen"));
    }

    // A touch that stays half a second shows the hint (when the window shows
    // hints) and presses on its release where it did not move: a young
    // child's slow tap is a press. A long press that moves away after the
    // hint presses nothing; with hints off it is an ordinary press.
    void longPressShowsTheHintAndStillPresses() {
        KeysForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Freed with the test: Qt's test device is never freed by Qt itself.
        const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
        QPointingDevice* screen = touch.get();
        const QPoint middle = form.stop->mapTo(&form, form.stop->rect().center());
        const QPoint away = middle + QPoint(0, form.stop->height() * 2);
        struct Case {
            bool hints;
            bool movesAway;
            bool hintShown;
            bool presses;
        };
        for (const Case& c : {Case{true, false, true, true}, Case{true, true, true, false},
                              Case{false, false, false, true}}) {
            form.pressed.clear();
            form.SetShowHint(c.hints);
            QTest::touchEvent(&form, screen).press(0, middle, &form);
            QTest::qWait(kLongPressMs + 150);
            if (c.hintShown) {
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), QStringLiteral("Stop"));
            } else {
                QVERIFY(!QToolTip::isVisible());
            }
            if (c.movesAway)
                QTest::touchEvent(&form, screen).move(0, away, &form);
            QTest::touchEvent(&form, screen).release(0, c.movesAway ? away : middle, &form);
            QTest::qWait(20);
            QCOMPARE(form.pressed, c.presses ? QStringList{QStringLiteral("stop")} : QStringList{});
            QVERIFY(!form.stop->isDown());
            QToolTip::hideText();
        }

        // A tap is a click.
        form.pressed.clear();
        form.SetShowHint(true);
        QTest::touchEvent(&form, screen).press(0, middle, &form);
        QTest::touchEvent(&form, screen).release(0, middle, &form);
        QTRY_COMPARE(form.pressed, QStringList{QStringLiteral("stop")});
    }
};

SMODDER_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
