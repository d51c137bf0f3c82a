// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/controls/bevel.h"

#include <QPainter>

QPalette classic::Palette() {
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Button, Face);
        p.setColor(g, QPalette::Window, Face);
        p.setColor(g, QPalette::Light, Highlight);
        p.setColor(g, QPalette::Midlight, Face);
        p.setColor(g, QPalette::Mid, Shadow);
        p.setColor(g, QPalette::Dark, Shadow);
        p.setColor(g, QPalette::Shadow, Dark);
        p.setColor(g, QPalette::Base, Highlight);
        p.setColor(g, QPalette::Text, Dark);
        p.setColor(g, QPalette::WindowText, Dark);
        p.setColor(g, QPalette::ButtonText, Dark);
    }
    p.setColor(QPalette::Disabled, QPalette::Text, Shadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, Shadow);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Shadow);
    return p;
}

void DrawFrame3D(QPainter& painter, QRect& r, const QColor& topLeft, const QColor& bottomRight,
                 int width) {
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
        painter.fillRect(l, t, w - 1, 1, topLeft);             // top
        painter.fillRect(l, t + 1, 1, h - 2, topLeft);         // left
        painter.fillRect(l + w - 1, t, 1, h, bottomRight);     // right
        painter.fillRect(l, t + h - 1, w - 1, 1, bottomRight); // bottom
        r.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& painter, QRect& r, Bevel bevel, int width) {
    if (bevel == Bevel::Raised)
        DrawFrame3D(painter, r, classic::Highlight, classic::Shadow, width);
    else if (bevel == Bevel::Lowered)
        DrawFrame3D(painter, r, classic::Shadow, classic::Highlight, width);
}

void DrawButtonFrame(QPainter& painter, QRect& r, bool down, int line) {
    if (down) {
        DrawFrame3D(painter, r, classic::Dark, classic::Highlight, line);
        DrawFrame3D(painter, r, classic::Shadow, classic::Face, line);
    } else {
        DrawFrame3D(painter, r, classic::Highlight, classic::Dark, line);
        DrawFrame3D(painter, r, classic::Face, classic::Shadow, line);
    }
}
