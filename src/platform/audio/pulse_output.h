// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One playback stream to the desktop's sound server (PulseAudio, or PipeWire
// through its PulseAudio service), 16-bit mono at Synth::SampleRate, run by a
// libpulse threaded main loop: a thread of its own that asks `render` for the
// next frames whenever the server wants them. So the sound never waits for the
// GUI thread, and a long piece of work there cannot starve it.
//
// The connection to the server is made on the first call and kept; when the
// server goes away it is made again at the next start() or available(). The
// stream is opened by start() and let go after `idleRelease` of frames that
// `render` says were silent, so an idle program holds no stream and the next
// sound goes to whatever the default output is by then.
//
// Without a server nothing blocks: available() says false, start() drops the
// request, and `lost` is called (on the output thread) when a stream that
// was asked for cannot be had or breaks off.
//
// The server sees the program as "Smodder" with the icon "smodder" and keeps
// its volume per application (the desktop's mixer shows it under that name).
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/audio/synth.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_time_event;
struct pa_mainloop_api;

class PulseOutput {
  public:
    // Fills `frames` frames; says whether anything in them is to be heard.
    using Render = std::function<bool(std::int16_t* out, int frames)>;
    // Says whether the next frames would be silent (checked before letting go).
    using Idle = std::function<bool()>;
    using Lost = std::function<void()>;

    PulseOutput(Render render, Idle idle, Lost lost);
    ~PulseOutput();
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    // A server answers (connecting when needed, waiting at most a moment).
    bool available();
    // Opens the stream when it is not open; returns at once. False when it is
    // known at once that there is no server. When only silence is queued in
    // an open stream, it is dropped, so a sound from silence starts at once
    // (one added over a sounding one follows the buffer, TargetLatencyMs).
    bool start();
    // The stream is open or being opened.
    bool running();

    void setIdleRelease(std::chrono::milliseconds idle);

    // How long the stream asks the server to buffer ahead of the speaker.
    static constexpr int TargetLatencyMs = 35;

  private:
    static void contextState(pa_context* c, void* self);
    static void streamState(pa_stream* s, void* self);
    static void streamWrite(pa_stream* s, std::size_t bytes, void* self);
    static void connectTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
    static void releaseLater(pa_mainloop_api*, void* self);

    // All below run with the main loop's lock held.
    bool connect();
    bool contextReady() const;
    bool contextBroken() const;
    bool openStream();
    void closeStream();
    void dropContext();
    void fail();

    Render render_;
    Idle idle_;
    Lost lost_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool wanted_ = false;    // a stream was asked for and is not yet open
    bool timedOut_ = false;  // the wait in available() ran out
    bool releasing_ = false; // a release is scheduled
    std::int64_t idleFrames_ = 30 * std::int64_t(Synth::SampleRate);
    std::int64_t silentFrames_ = 0;
};
