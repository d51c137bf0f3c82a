// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's full-screen mode (a kiosk for the youngest): Options >
// Full screen, the settings file's "Kiosk" and the school's. Every window
// fills the screen without a frame; quitting, or leaving the mode, needs
// the print password when one is set, and a close by the window manager
// asks the stop question first.
#include <QAction>
#include <QTimer>

#include "app/main_menu.h"
#include "services/hub.h"

void TSmodMenu::applyFullScreen() {
    const bool on = hub_.Settings.FullScreen;
    MKiosk->setChecked(on);
    // A school's settings hold it on for every pupil.
    MKiosk->setEnabled(!hub_.Settings.FullScreenLocked);
    if (on == FullScreen() && on == IsFullScreen())
        return;
    SetFullScreen(on);
    AdaptToScreen();
}

void TSmodMenu::MKioskClick(bool on) {
    klik();
    if (!on && !passwordLetsOut()) {
        MKiosk->setChecked(FullScreen());
        return;
    }
    guardedSettings([this, on] { hub_.SetFullScreen(on); });
    applyFullScreen();
}

bool TSmodMenu::passwordLetsOut() {
    if (!IsFullScreen())
        return true;
    return hub_.Printing.PasswordAccepted(this);
}

bool TSmodMenu::FormCloseQuery() {
    if (quitting_ || !IsFullScreen())
        return true;
    // Asked once the window manager's close has been refused.
    QTimer::singleShot(0, this, [this] { BtnStopClick(); });
    return false;
}
