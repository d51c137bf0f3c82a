// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

namespace {
constexpr double Amplitude = 0.2 * 32767.0; // about -14 dB below full scale
constexpr double AttackSeconds = 0.004;
constexpr double ReleaseSeconds = 0.012;
constexpr double DecaySeconds = 0.3; // time constant of the fall after the attack
constexpr double SteadyLevel = 0.55; // where the decay settles, relative to the attack

// The band-limiting correction of a step at phase 0 (polynomial BLEP).
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

std::int16_t saturate(double v) {
    return static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}
} // namespace

double Frequency(int note) {
    return 440.0 * std::exp2((note - 45) / 12.0);
}

std::int64_t NoteFrames(int length, int dots, int tempo, int sampleRate) {
    if (length <= 0 || tempo <= 0 || dots < 0)
        return 0;
    const double quarters = 4.0 / length * (2.0 - std::ldexp(1.0, -dots));
    return std::llround(quarters * 60.0 / tempo * sampleRate);
}

std::int64_t SoundingFrames(const Note& note, int sampleRate) {
    if (note.note == 0)
        return 0;
    const std::int64_t total = NoteFrames(note.length, note.dots, note.tempo, sampleRate);
    switch (note.articulation) {
    case Legato:
        return total;
    case Staccato:
        return (total * 3 + 2) / 4;
    default:
        return (total * 7 + 4) / 8;
    }
}

Voice::Voice(int sampleRate) : rate_(sampleRate) {
    decayFactor_ = std::exp(-1.0 / (DecaySeconds * sampleRate));
}

void Voice::append(const Note& note) {
    notes_.push_back(note);
}

void Voice::clear() {
    notes_.clear();
    started_ = false;
    joined_ = false;
    joinNext_ = false;
}

void Voice::startNote() {
    const Note& n = notes_.front();
    // A legato note that sounded to its end flows into a sounding note.
    joined_ = joinNext_ && n.note != 0;
    frame_ = 0;
    total_ = NoteFrames(n.length, n.dots, n.tempo, rate_);
    sounding_ = SoundingFrames(n, rate_);
    attack_ = std::min<std::int64_t>(std::llround(AttackSeconds * rate_), sounding_ / 2);
    release_ = std::min<std::int64_t>(std::llround(ReleaseSeconds * rate_), sounding_ / 2);
    releasing_ = true;
    if (n.note != 0) {
        const double f = Frequency(n.note);
        step_ = f / rate_;
        const double cutoff = std::clamp(8.0 * f, 700.0, 3000.0);
        lowpass_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate_);
    }
    if (!joined_) {
        phase_ = 0.0;
        stage1_ = stage2_ = 0.0;
        decay_ = 1.0;
    }
    joinNext_ = false;
    started_ = true;
}

int Voice::mixInto(std::int16_t* out, int frames) {
    int done = 0;
    while (done < frames && !notes_.empty()) {
        if (!started_)
            startNote();
        const std::int64_t chunk = std::min<std::int64_t>(frames - done, total_ - frame_);
        const std::int64_t releaseStart = sounding_ - release_;
        for (std::int64_t i = 0; i < chunk; ++i, ++frame_) {
            if (frame_ >= sounding_)
                continue; // the silent part of the note
            if (frame_ == releaseStart) {
                // No release where a legato note runs into the next sounding note.
                releasing_ = !(notes_.front().articulation == Legato && notes_.size() > 1 &&
                               notes_[1].note != 0);
            }
            double v = phase_ < 0.5 ? 1.0 : -1.0;
            v += blep(phase_, step_);
            const double half = phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5;
            v -= blep(half, step_);
            phase_ += step_;
            if (phase_ >= 1.0)
                phase_ -= 1.0;
            stage1_ += lowpass_ * (v - stage1_);
            stage2_ += lowpass_ * (stage1_ - stage2_);

            double gain = SteadyLevel + (1.0 - SteadyLevel) * decay_;
            decay_ *= decayFactor_;
            if (!joined_ && frame_ < attack_)
                gain *= double(frame_ + 1) / double(attack_ + 1);
            if (releasing_ && frame_ >= releaseStart)
                gain *= double(sounding_ - frame_) / double(release_ + 1);
            std::int16_t& o = out[done + i];
            o = saturate(o + Amplitude * gain * stage2_);
        }
        done += static_cast<int>(chunk);
        if (frame_ >= total_) {
            joinNext_ = !releasing_ && sounding_ == total_;
            notes_.pop_front();
            started_ = false;
        }
    }
    return done;
}

std::vector<std::int16_t> Render(std::span<const Note> notes, int sampleRate) {
    std::int64_t frames = 0;
    for (const Note& n : notes)
        frames += NoteFrames(n.length, n.dots, n.tempo, sampleRate);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames), 0);
    Voice voice(sampleRate);
    for (const Note& n : notes)
        voice.append(n);
    voice.mixInto(pcm.data(), static_cast<int>(pcm.size()));
    return pcm;
}

} // namespace Synth
