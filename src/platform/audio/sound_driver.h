// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speaker voice: one voice with a note queue, played by the square-wave
// synthesiser through the audio mixer.
//
// The driver must be open (OpenSound) for anything to be queued. Accents and
// notes are appended to the voice's queue; StartSound hands the queue to the
// mixer, which plays it in the background while the program goes on, after
// whatever the voice still sounds, and empties the queue for the next
// melody. StopSound silences the voice and empties the queue; CloseSound does
// the same and releases the driver.
//
// The queue holds 192 bytes unless SetVoiceQueueSize says otherwise. A note
// and an accent each take 6 bytes, so the success tune (18 notes, 8 accents:
// 156 bytes) fits; a note that no longer fits is refused with SoundQueueFull.
//
// Every call returns 0 (OpenSound: the number of voices, 1) or one of the
// negative results below; the callers of the program ignore them. Volume and
// pitch of an accent are accepted but the voice always plays at one
// comfortable level.
#include <QString>
#include <functional>
#include <vector>

#include "platform/audio/synth.h"

class AudioMixer;

enum SoundResult : int {
    SoundOk = 0,
    SoundNotOpen = -1,       // the driver is not open
    SoundInUse = -2,         // already open; or the queue holds more than a new size
    SoundQueueFull = -3,     // the entry does not fit in the queue
    SoundBadVoice = -4,      // only voice 1 exists
    SoundBadNote = -5,       // note outside 0..84
    SoundBadLength = -6,     // length outside 1..64
    SoundBadDots = -7,       // dots outside 0..3
    SoundBadTempo = -8,      // tempo outside 32..255
    SoundBadMode = -9,       // articulation other than 0, 1, 2
    SoundBadQueueSize = -10, // queue size outside 6..32766 bytes
};

inline constexpr int VoiceQueueEntryBytes = 6;
inline constexpr int DefaultVoiceQueueBytes = 192;

int OpenSound();
int SetVoiceQueueSize(int voice, int bytes);
int SetVoiceAccent(int voice, int tempo, int volume, int mode, int pitch);
int SetVoiceNote(int voice, int value, int length, int cdots);
int StartSound();
int StopSound();
int CloseSound();

namespace SoundDriver {

// One call through the voice interface, as a test sees it.
struct VoiceCall {
    QString text; // e.g. "SetVoiceNote(1,28,8,0)"
    int result = 0;
};
// Every call is handed to the recorder (when one is set) after it is done.
using VoiceRecorder = std::function<void(const VoiceCall&)>;
void SetRecorder(VoiceRecorder recorder);

// The notes in the queue now, with the accent each one plays at.
std::vector<Synth::Note> QueuedNotes();
// The queue's use and size in bytes.
int QueuedBytes();
bool IsOpen();

// Where StartSound sends the notes (null: the program's mixer). Tests pull a
// mixer of their own.
void SetMixer(AudioMixer* mixer);

} // namespace SoundDriver
