#pragma once
// Physics codes of map and level files older than version 4 and the codes they are now.
#include <cstdint>

namespace levels {

// The current code of an old physics code (bits 0-4 of a tile's flags byte). Old codes 26-31
// were never assigned and become 0, no physics.
uint8_t RemapOldPhysics(uint8_t oldCode);

} // namespace levels
