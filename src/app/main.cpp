// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>

#include "app/desktop_identity.h"
#include "app/main_menu.h"
#include "app/program_files.h"
#include "app/program_start.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/runtime_dir.h"
#include "platform/graphics/resources.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_box.h"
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
    // The program's message boxes stand on screen, its windows wait real time.
    ScreenMessageBoxes boxes;
    WallClock clock;
    Application app(argc, argv, boxes);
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

    // The start window, the hub and the main menu; closing the menu ends
    // the message loop and the program.
    const std::unique_ptr<TFMuziek> hub = StartProgram(boxes, clock);
    const int rc = app.exec();
    delete SmodMenu;
    return rc;
}
