// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/destroyed_windows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

class DestroyedWindowFilter : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // internalWinId: never makes a native window for a widget without one.
            if (!w->isVisible() || w->internalWinId() != WId(destroyed->window))
                continue;
            // Closed once the event is handled, as a close box press would be.
            QPointer<QWidget> window(w);
            QMetaObject::invokeMethod(
                w,
                [window] {
                    if (window)
                        window->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void WatchForDestroyedWindows(QApplication& app) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    static DestroyedWindowFilter filter;
    app.installNativeEventFilter(&filter);
}
