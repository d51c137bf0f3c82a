// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/graphics/memory.h"
#include "platform/widgets/controls/classic_style.h"
#include "platform/widgets/controls/reading_order.h"
#include "platform/widgets/owned_window.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/screen_fit.h"
#include "platform/widgets/window_buffer.h"
#include "platform/widgets/window_in_use.h"

namespace {

// Design rectangle and design font size of a placed control, kept on the
// control itself so that the form can place it again at any scale.
const char* const kDesignRect = "smodderDesignRect";
const char* const kDesignFontPixels = "smodderDesignFontPixels";

int roundScaled(double scale, int v) {
    return static_cast<int>(std::lround(scale * v));
}

} // namespace

Form::Form(QWidget* owner, int designWidth, int designHeight, Fitting fitting)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      design_(designWidth, designHeight) {
    setAutoFillBackground(true);
    SetColor(colour_);
    setMouseTracking(true);
    resize(design_);
    qApp->installEventFilter(this);
    if (fitting.overOwner)
        FitOverOwner(fitting.designTextPixels);
    else
        AdaptToScreen();
}

namespace {
bool& fullScreenMode() {
    static bool on = false;
    return on;
}
TColor& fullScreenBackground() {
    static TColor colour = clSilver;
    return colour;
}
} // namespace

void Form::SetFullScreen(bool on) {
    fullScreenMode() = on;
}
bool Form::FullScreen() {
    return fullScreenMode();
}
void Form::SetFullScreenBackground(TColor colour) {
    fullScreenBackground() = colour;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form->fullScreen_)
            form->update();
}
TColor Form::FullScreenBackground() {
    return fullScreenBackground();
}

Form::~Form() {
    Memory::GiveBackSoon();
}

void Form::AdaptToScreen() {
    adapted_ = true;
    const bool wasFullScreen = fullScreen_;
    fullScreen_ = fullScreenMode();
    if (wasFullScreen && !fullScreen_)
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (fullScreen_) {
        const QRect screen = ScreenGeometry();
        frameUsed_ = QMargins();
        scale_ = std::min(screen.width() / double(design_.width()),
                          std::max(1, screen.height() - menuHeight()) / double(design_.height()));
        maximised_ = true;
        setFixedSize(screen.size());
        placeClient(screen);
        // A full-screen window: the window manager shows it over everything,
        // panels included, without a frame. (Its fixed size is the screen's
        // first, or a platform may refuse the state.)
        if (!wasFullScreen)
            setWindowState(windowState() | Qt::WindowFullScreen);
        relayout();
        return;
    }
    frameUsed_ = WindowFrameMargins();
    // What a window may take of the screen, its frame (title bar, borders)
    // around it included.
    const QRect usable = ScreenAvailableGeometry().marginsRemoved(frameUsed_);
    const WindowFit fit =
        FitOnScreen(design_, menuHeight(), usable, frameUsed_.top() + frameUsed_.bottom());
    scale_ = fit.scale;
    maximised_ = !fit.designSize;
    // Every window has a fixed size: a window manager offers no resizing and
    // no maximising, so nothing can leave a window bigger than the screen or
    // its title bar above it.
    if (fit.designSize) {
        const QSize designed = design_ + QSize(0, menuHeight());
        setFixedSize(designed);
        placeClient(QRect(CentredWithin(designed, usable, usable), designed));
    } else {
        setFixedSize(usable.size());
        placeClient(usable);
    }
    relayout();
}

void Form::FitOverOwner(int designTextPixels) {
    scale_ = OwnerScale(parentWidget());
    maximised_ = false;
    // The program's text for every control that has no font of its own.
    QFont text = QApplication::font();
    text.setPixelSize(designTextPixels);
    SetFont(this, text);
    setFixedSize(QSize(roundScaled(scale_, design_.width()),
                       roundScaled(scale_, design_.height()) + menuHeight()));
    relayout();
    CentreOverOwner(this, parentWidget());
}

void Form::placeClient(const QRect& client) {
    // A window's position is that of its frame.
    move(client.topLeft() - QPoint(frameUsed_.left(), frameUsed_.top()));
}

void Form::SetRefitToFrame(bool refit) {
    refitToFrame_ = refit;
}

void Form::refitIfFramed() {
    // The window manager's frame is known once the window is on the screen;
    // a window adapted to a guess is adapted again to the real one.
    if (refitToFrame_ && adapted_ && !fullScreen_ && isVisible() &&
        WindowFrameMargins() != frameUsed_)
        AdaptToScreen();
}

