// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/widgets/owned_window.h"

namespace {
QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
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
    box->setIcon(toQt(request.icon));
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
