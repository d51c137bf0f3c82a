// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/hub.h"

#include "platform/base/ini_file.h"
#include "platform/widgets/controls/switch_scan.h"

TFMuziek::TFMuziek(MessageBoxes& boxes, Clock& clock, QObject* parent)
    : QObject(parent), Boxes(boxes), Time(clock) {
    Settings.Locate();
}

TFMuziek::~TFMuziek() = default;

void TFMuziek::ReadIniFile() {
    Settings.Read(Printing);
    SetSwitchScan(Settings.Scanning, Settings.ScanStepMs);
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

void TFMuziek::SetScanning(bool on) {
    Settings.Scanning = on;
    SetSwitchScan(on, Settings.ScanStepMs);
    Settings.WriteScanning();
}

void TFMuziek::SetFullScreen(bool on) {
    Settings.FullScreen = on;
    Settings.WriteFullScreen();
}
