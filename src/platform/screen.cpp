#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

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
