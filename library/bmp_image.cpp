/*
 * Decodes a BMP held in memory into an object that owns copies of its colour table and pixel rows,
 * so the source bytes may go away afterwards. Read makes all the checks; the accessors make none
 * on their coordinates and rely on it having sized the rows. They go through Raw, which undoes the
 * row order and the bit packing, and Color then applies the table or the masks. ImageBytes works
 * from the head alone and lets a caller learn the needed length before loading the rest.
 */
#include "library/bmp_image.h"

#include "platform/core/byte_reader.h"

#include <bit>
#include <new>

namespace library {

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr size_t kCoreHeader = 12;
constexpr size_t kInfoHeader = 40;

// A masked field widened or narrowed to 8 bits, its low bits left 0. A mask with gaps counts as
// its whole span, so the field never outgrows its 8 bits.
uint32_t Channel(uint32_t value, uint32_t mask)
{
    // An empty mask has no lowest bit: countr_zero would answer 32, and shifting a 32-bit value by
    // that much is undefined.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::bit_width(mask >> shift);
    const uint32_t field = (value & mask) >> shift;
    // A 5-bit field of 31 becomes 31 << 3 = 248, not 255; a 10-bit field loses its two lowest
    // bits.
    return bits >= 8 ? field >> (bits - 8) : field << (8 - bits);
}

} // namespace

