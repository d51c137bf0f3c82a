// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/scroll_bar.h"

#include <QPainter>
#include <algorithm>

#include "platform/widgets/controls/bevel.h"
#include "platform/widgets/form.h"

namespace {
// The first repeat comes after a pause, the next ones quickly.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 50;
// The classic width, in design pixels, of the arrow buttons and of the thumb.
constexpr int kArrowWidth = 17;
} // namespace

ScrollBar::ScrollBar(QWidget* parent) : Control<QWidget>(parent) {
    setFocusPolicy(Qt::TabFocus);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        repeat_.setInterval(kRepeatMs);
        step();
    });
}

void ScrollBar::SetMin(int value) {
    if (value > max_)
        return;
    min_ = value;
    SetPosition(position_);
    update();
}

void ScrollBar::SetMax(int value) {
    if (value < min_)
        return;
    max_ = value;
    SetPosition(position_);
    update();
}

void ScrollBar::SetPosition(int value) {
    value = std::clamp(value, min_, max_);
    if (value == position_)
        return;
    position_ = value;
    update();
    TellValueChanged(this, value);
    Run(OnChange);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return Control<QWidget>::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        SetPosition(position_ - small_);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        SetPosition(position_ + small_);
        break;
    case Qt::Key_PageDown:
        SetPosition(position_ - large_);
        break;
    case Qt::Key_PageUp:
        SetPosition(position_ + large_);
        break;
    case Qt::Key_Home:
        SetPosition(min_);
        break;
    case Qt::Key_End:
        SetPosition(max_);
        break;
    default:
        return Control<QWidget>::keyPressEvent(event);
    }
    event->accept();
}

int ScrollBar::arrowSize() const {
    return std::min(ScaledLength(this, kArrowWidth), width() / 2);
}

QRect ScrollBar::LeftArrowRect() const {
    return QRect(0, 0, arrowSize(), height());
}

QRect ScrollBar::RightArrowRect() const {
    return QRect(width() - arrowSize(), 0, arrowSize(), height());
}

QRect ScrollBar::ThumbRect() const {
    const int a = arrowSize();
    const int track = width() - 2 * a;
    const int thumb = std::min(a, track);
    if (thumb <= 0)
        return QRect();
    const qint64 span = qint64(max_) - min_;
    const int free = track - thumb;
    const int x = span > 0 ? int(free * (qint64(position_) - min_) / span) : 0;
    return QRect(a + x, 0, thumb, height());
}

ScrollBar::Part ScrollBar::partAt(QPoint p) const {
    if (!rect().contains(p))
        return Part::None;
    if (LeftArrowRect().contains(p))
        return Part::LeftArrow;
    if (RightArrowRect().contains(p))
        return Part::RightArrow;
    const QRect thumb = ThumbRect();
    if (thumb.contains(p))
        return Part::Thumb;
    return p.x() < thumb.left() ? Part::TrackLeft : Part::TrackRight;
}

void ScrollBar::step() {
    if (!heldInside_)
        return;
    switch (held_) {
    case Part::LeftArrow:
        SetPosition(position_ - small_);
        break;
    case Part::RightArrow:
        SetPosition(position_ + small_);
        break;
    case Part::TrackLeft:
    case Part::TrackRight: {
        // The track pages until the thumb reaches the mouse.
        const QRect thumb = ThumbRect();
        if (held_ == Part::TrackLeft && lastMouse_.x() < thumb.left())
            SetPosition(position_ - large_);
        else if (held_ == Part::TrackRight && lastMouse_.x() > thumb.right())
            SetPosition(position_ + large_);
        break;
    }
    default:
        break;
    }
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    Control<QWidget>::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    lastMouse_ = event->position().toPoint();
    held_ = partAt(lastMouse_);
    heldInside_ = true;
    if (held_ == Part::Thumb) {
        dragOffset_ = lastMouse_.x() - ThumbRect().left();
    } else if (held_ != Part::None) {
        step();
        repeat_.start(kFirstRepeatMs);
    }
    update();
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    lastMouse_ = event->position().toPoint();
    if (held_ == Part::Thumb) {
        const int a = arrowSize();
        const int free = width() - 2 * a - ThumbRect().width();
        if (free > 0) {
            const int x = std::clamp(lastMouse_.x() - dragOffset_ - a, 0, free);
            const qint64 span = qint64(max_) - min_;
            SetPosition(min_ + int((span * x + free / 2) / free));
        }
    } else if (held_ != Part::None) {
        const bool inside = partAt(lastMouse_) == held_ ||
                            ((held_ == Part::TrackLeft || held_ == Part::TrackRight) &&
                             rect().contains(lastMouse_));
        if (inside != heldInside_) {
            heldInside_ = inside;
            update();
        }
    }
    Control<QWidget>::mouseMoveEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        repeat_.stop();
        held_ = Part::None;
        update();
    }
    Control<QWidget>::mouseReleaseEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int line = ScaledLength(this, 1);

    // The track: white and silver dots.
    QImage dither(2, 2, QImage::Format_RGB32);
    dither.setPixel(0, 0, classic::Highlight.rgb());
    dither.setPixel(1, 1, classic::Highlight.rgb());
    dither.setPixel(1, 0, classic::Face.rgb());
    dither.setPixel(0, 1, classic::Face.rgb());
    painter.setBrushOrigin(0, 0);
    painter.fillRect(rect(), QBrush(dither));
    const QRect thumb = ThumbRect();
    const bool paging = heldInside_ && (held_ == Part::TrackLeft || held_ == Part::TrackRight);
    if (paging) {
        const QRect t = held_ == Part::TrackLeft
                            ? QRect(LeftArrowRect().right() + 1, 0,
                                    thumb.left() - LeftArrowRect().right() - 1, height())
                            : QRect(thumb.right() + 1, 0,
                                    RightArrowRect().left() - thumb.right() - 1, height());
        painter.fillRect(t, classic::Dark);
    }

    const auto arrowButton = [&](QRect r, bool left, bool down) {
        painter.fillRect(r, classic::Face);
        DrawButtonFrame(painter, r, down, line);
        if (down)
            r.translate(line, line);
        // A black triangle, column by column, so it stays crisp.
        const int cols = std::max(2, std::min(r.width() * 2 / 5, r.height() / 3));
        const int cy = r.top() + r.height() / 2;
        const int left0 = r.left() + (r.width() - cols) / 2;
        const QColor ink = isEnabled() && max_ > min_ ? classic::Dark : classic::Shadow;
        for (int i = 0; i < cols; ++i) {
            const int half = left ? i : cols - 1 - i;
            painter.fillRect(left0 + i, cy - half, 1, 2 * half + 1, ink);
        }
    };
    arrowButton(LeftArrowRect(), true, heldInside_ && held_ == Part::LeftArrow);
    arrowButton(RightArrowRect(), false, heldInside_ && held_ == Part::RightArrow);
    if (!thumb.isEmpty()) {
        QRect t = thumb;
        painter.fillRect(t, classic::Face);
        DrawButtonFrame(painter, t, false, line);
    }
}
