// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_start.h"

#include "app/main_menu.h"
#include "app/splash.h"
#include "platform/base/waits.h"
#include "services/hub.h"

std::unique_ptr<TFMuziek> StartProgram(MessageBoxes& boxes, Clock& clock, int startWaitMs) {
    FSplash = new TFSplash;
    FSplash->show();
    FSplash->raise();
    ProcessMessages();

    auto hub = std::make_unique<TFMuziek>(boxes, clock);
    SmodMenu = new TSmodMenu(*hub, startWaitMs);

    delete FSplash;
    FSplash = nullptr;

    SmodMenu->show();
    return hub;
}
