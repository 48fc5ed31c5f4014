// Loads the bytes as the palette editor does, then swaps entries and reads every colour.
#include <cstddef>
#include <cstdint>

#include "spritetools/hueboard/model/palette_image.h"

using namespace hueboard::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PaletteImage image;
    if (PaletteImage::Load({data, size}, image) != PaletteImage::LoadStatus::Loaded)
        return 0;
    const int a = size > 0 ? data[0] : 0;
    const int b = size > 1 ? data[size - 1] : 255;
    image.Swap(a, b);
    image.Swap(0, 255);
    uint32_t sum = 0;
    for (int i = 0; i < PaletteImage::kEntries; ++i)
        sum += image.Color(i).value_or(0);
    return static_cast<int>(sum & 0);
}
