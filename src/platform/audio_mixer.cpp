#include "platform/audio_mixer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>

namespace {
constexpr int PumpMs = 10;
// A new PulseAudio stream took up to a second to get going here, so the sink is
// kept while the child plays and only let go after half a minute of silence.
constexpr std::int64_t IdleFramesBeforeStop = 30 * std::int64_t(Synth::SampleRate);

QAudioFormat streamFormat() {
    QAudioFormat f;
    f.setSampleRate(Synth::SampleRate);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

void addSaturating(std::int16_t* out, const std::int16_t* in, std::size_t n) {
    // The sum is made in int and then clamped: 30000 + 10000 gives 32767 instead of wrapping round
    // to a negative sample.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(int(out[i]) + int(in[i]), -32768, 32767));
}
} // namespace

AudioMixer::AudioMixer(Output output, QObject* parent) : QObject(parent), output_(output) {
    pumpTimer_.setTimerType(Qt::PreciseTimer);
    pumpTimer_.setInterval(PumpMs);
    connect(&pumpTimer_, &QTimer::timeout, this, &AudioMixer::pump);
}

AudioMixer::~AudioMixer() {
    if (sink_)
        sink_->stop();
}

AudioMixer& AudioMixer::instance() {
    // Owned by the application object so that the sink goes before Qt does.
    static QPointer<AudioMixer> mixer;
    // The QPointer turns null when the application object deletes the mixer, so a stale pointer is
    // not used here.
    if (!mixer)
        mixer = new AudioMixer(Output::Device, QCoreApplication::instance());
    return *mixer;
}

bool AudioMixer::hasOutput() {
    if (output_ == Output::Pulled)
        return true;
    if (sink_)
        return true;
    // Asking for the device of a missing server is quiet; making a sink for a
    // null device is not ("No audio device detected"), so ask first.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    return !device.isNull() && device.isFormatSupported(streamFormat());
}

bool AudioMixer::ensureRunning() {
    if (output_ == Output::Pulled)
        return true;
    if (!sink_) {
        if (!hasOutput())
            return false;
        // Qt's own buffer size: smaller ones set here stalled the PulseAudio
        // stream for a second or more after each start.
        sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), streamFormat(), this);
        io_ = sink_->start();
        if (!io_ || sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError) {
            outputLost();
            return false;
        }
    }
    silentFrames_ = 0;
    // The first block goes out on the next tick: never from inside a caller,
    // so a wave's end is always reported after playWave() has returned.
    if (!pumpTimer_.isActive())
        pumpTimer_.start();
    return true;
}

void AudioMixer::pump() {
    if (!sink_)
        return;
    if (sink_->error() == QAudio::OpenError || sink_->error() == QAudio::FatalError) {
        outputLost();
        return;
    }
    const int frames = static_cast<int>(sink_->bytesFree() / 2);
    if (frames <= 0)
        return;
    block_.resize(static_cast<std::size_t>(frames));
    const bool wasSilent = silent();
    mix(block_.data(), frames);
    io_->write(reinterpret_cast<const char*>(block_.data()), qint64(frames) * 2);
    silentFrames_ = wasSilent ? silentFrames_ + frames : 0;
    if (silentFrames_ >= IdleFramesBeforeStop) {
        // What we wrote last is silence, so nothing is cut off. The next sound
        // gets a new sink, on whatever the default output is by then.
        releaseSink();
    }
}

void AudioMixer::releaseSink() {
    pumpTimer_.stop();
    if (sink_) {
        sink_->stop();
        sink_->deleteLater();
    }
    sink_ = nullptr;
    io_ = nullptr;
    silentFrames_ = 0;
}

void AudioMixer::outputLost() {
    releaseSink();
    voice_.clear();
    click_.clear();
    const quint64 lost = wave_.id;
    wave_ = Wave{};
    if (lost)
        emit waveEnded(lost, false);
}

bool AudioMixer::silent() const {
    return voice_.finished() && wave_.id == 0 && clickPos_ >= click_.size();
}

void AudioMixer::queueNotes(std::span<const Synth::Note> notes) {
    if (notes.empty())
        return;
    for (const Synth::Note& n : notes)
        voice_.append(n);
    if (!ensureRunning())
        voice_.clear();
}

void AudioMixer::stopVoice() {
    voice_.clear();
}

quint64 AudioMixer::playWave(std::vector<std::int16_t> pcm) {
    const quint64 id = ++lastWaveId_;
    wave_ = Wave{id, std::move(pcm), 0};
    if (!ensureRunning() && wave_.id == id) {
        wave_ = Wave{};
        // Reported from the event loop, as an ending always is.
        QMetaObject::invokeMethod(
            this, [this, id] { emit waveEnded(id, false); }, Qt::QueuedConnection);
    }
    return id;
}

void AudioMixer::stopWave() {
    wave_ = Wave{};
}

void AudioMixer::playClick(std::span<const std::int16_t> pcm) {
    click_.assign(pcm.begin(), pcm.end());
    clickPos_ = 0;
    if (!ensureRunning())
        click_.clear();
}

void AudioMixer::mix(std::int16_t* out, int frames) {
    if (frames <= 0)
        return;
    std::fill(out, out + frames, std::int16_t(0));
    voice_.mixInto(out, frames);

    quint64 ended = 0;
    if (wave_.id) {
        const std::size_t n = std::min<std::size_t>(frames, wave_.pcm.size() - wave_.pos);
        addSaturating(out, wave_.pcm.data() + wave_.pos, n);
        wave_.pos += n;
        if (wave_.pos >= wave_.pcm.size()) {
            ended = wave_.id;
            wave_ = Wave{};
        }
    }
    if (clickPos_ < click_.size()) {
        const std::size_t n = std::min<std::size_t>(frames, click_.size() - clickPos_);
        addSaturating(out, click_.data() + clickPos_, n);
        clickPos_ += n;
    }
    if (ended)
        emit waveEnded(ended, true);
}
