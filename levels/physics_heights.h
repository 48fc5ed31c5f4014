#pragma once
// The high heights every physics flag value starts with, in maps and in the levels of files
// that stored none.
#include <array>
#include <cstddef>
#include <cstdint>

namespace levels {

constexpr int kPhysicsFlagValues = 32;

std::array<int16_t, kPhysicsFlagValues> DefaultPhysicsHighHeights();

} // namespace levels
