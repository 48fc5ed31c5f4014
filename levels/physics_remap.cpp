/*
 * Translates old physics codes through a 26-entry table.
 */
#include "levels/physics_remap.h"

#include <array>

namespace levels {

namespace {

constexpr std::array<uint8_t, 26> kPhysicsRemapTable = {
    0,  1,  2,  3,  4,  5,    // 0-5 unchanged
    26, 27, 28, 29,           // 6-9 the move flags
    0,  0,  0,  0,  0,  0, 0, // 10-16 none
    6,  7,  8,  9,  10,       // 17-21
    26, 27, 28, 29,           // 22-25
};

} // namespace

uint8_t RemapOldPhysics(uint8_t oldCode)
{
    // The size check keeps codes from 26 up from reading past the table; code 17 becomes 6.
    return oldCode < kPhysicsRemapTable.size() ? kPhysicsRemapTable[oldCode] : 0;
}

} // namespace levels
