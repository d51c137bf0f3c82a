// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>

#include "app/desktop_identity.h"
#include "app/main_menu.h"
#include "app/program_files.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "platform/base/random.h"
#include "platform/base/runtime_dir.h"
#include "platform/base/waits.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/application.h"
#include "services/hub.h"

namespace {

// A later start asked for the running copy: its window on top (the
// activity's over the menu) comes to the front.
void toFront() {
    QWidget* top = QApplication::activeModalWidget();
    QWidget* menu = SmodMenu ? static_cast<QWidget*>(SmodMenu) : FSplash;
    if (!top)
        top = menu;
    if (!top)
        return;
    if (menu && menu->isMinimized())
        menu->showNormal();
    if (menu)
        menu->raise();
    top->raise();
    top->activateWindow();
}

} // namespace

int main(int argc, char** argv) {
    ProvideRuntimeDir();
    Application app(argc, argv);
    SetDesktopIdentity();
    // One copy per user and display: a second start brings the first up.
    const SingleInstance instance(toFront);
    if (!instance.Running())
        return 0;
    if (Resources::Exists(QStringLiteral("smodder")))
        QApplication::setWindowIcon(
            QIcon(QPixmap::fromImage(Resources::LoadBitmap(QStringLiteral("smodder")).Image())));
    Randomize();
    ReportProgramFiles(FindProgramFiles());

    // 1. The start window, in front.
    FSplash = new TFSplash;
    FSplash->show();
    FSplash->raise();
    ProcessMessages();

    // 2. The hub: the services the menu hands to every window.
    TFMuziek hub;
    // 3. The main menu (its creation keeps the start window up for 4 s).
    SmodMenu = new TSmodMenu(hub);

    // 4. The start window goes.
    delete FSplash;
    FSplash = nullptr;

    // 5. The message loop; closing the main menu ends the program.
    SmodMenu->show();
    const int rc = app.exec();
    delete SmodMenu;
    return rc;
}
