#include "levels/physics_heights.h"

namespace levels {

std::array<int16_t, kPhysicsFlagValues> DefaultPhysicsHighHeights()
{
    std::array<int16_t, kPhysicsFlagValues> high{};
    for (int v = 1; v < kPhysicsFlagValues; ++v) {
        // Solid and slope flags come in five levels of five; the move flags reach everything.
        static constexpr int16_t kLevelHeights[] = {1024, 16, 32, 64, 128};
        high[static_cast<size_t>(v)] = v <= 25 ? kLevelHeights[(v - 1) / 5] : int16_t{1024};
    }
    return high;
}

} // namespace levels
