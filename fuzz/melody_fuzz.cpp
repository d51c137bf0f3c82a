// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the melody player as a PLAY string (the hub's
// Melody) and renders what it queued on the speaker voice, as the sound
// output would. Every input must end in notes or a conversion error (a
// number missing after N, O, T or L): never a crash, never a hang, never an
// endless note.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/sound_driver.h"
#include "platform/audio/synth.h"
#include "platform/base/errors.h"
#include "services/melody_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // No sound server: a mixer that nobody pulls takes what StartSound sends.
    static AudioMixer mixer(AudioMixer::Output::Pulled);
    SoundDriver::SetMixer(&mixer);
    static std::vector<Synth::Note> queued;
    SoundDriver::SetRecorder([](const SoundDriver::VoiceCall& call) {
        if (call.text.startsWith(QLatin1String("SetVoiceNote")))
            queued = SoundDriver::QueuedNotes();
    });
    OpenSound();
    queued.clear();
    MelodyPlayer player;
    try {
        player.Speaker(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const EConvertError&) {
    }
    StopSound();
    CloseSound();
    // A tune of 128 characters is a few minutes at most at the slowest tempo.
    std::int64_t frames = 0;
    for (const Synth::Note& n : queued)
        frames += Synth::NoteFrames(n.length, n.dots, n.tempo);
    if (frames > std::int64_t(Synth::SampleRate) * 60 * 60)
        std::abort();
    if (frames < std::int64_t(Synth::SampleRate) * 10)
        (void)Synth::Render(queued);
    return 0;
}
