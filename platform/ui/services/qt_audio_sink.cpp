#include "platform/ui/services/qt_audio_sink.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>

namespace platform {

QtAudioSink::QtAudioSink(const QAudioDevice& device) : device_(device), source_(std::make_unique<MixerSource>())
{
}

QtAudioSink::~QtAudioSink()
{
    if (!output_)
        return;
    // Stopping the stream may turn the event loop, which no destructor may do: an output still open
    // stops from the event loop, silent till then, and its source goes with it.
    source_->Attach(nullptr);
    source_->setParent(output_.get());
    QAudioSink* output = output_.release();
    source_.release();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [output] {
                output->stop();
                delete output;
            },
            Qt::QueuedConnection);
    } else {
        delete output;
    }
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
    source_->SetFormat(format);
    output_ = std::make_unique<QAudioSink>(device_, qt);
    output_->start(source_.get());
    if (output_->error() != QAudio::NoError || output_->state() == QAudio::StoppedState) {
        Close();
        return false;
    }
    return true;
}

void QtAudioSink::Attach(std::shared_ptr<AudioMixer> mixer)
{
    source_->Attach(std::move(mixer));
}

void QtAudioSink::Close()
{
    // Taken first: the stop may turn the event loop, and a close from there finds it closed.
    if (std::unique_ptr<QAudioSink> output = std::move(output_))
        output->stop();
}

} // namespace platform
