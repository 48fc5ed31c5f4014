#include "spritetools/hueboard/model/palette_image.h"

#include <algorithm>

PaletteImage::LoadStatus PaletteImage::Load(std::span<const uint8_t> bytes, PaletteImage& image)
{
    const BmpLayout layout = BmpLayout::Read(bytes);
    if (layout.status == BmpLayout::Status::NotBmp)
        return LoadStatus::NotBmp;
    if (layout.bitCount != 8)
        return LoadStatus::Not8Bit;
    if (layout.status == BmpLayout::Status::Unsupported)
        return LoadStatus::Compressed;
    if (layout.status != BmpLayout::Status::Read)
        return LoadStatus::NotBmp;
    image.bytes_.assign(bytes.begin(), bytes.end());
    image.layout_ = layout;
    return LoadStatus::Loaded;
}

std::optional<uint32_t> PaletteImage::Color(int index) const
{
    if (index < 0 || index >= TableEntries())
        return std::nullopt;
    const uint8_t* entry = &bytes_[layout_.tableOffset + static_cast<size_t>(index) * 4];
    return (uint32_t{entry[2]} << 16) | (uint32_t{entry[1]} << 8) | entry[0];
}

bool PaletteImage::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= TableEntries() || b >= TableEntries())
        return false;
    if (a == b)
        return true;
    uint8_t* table = &bytes_[layout_.tableOffset];
    std::swap_ranges(table + a * 4, table + a * 4 + 4, table + b * 4);
    const auto from = static_cast<uint8_t>(a);
    const auto to = static_cast<uint8_t>(b);
    for (int row = 0; row < layout_.height; ++row) {
        uint8_t* pixel = &bytes_[layout_.pixelOffset + static_cast<size_t>(row) * layout_.stride];
        for (int x = 0; x < layout_.width; ++x) {
            if (pixel[x] == from)
                pixel[x] = to;
            else if (pixel[x] == to)
                pixel[x] = from;
        }
    }
    return true;
}
