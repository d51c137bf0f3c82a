// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/hub.h"

TFMuziek* FMuziek = nullptr;

TFMuziek::TFMuziek(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_DontShowOnScreen);
    FormCreate();
}

TFMuziek::~TFMuziek() = default;

void TFMuziek::FormCreate() {
    Sound.SoundMode = 0;
    Settings.Locate();
}

void TFMuziek::ReadIniFile() {
    Settings.Read(Printing.PrintPassword);
    Voice.Enabled = Settings.Voice;
}

void TFMuziek::WriteIniFile() {
    Settings.Write();
}

void TFMuziek::SetVoice(bool on) {
    Voice.Enabled = on;
    if (!on)
        Voice.Stop();
    Settings.Voice = on;
    Settings.WriteVoice();
}
