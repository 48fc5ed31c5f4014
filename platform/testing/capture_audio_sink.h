#pragma once
// The sink of tests: it opens in any playable format and plays only when told, keeping every
// frame it pulled so that a test can read what would have been heard.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/audio_sink.h"

namespace platform {
class MixerSource;
}

namespace platform::testing_support {

class CaptureAudioSink : public AudioSink {
public:
    CaptureAudioSink();
    ~CaptureAudioSink() override;

    bool Open(const AudioFormat& format) override;
    void Attach(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;

    bool IsOpen() const { return source_ != nullptr; }
    // The format of the last Open.
    const AudioFormat& Format() const { return format_; }
    // Plays `frames` frames, as the output would; nothing while closed.
    void Pull(size_t frames);
    // Every byte pulled since the sink was made.
    const std::vector<uint8_t>& Captured() const { return captured_; }

private:
    AudioFormat format_;
    std::shared_ptr<AudioMixer> mixer_;
    std::unique_ptr<MixerSource> source_;
    std::vector<uint8_t> captured_;
};

} // namespace platform::testing_support
