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
}

void TFMuziek::WriteIniFile() {
    Settings.Write();
}
