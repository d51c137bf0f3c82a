// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One mixer for everything the program sounds: the speaker voice, the wave
// files and the click beep, added up into one 16-bit mono stream at
// Synth::SampleRate and played through one stream to the desktop's sound
// server (PulseOutput). The server's output thread pulls the mix; the GUI
// thread only queues sounds, so work on it never makes the sound stutter.
// The stream is opened when something is to be heard and let go after half a
// minute of silence. While it runs, everything is one stream: a melody queued
// when a wave ends follows it.
//
// Without a sound server nothing is played and nothing fails or waits: notes
// and clicks are dropped and hasOutput() says false. When the server goes
// away mid-sound, what sounds is dropped (a wave ends as not completed); the
// next sound connects again.
#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/synth.h"

class PulseOutput;

class AudioMixer : public QObject {
    Q_OBJECT
  public:
    enum class Output {
        Device, // the desktop's sound server
        Pulled, // no device: the owner pulls the stream with mix() (tests)
    };
    explicit AudioMixer(Output output, QObject* parent = nullptr);
    ~AudioMixer() override;
    Q_DISABLE_COPY_MOVE(AudioMixer)

    // The program's mixer on the sound server (made on first use).
    static AudioMixer& instance();

    // There is somewhere to play: a sound server answers.
    bool hasOutput();

    // The speaker voice: the notes sound after those still queued.
    void queueNotes(std::span<const Synth::Note> notes);
    void stopVoice();
    bool voiceSounding() const;

    // One wave at a time; a new one cuts off the one playing without a report.
    // waveEnded(id, true) follows once the wave's last frame is mixed, or
    // waveEnded(id, false) when the output is lost first; always through the
    // event loop of the mixer's thread when the sound server pulls.
    quint64 playWave(std::vector<std::int16_t> pcm);
    void stopWave();

    // The click beep; a new click starts the tone again.
    void playClick(std::span<const std::int16_t> pcm);

    // A spoken word: one at a time, a new word cuts off the one sounding. It
    // is mixed with the beep and the speaker voice, but a wave (the success
    // or failure sound) cuts it off, so the feedback is always heard clearly.
    void playSpeech(std::vector<std::int16_t> pcm);
    void stopSpeech();
    bool speechSounding() const;

    // Writes the next `frames` frames of the mix of all channels to `out`
    // (silence where nothing sounds). The sound output pulls through this,
    // from its own thread.
    void mix(std::int16_t* out, int frames);

    // The stream to the server is open (or opening).
    bool outputRunning();
    // How long the stream stays open after the last sound (30 s).
    void setIdleRelease(std::chrono::milliseconds idle);

  signals:
    void waveEnded(quint64 id, bool completed);

  private:
    bool ensureRunning();
    bool mixBlock(std::int16_t* out, int frames);
    void outputLost();
    bool silent() const;

    Output output_;

    mutable std::mutex mutex_; // guards the channels below
    Synth::Voice voice_;
    struct Wave {
        quint64 id = 0; // 0: none
        std::vector<std::int16_t> pcm;
        std::size_t pos = 0;
    } wave_;
    quint64 lastWaveId_ = 0;
    std::vector<std::int16_t> click_;
    std::size_t clickPos_ = 0;
    std::vector<std::int16_t> speech_;
    std::size_t speechPos_ = 0;

    std::unique_ptr<PulseOutput> device_; // last: it stops before the channels go
};
