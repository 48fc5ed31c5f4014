#pragma once
// The sink of a machine without an output device: it never opens, so the sound device set up
// on it is not ready and its sounds have no voices.
#include "platform/ui/services/audio_sink.h"

namespace platform {

class NullAudioSink : public AudioSink {
public:
    bool Open(const AudioFormat&) override { return false; }
    void Attach(std::shared_ptr<AudioMixer>) override {}
    void Close() override {}
};

} // namespace platform
