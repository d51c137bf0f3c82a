// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_look.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "language/catalogue.h"
#include "platform/widgets/screen.h"

namespace testsupport {

void KeepLook(QWidget* window, const QString& what) {
    const QByteArray dir = qgetenv("SMODDER_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QCoreApplication::processEvents();
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (shot.isNull() || shot.toImage().allGray())
        shot = window->grab();
    const QSize screen = ScreenGeometry().size();
    QString name = QStringLiteral("%1-%2x%3-%4.png")
                       .arg(LanguageCode(Taal))
                       .arg(screen.width())
                       .arg(screen.height())
                       .arg(what);
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    shot.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
}

} // namespace testsupport
