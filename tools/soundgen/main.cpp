// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program's two feedback sounds, the same every time:
//   bingo.wav  a cheerful rising marimba arpeggio ending on a ringing high C (1 s)
//   ohoh.wav   a cartoon voice saying "uh-oh", high then low (0.7 s)
// Usage: soundgen <output directory>
// Both are 48 kHz, 16-bit mono. The committed files in resources/sounds are
// this program's output; a test checks that they still are.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 48000;
constexpr double Pi = std::numbers::pi;

// Raised-cosine ramp from 0 at x = 0 to 1 at x = 1.
double ramp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(Pi * x);
}

// One struck marimba bar: the tuned partials 1, 4 and 10 times the pitch, the
// higher ones dying away fast, after a 2 ms mallet attack.
void addMarimba(std::vector<double>& out, double start, double freq, double level, double ring) {
    struct Partial {
        double ratio, gain, decay;
    };
    const Partial partials[] = {{1.0, 1.0, ring}, {4.0, 0.28, ring / 4.5}, {10.0, 0.07, 0.012}};
    const auto first = static_cast<std::size_t>(start * Rate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / Rate;
        double v = 0.0;
        for (const Partial& p : partials) {
            if (p.ratio * freq < 8000.0) // nothing shrill
                v += p.gain * std::exp(-t / p.decay) * std::sin(2.0 * Pi * p.ratio * freq * t);
        }
        out[i] += level * ramp(t / 0.002) * v;
    }
}

// A voiced syllable by additive synthesis: the harmonics of a gliding pitch
// shaped by three formants that move from one vowel to another.
struct Vowel {
    double f1, f2, f3;
};
void addSyllable(std::vector<double>& out, double start, double seconds, double pitchFrom,
                 double pitchTo, Vowel from, Vowel to) {
    const auto first = static_cast<std::size_t>(start * Rate);
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<double> phase(40, 0.0);
    for (std::size_t n = 0; n < frames && first + n < out.size(); ++n) {
        const double t = double(n) / Rate;
        const double x = t / seconds;
        const double glide = ramp(x);
        const double vibrato = 1.0 + 0.012 * std::sin(2.0 * Pi * 5.5 * t);
        const double f0 = (pitchFrom + (pitchTo - pitchFrom) * glide) * vibrato;
        const Vowel v{from.f1 + (to.f1 - from.f1) * glide, from.f2 + (to.f2 - from.f2) * glide,
                      from.f3 + (to.f3 - from.f3) * glide};
        const double formants[3][3] = {{v.f1, 90.0, 1.0}, {v.f2, 120.0, 0.5}, {v.f3, 180.0, 0.1}};
        double s = 0.0;
        for (std::size_t k = 1; k < phase.size(); ++k) {
            const double f = k * f0;
            if (f > 5000.0)
                break;
            phase[k] += 2.0 * Pi * f / Rate;
            double envelope = 0.0;
            for (const auto& fm : formants) {
                const double d = (f - fm[0]) / (fm[1] / 2.0);
                envelope += fm[2] / (1.0 + d * d);
            }
            s += envelope / std::pow(double(k), 0.85) * std::sin(phase[k]);
        }
        // A quick onset (the catch in the throat) and a softer fall at the end.
        const double amp = ramp(t / 0.025) * ramp((seconds - t) / 0.08);
        out[first + n] += amp * s;
    }
}

void normalise(std::vector<double>& pcm, double peak) {
    double m = 0.0;
    for (double v : pcm)
        m = std::max(m, std::abs(v));
    if (m > 0.0)
        for (double& v : pcm)
            v *= peak / m;
}

bool writeWave(const std::string& path, const std::vector<double>& pcm) {
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    std::vector<short> samples(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        samples[i] = static_cast<short>(std::lround(std::clamp(pcm[i], -1.0, 1.0) * 32767.0));
    const bool ok =
        sf_write_short(f, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
    sf_close(f);
    return ok;
}

std::vector<double> bingo() {
    std::vector<double> pcm(static_cast<std::size_t>(1.0 * Rate), 0.0);
    // C5 E5 G5 C6, a sixteenth apart, then a soft sparkle of E6 and G6 on top.
    addMarimba(pcm, 0.00, 523.25, 0.8, 0.30);
    addMarimba(pcm, 0.09, 659.26, 0.8, 0.30);
    addMarimba(pcm, 0.18, 783.99, 0.8, 0.30);
    addMarimba(pcm, 0.27, 1046.50, 1.0, 0.40);
    addMarimba(pcm, 0.36, 1318.51, 0.3, 0.25);
    addMarimba(pcm, 0.42, 1567.98, 0.3, 0.25);
    // Fade to silence over the last 150 ms.
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        const double left = double(pcm.size() - 1 - i) / Rate;
        pcm[i] *= ramp(left / 0.15);
    }
    normalise(pcm, 0.7);
    return pcm;
}

std::vector<double> ohoh() {
    std::vector<double> pcm(static_cast<std::size_t>(0.7 * Rate), 0.0);
    const Vowel uh{700.0, 1200.0, 2600.0};
    const Vowel o{480.0, 850.0, 2600.0};
    const Vowel u{380.0, 720.0, 2500.0};
    addSyllable(pcm, 0.02, 0.22, 370.0, 360.0, uh, uh);
    addSyllable(pcm, 0.30, 0.38, 300.0, 255.0, o, u);
    normalise(pcm, 0.6);
    return pcm;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output directory>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeWave(dir + "/bingo.wav", bingo()) && writeWave(dir + "/ohoh.wav", ohoh());
    return ok ? 0 : 1;
}
