// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/pulse_output.h"

#include <algorithm>
#include <pulse/pulseaudio.h>

namespace {
// A local server answers within a few milliseconds and a missing one at once;
// only a server that hangs makes available() wait this long.
constexpr pa_usec_t ConnectWaitUsec = 100 * PA_USEC_PER_MSEC;

constexpr pa_sample_spec StreamFormat{PA_SAMPLE_S16LE, Synth::SampleRate, 1};

// Silence written for twice the buffer: nothing still to be played is heard.
constexpr std::int64_t FlushSilenceFrames =
    2 * std::int64_t(PulseOutput::TargetLatencyMs) * Synth::SampleRate / 1000;

// Who we are to the sound server. The application id keys the volume the
// server keeps for us (a media role would share one volume among all games).
pa_proplist* clientProperties() {
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Smodder");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "smodder");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "smodder");
    pa_proplist_sets(p, PA_PROP_APPLICATION_VERSION, SMODDER_VERSION);
    return p;
}
} // namespace

PulseOutput::PulseOutput(Render render, Idle idle, Lost lost)
    : render_(std::move(render)), idle_(std::move(idle)), lost_(std::move(lost)) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return;
    pa_threaded_mainloop_set_name(loop_, "smodder-sound");
    if (pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

PulseOutput::~PulseOutput() {
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    closeStream();
    dropContext();
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseOutput::setIdleRelease(std::chrono::milliseconds idle) {
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    idleFrames_ = std::max<std::int64_t>(1, idle.count() * Synth::SampleRate / 1000);
    pa_threaded_mainloop_unlock(loop_);
}

bool PulseOutput::available() {
    if (!loop_)
        return false;
    pa_threaded_mainloop_lock(loop_);
    bool ok = contextReady();
    if (!ok && ((context_ && !contextBroken()) || connect())) {
        timedOut_ = false;
        pa_time_event* deadline = pa_context_rttime_new(
            context_, pa_rtclock_now() + ConnectWaitUsec, connectTimeout, this);
        while (!contextReady() && !contextBroken() && !timedOut_)
            pa_threaded_mainloop_wait(loop_);
        if (deadline)
            pa_threaded_mainloop_get_api(loop_)->time_free(deadline);
        ok = contextReady();
    }
    pa_threaded_mainloop_unlock(loop_);
    return ok;
}

bool PulseOutput::start() {
    if (!loop_)
        return false;
    pa_threaded_mainloop_lock(loop_);
    bool ok = true;
    if (stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY &&
        silentFrames_ >= FlushSilenceFrames) {
        // All that waits to be played is silence: drop it, so the new sound
        // starts now rather than behind a buffer of nothing.
        if (pa_operation* op = pa_stream_flush(stream_, nullptr, nullptr))
            pa_operation_unref(op);
    }
    silentFrames_ = 0;
    if (!stream_) {
        wanted_ = true;
        if (contextReady())
            ok = openStream();
        else if (!context_ || contextBroken())
            ok = connect(); // the stream opens once the server has answered
        if (!ok)
            wanted_ = false;
    }
    pa_threaded_mainloop_unlock(loop_);
    return ok;
}

bool PulseOutput::running() {
    if (!loop_)
        return false;
    pa_threaded_mainloop_lock(loop_);
    const bool r = stream_ || wanted_;
    pa_threaded_mainloop_unlock(loop_);
    return r;
}

bool PulseOutput::connect() {
    closeStream();
    dropContext();
    pa_proplist* props = clientProperties();
    context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Smodder", props);
    pa_proplist_free(props);
    if (!context_)
        return false;
    pa_context_set_state_callback(context_, contextState, this);
    // A game never starts a sound server of its own.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        dropContext();
        return false;
    }
    return true;
}

bool PulseOutput::contextReady() const {
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

bool PulseOutput::contextBroken() const {
    return context_ && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
}

bool PulseOutput::openStream() {
    wanted_ = false;
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_NAME, "Smodder");
    stream_ = pa_stream_new_with_proplist(context_, "Smodder", &StreamFormat, nullptr, props);
    pa_proplist_free(props);
    if (!stream_)
        return false;
    pa_stream_set_state_callback(stream_, streamState, this);
    pa_stream_set_write_callback(stream_, streamWrite, this);
    // The buffer rides out a busy machine; a sound that starts from silence
    // does not wait behind it (start() flushes the silence). The server sets
    // the output's own latency to match. The volume is left to the server, which
    // restores the one the user gave this application.
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(
        pa_usec_to_bytes(TargetLatencyMs * PA_USEC_PER_MSEC, &StreamFormat));
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        closeStream();
        return false;
    }
    silentFrames_ = 0;
    return true;
}

void PulseOutput::closeStream() {
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void PulseOutput::dropContext() {
    if (!context_)
        return;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseOutput::fail() {
    const bool asked = stream_ || wanted_;
    wanted_ = false;
    closeStream();
    if (asked)
        lost_();
}

void PulseOutput::contextState(pa_context* c, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (c == out->context_) {
        const pa_context_state_t state = pa_context_get_state(c);
        if (state == PA_CONTEXT_READY && out->wanted_ && !out->openStream())
            out->fail();
        else if (!PA_CONTEXT_IS_GOOD(state))
            out->fail();
    }
    pa_threaded_mainloop_signal(out->loop_, 0);
}

void PulseOutput::streamState(pa_stream* s, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (s == out->stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
        out->fail();
}

void PulseOutput::streamWrite(pa_stream* s, std::size_t bytes, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    while (bytes >= sizeof(std::int16_t)) {
        void* data = nullptr;
        std::size_t n = bytes;
        if (pa_stream_begin_write(s, &data, &n) < 0 || !data)
            return;
        n = std::min(n, bytes) / sizeof(std::int16_t) * sizeof(std::int16_t);
        if (n == 0) {
            pa_stream_cancel_write(s);
            return;
        }
        const int frames = static_cast<int>(n / sizeof(std::int16_t));
        const bool heard = out->render_(static_cast<std::int16_t*>(data), frames);
        if (pa_stream_write(s, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= n;
        out->silentFrames_ = heard ? 0 : out->silentFrames_ + frames;
    }
    if (out->silentFrames_ >= out->idleFrames_ && !out->releasing_) {
        // Let go outside the stream's own callback.
        out->releasing_ = true;
        pa_mainloop_api_once(pa_threaded_mainloop_get_api(out->loop_), releaseLater, out);
    }
}

void PulseOutput::releaseLater(pa_mainloop_api*, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    out->releasing_ = false;
    // What was written last is silence, so nothing is cut off; a sound queued
    // meanwhile keeps the stream.
    if (out->stream_ && out->silentFrames_ >= out->idleFrames_ && out->idle_())
        out->closeStream();
}

void PulseOutput::connectTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*,
                                 void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    out->timedOut_ = true;
    pa_threaded_mainloop_signal(out->loop_, 0);
}
