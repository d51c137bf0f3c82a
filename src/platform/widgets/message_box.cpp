// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/owned_window.h"

namespace {
constexpr int kDesignIconPixels = 32;

// The drawing of each icon (resources/art/message_box).
QString iconPicture(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Warning:
        return QStringLiteral("msglet");
    case MsgIcon::Error:
        return QStringLiteral("msgfout");
    case MsgIcon::Information:
        return QStringLiteral("msginfo");
    case MsgIcon::Question:
        return QStringLiteral("msgvraag");
    case MsgIcon::None:
        break;
    }
    return {};
}

// The icon drawn 32 pixels square on the design screen, grown with the box's
// scale and sharp on every screen (the style's own icons exist at 32 pixels
// only). The drawing's ground, its bottom-left pixel's colour, is left out.
QPixmap iconPixmap(MsgIcon icon, const QMessageBox* box) {
    const QString name = iconPicture(icon);
    if (name.isEmpty() || !Resources::Exists(name))
        return {};
    const double scale = GivenScale(box);
    const int side = static_cast<int>(std::lround(kDesignIconPixels * (scale > 0 ? scale : 1.0)));
    const qreal ratio = box->devicePixelRatio();
    const int pixels = std::max(1, static_cast<int>(std::lround(side * ratio)));
    QImage image = Resources::LoadBitmap(name, QSize(pixels, pixels))
                       .Image()
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const QRgb ground = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == ground)
                line[x] = 0;
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}
} // namespace

MsgButton ShowMessageBox(const MessageBoxRequest& request) {
    // The box stands over the active window and is its child while it waits.
    // That window may be freed meanwhile (one that was closing when the box
    // opened), and the box with it: the box lives on the heap and is watched.
    QWidget* const owner = QApplication::activeWindow();
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, request.title,
                                                      request.text, QMessageBox::NoButton, owner);
    // At the window's scale, centred over it; the icon at the scaled size.
    ScaleToOwner(box, owner);
    CentreOverOwner(box, owner);
    box->setIconPixmap(iconPixmap(request.icon, box));
    box->setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton*, MsgButton>> made;
    QAbstractButton* escape = nullptr;
    QPushButton* byDefault = nullptr;
    for (const MessageBoxButton& b : request.buttons) {
        // Our own roles keep the given left-to-right order on every style.
        QPushButton* pb = box->addButton(b.caption, QMessageBox::ActionRole);
        made.emplace_back(pb, b.button);
        if (b.button == request.escapeButton)
            escape = pb;
        if (b.button == request.defaultButton)
            byDefault = pb;
    }
    if (!byDefault && !made.empty())
        byDefault = static_cast<QPushButton*>(made.front().first);
    if (byDefault) {
        // Enter presses the button with the focus: the default has it.
        box->setDefaultButton(byDefault);
        byDefault->setFocus();
    }
    if (escape)
        box->setEscapeButton(escape);
    box->exec();
    if (!box)
        return request.escapeButton; // freed with its window, unanswered
    const QAbstractButton* clicked = box->clickedButton();
    delete box.data();
    for (const auto& [widget, button] : made)
        if (widget == clicked)
            return button;
    return request.escapeButton;
}
