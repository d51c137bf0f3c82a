// SPDX-License-Identifier: GPL-3.0-or-later
// The switch scan: a timer moves the focus on as Tab does, and the switch's
// key presses the control, or steps into a picture's rows and columns.
#include "platform/widgets/controls/switch_scan.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/keyboard_support_parts.h"
#include "platform/widgets/form.h"

namespace {

bool isSwitchKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
            key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class SwitchScanner : public QObject {
  public:
    SwitchScanner() : QObject(qApp) {
        timer_.setSingleShot(false);
        connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
        qApp->installEventFilter(this);
    }

    void Set(bool on, int stepMs) {
        on_ = on;
        timer_.setInterval(std::clamp(stepMs, kScanStepMinMs, kScanStepMaxMs));
        leavePicture();
        if (on_) {
            ShowFocusMark();
            timer_.start();
        } else {
            timer_.stop();
        }
    }

    bool On() const { return on_; }
    int StepMs() const { return timer_.interval(); }
    ScanPhase Phase() const { return picture_ ? phase_ : ScanPhase::Controls; }

    void Step() {
        if (!on_)
            return;
        if (timer_.isActive())
            timer_.start(); // the next step a whole interval from now
        ShowFocusMark();
        KeyboardPointer* pointer = inPicture();
        if (!pointer) {
            nextControl();
            return;
        }
        const QPoint last = pointer->LastGridPoint();
        const QPoint at = pointer->GridPoint();
        if (--stepsLeft_ <= 0) {
            // A whole round without the switch.
            if (phase_ == ScanPhase::Rows) {
                leavePicture();
                nextControl();
            } else {
                startRows(pointer, at.y());
            }
            return;
        }
        if (phase_ == ScanPhase::Rows)
            pointer->Step(0, (at.y() + 1) % (last.y() + 1) - at.y());
        else
            pointer->Step((at.x() + 1) % (last.x() + 1) - at.x(), 0);
        placeBand(pointer);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!on_ || event->type() != QEvent::KeyPress)
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (watched != focus && (focus || watched != QApplication::activeWindow()))
            return false; // the same key again on its way to a parent
        auto* key = static_cast<QKeyEvent*>(event);
        if (timer_.isActive())
            timer_.start(); // what a key did stays a whole interval in sight
        if (!isSwitchKey(key))
            return false;
        KeyboardPointer* pointer = focus ? KeyboardPointer::Of(focus) : nullptr;
        if (!pointer)
            return false; // the control presses itself
        if (key->isAutoRepeat())
            return true;
        if (!inPicture()) {
            picture_ = focus;
            startRows(pointer, 0);
        } else if (phase_ == ScanPhase::Rows) {
            phase_ = ScanPhase::Columns;
            stepsLeft_ = pointer->LastGridPoint().x() + 1;
            pointer->Step(-pointer->GridPoint().x(), 0);
            placeBand(pointer);
        } else {
            pointer->Press();
            // The press may have closed the picture's window.
            if (KeyboardPointer* still = inPicture())
                startRows(still, still->GridPoint().y());
        }
        return true;
    }

  private:
    // The pointer of the picture the scan is in; null when it is not in one
    // (or the picture lost the focus).
    KeyboardPointer* inPicture() {
        if (picture_ && picture_ == QApplication::focusWidget())
            if (KeyboardPointer* pointer = KeyboardPointer::Of(picture_))
                return pointer;
        leavePicture();
        return nullptr;
    }

    void startRows(KeyboardPointer* pointer, int row) {
        phase_ = ScanPhase::Rows;
        stepsLeft_ = pointer->LastGridPoint().y() + 1;
        pointer->Step(0, row - std::max(0, pointer->GridPoint().y()));
        placeBand(pointer);
    }

    // The band around the row the pointer is on.
    void placeBand(KeyboardPointer* pointer) {
        if (!picture_)
            return;
        if (!band_ || band_->parentWidget() != picture_) {
            removeBand();
            band_ = NewFocusRing(picture_);
            band_->setObjectName(QStringLiteral("ScanBand"));
        }
        const int half = std::max(1, ScaledLength(picture_, kPointerGridStep) / 2);
        const int y = pointer->Position().y();
        PlaceFocusRing(band_, QRect(0, y - half, picture_->width(), 2 * half));
    }

    void leavePicture() {
        picture_ = nullptr;
        phase_ = ScanPhase::Controls;
        removeBand();
    }

    // The band cleared before it is deleted: the same as the QPointer's own
    // clearing by the widget's destructor, but in sight of the static
    // analyser, which does not see that destructor.
    void removeBand() {
        QWidget* band = band_;
        band_.clear();
        delete band;
    }

    // The focus on to the next control, as Tab moves it.
    static void nextControl() {
        QWidget* target = QApplication::focusWidget();
        if (!target || qobject_cast<QMenuBar*>(target) || qobject_cast<QMenu*>(target))
            target = QApplication::activeWindow();
        if (!target || QApplication::activePopupWidget())
            return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(target, &tab);
    }

    bool on_ = false;
    QTimer timer_;
    QPointer<QWidget> picture_;
    QPointer<QWidget> band_;
    ScanPhase phase_ = ScanPhase::Controls;
    int stepsLeft_ = 0;
};

SwitchScanner* scanner() {
    static QPointer<SwitchScanner> one;
    if (!one && qApp)
        one = new SwitchScanner;
    return one;
}

} // namespace

void SetSwitchScan(bool on, int stepMs) {
    if (SwitchScanner* s = scanner())
        s->Set(on, stepMs);
}

bool SwitchScanOn() {
    const SwitchScanner* s = scanner();
    return s && s->On();
}

int SwitchScanStepMs() {
    const SwitchScanner* s = scanner();
    return s ? s->StepMs() : kScanStepDefaultMs;
}

void SwitchScanStep() {
    if (SwitchScanner* s = scanner())
        s->Step();
}

ScanPhase SwitchScanPhase() {
    const SwitchScanner* s = scanner();
    return s ? s->Phase() : ScanPhase::Controls;
}
