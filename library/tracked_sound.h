#pragma once
// What the sound device asks of a sound whose voices it follows as the listener moves.
#include <cstdint>

namespace library {

class TrackedSound {
public:
    // Places the voice again for the listener's new position; false when it no longer plays.
    virtual bool UpdateVoice(int voice, int32_t x, int32_t y, int32_t z) = 0;

protected:
    virtual ~TrackedSound() = default;
};

} // namespace library
