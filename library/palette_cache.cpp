/*
 * Keeps 16-bit palettes shared by reference count in the slots of g_paletteCache. Acquiring packs
 * the 256 colours first and compares the packed form with the cached entries, so a match gains a
 * reference and a miss builds a new entry. The adjusted half of an entry is derived from its base
 * half by AdjustPalette, both at creation and when the global adjustment changes. Nothing here
 * takes a lock.
 */
#include "library/palette_cache.h"

#include "library/pixel_format.h"

#include <algorithm>
#include <cstring>

namespace library {

PaletteCache g_paletteCache;

PaletteEntry* AcquirePalette(std::span<const uint32_t, 256> colors, int32_t key)
{
    PaletteCache& cache = g_paletteCache;
    const int format = LibraryPixelFormat();
    uint16_t base[256];
    for (int i = 0; i < 256; ++i)
        base[i] = RgbToPixel(format, colors[i]);

    // The scan goes on past a free slot because a match may sit higher up; the last gap found is
    // the one reused.
    int freeSlot = -1;
    for (int i = 0; i < cache.highWater; ++i) {
        PaletteEntry* e = cache.slots[i];
        if (!e) {
            freeSlot = i;
            continue;
        }
        if (e->key == key && std::memcmp(e->colors, base, sizeof base) == 0) {
            ++e->refCount;
            return e;
        }
    }
    if (freeSlot < 0) {
        if (cache.highWater == PaletteCache::kCapacity) {
            // Full: the first entry stands in, so the sprite draws with its colours.
            ++cache.slots[0]->refCount;
            return cache.slots[0];
        }
        freeSlot = cache.highWater++;
    }
    auto* e = new PaletteEntry;
    std::memcpy(e->colors, base, sizeof base);
    e->refCount = 1;
    e->key = static_cast<int16_t>(key);
    e->slot = freeSlot;
    // The base half and the key must be in place first, since the adjusted half is worked out from
    // them.
    AdjustPalette(e->colors + 256, e->colors, e->key);
    cache.slots[freeSlot] = e;
    return e;
}

void ReleasePalette(PaletteEntry* entry)
{
    if (!entry || --entry->refCount > 0)
        return;
    // An entry that outlived ClearPaletteCache has slot -1 and must not touch the table, whose
    // slots may hold newer entries by then.
    if (entry->slot >= 0 && g_paletteCache.slots[entry->slot] == entry)
        g_paletteCache.slots[entry->slot] = nullptr;
    delete entry;
}

void SetPaletteAdjust(int32_t brightness, uint32_t tint, int greyscale)
{
    PaletteCache& cache = g_paletteCache;
    cache.brightness = brightness;
    cache.tint = tint;
    cache.greyscale = greyscale != 0;
    for (int i = 0; i < cache.highWater; ++i)
        if (PaletteEntry* e = cache.slots[i])
            AdjustPalette(e->colors + 256, e->colors, e->key);
}

// Works from the base half each time, so repeated adjustments do not add up. With a brightness of
// 1500, key 0 and no tint, a channel of 100 becomes 150, and one of 200 reaches 300 and is held at
// 255.
void AdjustPalette(uint16_t* adjusted, const uint16_t* base, int32_t key)
{
    const PaletteCache& cache = g_paletteCache;
    const int format = LibraryPixelFormat();
    const int b = std::min(cache.brightness + key, 2000);
    const int tr = (cache.tint >> 16) & 0xFF, tg = (cache.tint >> 8) & 0xFF, tb = cache.tint & 0xFF;
    for (int i = 0; i < 256; ++i) {
        int r, g, bl;
        UnpackRgb(format, base[i], r, g, bl);
        // Grey comes before the tint, so a tint still colours a greyscale palette.
        if (cache.greyscale)
            r = g = bl = static_cast<int>(Luminance(r, g, bl));
        adjusted[i] = PackRgb(format, std::min(255, (r + tr) * b / 1000), std::min(255, (g + tg) * b / 1000),
                              std::min(255, (bl + tb) * b / 1000));
    }
}

void ClearPaletteCache()
{
    PaletteCache& cache = g_paletteCache;
    for (int i = 0; i < cache.highWater; ++i) {
        // Holders still own these entries, so they are detached here and freed by their last
        // ReleasePalette.
        if (PaletteEntry* e = cache.slots[i])
            e->slot = -1;
        cache.slots[i] = nullptr;
    }
    cache.highWater = 0;
    cache.brightness = 1000;
    cache.tint = 0;
    cache.greyscale = false;
}

} // namespace library
