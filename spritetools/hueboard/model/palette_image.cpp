#include "spritetools/hueboard/model/palette_image.h"

#include <algorithm>

#include "library/bmp_image.h"

using namespace library;

namespace hueboard::model {

namespace {

constexpr size_t kBitCountField = 28;

} // namespace

PaletteImage::LoadStatus PaletteImage::Load(std::span<const uint8_t> bytes, PaletteImage& image)
{
    if (bytes.size() < kBitCountField + 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return LoadStatus::NotBmp;
    if ((bytes[kBitCountField] | bytes[kBitCountField + 1] << 8) != 8)
        return LoadStatus::Not8Bit;
    // The swap rewrites the table and the rows in place: both must lie where the header says.
    const auto read = BmpImage::Read(bytes, true);
    if (!read || read->BitCount() != 8 || !read->HeadBeforePixels())
        return LoadStatus::NotBmp;
    const auto& where = read->Where();
    image.bytes_.assign(bytes.begin(), bytes.end());
    image.entries_ = static_cast<int>(read->ColorTable().size());
    image.width_ = read->Width();
    image.height_ = read->Height();
    image.tableOffset_ = where.tableOffset;
    image.pixelOffset_ = where.pixelOffset;
    image.stride_ = where.stride;
    return LoadStatus::Loaded;
}

std::optional<uint32_t> PaletteImage::Color(int index) const
{
    if (index < 0 || index >= entries_)
        return std::nullopt;
    const uint8_t* entry = &bytes_[tableOffset_ + static_cast<size_t>(index) * 4];
    return (uint32_t{entry[2]} << 16) | (uint32_t{entry[1]} << 8) | entry[0];
}

bool PaletteImage::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= entries_ || b >= entries_)
        return false;
    if (a == b)
        return true;
    uint8_t* table = &bytes_[tableOffset_];
    std::swap_ranges(table + a * 4, table + a * 4 + 4, table + b * 4);
    const auto from = static_cast<uint8_t>(a);
    const auto to = static_cast<uint8_t>(b);
    for (int row = 0; row < height_; ++row) {
        uint8_t* pixel = &bytes_[pixelOffset_ + static_cast<size_t>(row) * stride_];
        for (int x = 0; x < width_; ++x) {
            if (pixel[x] == from)
                pixel[x] = to;
            else if (pixel[x] == to)
                pixel[x] = from;
        }
    }
    return true;
}

} // namespace hueboard::model
