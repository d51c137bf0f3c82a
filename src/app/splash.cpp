#include "app/splash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/controls/bevel.h"
#include "platform/resources.h"
#include "platform/tcolor.h"

TFSplash* FSplash = nullptr;

TFSplash::TFSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(kClientWidth, kClientHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
    }
    if (Resources::Exists(QStringLiteral("splash")))
        picture_ = Resources::LoadBitmap(QStringLiteral("splash")).Image();
}

void TFSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A silver panel with a single black border and a raised bevel 2 wide.
    p.fillRect(r, ToQColor(clSilver));
    p.setPen(ToQColor(clBlack));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QRect inner = r.adjusted(1, 1, -1, -1);
    DrawBevel(p, inner, Bevel::Raised, 2);
    if (!picture_.isNull())
        p.drawImage(QRect(21, 13, 284, 148), picture_);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(ToQColor(clNavy));
    const int ascent = p.fontMetrics().ascent();
    p.drawText(QPoint(274, 150 + ascent), Version());
    p.drawText(QPoint(163, 164 + ascent), QStringLiteral("GPL-3.0-or-later"));
}
