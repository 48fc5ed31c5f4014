#pragma once
// The sink a program plays through: a stream on the sound server's default output, silent where
// there is no server.
#include <memory>

#include "platform/ui/services/audio_sink.h"

namespace platform {

std::unique_ptr<AudioSink> ChooseSystemAudioSink();

} // namespace platform
