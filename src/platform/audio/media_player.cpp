// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/media_player.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "platform/base/errors.h"
#include "platform/base/file_reading.h"
#include "platform/base/paths.h"

namespace {

// Plays the opened file through the program's audio mixer.
class MixerBackend final : public MediaPlayer::Backend {
  public:
    MixerBackend() {
        AudioMixer& mixer = AudioMixer::instance();
        connection_ = QObject::connect(&mixer, &AudioMixer::waveEnded, &mixer,
                                       [this](quint64 id, bool completed) {
                                           if (id != playing_ || id == 0)
                                               return;
                                           playing_ = 0;
                                           if (finished)
                                               finished(completed);
                                       });
    }
    ~MixerBackend() override {
        QObject::disconnect(connection_);
        MixerBackend::stop();
    }
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    bool open(const QString& path, QString& error) override {
        pcm_ = DecodeSoundFile(path, &error);
        if (pcm_.empty())
            return false;
        if (!AudioMixer::instance().hasOutput()) {
            pcm_.clear();
            error = QStringLiteral("There is no sound output to play on.");
            return false;
        }
        return true;
    }
    void play() override {
        stop();
        playing_ = AudioMixer::instance().playWave(pcm_);
    }
    void stop() override {
        if (playing_)
            AudioMixer::instance().stopWave();
        playing_ = 0;
    }
    void close() override {
        stop();
        pcm_.clear();
    }

  private:
    std::vector<std::int16_t> pcm_;
    quint64 playing_ = 0;
    QMetaObject::Connection connection_;
};

} // namespace

MediaPlayer::MediaPlayer(QObject* parent) : MediaPlayer(std::make_unique<MixerBackend>(), parent) {}

MediaPlayer::MediaPlayer(std::unique_ptr<Backend> backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend)) {
    backend_->finished = [this](bool completed) { ended(completed); };
}

void MediaPlayer::SetBackend(std::unique_ptr<Backend> backend) {
    if (open_)
        backend_->close();
    backend_->finished = nullptr;
    open_ = playing_ = false;
    notify_.reset();
    backend_ = std::move(backend);
    backend_->finished = [this](bool completed) { ended(completed); };
}

MediaPlayer::~MediaPlayer() {
    backend_->finished = nullptr;
    if (open_)
        backend_->close();
}

bool MediaPlayer::takeNotify(bool byDefault) {
    const bool report = notify_.value_or(byDefault);
    notify_.reset();
    return report;
}

void MediaPlayer::post(NotifyValue value) {
    // Like a window message: handled when the event loop next runs.
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            if (OnNotify)
                OnNotify(value);
        },
        Qt::QueuedConnection);
}

void MediaPlayer::ended(bool completed) {
    if (!playing_)
        return;
    playing_ = false;
    if (playReports_)
        post(completed ? NotifyValue::Successful : NotifyValue::Failure);
}

void MediaPlayer::Close() {
    const bool report = takeNotify(false);
    if (!open_)
        return;
    if (playing_) {
        backend_->stop();
        playing_ = false;
        if (playReports_)
            post(NotifyValue::Aborted);
    }
    backend_->close();
    open_ = false;
    if (report)
        post(NotifyValue::Successful);
}

void MediaPlayer::Open() {
    const bool report = takeNotify(false);
    if (open_) {
        // A device holds one file: the one before goes quietly.
        SetNotify(false);
        Close();
    }
    const QString path = Locate(FileName);
    QString error;
    if (FileName.isEmpty() || !backend_->open(path, error))
        throw EMCIDeviceError(
            QStringLiteral("Cannot open \"%1\": %2")
                .arg(FileName, error.isEmpty() ? QStringLiteral("no file") : error));
    open_ = true;
    if (report)
        post(NotifyValue::Successful);
}

void MediaPlayer::Play() {
    const bool report = takeNotify(true);
    if (!open_)
        throw EMCIDeviceError(QStringLiteral("No sound file is open."));
    if (playing_ && playReports_)
        post(NotifyValue::Superseded);
    playing_ = true;
    playReports_ = report;
    backend_->play();
}

QString MediaPlayer::Locate(const QString& fileName) {
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    if (QFileInfo(QDir::current().filePath(fileName)).isFile())
        return QDir::current().filePath(fileName);
    return Paths::ProgramFilesDir() + fileName;
}

namespace {

// A wave file read whole (through ReadRegularFile), handed to libsndfile.
struct MemoryFile {
    const QByteArray& data;
    sf_count_t pos;
};
MemoryFile& memoryOf(void* user) {
    return *static_cast<MemoryFile*>(user);
}
SF_VIRTUAL_IO memoryIo = {
    [](void* user) -> sf_count_t { return memoryOf(user).data.size(); },
    [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        MemoryFile& m = memoryOf(user);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m.pos : m.data.size();
        m.pos = std::clamp<sf_count_t>(base + offset, 0, m.data.size());
        return m.pos;
    },
    [](void* out, sf_count_t count, void* user) -> sf_count_t {
        MemoryFile& m = memoryOf(user);
        const sf_count_t n = std::clamp<sf_count_t>(m.data.size() - m.pos, 0, count);
        std::memcpy(out, m.data.constData() + m.pos, static_cast<size_t>(n));
        m.pos += n;
        return n;
    },
    [](const void*, sf_count_t, void*) -> sf_count_t { return 0; },
    [](void* user) -> sf_count_t { return memoryOf(user).pos; }};

} // namespace

std::vector<std::int16_t> DecodeSoundFile(const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::vector<std::int16_t>();
    };
    const FileContents read = ReadRegularFile(path, FileLimit::kSound);
    if (read.failure == FileFailure::Missing)
        return fail(QStringLiteral("the file is missing"));
    if (!read.Ok())
        return fail(QStringLiteral("the file cannot be read"));
    MemoryFile memory{read.data, 0};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&memoryIo, SFM_READ, &info, &memory);
    if (!file)
        return fail(QString::fromUtf8(sf_strerror(nullptr)));
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return fail(QStringLiteral("the file holds no sound"));
    }

    // Read in blocks: a header's frame count is not to be trusted.
    std::vector<float> mono;
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    for (;;) {
        const sf_count_t got = sf_readf_float(file, block.data(), 4096);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < info.channels; ++c)
                sum += block[static_cast<std::size_t>(i * info.channels + c)];
            mono.push_back(sum / static_cast<float>(info.channels));
        }
    }
    sf_close(file);
    if (mono.empty())
        return fail(QStringLiteral("the file holds no sound"));

    // Linear interpolation to the mixer's rate.
    const double ratio = double(info.samplerate) / Synth::SampleRate;
    const auto frames =
        static_cast<std::size_t>(std::floor(static_cast<double>(mono.size() - 1) / ratio)) + 1;
    std::vector<std::int16_t> pcm(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * ratio;
        const auto k = static_cast<std::size_t>(at);
        const double frac = at - double(k);
        const double a = mono[k];
        const double b = k + 1 < mono.size() ? mono[k + 1] : a;
        double v = (a + (b - a) * frac) * 32767.0;
        v = std::isnan(v) ? 0.0 : std::clamp(v, -32768.0, 32767.0);
        pcm[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return pcm;
}
