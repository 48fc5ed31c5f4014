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

void PulseAudioSink::OnContextState(pa_context* context, void* sink)
{
    // A server that fails later, or never answers, leaves the sink silent: the mix waits unread.
    if (pa_context_get_state(context) == PA_CONTEXT_READY)
        static_cast<PulseAudioSink*>(sink)->StartStream();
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

void PulseAudioSink::StartStream()
{
    if (stream_)
        return;
    const AudioFormat format = source_->Format();
    const pa_sample_spec spec{format.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, uint32_t(format.rate),
                              uint8_t(format.channels)};
    stream_ = pa_stream_new(context_, "Sound", &spec, nullptr);
    if (!stream_)
        return;
    pa_stream_set_write_callback(stream_, &OnWritable, this);
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(format.rate * format.BlockAlign() * kQueuedMilliseconds / 1000);
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    // A refusal leaves the stream failed, and the sink silent.
    pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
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
    pa_context_set_state_callback(context_, &OnContextState, this);
    // No server is started for us, and where none runs the connection fails here, before the
    // loop's thread starts: the program is silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        Close();
        return false;
    }
    return true;
}

void PulseAudioSink::Attach(std::shared_ptr<AudioMixer> mixer)
{
    source_->Attach(std::move(mixer));
}

void PulseAudioSink::Close()
{
    if (!loop_)
        return;
    // Nothing here waits for the server: a disconnect only sends, or drops a connection still
    // being made.
    pa_threaded_mainloop_lock(loop_);
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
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
