// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/owned_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/widgets/form.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"

namespace {

const char* const kGivenScale = "smodderGivenScale";

const char* const kCentring = "smodderCentreOnShow";

// Centres its window over the owner whenever the window is shown or resized
// while shown, and once more when the window manager has framed it.
//
// Once the window is made it is placed by its client area, which every
// window manager puts where it is asked to: a frame's position given to a
// window made but not yet framed is taken for the client's (Qt does not know
// the frame yet), which then stands a title bar too high. The frame is the
// one it has once framed; before, the one the window manager will give it
// (screen.h).
class CentreOnShow : public QObject {
  public:
    CentreOnShow(QWidget* window, const QWidget* owner)
        : QObject(window), window_(window), owner_(owner) {
        setObjectName(QLatin1String(kCentring));
        window->installEventFilter(this);
    }
    void SetOwner(const QWidget* owner) { owner_ = owner; }
    void Centre() {
        const QRect screen = ScreenAvailableGeometry();
        const QWidget* over = owner_ ? owner_->window() : nullptr;
        const QRect target = over && over->isVisible() ? over->frameGeometry() : screen;
        const QWindow* handle = window_->windowHandle();
        framed_ = window_->isVisible() && handle && handle->isExposed();
        const QMargins frame = framed_ ? handle->frameMargins() : ExpectedFrameMargins(window_);
        const QSize size = window_->size().grownBy(frame);
        const QRect placed(CentredWithin(size, target, screen), size);
        // Not made yet: the frame's place, which Qt asks the window manager
        // to keep when it maps the window (a geometry would also fix the size
        // the window is still to take as it is shown).
        if (!window_->testAttribute(Qt::WA_WState_Created))
            window_->move(placed.topLeft());
        else
            window_->setGeometry(placed.marginsRemoved(frame));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Also when it takes its final size as it is shown (a message box).
        if (watched == window_ && (event->type() == QEvent::Show ||
                                   (event->type() == QEvent::Resize && window_->isVisible()))) {
            if (event->type() == QEvent::Show && window_->windowHandle())
                window_->windowHandle()->installEventFilter(this);
            Centre();
        }
        // On the screen, framed: placed again by its real frame, once.
        if (watched == window_->windowHandle() && event->type() == QEvent::Expose && !framed_ &&
            window_->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] {
                if (!framed_ && window_->isVisible())
                    Centre();
            });
        if (watched == window_ && event->type() == QEvent::Hide)
            framed_ = false;
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QPointer<const QWidget> owner_;
    bool framed_ = false; // placed by the frame the window manager gave it
};

} // namespace

double GivenScale(const QWidget* window) {
    const QWidget* w = window ? window->window() : nullptr;
    return w ? w->property(kGivenScale).toDouble() : 0.0;
}

double OwnerScale(const QWidget* owner) {
    const QWidget* w = owner ? owner->window() : nullptr;
    if (const auto* form = qobject_cast<const Form*>(w))
        return form->Scale();
    if (const double given = GivenScale(w); given > 0)
        return given;
    return ScreenScale(WindowFrameAllowance());
}

QFont ScaledTextFont(double scale) {
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(kDesignTextPixels * scale))));
    return font;
}

void ScaleToOwner(QWidget* window, const QWidget* owner) {
    const double scale = OwnerScale(owner);
    window->setProperty(kGivenScale, scale);
    window->setFont(ScaledTextFont(scale));
}

void CentreOverOwner(QWidget* window, const QWidget* owner) {
    auto* centring = dynamic_cast<CentreOnShow*>(
        window->findChild<QObject*>(QLatin1String(kCentring), Qt::FindDirectChildrenOnly));
    if (centring)
        centring->SetOwner(owner);
    else
        centring = new CentreOnShow(window, owner);
    centring->Centre();
}
