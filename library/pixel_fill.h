#pragma once
// Filling 16-bit pixel memory at the speed of memset: a colour whose two bytes are equal is a
// memset; any other is stored as whole vectors of the colour.
#include <cstddef>
#include <cstdint>

namespace library {

// Stores `count` copies of `colour` from `to` on.
void FillPixels16(uint16_t* to, size_t count, uint16_t colour);

} // namespace library
