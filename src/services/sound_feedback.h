// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The success and failure feedback: the event's wave file, and when it has
// finished, the event's melody on the speaker voice; heard only while the
// sound mode is on.
#include <QString>
#include <memory>

#include "platform/audio/media_player.h"
#include "services/melody_player.h"

class SoundFeedback {
  public:
    SoundFeedback();
    ~SoundFeedback();
    SoundFeedback(const SoundFeedback&) = delete;
    SoundFeedback& operator=(const SoundFeedback&) = delete;

    // Plays the wave file of `melody` (the failure tone's "ohoh.wav", else
    // "bingo.wav"), then `melody` itself, a PLAY string; nothing unless the
    // sound is on.
    void Speel(const QString& melody);

    // 0 at start, 1 sound on, 2 sound off.
    qint16 SoundMode() const { return soundMode_; }
    void SetSoundMode(qint16 mode) { soundMode_ = mode; }
    bool SoundOn() const { return soundMode_ == 1; }
    // The melody of the last sound played.
    const QString& Melody() const { return melody_; }

    const std::unique_ptr<MediaPlayer> MediaPlayer1;

  private:
    // Handler of MediaPlayer1's notifications: the melody follows the wave.
    void MediaPlayer1Notify(MediaPlayer::NotifyValue value);

    MelodyPlayer melodyPlayer_;
    qint16 soundMode_ = 0;
    QString melody_;
};
