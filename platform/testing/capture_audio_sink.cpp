#include "platform/testing/capture_audio_sink.h"

namespace platform::testing_support {

bool CaptureAudioSink::Open(const AudioFormat& format)
{
    if (!format.IsPlayable())
        return false;
    source_.SetFormat(format);
    open_ = true;
    return true;
}

void CaptureAudioSink::Pull(size_t frames)
{
    if (!open_)
        return;
    const QByteArray bytes = source_.read(static_cast<qint64>(frames) * source_.Format().BlockAlign());
    captured_.insert(captured_.end(), bytes.begin(), bytes.end());
}

} // namespace platform::testing_support
