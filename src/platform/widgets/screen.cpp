// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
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

// The frame the window manager will put around the program's windows, asked
// for before any is shown: a window of the same kind (normal, of a fixed
// size or one that may be resized, which may get a resize handle) is made
// but not mapped, and the window manager, asked by
// _NET_REQUEST_FRAME_EXTENTS, puts the frame it would give it in its
// _NET_FRAME_EXTENTS. Nothing when the window manager does not offer the
// request or gives no answer in time.
std::optional<QMargins> askFrame(bool fixedSize) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    const QScreen* screen = primary();
    if (!c || !screen)
        return std::nullopt;
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_NONE);
        std::free(r);
        return a;
    };
    // The property's 32-bit values, at most `count`.
    const auto values = [c](xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count) {
        std::vector<uint32_t> v;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, count), nullptr);
        if (r && r->format == 32) {
            const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
            v.assign(d, d + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return v;
    };
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom("_NET_FRAME_EXTENTS");
    const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!request || !extents || !root)
        return std::nullopt;
    const std::vector<uint32_t> supported =
        values(root->root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;

    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root->root, 0, 0, 100, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, root->root_visual, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, type, XCB_ATOM_ATOM, 32, 1, &normal);
    // WM_NORMAL_HINTS: the smallest and largest size alike (flags
    // PMinSize | PMaxSize), as every window of the program has but the
    // help window and the print dialog.
    if (fixedSize) {
        uint32_t hints[18] = {16 | 32};
        hints[5] = hints[7] = hints[6] = hints[8] = 100;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    }
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = request;
    xcb_send_event(c, 0, root->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    std::vector<uint32_t> frame;
    QElapsedTimer waited;
    waited.start();
    while ((frame = values(w, extents, XCB_ATOM_CARDINAL, 4)).size() != 4 && waited.elapsed() < 500)
        QThread::msleep(2);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    if (frame.size() != 4)
        return std::nullopt;
    // left, right, top, bottom in the screen's pixels
    const qreal ratio = screen->devicePixelRatio();
    const auto logical = [ratio](uint32_t v) { return int(std::lround(v / ratio)); };
    return QMargins(logical(frame[0]), logical(frame[2]), logical(frame[1]), logical(frame[3]));
}

// Asked once for each kind.
std::optional<QMargins> xRequestedFrame(bool fixedSize = true) {
    if (fixedSize) {
        static const std::optional<QMargins> fixed = askFrame(true);
        return fixed;
    }
    static const std::optional<QMargins> resizable = askFrame(false);
    return resizable;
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
        // (A full-screen window has no frame by its own choice: it tells
        // nothing of the frame the others get.)
        if (!w->isVisible() || !w->isExposed() || (w->flags() & Qt::FramelessWindowHint) ||
            (w->windowStates() & Qt::WindowFullScreen) || w->type() == Qt::SplashScreen ||
            w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            continue;
        const QMargins m = w->frameMargins();
        measured = true;
        largest =
            QMargins(std::max(largest.left(), m.left()), std::max(largest.top(), m.top()),
                     std::max(largest.right(), m.right()), std::max(largest.bottom(), m.bottom()));
    }
    if (measured)
        return largest;
    // Before any: an X display without a window manager frames nothing, one
    // with a window manager the frame it tells (the first window is laid out
    // once, for its real size); elsewhere, the title bars of today's desktops
    // are about 30 to 40 pixels high.
    if (platform == QLatin1String("xcb")) {
        if (!xWindowManagerRuns())
            return {};
        if (const std::optional<QMargins> frame = xRequestedFrame())
            return *frame;
    }
    constexpr int kTypicalTitleBar = 40;
    return QMargins(0, kTypicalTitleBar, 0, 0);
}

QMargins ExpectedFrameMargins(const QWidget* window) {
    // (A message box fixes its size as it is shown, its smallest and its
    // largest size one after the other, with a resize between.)
    const bool resizable =
        window->minimumSize() != window->maximumSize() && !qobject_cast<const QMessageBox*>(window);
    if (resizable && !frameForTesting() &&
        QGuiApplication::platformName() == QLatin1String("xcb") && xWindowManagerRuns())
        if (const std::optional<QMargins> frame = xRequestedFrame(false))
            return *frame;
    return WindowFrameMargins();
}

int WindowFrameAllowance() {
    const QMargins frame = WindowFrameMargins();
    return frame.top() + frame.bottom();
}
