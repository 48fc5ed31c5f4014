#include "platform/ui/services/mixer_source.h"

#include <cstring>

namespace platform {

MixerSource::MixerSource(const AudioFormat& format, QObject* parent) : QIODevice(parent), format_(format)
{
    // Unbuffered: a read of part of a frame must not be filled from a buffer of whole ones.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

AudioFormat MixerSource::Format() const
{
    std::lock_guard lock(mutex_);
    return format_;
}

void MixerSource::SetFormat(const AudioFormat& format)
{
    std::lock_guard lock(mutex_);
    format_ = format;
}

void MixerSource::Attach(std::shared_ptr<AudioMixer> mixer)
{
    std::lock_guard lock(mutex_);
    mixer_ = std::move(mixer);
}

qint64 MixerSource::bytesAvailable() const
{
    const AudioFormat format = Format();
    return qint64{format.rate} * format.BlockAlign() + QIODevice::bytesAvailable();
}

qint64 MixerSource::readData(char* data, qint64 maxSize)
{
    std::lock_guard lock(mutex_);
    const qint64 block = format_.BlockAlign();
    if (block <= 0 || maxSize < block)
        return 0;
    const qint64 frames = maxSize / block;
    auto* out = reinterpret_cast<uint8_t*>(data);
    // The stream's channels need not be the device's: the mixer mixes into them.
    const AudioFormat device = mixer_ ? mixer_->DeviceFormat() : AudioFormat{};
    if (mixer_ && device.rate == format_.rate && device.bits == format_.bits)
        mixer_->Mix(out, static_cast<size_t>(frames), format_.channels);
    else
        std::memset(out, format_.bits == 8 ? 0x80 : 0, static_cast<size_t>(frames * block));
    return frames * block;
}

} // namespace platform
