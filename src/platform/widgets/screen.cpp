// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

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

namespace {
// Whether a window manager runs on the X display the program is on: one owns
// the WM_Sn selection of a screen (every window manager since ICCCM 2.0
// does). True when it cannot be told.
bool xWindowManagerRuns() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int n = 0; n < screens; ++n) {
        const QByteArray name = "WM_S" + QByteArray::number(n);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()),
            nullptr);
        if (!atom)
            return true;
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        std::free(atom);
        const bool owned = !owner || owner->owner != XCB_NONE;
        std::free(owner);
        if (owned)
            return true;
    }
    return false;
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
    if (measured)
        return largest;
    // Before any: an X display without a window manager frames nothing (the
    // first window is laid out once, for its real size); the title bars of
    // today's desktops are about 30 to 40 pixels high.
    if (platform == QLatin1String("xcb") && !xWindowManagerRuns())
        return {};
    constexpr int kTypicalTitleBar = 40;
    return QMargins(0, kTypicalTitleBar, 0, 0);
}

int WindowFrameAllowance() {
    const QMargins frame = WindowFrameMargins();
    return frame.top() + frame.bottom();
}
