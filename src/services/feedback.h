#pragma once
// The sound feedback of an activity: the click beep and the tunes, heard only
// while the hub's sound mode is on (1).
#include <QString>

#include "platform/beep.h"
#include "services/hub.h"

// Whether sound is on.
inline bool SoundOn() {
    return FMuziek && FMuziek->Sound.SoundMode == 1;
}

// The click beep, when sound is on.
inline void ClickBeep() {
    if (SoundOn())
        MessageBeep();
}

// Plays `melody` (kSuccessTune or kFailureTone) with its wave file through the
// hub; the hub stays silent unless sound is on.
inline void PlayMelody(const QString& melody) {
    if (!FMuziek)
        return;
    FMuziek->Sound.Melody = melody;
    FMuziek->Sound.Speel();
}
