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

    // Plays Melody's wave file (the failure tone's "ohoh.wav", else
    // "bingo.wav"), then Melody itself; nothing unless SoundMode is 1.
    void Speel();

    qint16 SoundMode = 0; // 0 at start, 1 sound on, 2 sound off
    QString Melody;       // the PLAY string of the next sound
    const std::unique_ptr<MediaPlayer> MediaPlayer1;

  private:
    // Handler of MediaPlayer1's notifications: the melody follows the wave.
    void MediaPlayer1Notify(MediaPlayer::NotifyValue value);

    MelodyPlayer melodyPlayer_;
};
