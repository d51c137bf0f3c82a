// SPDX-License-Identifier: GPL-3.0-or-later
// The success and failure feedback: the event's wave file, and when it has
// finished, the event's melody on the speaker voice.
#include "services/sound_feedback.h"

#include "platform/base/waits.h"
#include "services/melodies.h"

SoundFeedback::SoundFeedback() : MediaPlayer1(std::make_unique<MediaPlayer>()) {
    MediaPlayer1->OnNotify = [this](MediaPlayer::NotifyValue v) { MediaPlayer1Notify(v); };
}

SoundFeedback::~SoundFeedback() = default;

void SoundFeedback::Speel(const QString& melody) {
    melody_ = melody;
    if (!SoundOn())
        return;
    // Sound is a nicety: whatever goes wrong here is passed over in silence.
    try {
        ProcessMessages();
        MediaPlayer1->Close();
        ProcessMessages();
        MediaPlayer1->FileName =
            melody_ == kFailureTone ? QStringLiteral("ohoh.wav") : QStringLiteral("bingo.wav");
        MediaPlayer1->Open();
        ProcessMessages();
        MediaPlayer1->Play();
        ProcessMessages();
        MediaPlayer1->SetNotify(true);
    } catch (...) {
    }
}

void SoundFeedback::MediaPlayer1Notify(MediaPlayer::NotifyValue value) {
    ProcessMessages();
    switch (value) {
    case MediaPlayer::NotifyValue::Successful:
    case MediaPlayer::NotifyValue::Failure:
        melodyPlayer_.Speaker(melody_);
        break;
    case MediaPlayer::NotifyValue::Superseded:
    case MediaPlayer::NotifyValue::Aborted:
        break;
    }
    ProcessMessages();
    MediaPlayer1->SetNotify(false);
}
