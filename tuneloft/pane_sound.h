#pragma once
// The one sound a pane plays at a time: a new play, or a stop, ends the one before.
#include <functional>
#include <string>

namespace library {
class Sound;
}

namespace tuneloft {

class PaneSound {
public:
    // Finds a sound by archive and name in the frame's sound library, or null.
    using Finder = std::function<library::Sound*(const std::string& archive, const std::string& name)>;

    explicit PaneSound(Finder finder) : finder_(std::move(finder)) {}

    // Plays the sound once, when there is one of that name; answers whether one was found.
    bool Play(const std::string& archive, const std::string& name);
    void Stop();
    library::Sound* Playing() const { return playing_; }

private:
    Finder finder_;
    library::Sound* playing_ = nullptr;
};

} // namespace tuneloft
