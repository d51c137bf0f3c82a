// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
const QScreen* primary() {
    return QGuiApplication::primaryScreen();
}
} // namespace

int ScreenWidth() {
    return primary() ? primary()->geometry().width() : 640;
}

int ScreenHeight() {
    return primary() ? primary()->geometry().height() : 480;
}

QRect ScreenGeometry() {
    return primary() ? primary()->geometry() : QRect(0, 0, 640, 480);
}

QRect ScreenAvailableGeometry() {
    return primary() ? primary()->availableGeometry() : QRect(0, 0, 640, 480);
}

namespace {
std::optional<QMargins>& frameForTesting() {
    static std::optional<QMargins> frame;
    return frame;
}
} // namespace

void SetWindowFrameForTesting(const std::optional<QMargins>& frame) {
    frameForTesting() = frame;
}

QMargins WindowFrameMargins() {
    if (frameForTesting())
        return *frameForTesting();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        platform == QLatin1String("eglfs") || platform == QLatin1String("linuxfb") ||
        platform == QLatin1String("vnc"))
        return {};
    // A window on the screen that a window manager would frame tells the
    // frame; a display without a window manager frames none.
    bool measured = false;
    QMargins largest;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || !w->isExposed() || (w->flags() & Qt::FramelessWindowHint) ||
            w->type() == Qt::SplashScreen || w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            continue;
        const QMargins m = w->frameMargins();
        measured = true;
        largest =
            QMargins(std::max(largest.left(), m.left()), std::max(largest.top(), m.top()),
                     std::max(largest.right(), m.right()), std::max(largest.bottom(), m.bottom()));
    }
    // Before any: title bars of today's desktops are about 30 to 40 pixels high.
    constexpr int kTypicalTitleBar = 40;
    return measured ? largest : QMargins(0, kTypicalTitleBar, 0, 0);
}

int WindowFrameAllowance() {
    const QMargins frame = WindowFrameMargins();
    return frame.top() + frame.bottom();
}
