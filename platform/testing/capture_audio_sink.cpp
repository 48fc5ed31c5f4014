#include "platform/testing/capture_audio_sink.h"

#include "platform/ui/mixer_source.h"

namespace platform::testing_support {

CaptureAudioSink::CaptureAudioSink() = default;
CaptureAudioSink::~CaptureAudioSink() = default;

bool CaptureAudioSink::Open(const AudioFormat& format)
{
    if (!format.IsPlayable())
        return false;
    format_ = format;
    source_ = std::make_unique<MixerSource>(format);
    source_->Attach(mixer_);
    return true;
}

void CaptureAudioSink::Attach(std::shared_ptr<AudioMixer> mixer)
{
    mixer_ = std::move(mixer);
    if (source_)
        source_->Attach(mixer_);
}

void CaptureAudioSink::Close()
{
    source_.reset();
}

void CaptureAudioSink::Pull(size_t frames)
{
    if (!source_)
        return;
    const QByteArray bytes = source_->read(static_cast<qint64>(frames) * format_.BlockAlign());
    captured_.insert(captured_.end(), bytes.begin(), bytes.end());
}

} // namespace platform::testing_support
