// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click feedback: the platform's default beep, a short soft tone.
#include <cstdint>
#include <functional>
#include <vector>

// Sounds the click tone through the audio mixer; silent without a sound output.
void MessageBeep();

// The click tone as 16-bit mono PCM at Synth::SampleRate: a soft "blip" of
// about 70 ms, gliding down from 1300 to 1000 Hz and dying away quickly.
const std::vector<std::int16_t>& ClickTone();