std::optional<BmpImage> BmpImage::Read(std::span<const uint8_t> bytes, bool withFileHeader)
{
    platform::ByteReader in(bytes);
    uint32_t dataOffset = 0;
    if (withFileHeader) {
        if (in.U8() != 'B' || in.U8() != 'M')
            return std::nullopt;
        in.Skip(8); // file size and reserved words, which writers fill loosely
        dataOffset = in.U32();
    }
    // This is 14 in a file and 0 in a resource; the header's end and the masks are found relative
    // to it.
    const size_t headerStart = in.pos();
    const uint32_t headerSize = in.U32();
    // The size is known to be 12 or at least 40 by the time 4 is subtracted, so the subtraction
    // cannot wrap.
    if (!in.ok() || (headerSize != kCoreHeader && headerSize < kInfoHeader) || headerSize - 4 > in.remaining())
        return std::nullopt;

    BmpImage image;
    // Kept in 64 bits so that the unsigned 16-bit sizes of the short header and the signed 32-bit
    // ones of the long header share the same checks, and a height can be negated without overflow.
    int64_t width = 0, height = 0;
    uint32_t compression = kRgb, used = 0;
    if (headerSize == kCoreHeader) {
        width = in.U16();
        height = in.U16();
        in.Skip(2);
        image.bitCount_ = in.U16();
    } else {
        width = in.I32();
        height = in.I32();
        in.Skip(2);
        image.bitCount_ = in.U16();
        compression = in.U32();
        in.Skip(12); // image size and resolution
        used = in.U32();
    }
    const int bits = image.bitCount_;
    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    // INT32_MIN is refused because its positive counterpart does not fit the int that holds the
    // height.
    if (!in.ok() || width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt;
    if (!paletted && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;
    if (compression != kRgb && !(compression == kBitFields && (bits == 16 || bits == 32)))
        return std::nullopt;
    image.width_ = static_cast<int>(width);
    image.topDown_ = height < 0;
    image.height_ = static_cast<int>(height < 0 ? -height : height);

    // Colour masks: in the longer headers, or after the 40-byte one.
    in.Seek(headerStart + headerSize);
    // The masks start 40 bytes into the header in both cases. A longer header contains them, while
    // after a 40-byte one they are extra data, so only then does the main reader step over their
    // 12 bytes. The second reader leaves the main one at the end of the header.
    if (compression == kBitFields) {
        platform::ByteReader masks(bytes);
        masks.Seek(headerStart + kInfoHeader);
        for (uint32_t& m : image.masks_)
            m = masks.U32();
        if (!masks.ok())
            return std::nullopt;
        if (headerSize == kInfoHeader)
            in.Skip(12);
    } else if (bits == 16) {
        // Without masks of its own a 16-bit pixel has five bits per channel, and its top bit is
        // ignored.
        image.masks_[0] = 0x7C00;
        image.masks_[1] = 0x03E0;
        image.masks_[2] = 0x001F;
    } else if (bits == 32) {
        image.masks_[0] = 0xFF0000;
        image.masks_[1] = 0x00FF00;
        image.masks_[2] = 0x0000FF;
    }

    image.where_.headerSize = headerSize;
    image.where_.tableOffset = in.pos();
    if (paletted) {
        const uint32_t count = used ? used : 1u << bits;
        // Entries after the 12-byte header have no reserved byte; it is recorded as 0 for them.
        const size_t entry = headerSize == kCoreHeader ? 3 : 4;
        if (count > 256 || !in.CanRead(size_t{count} * entry))
            return std::nullopt;
        image.table_.resize(count);
        image.reserved_.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t blue = in.U8(), green = in.U8(), red = in.U8();
            image.reserved_[i] = entry == 4 ? in.U8() : 0;
            image.table_[i] = red << 16 | green << 8 | blue;
        }
    }
    if (!in.ok())
        return std::nullopt;

    // The pixels: where the file header says, or right after the table in a resource.
    const size_t start = withFileHeader ? dataOffset : in.pos();
    // Rows are padded to 32 bits: 5 pixels of 4 bits are 20 bits, (20 + 31) / 32 * 4 = 4 bytes.
    // Width and depth are at least 1 here, so the stride is never 0 and can be divided by.
    const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    // Comparing against a quotient avoids multiplying an unchecked height. The first test must
    // come first, or the subtraction would wrap.
    if (start > bytes.size() || static_cast<uint64_t>(image.height_) > (bytes.size() - start) / stride)
        return std::nullopt;
    const uint64_t size = stride * static_cast<uint64_t>(image.height_);
    image.stride_ = static_cast<size_t>(stride);
    image.where_.pixelOffset = start;
    image.where_.stride = image.stride_;
    // The pixel copy can be very large; failing to get memory for it is answered like a refused
    // image.
    try {
        image.pixels_.assign(bytes.begin() + static_cast<ptrdiff_t>(start),
                             bytes.begin() + static_cast<ptrdiff_t>(start + size));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return image;
}

// Looks only at the signature, sizes and depth. It does not test the compression or whether the
// depth is a supported one, so a nonzero answer does not mean Read will accept the file.
uint64_t BmpImage::ImageBytes(std::span<const uint8_t> head)
{
    platform::ByteReader in(head);
    if (in.U8() != 'B' || in.U8() != 'M')
        return 0;
    in.Seek(10);
    const uint64_t dataOffset = in.U32();
    const uint32_t headerSize = in.U32();
    int64_t width = 0, height = 0;
    int bits = 0;
    if (headerSize == kCoreHeader) {
        width = in.U16();
        height = in.U16();
        in.Skip(2);
        bits = in.U16();
    } else if (headerSize >= kInfoHeader) {
        width = in.I32();
        height = in.I32();
        in.Skip(2);
        bits = in.U16();
    }
    // A header size that is neither 12 nor at least 40 leaves the width at 0 and is turned away
    // here, as is a head that ended early.
    if (!in.ok() || width <= 0 || height == 0 || height == INT32_MIN || bits <= 0 || bits > 32)
        return 0;
    const uint64_t stride = (static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    if (rows > (UINT64_MAX - dataOffset) / stride)
        return UINT64_MAX;
    return dataOffset + stride * rows;
}

// The pixel's stored value before any table or mask. The caller must keep x and y inside the
// image, as nothing is checked here.
uint32_t BmpImage::Raw(int x, int y) const
{
    const size_t row = static_cast<size_t>(topDown_ ? y : height_ - 1 - y) * stride_;
    const uint8_t* p = pixels_.data() + row;
    switch (bitCount_) {
    // The leftmost pixel is in the highest bit: x = 10 is byte 1, shifted right by 7 - 2 = 5.
    case 1: return p[x >> 3] >> (7 - (x & 7)) & 1;
    // An even x is in the high four bits, an odd x in the low four.
    case 4: return p[x >> 1] >> (x & 1 ? 0 : 4) & 15;
    case 8: return p[x];
    case 16: return static_cast<uint32_t>(p[2 * x] | p[2 * x + 1] << 8);
    case 24: return static_cast<uint32_t>(p[3 * x] | p[3 * x + 1] << 8 | p[3 * x + 2] << 16);
    default:
        // The top byte is made unsigned before the shift, since 24 places could push it into the
        // sign bit of an int.
        return static_cast<uint32_t>(p[4 * x] | p[4 * x + 1] << 8 | p[4 * x + 2] << 16 |
                                     static_cast<uint32_t>(p[4 * x + 3]) << 24);
    }
}

int BmpImage::Index(int x, int y) const
{
    return bitCount_ <= 8 ? static_cast<int>(Raw(x, y)) : -1;
}

uint32_t BmpImage::Color(int x, int y) const
{
    const uint32_t v = Raw(x, y);
    if (bitCount_ <= 8)
        return v < table_.size() ? table_[v] : 0;
    // The stored blue, green, red bytes already combine to 0x00RRGGBB in Raw.
    if (bitCount_ == 24)
        return v;
    return Channel(v, masks_[0]) << 16 | Channel(v, masks_[1]) << 8 | Channel(v, masks_[2]);
}

// The reserved bytes come from a parallel vector that Read sizes together with the table, so one
// index serves both.
std::vector<uint8_t> BmpImage::StoredTable() const
{
    std::vector<uint8_t> out(1024, 0);
    for (size_t i = 0; i < table_.size() && i < 256; ++i) {
        out[4 * i] = static_cast<uint8_t>(table_[i]);
        out[4 * i + 1] = static_cast<uint8_t>(table_[i] >> 8);
        out[4 * i + 2] = static_cast<uint8_t>(table_[i] >> 16);
        out[4 * i + 3] = reserved_[i];
    }
    return out;
}

// The result has no row padding: pixel (x, y) is at y * width + x, whatever the depth and row
// order of the source.
std::vector<uint8_t> BmpImage::Indices() const
{
    if (bitCount_ > 8)
        return {};
    std::vector<uint8_t> out(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    uint8_t* p = out.data();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            *p++ = static_cast<uint8_t>(Raw(x, y));
    return out;
}

} // namespace library
