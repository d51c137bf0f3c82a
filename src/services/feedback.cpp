// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/feedback.h"

#include "language/catalogue.h"
#include "language/colour_names.h"
#include "platform/audio/beep.h"
#include "platform/widgets/controls/keyboard_support.h"
#include "services/melodies.h"
#include "services/settings_file.h"
#include "services/sound_feedback.h"
#include "services/spoken_words.h"

bool Feedback::SoundOn() const {
    return sound_.SoundOn();
}

void Feedback::ClickBeep() const {
    if (SoundOn())
        MessageBeep();
}

void Feedback::PlayMelody(const QString& melody) const {
    // A success is said to a screen reader, sound or no sound.
    if (melody == kSuccessTune)
        Announce(Tekst("activity.success"));
    sound_.Speel(melody);
}

void Feedback::SayWord(const QString& name) const {
    if (settings_.Voice)
        voice_.Say(name, Taal, SoundOn());
}

void Feedback::SayColour(TColor colour) const {
    SayWord(ColourWord(colour));
    Announce(ColourName(colour));
}

void Feedback::RoundWon(const QString& praise) const {
    PlayMelody(kSuccessTune);
    SayWord(praise);
}

void Feedback::RoundLost() const {
    PlayMelody(kFailureTone);
    SayWord(kTryAgain);
}

void Feedback::StopWord() const {
    voice_.Stop();
}
