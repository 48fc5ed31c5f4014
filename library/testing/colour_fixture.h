#pragma once
// Shade tables held for the length of a test, in one pixel format.
#include "library/shade_tables.h"

#include <array>
#include <cstdint>

class ScopedShadeTables {
public:
    explicit ScopedShadeTables(int pixelFormat) { library::InitShadeTables(pixelFormat); }
    ~ScopedShadeTables() { library::FreeShadeTables(); }
    ScopedShadeTables(const ScopedShadeTables&) = delete;
    ScopedShadeTables& operator=(const ScopedShadeTables&) = delete;
};

// 256 colours 0x00RRGGBB; palettes of distinct seeds below 32,768 differ in both 16-bit
// formats (entry 0 spells the seed in 5-bit channels).
inline std::array<uint32_t, 256> TestPalette(uint32_t seed)
{
    std::array<uint32_t, 256> p{};
    p[0] = ((seed >> 10) & 31) << 19 | ((seed >> 5) & 31) << 11 | (seed & 31) << 3;
    for (uint32_t i = 1; i < 256; ++i)
        p[i] = i << 16 | (255 - i) << 8 | (i * 7 & 0xFF);
    return p;
}
