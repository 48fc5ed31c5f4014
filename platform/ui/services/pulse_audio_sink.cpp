#include "platform/ui/services/pulse_audio_sink.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <vector>

namespace platform {

namespace {

// About a tenth of a second queued on the server: a sound starts that soon after its play.
constexpr int kQueuedMilliseconds = 100;

} // namespace

PulseAudioSink::PulseAudioSink() : source_(std::make_unique<MixerSource>())
{
}

PulseAudioSink::~PulseAudioSink()
{
    Close();
}

void PulseAudioSink::OnContextState(pa_context*, void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void PulseAudioSink::OnStreamState(pa_stream*, void* loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void PulseAudioSink::OnWritable(pa_stream* stream, size_t bytes, void* sink)
{
    // On the loop's thread, its lock held: the mixer takes its own lock for every read.
    MixerSource& source = *static_cast<PulseAudioSink*>(sink)->source_;
    std::vector<char> frames(bytes);
    const qint64 read = source.read(frames.data(), qint64(bytes));
    if (read > 0)
        pa_stream_write(stream, frames.data(), size_t(read), nullptr, 0, PA_SEEK_RELATIVE);
}

bool PulseAudioSink::Open(const AudioFormat& format)
{
    Close();
    if (!format.IsPlayable())
        return false;
    source_->SetFormat(format);
    loop_ = pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Kestrion");
    if (!context_) {
        Close();
        return false;
    }
    pa_context_set_state_callback(context_, &OnContextState, loop_);
    // No server is started for us: without one the program is silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        Close();
        return false;
    }
    pa_threaded_mainloop_lock(loop_);
    bool ready = pa_threaded_mainloop_start(loop_) >= 0;
    for (pa_context_state_t state; ready && (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
        if (!PA_CONTEXT_IS_GOOD(state)) {
            ready = false;
            break;
        }
        pa_threaded_mainloop_wait(loop_);
    }
    if (ready) {
        const pa_sample_spec spec{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, uint32_t(format.rate),
                                  uint8_t(format.channels)};
        stream_ = pa_stream_new(context_, "Sound", &spec, nullptr);
        ready = stream_ != nullptr;
    }
    if (ready) {
        pa_stream_set_state_callback(stream_, &OnStreamState, loop_);
        pa_stream_set_write_callback(stream_, &OnWritable, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(format.rate * format.BlockAlign() * kQueuedMilliseconds / 1000);
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        ready = pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) >= 0;
        for (pa_stream_state_t state; ready && (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
            if (!PA_STREAM_IS_GOOD(state)) {
                ready = false;
                break;
            }
            pa_threaded_mainloop_wait(loop_);
        }
    }
    pa_threaded_mainloop_unlock(loop_);
    if (!ready)
        Close();
    return ready;
}

void PulseAudioSink::Attach(std::shared_ptr<AudioMixer> mixer)
{
    source_->Attach(std::move(mixer));
}

void PulseAudioSink::Close()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_lock(loop_);
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    // The loop's thread ends here, joined.
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
}

} // namespace platform
