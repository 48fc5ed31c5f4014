#pragma once
// A program's sound device played through an audio sink: the device's start-up opens the sink,
// so a sink that cannot open leaves the device not ready (its sounds silent, every play -1),
// and a ready device's mixer feeds the sink until the output goes. The sink's stream has the
// device's rate and sample width and two channels, whatever the device's own count.
#include "library/sound_device.h"
#include "platform/ui/services/audio_sink.h"

#include <memory>

namespace editorui::display {

class SoundOutput {
public:
    // The device's arguments as SoundDevice takes them. `startup` gives the clock and the pause
    // of the start-up; its `open` is the sink's, tried once.
    SoundOutput(std::unique_ptr<platform::AudioSink> sink, int32_t sampleRate, int32_t bits, int32_t channels,
                bool threeD, bool softwareVolume, library::SoundDevice::Startup startup = {});
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    library::SoundDevice& Device() { return *device_; }
    platform::AudioSink& Sink() { return *sink_; }

private:
    std::unique_ptr<platform::AudioSink> sink_;
    std::unique_ptr<library::SoundDevice> device_;
};

} // namespace editorui::display
