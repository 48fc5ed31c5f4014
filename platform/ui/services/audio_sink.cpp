#include "platform/ui/services/audio_sink.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

std::vector<AudioSink*>& Sinks()
{
    static std::vector<AudioSink*> sinks;
    return sinks;
}

} // namespace

AudioSink::AudioSink()
{
    Sinks().push_back(this);
}

AudioSink::~AudioSink()
{
    std::erase(Sinks(), this);
}

void AudioSink::CloseAll()
{
    // A close may turn the event loop, where a sink can go or come: each is closed once, taken
    // afresh from those there are.
    std::vector<AudioSink*> closed;
    for (;;) {
        const std::vector<AudioSink*>& sinks = Sinks();
        const auto next = std::find_if(sinks.begin(), sinks.end(), [&closed](AudioSink* sink) {
            return std::find(closed.begin(), closed.end(), sink) == closed.end();
        });
        if (next == sinks.end())
            return;
        AudioSink* sink = *next;
        closed.push_back(sink);
        sink->Close();
    }
}

} // namespace platform
