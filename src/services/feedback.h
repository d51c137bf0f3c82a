// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window lets the child hear: the click beep, the tunes and the
// spoken words, all heard only while the sound is on. A window reaches it
// through the environment it was handed (services/environment.h).
#include <QString>

#include "platform/graphics/tcolor.h"

class SettingsFile;
class SoundFeedback;
class SpokenWords;

// The words a round ends with. A win says a short praise with what to do
// next (one of the first three); a failure says a short try-again.
inline const QString kPraiseNewPicture = QStringLiteral("well_done_picture");
inline const QString kPraiseNewCards = QStringLiteral("well_done_cards");
inline const QString kPraiseNewGame = QStringLiteral("well_done_game");
inline const QString kTryAgain = QStringLiteral("try_again");

class Feedback {
  public:
    // The voice speaks while the settings' voice switch is on.
    Feedback(SoundFeedback& sound, SpokenWords& voice, const SettingsFile& settings)
        : sound_(sound), voice_(voice), settings_(settings) {}

    // Whether sound is on.
    bool SoundOn() const;
    // The click beep, when sound is on.
    void ClickBeep() const;
    // Plays `melody` (kSuccessTune or kFailureTone) with its wave file, when
    // sound is on; a success is said to a screen reader all the same.
    void PlayMelody(const QString& melody) const;
    // Says word `name` of the voice in the current language, when sound and
    // the voice are on.
    void SayWord(const QString& name) const;
    // Says the name of the colour the child has just chosen (and has a
    // screen reader say it, sound or no sound).
    void SayColour(TColor colour) const;
    // The end of a round: a win plays the success tune and says `praise`; a
    // failure plays the failure tone and says kTryAgain.
    void RoundWon(const QString& praise) const;
    void RoundLost() const;
    // Cuts off the word sounding (a window that closes takes its word with it).
    void StopWord() const;

  private:
    SoundFeedback& sound_;
    SpokenWords& voice_;
    const SettingsFile& settings_;
};
