#pragma once
// The sink a program plays through: Qt's audio output on the preferred device when it is one of
// the outputs there are, else on the first of them; without any, the null sink.
#include <QAudioDevice>
#include <QList>
#include <memory>

#include "platform/ui/services/audio_sink.h"

namespace platform {

std::unique_ptr<AudioSink> ChooseAudioSink(const QList<QAudioDevice>& outputs, const QAudioDevice& preferred);
// The same over the system's outputs and its default output.
std::unique_ptr<AudioSink> ChooseSystemAudioSink();

} // namespace platform
