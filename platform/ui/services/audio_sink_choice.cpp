/*
 * Hands the caller sole ownership of a newly made PulseAudio sink.
 */
#include "platform/ui/services/audio_sink_choice.h"

#include "platform/ui/services/pulse_audio_sink.h"

namespace platform {

std::unique_ptr<AudioSink> ChooseSystemAudioSink()
{
    return std::make_unique<PulseAudioSink>();
}

} // namespace platform
