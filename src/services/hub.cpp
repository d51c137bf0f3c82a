// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/hub.h"

#include "platform/base/ini_file.h"

TFMuziek::TFMuziek(QObject* parent) : QObject(parent) {
    Settings.Locate();
}

TFMuziek::~TFMuziek() = default;

void TFMuziek::ReadIniFile() {
    Settings.Read(Printing);
    if (Settings.ReadFailed)
        throw EIniFileError(EIniFileError::Kind::Read, Settings.IniFileName);
}

void TFMuziek::WriteIniFile() {
    Settings.Write();
}

void TFMuziek::SetVoice(bool on) {
    if (!on)
        Voice.Stop();
    Settings.Voice = on;
    Settings.WriteVoice();
}

void TFMuziek::SetFullScreen(bool on) {
    Settings.FullScreen = on;
    Settings.WriteFullScreen();
}
