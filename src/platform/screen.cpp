#include "platform/screen.h"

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

QRect ScreenAvailableGeometry() {
    return primary() ? primary()->availableGeometry() : QRect(0, 0, 640, 480);
}

int WindowFrameAllowance() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
        platform == QLatin1String("eglfs") || platform == QLatin1String("linuxfb") ||
        platform == QLatin1String("vnc"))
        return 0;
    int top = 0;
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            top = std::max(top, w->frameMargins().top());
    // Title bars of today's desktops are about 30 to 40 pixels high.
    constexpr int kTypicalTitleBar = 40;
    return top > 0 ? top : kTypicalTitleBar;
}
