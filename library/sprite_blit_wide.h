#pragma once
// The sprite blitter's copies through the palette, 32 pixels at a time on processors with
// 512-bit vectors of 16-bit lanes (AVX-512 BW and VL). Elsewhere, or switched off, the blitter
// draws the same pixels one at a time.
#include <cstdint>

struct ShadeTable;

// Whether blits take the wide path: the processor has it and it is not switched off.
bool WideBlitsOn();
// Off makes every blit take the one-at-a-time path, so that tests can compare the two.
void SetWideBlits(bool on);

// to[i] = palette[from[i]] for i below n.
void WideLookupRow(uint16_t* to, const uint8_t* from, int n, const uint16_t* palette);

// One row of run-length code drawn for the modes that copy solid values through the palette.
struct WideRunLengthRow {
    const uint8_t* code = nullptr;  // the row's code
    const uint8_t* end = nullptr;
    int left = 0, right = 0;        // the source columns drawn
    uint16_t* origin = nullptr;     // where column `left` lands
    bool mirror = false;            // right to left from `origin`
    const uint16_t* palette = nullptr;
    int usable = 256;               // values below it are solid
    // Values that are not solid shade the destination (or the tint colour) through their table;
    // without tables they leave it alone.
    const ShadeTable* const* tables = nullptr;
    bool shadeTint = false;
    uint16_t tint = 0;

    void Draw() const;
};
