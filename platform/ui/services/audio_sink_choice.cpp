#include "platform/ui/services/audio_sink_choice.h"

#include <QMediaDevices>
#include <algorithm>

#include "platform/ui/services/null_audio_sink.h"
#include "platform/ui/services/qt_audio_sink.h"

namespace platform {

std::unique_ptr<AudioSink> ChooseAudioSink(const QList<QAudioDevice>& outputs, const QAudioDevice& preferred)
{
    if (!preferred.isNull() && outputs.contains(preferred))
        return std::make_unique<QtAudioSink>(preferred);
    const auto usable = std::find_if(outputs.begin(), outputs.end(), [](const QAudioDevice& d) { return !d.isNull(); });
    if (usable != outputs.end())
        return std::make_unique<QtAudioSink>(*usable);
    return std::make_unique<NullAudioSink>();
}

std::unique_ptr<AudioSink> ChooseSystemAudioSink()
{
    return ChooseAudioSink(QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput());
}

} // namespace platform
