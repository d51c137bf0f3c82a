// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/owned_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <cmath>

#include "platform/widgets/form.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"

namespace {

const char* const kGivenScale = "smodderGivenScale";

const char* const kCentring = "smodderCentreOnShow";

// Centres its window over the owner whenever the window is shown or resized
// while shown.
class CentreOnShow : public QObject {
  public:
    CentreOnShow(QWidget* window, const QWidget* owner)
        : QObject(window), window_(window), owner_(owner) {
        setObjectName(QLatin1String(kCentring));
        window->installEventFilter(this);
    }
    void SetOwner(const QWidget* owner) { owner_ = owner; }
    void Centre() const {
        const QRect screen = ScreenAvailableGeometry();
        const QWidget* over = owner_ ? owner_->window() : nullptr;
        const QRect target = over && over->isVisible() ? over->frameGeometry() : screen;
        window_->move(CentredWithin(window_->size().grownBy(WindowFrameMargins()), target, screen));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Also when it takes its final size as it is shown (a message box).
        if (watched == window_ && (event->type() == QEvent::Show ||
                                   (event->type() == QEvent::Resize && window_->isVisible())))
            Centre();
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    QPointer<const QWidget> owner_;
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
