// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/application.h"

#include "platform/graphics/memory.h"
#include "platform/widgets/destroyed_windows.h"
#include "platform/widgets/message_box.h"

Application::Application(int& argc, char** argv, MessageBoxes& errorBoxes)
    : QApplication(argc, argv), errorBoxes_(errorBoxes) {
    Memory::KeepLargeBlocksApart();
    WatchForDestroyedWindows(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return false;
}

void ShowException(const std::exception& e) {
    MessageBoxRequest request;
    request.title = QApplication::applicationDisplayName();
    if (request.title.isEmpty())
        request.title = QStringLiteral("Smodder");
    request.text = QString::fromUtf8(e.what());
    request.icon = MsgIcon::Error;
    request.buttons = {{mbOK, QStringLiteral("OK")}};
    request.escapeButton = mbOK;
    if (const auto* app = dynamic_cast<Application*>(QCoreApplication::instance()))
        app->ErrorBoxes().Ask(request);
    else
        ShowMessageBox(request);
}
