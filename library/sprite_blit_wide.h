#pragma once
// The sprite blitter's copies through the palette, 32 pixels at a time on processors with
// 512-bit vectors of 16-bit lanes (AVX-512 BW and VL). Elsewhere, or switched off, the blitter
// draws the same pixels with plain loads from the palette (eight at a time into the 128-bit
// vectors every x86-64 processor has, for run-length rows): AVX2 has no look-up of 256 entries
// but gathers, which load one value per lane as plain loads do and lose to them.
#include <cstddef>
#include <cstdint>

namespace library {

struct ShadeTable;

enum class BlitVectors { kNone = 0, kAvx512 = 1 };

// Whether blits take a wide path: the processor has one and it is not switched off.
bool WideBlitsOn();
// The widest path the processor has, at most the limit below.
BlitVectors ActiveBlitVectors();
// Caps the paths blits may take (the widest by default), so that tests and benchmarks can
// compare them.
void LimitBlitVectors(BlitVectors most);
// On: the widest path the processor has; off: without the wide path.
void SetWideBlits(bool on);

// to[i] = palette[from[i]] for i below n.
void WideLookupRow(uint16_t* to, const uint8_t* from, int n, const uint16_t* palette);

// Rows of run-length code drawn for the modes that copy solid values through the palette, the
// palette loaded once for them all; on the AVX-512 path only.
struct WideRunLengthRows {
    const uint8_t* code = nullptr;   // the pixel data
    const int32_t* starts = nullptr; // offsets in it of each row's code, and of the last one's end
    int rows = 0;
    int left = 0, right = 0;    // the source columns drawn
    uint16_t* origin = nullptr; // where column `left` of the first row lands
    ptrdiff_t pitch = 0;        // pixels from one row's origin to the next's
    bool mirror = false;        // right to left from `origin`
    const uint16_t* palette = nullptr;
    int usable = 256; // values below it are solid
    // Values that are not solid shade the destination (or the tint colour) through their table;
    // without tables they leave it alone.
    const ShadeTable* const* tables = nullptr;
    bool shadeTint = false;
    uint16_t tint = 0;

    void Draw() const;
};

} // namespace library
