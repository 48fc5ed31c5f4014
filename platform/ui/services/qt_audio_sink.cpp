#include "platform/ui/services/qt_audio_sink.h"

#include <QAudioFormat>
#include <QAudioSink>

namespace platform {

QtAudioSink::QtAudioSink(const QAudioDevice& device) : device_(device)
{
}

QtAudioSink::~QtAudioSink()
{
    Close();
}

bool QtAudioSink::Open(const AudioFormat& format)
{
    Close();
    if (device_.isNull() || !format.IsPlayable())
        return false;
    QAudioFormat qt;
    qt.setSampleRate(format.rate);
    qt.setChannelCount(format.channels);
    qt.setSampleFormat(format.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device_.isFormatSupported(qt))
        return false;
    source_.SetFormat(format);
    output_ = std::make_unique<QAudioSink>(device_, qt);
    output_->start(&source_);
    if (output_->error() != QAudio::NoError || output_->state() == QAudio::StoppedState) {
        Close();
        return false;
    }
    return true;
}

void QtAudioSink::Attach(std::shared_ptr<AudioMixer> mixer)
{
    source_.Attach(std::move(mixer));
}

void QtAudioSink::Close()
{
    if (output_)
        output_->stop();
    output_.reset();
}

} // namespace platform
