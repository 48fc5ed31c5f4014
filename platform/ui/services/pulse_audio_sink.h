#pragma once
// The system's sound output as a PulseAudio stream of the program's own, on a loop thread of its
// own. The window's thread never waits on the sound server: an open only starts the connection,
// and the stream is set up on the loop's thread as the server answers, so a server that is slow,
// hung or stopped leaves the sound late or unheard and the window answering. A close ends the
// stream, the connection and the thread then and there, without turning the event loop and
// without waiting for the server, so that nothing of the output outlives it.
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

    // Starts connecting to the sound server and returns at once; the stream in `format` on its
    // default output starts when the server has answered. False, with nothing left running, where
    // no server can be reached (none runs) or the format cannot be played.
    bool Open(const AudioFormat& format) override;
    void Attach(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;

private:
    static void OnContextState(pa_context* context, void* sink);
    static void OnWritable(pa_stream* stream, size_t bytes, void* sink);
    // On the loop's thread, once the server has answered.
    void StartStream();

    std::unique_ptr<MixerSource> source_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

} // namespace platform