int Form::menuHeight() const {
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

QPoint Form::layoutOffset() const {
    const int w = roundScaled(scale_, design_.width());
    const int h = roundScaled(scale_, design_.height());
    const int top = menuHeight();
    return QPoint(std::max(0, (width() - w) / 2), top + std::max(0, (height() - top - h) / 2));
}

void Form::SetMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    if (adapted_)
        AdaptToScreen(); // the design now includes the bar
    else
        resize(design_ + QSize(0, menuHeight()));
    relayout();
}

QRect Form::ToWidget(const QRect& design) const {
    const QPoint o = layoutOffset();
    const int l = roundScaled(scale_, design.left());
    const int t = roundScaled(scale_, design.top());
    const int r = roundScaled(scale_, design.left() + design.width());
    const int b = roundScaled(scale_, design.top() + design.height());
    return QRect(o.x() + l, o.y() + t, r - l, b - t);
}

QPoint Form::ToWidget(QPoint design) const {
    return layoutOffset() +
           QPoint(roundScaled(scale_, design.x()), roundScaled(scale_, design.y()));
}

QPoint Form::ToDesign(QPoint widget) const {
    const QPoint p = widget - layoutOffset();
    // The design pixel d covers the widget pixels round(d * s) up to
    // round((d + 1) * s) - 1: the inverse of the rounding in ToWidget.
    const auto design = [this](int v) {
        return static_cast<int>(std::ceil((v + 0.5) / scale_)) - 1;
    };
    return QPoint(design(p.x()), design(p.y()));
}

int Form::ScaleLength(int designLength) const {
    if (designLength <= 0)
        return 0;
    return std::max(1, roundScaled(scale_, designLength));
}

void Form::Place(QWidget* control, int left, int top, int width, int height) {
    control->setProperty(kDesignRect, QRect(left, top, width, height));
    placeOne(control);
}

QRect Form::DesignRect(const QWidget* control) const {
    return control->property(kDesignRect).toRect();
}

QRect Form::absoluteDesignRect(const QWidget* control) const {
    QRect r = DesignRect(control);
    for (const QWidget* p = control->parentWidget(); p && p != this; p = p->parentWidget()) {
        const QVariant v = p->property(kDesignRect);
        if (v.isValid())
            r.translate(v.toRect().topLeft());
    }
    return r;
}

void Form::placeOne(QWidget* control) {
    const QVariant rect = control->property(kDesignRect);
    if (rect.isValid()) {
        QRect r = ToWidget(absoluteDesignRect(control));
        QWidget* parent = control->parentWidget();
        if (parent && parent != this) {
            // Positions are relative to the parent, which is placed by the
            // same rule (or positioned by hand).
            const QVariant pr = parent->property(kDesignRect);
            const QPoint origin = pr.isValid() ? ToWidget(absoluteDesignRect(parent)).topLeft()
                                               : parent->mapTo(this, QPoint(0, 0));
            r.translate(-origin);
        }
        control->setGeometry(r);
    }
    const QVariant px = control->property(kDesignFontPixels);
    if (px.isValid()) {
        QFont f = control->font();
        f.setPixelSize(std::max(1, roundScaled(scale_, px.toInt())));
        control->setFont(f);
    }
}

void Form::relayout() {
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight());
    placeOne(this);
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->window() == this)
            placeOne(w);
}

void Form::SetFont(QWidget* target, const QFont& designFont) {
    QFont f = designFont;
    const int px = designFont.pixelSize() > 0 ? designFont.pixelSize() : 13;
    target->setProperty(kDesignFontPixels, px);
    f.setPixelSize(std::max(1, roundScaled(scale_, px)));
    target->setFont(f);
}

QFont Form::DesignFont(const QString& family, int designPixels, bool bold) {
    QFont f(family);
    f.setPixelSize(designPixels);
    f.setBold(bold);
    return f;
}

void Form::SetColor(TColor colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
}

int Form::ShowModal() {
    // A window shown modally is freed once its modal loop has returned: a
    // close from inside one of its own waits (a flash, a tune) must not free
    // it while the handler that waits is still on the stack.
    const QPointer<Form> self(this);
    ++modalDepth_;
    const int result = exec();
    if (self) {
        --modalDepth_;
        if (freeOnClose_)
            free();
    }
    return result;
}

