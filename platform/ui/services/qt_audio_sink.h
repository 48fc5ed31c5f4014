#pragma once
// The sound card through Qt Multimedia: an audio output on one device that pulls the mixed
// frames as it plays them. Stopping it may turn the event loop: see AudioSink.
#include <QAudioDevice>
#include <memory>

#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/mixer_source.h"

class QAudioSink;

namespace platform {

class QtAudioSink : public AudioSink {
public:
    explicit QtAudioSink(const QAudioDevice& device);
    ~QtAudioSink() override;

    const QAudioDevice& Device() const { return device_; }

    // False when the device does not take the format or the output does not start.
    bool Open(const AudioFormat& format) override;
    void Attach(std::shared_ptr<AudioMixer> mixer) override;
    void Close() override;

private:
    QAudioDevice device_;
    std::unique_ptr<MixerSource> source_;
    std::unique_ptr<QAudioSink> output_;
};

} // namespace platform
