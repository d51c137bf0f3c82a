// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player: plays one sound file at a time in the background and
// reports how each command ended, as the program's sound feedback expects.
//
// Commands: Close (cuts off what plays; nothing happens when no file is open),
// Open (FileName; a bare name is looked up in the current directory, then in
// the program directory; raises EMCIDeviceError when the file cannot be read
// or there is no sound output), Play (returns at once). A command that reports
// posts OnNotify with its outcome to the event loop:
//   - a play that ends by itself: Successful; a play that fails: Failure;
//   - a play cut off by Close: Aborted; by a new Play: Superseded;
//   - a Close or Open that reports: Successful once done.
// By default only Play reports. SetNotify(true) makes the next command report
// too, SetNotify(false) makes it report nothing; each command uses up the switch.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MediaPlayer : public QObject {
    Q_OBJECT
  public:
    enum class NotifyValue { Successful, Superseded, Aborted, Failure };

    // What actually plays an opened file. The program's backend decodes the
    // file and plays it through the audio mixer; tests drive one of their own.
    class Backend {
      public:
        virtual ~Backend() = default;
        // Prepares `path` for playing; false with a reason when it cannot.
        virtual bool open(const QString& path, QString& error) = 0;
        // Starts from the beginning; finished(...) is called when it ends.
        virtual void play() = 0;
        // Cuts playing off without calling finished.
        virtual void stop() = 0;
        virtual void close() = 0;
        std::function<void(bool completed)> finished;
    };

    explicit MediaPlayer(QObject* parent = nullptr);
    MediaPlayer(std::unique_ptr<Backend> backend, QObject* parent = nullptr);
    ~MediaPlayer() override;
    Q_DISABLE_COPY_MOVE(MediaPlayer)

    QString FileName;
    std::function<void(NotifyValue)> OnNotify;

    void SetNotify(bool on) { notify_ = on; }
    void Close();
    void Open();
    void Play();

    // Replaces what plays the files (tests drive a backend of their own);
    // an open file is closed first, without a report.
    void SetBackend(std::unique_ptr<Backend> backend);

    bool IsOpen() const { return open_; }
    bool IsPlaying() const { return playing_; }

    // A name with a directory is used as it is; a bare name is taken from the
    // current directory when it is there, else from the program directory.
    static QString Locate(const QString& fileName);

  private:
    bool takeNotify(bool byDefault);
    void post(NotifyValue value);
    void ended(bool completed);

    std::unique_ptr<Backend> backend_;
    std::optional<bool> notify_;
    bool open_ = false;
    bool playing_ = false;
    bool playReports_ = false;
};

// Reads a sound file with libsndfile as 16-bit mono PCM at Synth::SampleRate
// (channels mixed down, other rates resampled). Empty when it cannot be read.
std::vector<std::int16_t> DecodeSoundFile(const QString& path, QString* error = nullptr);
