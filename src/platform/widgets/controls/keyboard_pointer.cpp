// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/keyboard_pointer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/widgets/controls/keyboard_support.h"
#include "platform/widgets/form.h"

namespace {

const char* const kPointerProperty = "smodderKeyboardPointer";
// The cross-hair's size in design pixels.
constexpr int kMarkSize = 33;

class PointerMark : public QWidget {
  public:
    explicit PointerMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PointerMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRectF r = QRectF(rect());
        const double line = std::max(1.0, r.width() / 11.0);
        const QPointF c = r.center();
        painter.setRenderHint(QPainter::Antialiasing);
        // A white cross-hair and ring under black ones: seen on every colour.
        for (const auto& [colour, width] :
             {std::pair{QColor(Qt::white), 2.5 * line}, std::pair{QColor(Qt::black), line}}) {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(c, 2 * line, 2 * line);
            const double in = 3 * line, out = r.width() / 2.0 - 1.3 * line;
            painter.drawLine(c + QPointF(-out, 0), c + QPointF(-in, 0));
            painter.drawLine(c + QPointF(in, 0), c + QPointF(out, 0));
            painter.drawLine(c + QPointF(0, -out), c + QPointF(0, -in));
            painter.drawLine(c + QPointF(0, in), c + QPointF(0, out));
        }
    }
};

} // namespace

KeyboardPointer::KeyboardPointer(QWidget* picture, QWidget* receiver)
    : QObject(picture), picture_(picture), receiver_(receiver ? receiver : picture),
      mark_(new PointerMark(picture)) {
    picture->setProperty(kPointerProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    if (picture->focusPolicy() == Qt::NoFocus)
        picture->setFocusPolicy(Qt::TabFocus);
    picture->installEventFilter(this);
}

KeyboardPointer* KeyboardPointer::Of(const QWidget* picture) {
    return static_cast<KeyboardPointer*>(picture->property(kPointerProperty).value<QObject*>());
}

QPoint KeyboardPointer::maxCell() const {
    const double scale = FormScale(picture_);
    const auto last = [&](int pixels) {
        return std::max(
            0, static_cast<int>((pixels / scale - kPointerGridStart - 1) / kPointerGridStep));
    };
    return {last(picture_->width()), last(picture_->height())};
}

QPoint KeyboardPointer::Position() const {
    const double scale = FormScale(picture_);
    const auto at = [&](int cell) {
        return static_cast<int>(std::lround((kPointerGridStart + kPointerGridStep * cell) * scale));
    };
    return {at(std::max(0, cell_.x())), at(std::max(0, cell_.y()))};
}

void KeyboardPointer::MoveTo(QPoint position) {
    const double scale = FormScale(picture_);
    const auto cell = [&](int pixels) {
        return static_cast<int>(
            std::lround((pixels / scale - kPointerGridStart) / kPointerGridStep));
    };
    const QPoint last = maxCell();
    cell_ = {std::clamp(cell(position.x()), 0, last.x()),
             std::clamp(cell(position.y()), 0, last.y())};
    moved();
}

void KeyboardPointer::Step(int dx, int dy) {
    if (cell_.x() < 0)
        MoveTo(middle());
    const QPoint last = maxCell();
    cell_ = {std::clamp(cell_.x() + dx, 0, last.x()), std::clamp(cell_.y() + dy, 0, last.y())};
    moved();
}

void KeyboardPointer::Press() {
    if (cell_.x() < 0)
        MoveTo(middle());
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void KeyboardPointer::moved() {
    const int size = ScaledLength(picture_, kMarkSize) | 1;
    const QPoint p = Position();
    mark_->setGeometry(p.x() - size / 2, p.y() - size / 2, size, size);
    UpdateMark();
    mark_->raise();
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void KeyboardPointer::UpdateMark() {
    mark_->setVisible(picture_->hasFocus() && FocusMarkShowing());
}

void KeyboardPointer::send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons) {
    if (!receiver_)
        return;
    const QPoint global = picture_->mapToGlobal(Position());
    const QPointF local = receiver_->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(receiver_, &event);
}

bool KeyboardPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (cell_.x() < 0)
            MoveTo(middle());
        else
            moved();
        return false;
    case QEvent::FocusOut:
        mark_->hide();
        return false;
    case QEvent::Resize:
        if (cell_.x() >= 0)
            Step(0, 0);
        return false;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
            return false;
        const int steps = mods == Qt::ShiftModifier ? 5 : 1;
        switch (key->key()) {
        case Qt::Key_Left:
            Step(-steps, 0);
            return true;
        case Qt::Key_Right:
            Step(steps, 0);
            return true;
        case Qt::Key_Up:
            Step(0, -steps);
            return true;
        case Qt::Key_Down:
            Step(0, steps);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mods == Qt::NoModifier && !key->isAutoRepeat())
                Press();
            return mods == Qt::NoModifier;
        default:
            return false;
        }
    }
    default:
        return false;
    }
}

void AttachKeyboardPointer(QWidget* picture, QWidget* receiver) {
    if (!KeyboardPointer::Of(picture))
        new KeyboardPointer(picture, receiver);
}
