// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/audio_mixer.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "platform/audio/pulse_output.h"

namespace {
void addSaturating(std::int16_t* out, const std::int16_t* in, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(int(out[i]) + int(in[i]), -32768, 32767));
}
} // namespace

AudioMixer::AudioMixer(Output output, QObject* parent) : QObject(parent), output_(output) {
    if (output_ == Output::Device)
        device_ = std::make_unique<PulseOutput>(
            [this](std::int16_t* out, int frames) { return mixBlock(out, frames); },
            [this] {
                std::lock_guard lock(mutex_);
                return silent();
            },
            [this] { outputLost(); });
}

AudioMixer::~AudioMixer() {
    device_.reset(); // the output thread ends before the channels go
}

AudioMixer& AudioMixer::instance() {
    // Owned by the application object so that the stream goes before Qt does.
    static QPointer<AudioMixer> mixer;
    if (!mixer)
        mixer = new AudioMixer(Output::Device, QCoreApplication::instance());
    return *mixer;
}

bool AudioMixer::hasOutput() {
    return output_ == Output::Pulled || device_->available();
}

bool AudioMixer::outputRunning() {
    return output_ == Output::Pulled || device_->running();
}

void AudioMixer::setIdleRelease(std::chrono::milliseconds idle) {
    if (device_)
        device_->setIdleRelease(idle);
}

bool AudioMixer::ensureRunning() {
    return output_ == Output::Pulled || device_->start();
}

void AudioMixer::outputLost() {
    Wave lost;
    {
        std::lock_guard lock(mutex_);
        voice_.clear();
        click_.clear();
        clickPos_ = 0;
        speech_.clear();
        speechPos_ = 0;
        std::swap(lost, wave_);
    }
    if (lost.id)
        emit waveEnded(lost.id, false);
}

bool AudioMixer::silent() const {
    return voice_.finished() && wave_.id == 0 && clickPos_ >= click_.size() &&
           speechPos_ >= speech_.size();
}

bool AudioMixer::voiceSounding() const {
    std::lock_guard lock(mutex_);
    return !voice_.finished();
}

void AudioMixer::queueNotes(std::span<const Synth::Note> notes) {
    if (notes.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        for (const Synth::Note& n : notes)
            voice_.append(n);
    }
    if (!ensureRunning()) {
        std::lock_guard lock(mutex_);
        voice_.clear();
    }
}

void AudioMixer::stopVoice() {
    std::lock_guard lock(mutex_);
    voice_.clear();
}

quint64 AudioMixer::playWave(std::vector<std::int16_t> pcm) {
    Wave old{0, std::move(pcm), 0}; // after the swap: the wave cut off, freed unlocked
    quint64 id = 0;
    {
        std::lock_guard lock(mutex_);
        id = old.id = ++lastWaveId_;
        std::swap(old, wave_);
        speechPos_ = speech_.size(); // the feedback wins over a word
    }
    if (!ensureRunning()) {
        {
            std::lock_guard lock(mutex_);
            if (wave_.id == id)
                wave_ = Wave{};
        }
        // Reported from the event loop, as an ending always is.
        QMetaObject::invokeMethod(
            this, [this, id] { emit waveEnded(id, false); }, Qt::QueuedConnection);
    }
    return id;
}

void AudioMixer::stopWave() {
    Wave old;
    std::lock_guard lock(mutex_);
    std::swap(old, wave_);
}

void AudioMixer::playClick(std::span<const std::int16_t> pcm) {
    {
        std::lock_guard lock(mutex_);
        click_.assign(pcm.begin(), pcm.end());
        clickPos_ = 0;
    }
    if (!ensureRunning()) {
        std::lock_guard lock(mutex_);
        click_.clear();
    }
}

void AudioMixer::playSpeech(std::vector<std::int16_t> pcm) {
    {
        std::lock_guard lock(mutex_);
        std::swap(speech_, pcm); // the word cut off is freed unlocked
        speechPos_ = 0;
    }
    if (!ensureRunning())
        stopSpeech();
}

void AudioMixer::stopSpeech() {
    std::lock_guard lock(mutex_);
    speechPos_ = speech_.size();
}

bool AudioMixer::speechSounding() const {
    std::lock_guard lock(mutex_);
    return speechPos_ < speech_.size();
}

void AudioMixer::mix(std::int16_t* out, int frames) {
    mixBlock(out, frames);
}

bool AudioMixer::mixBlock(std::int16_t* out, int frames) {
    if (frames <= 0)
        return false;
    std::fill(out, out + frames, std::int16_t(0));
    quint64 ended = 0;
    bool heard = false;
    {
        std::lock_guard lock(mutex_);
        heard = !silent();
        voice_.mixInto(out, frames);
        if (wave_.id) {
            const std::size_t n = std::min<std::size_t>(frames, wave_.pcm.size() - wave_.pos);
            addSaturating(out, wave_.pcm.data() + wave_.pos, n);
            wave_.pos += n;
            if (wave_.pos >= wave_.pcm.size()) {
                // Its samples are freed on the GUI thread, by the next wave.
                ended = std::exchange(wave_.id, 0);
            }
        }
        if (clickPos_ < click_.size()) {
            const std::size_t n = std::min<std::size_t>(frames, click_.size() - clickPos_);
            addSaturating(out, click_.data() + clickPos_, n);
            clickPos_ += n;
        }
        if (speechPos_ < speech_.size()) {
            const std::size_t n = std::min<std::size_t>(frames, speech_.size() - speechPos_);
            addSaturating(out, speech_.data() + speechPos_, n);
            speechPos_ += n;
        }
    }
    if (ended)
        emit waveEnded(ended, true);
    return heard;
}
