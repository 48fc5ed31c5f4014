#pragma once
// The sink of tests: it opens in any playable format and plays only when told, keeping every
// frame it pulled so that a test can read what would have been heard. Its close turns the event
// loop, as the system's output may while it stops its stream, and so does its destruction while
// it is open, as the toolkit's output stops its stream as it goes.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/mixer_source.h"

namespace platform::testing_support {

class CaptureAudioSink : public AudioSink {
public:
    CaptureAudioSink() = default;
    ~CaptureAudioSink() override { Close(); }

    bool Open(const AudioFormat& format) override;
    void Attach(std::shared_ptr<AudioMixer> mixer) override { source_.Attach(std::move(mixer)); }
    void Close() override;

    bool IsOpen() const { return open_; }
    // Runs as an open sink closes, before the event loop turns.
    void WhileClosing(std::function<void()> check) { whileClosing_ = std::move(check); }
    // The format of the last Open.
    AudioFormat Format() const { return source_.Format(); }
    // Plays `frames` frames, as the output would; nothing while closed.
    void Pull(size_t frames);
    // Every byte pulled since the sink was made.
    const std::vector<uint8_t>& Captured() const { return captured_; }
    // Plays `frames` frames and answers what each channel played, left first.
    std::vector<std::vector<uint8_t>> PullChannels(size_t frames);

private:
    MixerSource source_;
    bool open_ = false;
    std::vector<uint8_t> captured_;
    std::function<void()> whileClosing_;
};

} // namespace platform::testing_support
