#pragma once
// The 32-bit flags word of every sprite and surface draw.
#include <cstdint>

namespace library {

struct BlitFlags {
    static constexpr uint32_t kModeMask = 0xF;
    static constexpr uint32_t kCentre = 0x100;           // (x, y) is the centre of the frame cell
    static constexpr uint32_t kVerticalMirror = 0x200;   // upside down
    static constexpr uint32_t kHorizontalMirror = 0x400; // left to right
    static constexpr uint32_t kAddColor = 0x800;         // the sprite add colour joins every colour
    static constexpr uint32_t kStipplePhase = 0x1000;
    static constexpr int kMaxShadeLevel = 95;

    static int Mode(uint32_t flags) { return static_cast<int>(flags & kModeMask); }
    // Bits 16-22, used up to kMaxShadeLevel.
    static int ShadeLevel(uint32_t flags)
    {
        const int level = static_cast<int>((flags >> 16) & 0x7F);
        return level < kMaxShadeLevel ? level : kMaxShadeLevel;
    }
    // Bits 23-31: entries into the 512-entry cached palette block (256 = the adjusted half).
    static int PaletteOffset(uint32_t flags) { return static_cast<int>(flags >> 23); }
};

} // namespace library
