#pragma once
// 16-bit sprite palettes shared by reference count: sprites that carry the same colours draw
// with one cached entry, converted once.
#include <cstdint>
#include <span>

namespace library {

// One cached palette: the 256 colours packed in the library pixel format, then the same
// colours after the brightness, tint and greyscale adjustment. A draw reaches the adjusted half
// with a palette offset of 256.
struct PaletteEntry {
    uint16_t colors[512] = {};
    int32_t refCount = 0;
    int16_t key = 0;
    // Slot in the cache, or -1 once the cache was cleared while the entry was still held.
    int slot = -1;

    const uint16_t* Base() const { return colors; }
    const uint16_t* Adjusted() const { return colors + 256; }
};

struct PaletteCache {
    static constexpr int kCapacity = 2048;
    PaletteEntry* slots[kCapacity] = {};
    int highWater = 0;         // slots ever used; they are reused, the mark never falls
    int32_t brightness = 1000; // per mille
    uint32_t tint = 0;         // 0x00RRGGBB added to every channel
    bool greyscale = false;
};

extern PaletteCache g_paletteCache;

// An entry holding these colours (0x00RRGGBB each) under that brightness key, with one more
// reference. With every slot in use, slot 0's entry is shared instead.
PaletteEntry* AcquirePalette(std::span<const uint32_t, 256> colors, int32_t key);
// Drops one reference; the last one frees the entry and its slot.
void ReleasePalette(PaletteEntry* entry);
// Stores the adjustment and rebuilds the adjusted half of every cached entry.
void SetPaletteAdjust(int32_t brightness, uint32_t tint, int greyscale);
void AdjustPalette(uint16_t* adjusted, const uint16_t* base, int32_t key);

// Empties every slot and resets the mark and the adjustment. Entries still held by sprites
// leave the cache but stay valid until their last release.
void ClearPaletteCache();

} // namespace library
