#pragma once
// The mixer as a stream of bytes in one format, for an output that reads what it plays: every
// read is whole frames, mixed from the attached mixer in the stream's channels, or silence while
// there is none or while the mixer mixes at another rate or sample width.
#include <QIODevice>
#include <memory>
#include <mutex>

#include "platform/core/audio_mixer.h"

namespace platform {

class MixerSource : public QIODevice {
public:
    // Open for reading from the start.
    explicit MixerSource(const AudioFormat& format = AudioFormat{}, QObject* parent = nullptr);

    // The output may read from its own thread while these change.
    AudioFormat Format() const;
    void SetFormat(const AudioFormat& format);
    void Attach(std::shared_ptr<AudioMixer> mixer);

    bool isSequential() const override { return true; }
    // The stream never ends: a second of it is always there.
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    mutable std::mutex mutex_;
    AudioFormat format_;
    std::shared_ptr<AudioMixer> mixer_;
};

} // namespace platform
