/*
 * Stands in for the sound output in tests: Pull reads from the mixer source and appends the bytes
 * to one growing record, and PullChannels splits what its own pull added by channel.
 */
#include "platform/testing/capture_audio_sink.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform::testing_support {

bool CaptureAudioSink::Open(const AudioFormat& format)
{
    if (!format.IsPlayable())
        return false;
    source_.SetFormat(format);
    open_ = true;
    return true;
}

void CaptureAudioSink::Close()
{
    if (!open_)
        return;
    // Cleared first, so that a Close called from the callback or from the event loop returns at
    // once instead of running again.
    open_ = false;
    if (whileClosing_)
        whileClosing_();
    QCoreApplication::processEvents();
}

void CaptureAudioSink::Pull(size_t frames)
{
    if (!open_)
        return;
    const QByteArray bytes = source_.read(static_cast<qint64>(frames) * source_.Format().BlockAlign());
    captured_.insert(captured_.end(), bytes.begin(), bytes.end());
}

std::vector<std::vector<uint8_t>> CaptureAudioSink::PullChannels(size_t frames)
{
    const size_t before = captured_.size();
    Pull(frames);
    const AudioFormat format = Format();
    const size_t sample = static_cast<size_t>(format.bits / 8);
    std::vector<std::vector<uint8_t>> channels(static_cast<size_t>(std::max(format.channels, 1)));
    // Samples lie interleaved: with 16 bits and two channels, bytes 0 and 1 go left, 2 and 3
    // right, then left again.
    for (size_t at = before; at + sample <= captured_.size();) {
        for (auto& channel : channels) {
            channel.insert(channel.end(), captured_.begin() + static_cast<std::ptrdiff_t>(at),
                           captured_.begin() + static_cast<std::ptrdiff_t>(at + sample));
            at += sample;
        }
    }
    return channels;
}

} // namespace platform::testing_support
