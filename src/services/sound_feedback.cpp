// The success and failure feedback: the event's wave file, and when it has
// finished, the event's melody on the speaker voice.
#include "platform/media_player.h"
#include "platform/waits.h"
#include "services/hub.h"
#include "services/melodies.h"

void TFMuziek::Speel() {
    if (SoundMode != 1)
        return;
    // Sound is a nicety: whatever goes wrong here is passed over in silence.
    try {
        ProcessMessages();
        MediaPlayer1->Close();
        ProcessMessages();
        MediaPlayer1->FileName =
            Melody == kFailureTone ? QStringLiteral("ohoh.wav") : QStringLiteral("bingo.wav");
        MediaPlayer1->Open();
        ProcessMessages();
        MediaPlayer1->Play();
        ProcessMessages();
        MediaPlayer1->SetNotify(true);
    } catch (...) {
    }
}

void TFMuziek::MediaPlayer1Notify(MediaPlayer::NotifyValue value) {
    ProcessMessages();
    switch (value) {
    case MediaPlayer::NotifyValue::Successful:
    case MediaPlayer::NotifyValue::Failure:
        Speaker();
        break;
    case MediaPlayer::NotifyValue::Superseded:
    case MediaPlayer::NotifyValue::Aborted:
        break;
    }
    ProcessMessages();
    MediaPlayer1->SetNotify(false);
}
