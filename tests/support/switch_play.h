// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a window with one switch: the scan (switch_scan.h) moves the ring,
// a step at a time as its interval would, and one key (Space) presses where
// it is. The test drives the scan's steps itself, so no time passes; the
// steps taken give the time a child needs at the default speed.
#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/switch_scan.h"

namespace testsupport {

class SwitchPlay {
  public:
    // The scan's own timer waits its longest, so only the test moves it.
    SwitchPlay() { SetSwitchScan(true, kScanStepMaxMs); }
    ~SwitchPlay() { SetSwitchScan(false); }
    SwitchPlay(const SwitchPlay&) = delete;
    SwitchPlay& operator=(const SwitchPlay&) = delete;

    int presses = 0; // of the switch
    int steps = 0;   // of the scan

    // The seconds the game takes at the default speed: every step of the
    // scan lasts one interval (the switch pressed as the ring arrives).
    double Seconds() const { return steps * kScanStepDefaultMs / 1000.0; }

    // Lets the scan run until `target` has the focus and presses the switch
    // there; false when the ring never gets there.
    bool Press(QWidget* target) {
        if (!reach(target))
            return false;
        press();
        return true;
    }

    // Presses at grid point `cell` of `picture`: the ring to the picture,
    // the switch goes in (unless the scan is in already), the rows run to
    // the cell's row, the switch, the columns to its column, the switch.
    bool PressAt(QWidget* picture, QPoint cell) {
        KeyboardPointer* pointer = KeyboardPointer::Of(picture);
        if (!pointer)
            return false;
        if (QApplication::focusWidget() != picture || SwitchScanPhase() != ScanPhase::Rows) {
            if (!reach(picture))
                return false;
            press();
        }
        if (!run(picture, ScanPhase::Rows, [&] { return pointer->GridPoint().y() == cell.y(); }))
            return false;
        press();
        if (!run(picture, ScanPhase::Columns, [&] { return pointer->GridPoint().x() == cell.x(); }))
            return false;
        press();
        return true;
    }

  private:
    void press() {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : QApplication::activeWindow(), Qt::Key_Space);
        ++presses;
    }
    void step() {
        SwitchScanStep();
        ++steps;
    }
    bool reach(const QWidget* target) {
        for (int i = 0; i < 5000 && QApplication::focusWidget() != target; ++i)
            step();
        return QApplication::focusWidget() == target;
    }
    template <typename There> bool run(const QWidget* picture, ScanPhase phase, There there) {
        for (int i = 0; i < 1000 && !there(); ++i) {
            step();
            if (QApplication::focusWidget() != picture || SwitchScanPhase() != phase)
                return false;
        }
        return there();
    }
};

} // namespace testsupport
