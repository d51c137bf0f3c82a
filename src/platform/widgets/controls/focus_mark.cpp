// SPDX-License-Identifier: GPL-3.0-or-later
// The focus mark: a ring around the control with the keyboard focus, shown
// once the keyboard is used and gone at the next mouse press.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/widgets/controls/keyboard_pointer.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/controls/keyboard_support_parts.h"
#include "platform/widgets/form.h"

namespace {

// Design pixels of the ring around the focused control.
constexpr int kMarkWidth = 3;

class FocusMark : public QWidget {
  public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void Around(QWidget* target) { Around(target->geometry(), ScaledLength(target, kMarkWidth)); }

    void Around(const QRect& inner, int m) {
        width_ = m;
        setGeometry(inner.adjusted(-m, -m, m, m));
        raise();
        show();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int m = width_;
        const QRectF ring = QRectF(rect()).adjusted(m / 2.0, m / 2.0, -m / 2.0, -m / 2.0);
        // Yellow under black dashes: seen on every background.
        painter.setPen(QPen(QColor(255, 255, 0), m, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(ring);
        QPen dashes(Qt::black, m, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        dashes.setDashPattern({2, 2});
        painter.setPen(dashes);
        painter.drawRect(ring);
    }

  private:
    int width_ = 1;
};

// Watches the keys, the mouse and the focused control for the mark.
class FocusMarkWatcher : public QObject {
  public:
    FocusMarkWatcher() : QObject(qApp) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { UpdateMark(); });
    }

    bool keyboardUsed = false;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!keyboardUsed) {
                keyboardUsed = true;
                // The first Tab shows where the focus is instead of moving
                // it on, so the control that had it is not passed unseen.
                const int key = static_cast<QKeyEvent*>(event)->key();
                if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && markable()) {
                    UpdateMark();
                    return true;
                }
                QTimer::singleShot(0, this, [this] { UpdateMark(); });
            }
            break;
        case QEvent::MouseButtonPress:
            if (event->spontaneous() && keyboardUsed) {
                keyboardUsed = false;
                UpdateMark();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (watched == QApplication::focusWidget())
                QTimer::singleShot(0, this, [this] { UpdateMark(); });
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // Whether the focus is on a control of one of our windows.
    static bool markable() {
        const QWidget* w = QApplication::focusWidget();
        return w && w->isVisible() && w->parentWidget() && qobject_cast<Form*>(w->window()) &&
               !qobject_cast<const QMenuBar*>(w) && !qobject_cast<const QMenu*>(w);
    }

  public:
    void UpdateMark() {
        QWidget* w = QApplication::focusWidget();
        // A picture's keyboard pointer shows and goes with the mark.
        if (KeyboardPointer* pointer = w ? KeyboardPointer::Of(w) : nullptr)
            pointer->UpdateMark();
        if (!keyboardUsed || !markable()) {
            if (mark_)
                mark_->hide();
            return;
        }
        if (!mark_ || mark_->parentWidget() != w->parentWidget()) {
            delete mark_.data();
            mark_ = new FocusMark(w->parentWidget());
        }
        mark_->Around(w);
    }

  private:
    QPointer<FocusMark> mark_;
};

FocusMarkWatcher* watcher = nullptr;

} // namespace

QWidget* NewFocusRing(QWidget* parent) {
    auto* ring = new FocusMark(parent);
    ring->hide();
    return ring;
}

void PlaceFocusRing(QWidget* ring, const QRect& inner) {
    static_cast<FocusMark*>(ring)->Around(inner, ScaledLength(ring, kMarkWidth));
}

void ShowFocusMark() {
    InstallFocusMark();
    if (!watcher->keyboardUsed) {
        watcher->keyboardUsed = true;
        watcher->UpdateMark();
    }
}

void InstallFocusMark() {
    if (!watcher)
        watcher = new FocusMarkWatcher;
}

bool FocusMarkShowing() {
    return watcher && watcher->keyboardUsed;
}
