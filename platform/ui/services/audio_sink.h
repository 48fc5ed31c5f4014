#pragma once
// Where the mixed sound goes. A sink is opened in the device format, then pulls frames from the
// mixer it is given for as long as it stays open; until it has one it plays silence.
#include <memory>

#include "platform/core/audio_mixer.h"

namespace platform {

class AudioSink {
public:
    virtual ~AudioSink() = default;

    // Starts the output in `format`; false when it cannot be had.
    virtual bool Open(const AudioFormat& format) = 0;
    // The mixer to pull from; null goes back to silence.
    virtual void Attach(std::shared_ptr<AudioMixer> mixer) = 0;
    virtual void Close() = 0;
};

} // namespace platform
