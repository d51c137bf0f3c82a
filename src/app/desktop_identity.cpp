// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop_identity.h"

#include <QGuiApplication>

const char* DesktopAppId() {
    return SMODDER_APP_ID;
}

void SetDesktopIdentity() {
    // Also the folder name of the settings, data and cache.
    QGuiApplication::setApplicationName(QStringLiteral("smodder"));
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopAppId()));
}