void Form::free() {
    // Not while a modal loop of it runs or a handler of it (or of a window
    // it owns) is on the stack: then when the last of them has returned.
    if (modalDepth_ > 0 || inUse_ > 0) {
        freePending_ = true;
        return;
    }
    freePending_ = false;
    deleteLater();
}

WindowInUse::WindowInUse(QObject* object) {
    QWidget* widget = qobject_cast<QWidget*>(object);
    for (QWidget* w = widget ? widget->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (Form* form = qobject_cast<Form*>(w)) {
            ++form->inUse_;
            forms_.append(form);
        }
}

WindowInUse::~WindowInUse() {
    for (const QPointer<Form>& form : forms_)
        if (form && --form->inUse_ == 0 && form->freePending_)
            form->free();
}

void Form::SetModalResult(int result) {
    if (result == mrNone)
        return;
    if (!isVisible()) {
        setResult(result);
        return;
    }
    done(result);
}

void Form::done(int result) {
    const bool shown = isVisible();
    if (shown)
        FormClose();
    QDialog::done(result);
    if (shown && freeOnClose_)
        free();
}

void Form::SetShowHint(bool show) {
    showHint_ = show;
    if (!show)
        QToolTip::hideText();
}

void Form::SetCancelButton(QAbstractButton* button) {
    cancel_ = button;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        QTimer::singleShot(0, this, [this] { refitIfFramed(); });
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!isOwn(watched))
            break;
        if (!showHint_)
            return true;
        // The hint's text grows with the window it belongs to.
        if (const QFont font = ScaledTextFont(scale_); QToolTip::font() != font)
            QToolTip::setFont(font);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        // The window's state is set up by its activation: a click or a key
        // that comes between showing and activation gets it first, so it
        // never meets a game not yet dealt.
        if (activationPending_ && isOwn(watched))
            activate();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool Form::isOwn(QObject* object) const {
    const QWidget* w = qobject_cast<QWidget*>(object);
    return w && w->window() == this;
}

void Form::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!fullScreen_)
        return;
    // The full-screen background around the layout, the window's own
    // colour under it.
    QPainter painter(this);
    const QRect layout = ToWidget(QRect(QPoint(0, 0), design_));
    const QRegion around = QRegion(rect().adjusted(0, menuHeight(), 0, 0)).subtracted(layout);
    for (const QRect& r : around)
        painter.fillRect(r, ToQColor(fullScreenBackground()));
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Escape presses the cancel button and does nothing else.
        if (cancel_ && cancel_->isEnabled())
            cancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next) {
    QWidget* target = NextInReadingOrder(this, QApplication::focusWidget(), next);
    if (!target)
        return QDialog::focusNextPrevChild(next);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PrepareWindowBuffer(this);
    // A window shown asks for the keyboard: without a window manager (a
    // kiosk on bare X) nothing else gives it, and Qt then takes no window
    // active, so the menu bar's Alt keys and the shortcuts would not work.
    activateWindow();
    // The first focus, unless the window chose one: the first control read.
    if (!focusWidget())
        if (QWidget* first = NextInReadingOrder(this, nullptr, true))
            first->setFocus(Qt::TabFocusReason);
    if (refitToFrame_ && windowHandle())
        windowHandle()->installEventFilter(this);
    if (!activationRun_ && !activationPending_) {
        activationPending_ = true;
        QTimer::singleShot(0, this, [this] {
            if (activationPending_)
                activate();
        });
    }
}

void Form::activate() {
    activationPending_ = false;
    if (!isVisible())
        return; // closed first: the next showing activates
    activationRun_ = true;
    FormActivate();
}

void Form::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    relayout();
}

void Form::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint() - layoutOffset();
    FormMouseDown(event->button(), p.x(), p.y());
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint() - layoutOffset();
    FormMouseMove(p.x(), p.y());
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint() - layoutOffset();
    FormMouseUp(event->button(), p.x(), p.y());
}

double FormScale(const QWidget* widget) {
    const Form* form = widget ? qobject_cast<const Form*>(widget->window()) : nullptr;
    return form ? form->Scale() : 1.0;
}

int ScaledLength(const QWidget* widget, int designLength) {
    if (designLength <= 0)
        return 0;
    return std::max(1, roundScaled(FormScale(widget), designLength));
}

void SetupHintAppearance() {
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 0));
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    p.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    p.setColor(QPalette::WindowText, QColor(0, 0, 0));
    QToolTip::setPalette(p);
    SetHintDelay(1);
    QApplication::setStyle(NewHintTimingStyle(nullptr));
}
