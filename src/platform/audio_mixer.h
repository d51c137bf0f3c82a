#pragma once
// One mixer for everything the program sounds: the speaker voice, the wave
// files and the click beep, added up into one 16-bit mono stream at
// Synth::SampleRate and written to one QAudioSink on the desktop's default
// sound output. A sink is made when something is to be heard and let go after
// half a minute of silence, so an idle program keeps no stream open and the
// next sound goes to whatever the default output is then. While the sink runs,
// everything is one stream: a melody queued when a wave ends follows it exactly.
//
// Without a sound output (no device, no sound server) nothing is played and
// nothing fails: notes and clicks are dropped and hasOutput() says false.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/synth.h"

class QAudioSink;
class QIODevice;

class AudioMixer : public QObject {
    Q_OBJECT
  public:
    enum class Output {
        Device, // the desktop's default sound output
        Pulled, // no device: the owner pulls the stream with mix() (tests)
    };
    explicit AudioMixer(Output output, QObject* parent = nullptr);
    ~AudioMixer() override;

    // The program's mixer on the default sound output (made on first use).
    static AudioMixer& instance();

    // There is somewhere to play: a default sound output that takes our format.
    bool hasOutput();

    // The speaker voice: the notes sound after those still queued.
    void queueNotes(std::span<const Synth::Note> notes);
    void stopVoice();
    bool voiceSounding() const { return !voice_.finished(); }

    // One wave at a time; a new one cuts off the one playing without a report.
    // waveEnded(id, true) follows once the wave's last frame is mixed, or
    // waveEnded(id, false) when the output is lost first.
    quint64 playWave(std::vector<std::int16_t> pcm);
    void stopWave();

    // The click beep; a new click starts the tone again.
    void playClick(std::span<const std::int16_t> pcm);

    // Writes the next `frames` frames of the mix of all channels to `out`
    // (silence where nothing sounds). The sound output pulls through this.
    void mix(std::int16_t* out, int frames);

  signals:
    void waveEnded(quint64 id, bool completed);

  private:
    bool ensureRunning();
    void pump();
    void releaseSink();
    void outputLost();
    bool silent() const;

    Output output_;
    QAudioSink* sink_ = nullptr;
    QIODevice* io_ = nullptr;
    QTimer pumpTimer_;
    std::vector<std::int16_t> block_;
    std::int64_t silentFrames_ = 0;

    Synth::Voice voice_;
    struct Wave {
        quint64 id = 0; // 0: none
        std::vector<std::int16_t> pcm;
        std::size_t pos = 0;
    } wave_;
    quint64 lastWaveId_ = 0;
    std::vector<std::int16_t> click_;
    std::size_t clickPos_ = 0;
};
