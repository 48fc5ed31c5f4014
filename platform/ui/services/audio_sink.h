#pragma once
// Where the mixed sound goes. A sink is opened in the device format, then pulls frames from the
// mixer it is given for as long as it stays open; until it has one it plays silence.
//
// Closing an output may turn the event loop (the system's output may while it stops its stream),
// so a close is never left to a destructor, where an event delivered then could reach a window
// half destroyed: a program closes every sink there is as its main window ends, while the windows
// round them are whole (CloseAll), and a sink already closed closes as nothing.
#include <memory>

#include "platform/core/audio_mixer.h"

namespace platform {

class AudioSink {
public:
    AudioSink();
    virtual ~AudioSink();
    AudioSink(const AudioSink&) = delete;
    AudioSink& operator=(const AudioSink&) = delete;

    // Starts the output in `format`; false when it cannot be had.
    virtual bool Open(const AudioFormat& format) = 0;
    // The mixer to pull from; null goes back to silence.
    virtual void Attach(std::shared_ptr<AudioMixer> mixer) = 0;
    // Stops the output; nothing when it is not open.
    virtual void Close() = 0;

    // Closes every sink of the process, one made while another closes included.
    static void CloseAll();
};

} // namespace platform
