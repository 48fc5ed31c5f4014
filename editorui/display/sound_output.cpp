#include "editorui/display/sound_output.h"

using namespace library;

namespace editorui::display {

SoundOutput::SoundOutput(std::unique_ptr<platform::AudioSink> sink, int32_t sampleRate, int32_t bits, int32_t channels,
                         bool threeD, bool softwareVolume, SoundDevice::Startup startup)
    : sink_(std::move(sink))
{
    // The mixer keeps its own format when it cannot produce the one asked for; the sink opens
    // at the rate and width the mixer will mix, always in two channels, so that a pan and a
    // stereo sound's sides are heard from a device of one channel too.
    platform::AudioFormat format{sampleRate, bits, channels};
    if (!format.IsPlayable())
        format = platform::AudioFormat{};
    format.channels = 2;
    startup.open = [this, format] { return sink_->Open(format); };
    // The sinks play through a sound server, which a closing program does not hold: a refusal is
    // final, and a pause before another try would be waited on the window's thread.
    startup.retry = false;
    device_ = std::make_unique<SoundDevice>(sampleRate, bits, channels, threeD, softwareVolume, std::move(startup));
    sink_->Attach(device_->Mixer());
}

SoundOutput::~SoundOutput()
{
    // Only silenced: the program's ending closed the sink while its windows were whole (see
    // AudioSink), and a sink that is still open stops without turning the event loop here.
    sink_->Attach(nullptr);
}

} // namespace editorui::display
