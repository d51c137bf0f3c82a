// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speaker voice's sound: notes turned into 16-bit mono PCM.
//
// Note n (1..84, semitone steps; 0 is a rest) sounds at 440 * 2^((n - 45) / 12)
// Hz. A note of length L (1 whole, 2 half, 4 quarter ...) with d dots lasts
// (4 / L) * (1 + 1/2 + ... + 1/2^d) quarter notes at the tempo in quarter notes
// per minute. Normal articulation sounds 7/8 of that time, legato all of it,
// staccato 3/4; the rest of the note is exact silence.
//
// The tone is a band-limited square wave, softened by a low-pass that follows
// the pitch (about the first eight harmonics stay), with a short attack, a gentle
// decay towards a steady level and a short release, so it sounds like a small
// toy organ rather than a buzzer. Consecutive legato notes are joined without a
// release or a new attack.
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace Synth {

inline constexpr int SampleRate = 48000;

enum Articulation { Normal = 0, Legato = 1, Staccato = 2 };

struct Note {
    int note = 0;   // 0 rest, 1..84
    int length = 4; // 1 whole, 2 half, 4 quarter ...
    int dots = 0;
    int tempo = 120; // quarter notes per minute
    int articulation = Normal;
    bool operator==(const Note&) const = default;
};

// The pitch of note `note` in Hz.
double Frequency(int note);
// All frames of a note, sounding part and silence (rounded to whole frames).
std::int64_t NoteFrames(int length, int dots, int tempo, int sampleRate = SampleRate);
// The frames of a note that sound (0 for a rest).
std::int64_t SoundingFrames(const Note& note, int sampleRate = SampleRate);

// A voice that renders queued notes one after the other, a block at a time
// (what the audio mixer pulls). Notes must be valid: the sound driver checks
// them before they are queued.
class Voice {
  public:
    explicit Voice(int sampleRate = SampleRate);

    void append(const Note& note);
    // Drops every note, the one sounding included.
    void clear();
    bool finished() const { return notes_.empty(); }

    // Adds the next `frames` frames of the voice into `out`, saturating at the
    // 16-bit range; returns how many frames the voice had (the rest is left as
    // it was once the queue runs dry).
    int mixInto(std::int16_t* out, int frames);

  private:
    void startNote();

    int rate_;
    std::deque<Note> notes_;
    // The note at the front of the queue, once started.
    bool started_ = false;
    std::int64_t frame_ = 0;    // position within the note
    std::int64_t total_ = 0;    // all frames of the note
    std::int64_t sounding_ = 0; // its sounding frames
    std::int64_t attack_ = 0;   // frames of the attack ramp
    std::int64_t release_ = 0;  // frames of the release ramp
    bool releasing_ = true;     // the note ends with a release
    bool joined_ = false;       // it continues a legato note without a new attack
    bool joinNext_ = false;     // the note that ended flows into the next one
    double phase_ = 0.0;        // of the square wave, 0..1
    double step_ = 0.0;         // phase increment per frame
    double lowpass_ = 0.0;      // one-pole coefficient
    double stage1_ = 0.0, stage2_ = 0.0;
    double decay_ = 1.0; // 1 at the attack, falling towards 0
    double decayFactor_ = 1.0;
};

// Renders `notes` one after the other from silence: a pure function.
std::vector<std::int16_t> Render(std::span<const Note> notes, int sampleRate = SampleRate);

} // namespace Synth
