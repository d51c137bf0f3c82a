// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/beep.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"

namespace {
std::function<void()> beepHook;

std::vector<std::int16_t> makeClickTone() {
    constexpr double Seconds = 0.07;
    constexpr double Peak = 0.25 * 32767.0;
    constexpr double AttackSeconds = 0.002;
    constexpr double FadeSeconds = 0.015; // the last part fades to exact silence
    constexpr double DecaySeconds = 0.018;
    const int n = static_cast<int>(Seconds * Synth::SampleRate);
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / Synth::SampleRate;
        const double f = 1000.0 + 300.0 * std::exp(-t / 0.02);
        phase += 2.0 * std::numbers::pi * f / Synth::SampleRate;
        double env = std::exp(-t / DecaySeconds);
        if (t < AttackSeconds)
            env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / AttackSeconds);
        const double left = Seconds - t;
        if (left < FadeSeconds)
            env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / FadeSeconds);
        const double v = std::sin(phase) + 0.15 * std::sin(2.0 * phase);
        pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(Peak * env * v));
    }
    pcm.back() = 0;
    return pcm;
}
} // namespace

const std::vector<std::int16_t>& ClickTone() {
    static const std::vector<std::int16_t> tone = makeClickTone();
    return tone;
}

void SetBeepHook(std::function<void()> hook) {
    beepHook = std::move(hook);
}

void MessageBeep() {
    if (beepHook) {
        beepHook();
        return;
    }
    AudioMixer::instance().playClick(ClickTone());
}
