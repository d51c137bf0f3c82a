// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/sound_driver.h"

#include <QStringList>

#include "platform/audio/audio_mixer.h"

namespace {

struct Driver {
    bool open = false;
    int queueBytes = DefaultVoiceQueueBytes;
    int usedBytes = 0;
    int tempo = 120;
    int articulation = Synth::Normal;
    std::vector<Synth::Note> notes;
    SoundDriver::VoiceRecorder recorder;
    AudioMixer* mixer = nullptr;

    void empty() {
        notes.clear();
        usedBytes = 0;
    }
    AudioMixer& output() { return mixer ? *mixer : AudioMixer::instance(); }
    // Empties the queue and silences what the voice still plays.
    void silence() {
        empty();
        output().stopVoice();
    }
};

Driver& driver() {
    static Driver d;
    return d;
}

// Hands the call and its result to the recorder and returns the result.
int record(const char* name, std::initializer_list<int> args, int result) {
    Driver& d = driver();
    if (d.recorder) {
        QStringList parts;
        for (int a : args)
            parts << QString::number(a);
        d.recorder({QStringLiteral("%1(%2)").arg(QLatin1String(name), parts.join(u',')), result});
    }
    return result;
}

// The driver is open and `voice` is its one voice.
int voiceReady(int voice) {
    if (!driver().open)
        return SoundNotOpen;
    return voice == 1 ? SoundOk : SoundBadVoice;
}

// Takes room in the queue for one entry.
int takeRoom() {
    Driver& d = driver();
    if (d.usedBytes + VoiceQueueEntryBytes > d.queueBytes)
        return SoundQueueFull;
    d.usedBytes += VoiceQueueEntryBytes;
    return SoundOk;
}

} // namespace

int OpenSound() {
    Driver& d = driver();
    if (d.open)
        return record("OpenSound", {}, SoundInUse);
    d.open = true;
    d.queueBytes = DefaultVoiceQueueBytes;
    d.tempo = 120;
    d.articulation = Synth::Normal;
    d.empty();
    return record("OpenSound", {}, 1);
}

int SetVoiceQueueSize(int voice, int bytes) {
    const auto apply = [&]() -> int {
        Driver& d = driver();
        if (const int r = voiceReady(voice))
            return r;
        if (bytes < VoiceQueueEntryBytes || bytes > 32766)
            return SoundBadQueueSize;
        if (d.usedBytes > bytes)
            return SoundInUse;
        d.queueBytes = bytes;
        return SoundOk;
    };
    return record("SetVoiceQueueSize", {voice, bytes}, apply());
}

int SetVoiceAccent(int voice, int tempo, int volume, int mode, int pitch) {
    const auto apply = [&]() -> int {
        Driver& d = driver();
        if (const int r = voiceReady(voice))
            return r;
        if (tempo < 32 || tempo > 255)
            return SoundBadTempo;
        if (mode < Synth::Normal || mode > Synth::Staccato)
            return SoundBadMode;
        if (const int r = takeRoom())
            return r;
        d.tempo = tempo;
        d.articulation = mode;
        return SoundOk;
    };
    return record("SetVoiceAccent", {voice, tempo, volume, mode, pitch}, apply());
}

int SetVoiceNote(int voice, int value, int length, int cdots) {
    const auto apply = [&]() -> int {
        Driver& d = driver();
        if (const int r = voiceReady(voice))
            return r;
        if (value < 0 || value > 84)
            return SoundBadNote;
        if (length < 1 || length > 64)
            return SoundBadLength;
        if (cdots < 0 || cdots > 3)
            return SoundBadDots;
        if (const int r = takeRoom())
            return r;
        d.notes.push_back({value, length, cdots, d.tempo, d.articulation});
        return SoundOk;
    };
    return record("SetVoiceNote", {voice, value, length, cdots}, apply());
}

int StartSound() {
    Driver& d = driver();
    if (!d.open)
        return record("StartSound", {}, SoundNotOpen);
    const std::vector<Synth::Note> notes = std::move(d.notes);
    d.empty();
    d.output().queueNotes(notes);
    return record("StartSound", {}, SoundOk);
}

int StopSound() {
    Driver& d = driver();
    if (!d.open)
        return record("StopSound", {}, SoundNotOpen);
    d.silence();
    return record("StopSound", {}, SoundOk);
}

int CloseSound() {
    Driver& d = driver();
    if (!d.open)
        return record("CloseSound", {}, SoundNotOpen);
    d.silence();
    d.open = false;
    return record("CloseSound", {}, SoundOk);
}

namespace SoundDriver {

void SetRecorder(VoiceRecorder recorder) {
    driver().recorder = std::move(recorder);
}
std::vector<Synth::Note> QueuedNotes() {
    return driver().notes;
}
int QueuedBytes() {
    return driver().usedBytes;
}
bool IsOpen() {
    return driver().open;
}
void SetMixer(AudioMixer* mixer) {
    driver().mixer = mixer;
}

} // namespace SoundDriver
