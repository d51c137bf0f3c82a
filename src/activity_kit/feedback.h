// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The feedback of an activity through the hub's services: the click beep,
// the tunes and the spoken words, heard only while the sound mode is on (1).
// The services themselves never reach for the hub; this is where the
// activities (and the frame that runs them) do.
#include <QString>

#include "language/catalogue.h"
#include "platform/audio/beep.h"
#include "services/hub.h"
#include "services/melodies.h"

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

// Says word `name` of the voice in the current language, when sound is on.
inline void SayWord(const QString& name) {
    if (FMuziek)
        FMuziek->Voice.Say(name, Taal, SoundOn());
}

// Says the name of the colour the child has just chosen.
inline void SayColour(TColor colour) {
    SayWord(ColourWord(colour));
}

// The end of a round. A win plays the success tune and, with the voice on,
// says `praise`: a short praise with what to do next (one of the words
// below). A failure plays the failure tone and says a short try-again.
inline const QString kPraiseNewPicture = QStringLiteral("well_done_picture");
inline const QString kPraiseNewCards = QStringLiteral("well_done_cards");
inline const QString kPraiseNewGame = QStringLiteral("well_done_game");
inline const QString kTryAgain = QStringLiteral("try_again");

inline void RoundWon(const QString& praise) {
    PlayMelody(kSuccessTune);
    SayWord(praise);
}

inline void RoundLost() {
    PlayMelody(kFailureTone);
    SayWord(kTryAgain);
}

// Cuts off the word sounding (a window that closes takes its word with it).
inline void StopWord() {
    if (FMuziek)
        FMuziek->Voice.Stop();
}
