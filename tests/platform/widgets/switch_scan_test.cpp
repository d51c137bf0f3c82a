// SPDX-License-Identifier: GPL-3.0-or-later
// screens: 640x480 1920x1080
// The switch scan: the ring moves on by itself in reading order, one key
// presses where it is, and over a picture the scan runs down the keyboard
// pointer's rows and along the chosen row. The tests step the scan
// themselves instead of waiting for its timer.
#include "platform/widgets/controls/glyph_button.h"
#include "platform/widgets/controls/image_control.h"
#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/switch_scan.h"
#include "platform/widgets/form.h"
#include "support/test_main.h"

namespace {

// Two buttons above a picture, a third beside it.
class ScanForm : public Form {
  public:
    ScanForm() : Form(nullptr, 640, 480) {
        SetFreeOnClose(false);
        AdaptToScreen();
        for (int i = 0; i < 2; ++i) {
            buttons[i] = Add<GlyphButton>(nullptr, 10 + 70 * i, 10, 65, 45);
            buttons[i]->OnClick = [this, i] { pressed << QStringLiteral("button%1").arg(i + 1); };
        }
        picture = Add<ImageControl>(nullptr, 10, 100, 60, 40); // 6 columns, 4 rows
        picture->OnMouseDown = [this](Qt::MouseButton, int x, int y) {
            pressed << QStringLiteral("picture %1,%2").arg(x).arg(y);
        };
        buttons[2] = Add<GlyphButton>(nullptr, 300, 100, 65, 45);
        buttons[2]->OnClick = [this] { pressed << QStringLiteral("button3"); };
    }
    GlyphButton* buttons[3];
    ImageControl* picture;
    QStringList pressed;
};

QWidget* focused() {
    return QApplication::focusWidget();
}

} // namespace

class SwitchScanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScanForm> form;
    KeyboardPointer* pointer = nullptr;

    QWidget* band() const { return form->picture->findChild<QWidget*>(QStringLiteral("ScanBand")); }
    int at(int cell) const { return static_cast<int>((5 + 10 * cell) * form->Scale() + 0.5); }

  private slots:
    void init() {
        form = std::make_unique<ScanForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        pointer = KeyboardPointer::Of(form->picture);
        QVERIFY(pointer);
        // Its own timer waits its longest: the test takes the steps.
        SetSwitchScan(true, kScanStepMaxMs);
    }
    void cleanup() {
        SetSwitchScan(false);
        form.reset();
    }

    // The ring shows without a key and goes round the controls in reading
    // order; the key presses the control it is on, and the ring stays there
    // until the next step.
    void ringMovesByItselfAndTheKeyPresses() {
        QCOMPARE(focused(), static_cast<QWidget*>(form->buttons[0]));
        QVERIFY(FocusMarkShowing());
        QWidget* mark = form->findChild<QWidget*>(QStringLiteral("FocusMark"));
        QVERIFY(mark && mark->isVisible());
        const QList<QWidget*> round = {form->buttons[1], form->picture, form->buttons[2],
                                       form->buttons[0]};
        for (QWidget* next : round) {
            SwitchScanStep();
            QCOMPARE(focused(), next);
            QVERIFY(mark->isVisible() && mark->geometry().contains(next->geometry()));
        }
        SwitchScanStep();
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(form->pressed, QStringList{QStringLiteral("button2")});
        QCOMPARE(focused(), static_cast<QWidget*>(form->buttons[1]));
        // A mouse press hides the ring; the next step shows it again.
        QTest::mouseClick(form->buttons[0], Qt::LeftButton);
        QVERIFY(!FocusMarkShowing());
        SwitchScanStep();
        QVERIFY(FocusMarkShowing());
        QCOMPARE(focused(), static_cast<QWidget*>(form->picture));
    }

    // On a picture the key goes in: a band runs down the rows, the key
    // chooses one, the pointer runs along it and the key presses there; the
    // rows then run on from that row.
    void picturesRowsThenColumns() {
        form->picture->setFocus(Qt::TabFocusReason);
        QCOMPARE(SwitchScanPhase(), ScanPhase::Controls);
        QVERIFY(!band());
        QTest::keyClick(form->picture, Qt::Key_Space);
        QVERIFY(form->pressed.isEmpty()); // going in presses nothing
        QCOMPARE(SwitchScanPhase(), ScanPhase::Rows);
        const int column = pointer->GridPoint().x();
        QCOMPARE(pointer->GridPoint(), QPoint(column, 0));
        QVERIFY(band() && band()->isVisible());
        for (int row = 1; row <= 2; ++row) {
            SwitchScanStep();
            QCOMPARE(pointer->GridPoint(), QPoint(column, row));
            // The band lies across the whole picture around the row.
            QVERIFY(band()->geometry().contains(QRect(0, at(row) - 1, form->picture->width(), 3)));
            QVERIFY(band()->height() < 2 * at(1));
        }
        QTest::keyClick(form->picture, Qt::Key_Space);
        QCOMPARE(SwitchScanPhase(), ScanPhase::Columns);
        QCOMPARE(pointer->GridPoint(), QPoint(0, 2));
        for (int c = 1; c <= 4; ++c)
            SwitchScanStep();
        QCOMPARE(pointer->GridPoint(), QPoint(4, 2));
        QVERIFY(form->pressed.isEmpty());
        QTest::keyClick(form->picture, Qt::Key_Space);
        QCOMPARE(form->pressed, QStringList{QStringLiteral("picture %1,%2").arg(at(4)).arg(at(2))});
        QCOMPARE(SwitchScanPhase(), ScanPhase::Rows);
        SwitchScanStep();
        QCOMPARE(pointer->GridPoint(), QPoint(4, 3));
        QCOMPARE(focused(), static_cast<QWidget*>(form->picture));
    }

    // A whole round of columns without the key goes back to the rows; a
    // whole round of rows leaves the picture for the next control.
    void wholeRoundsGoBackAndLeave() {
        form->picture->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->picture, Qt::Key_Space);
        SwitchScanStep(); // row 1
        QTest::keyClick(form->picture, Qt::Key_Space);
        const QPoint last = pointer->LastGridPoint();
        QCOMPARE(last, QPoint(5, 3));
        for (int c = 0; c < last.x(); ++c)
            SwitchScanStep();
        QCOMPARE(pointer->GridPoint(), QPoint(last.x(), 1));
        SwitchScanStep();
        QCOMPARE(SwitchScanPhase(), ScanPhase::Rows);
        QCOMPARE(pointer->GridPoint().y(), 1);
        // Rows 2, 3, 0 and back at 1: out.
        for (int r = 0; r < last.y(); ++r) {
            SwitchScanStep();
            QCOMPARE(focused(), static_cast<QWidget*>(form->picture));
        }
        QCOMPARE(pointer->GridPoint().y(), 0);
        SwitchScanStep();
        QCOMPARE(focused(), static_cast<QWidget*>(form->buttons[2]));
        QCOMPARE(SwitchScanPhase(), ScanPhase::Controls);
        QVERIFY(!band());
        QVERIFY(form->pressed.isEmpty());
    }

    // Switched off, nothing moves by itself and the keys are the keyboard's:
    // Space on the picture presses at the pointer at once.
    void offLeavesTheKeyboardAsItIs() {
        SetSwitchScan(false);
        QVERIFY(!SwitchScanOn());
        QWidget* before = focused();
        SwitchScanStep();
        QCOMPARE(focused(), before);
        form->picture->setFocus(Qt::TabFocusReason);
        const QPoint p = pointer->Position();
        QTest::keyClick(form->picture, Qt::Key_Space);
        QCOMPARE(form->pressed, QStringList{QStringLiteral("picture %1,%2").arg(p.x()).arg(p.y())});
        QCOMPARE(SwitchScanPhase(), ScanPhase::Controls);
    }

    // The step's time: the setting's, kept within its limits.
    void stepTimeWithinLimits_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("default") << kScanStepDefaultMs << kScanStepDefaultMs;
        QTest::newRow("zero") << 0 << kScanStepMinMs;
        QTest::newRow("negative") << -1 << kScanStepMinMs;
        QTest::newRow("very long") << 1000000 << kScanStepMaxMs;
    }
    void stepTimeWithinLimits() {
        QFETCH(int, asked);
        QFETCH(int, kept);
        SetSwitchScan(true, asked);
        QCOMPARE(SwitchScanStepMs(), kept);
        SetSwitchScan(false);
    }
};

SMODDER_TEST_MAIN(SwitchScanTest)
#include "switch_scan_test.moc"
