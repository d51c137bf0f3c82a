// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hub: what the menu and the activities share for the whole run, the
// services that each keep their own state: the settings file, the sound
// feedback, the voice and printing. The program makes one and hands its
// environment to the windows; nothing reaches for it otherwise.
#include <QObject>

#include "services/environment.h"
#include "services/feedback.h"
#include "services/printing.h"
#include "services/settings_file.h"
#include "services/sound_feedback.h"
#include "services/spoken_words.h"

class TFMuziek : public QObject {
    Q_OBJECT
  public:
    // Sound off until the menu's music button is first pressed; the settings
    // file located. The boxes and the clock are the windows' (the screen's
    // and the real time in the program, a test's own in a test).
    TFMuziek(MessageBoxes& boxes, Clock& clock, QObject* parent = nullptr);
    ~TFMuziek() override;
    Q_DISABLE_COPY_MOVE(TFMuziek)

    MessageBoxes& Boxes;
    Clock& Time;
    SettingsFile Settings;
    SoundFeedback Sound;
    PrintService Printing{Boxes};
    SpokenWords Voice;

    // The services as a window may use them.
    Environment Env() { return {feedback_, Printing, Settings, Boxes, Time}; }

    // Reads the settings file, handing its print password to printing.
    void ReadIniFile();
    void WriteIniFile();
    // Switches the voice on or off and keeps the choice in the settings file.
    void SetVoice(bool on);
    // Switches the switch scan on or off and keeps it in the settings file.
    void SetScanning(bool on);
    // Switches full-screen mode on or off and keeps it in the settings file.
    void SetFullScreen(bool on);

  private:
    Feedback feedback_{Sound, Voice, Settings};
};
