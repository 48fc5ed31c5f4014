#pragma once
// The system's sound output as a PulseAudio stream of the program's own, on a loop thread of its
// own: a close ends the stream, the connection and the thread then and there, without turning the
// event loop, so that nothing of the output outlives it (the toolkit's output keeps its threads
// till the process ends and stops them in its exit-time teardown).
#include <memory>

#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/mixer_source.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class PulseAudioSink : public AudioSink {
public:
    PulseAudioSink();
    ~PulseAudioSink() override;

    // Connects to the sound server and starts a stream in `format` on its default output; false,
    // with nothing left running, when there is no server or it refuses the stream.
    bool Open(const AudioFormat& format) override;
    void Attach(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;

private:
    static void OnContextState(pa_context* context, void* loop);
    static void OnStreamState(pa_stream* stream, void* loop);
    static void OnWritable(pa_stream* stream, size_t bytes, void* sink);

    std::unique_ptr<MixerSource> source_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

} // namespace platform
