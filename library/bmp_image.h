#pragma once
// A BMP image as bitmap surfaces load it: a .bmp file, or a bitmap resource (the same without
// the 14-byte file header). Uncompressed images of 1, 4, 8, 16, 24 and 32 bits per pixel, and
// 16 and 32 bits with colour masks, bottom-up or top-down. Every size, count and offset is
// checked against the bytes; what does not fit is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace library {

class BmpImage {
public:
    // A BMP's own 32-bit size field holds no more.
    static constexpr uint64_t kMaxFileBytes = 0xFFFFFFFFu;

    static std::optional<BmpImage> Read(std::span<const uint8_t> bytes, bool withFileHeader);
    // What ImageBytes needs to see of a .bmp file: the file header and the sizes in the
    // information header.
    static constexpr size_t kHeadBytes = 30;
    // How long a .bmp file whose first bytes (kHeadBytes, or all the file has) are `head` must be
    // to hold the rows its header places; 0 for a head Read refuses alone. Read refuses a file
    // shorter than that.
    static uint64_t ImageBytes(std::span<const uint8_t> head);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    // The colour table of an image of 8 bits or fewer (0x00RRGGBB), else empty.
    const std::vector<uint32_t>& ColorTable() const { return table_; }
    // Pixel (x, y), the top row being 0, inside the image: its colour 0x00RRGGBB, and its
    // colour table index (-1 for images without a table). Indices past the table are black.
    uint32_t Color(int x, int y) const;
    int Index(int x, int y) const;
    // The colour table as 256 stored entries (blue, green, red, reserved), zero past the table.
    std::vector<uint8_t> StoredTable() const;
    // Every pixel's index, width x height, the top row first; empty for images over 8 bits.
    std::vector<uint8_t> Indices() const;

    // Where the parts lie in the bytes the image was read from, for tools that work on those
    // bytes: the information header's size, the colour table (ColorTable().size() entries) and
    // the stored rows, the first stored row first.
    struct Placement {
        size_t headerSize = 0;
        size_t tableOffset = 0;
        size_t pixelOffset = 0;
        size_t stride = 0;
    };
    const Placement& Where() const { return where_; }
    // Whether a 40-byte or longer information header and the whole colour table lie before the
    // pixels, so the file's head can be copied and its fields rewritten in place.
    bool HeadBeforePixels() const
    {
        return where_.headerSize >= 40 && where_.pixelOffset >= where_.tableOffset + 4 * table_.size();
    }
    // Rows stored top row first (a negative height).
    bool TopDown() const { return topDown_; }

private:
    uint32_t Raw(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 0;
    bool topDown_ = false;
    size_t stride_ = 0;
    uint32_t masks_[3] = {}; // red, green, blue for 16 and 32 bits
    std::vector<uint32_t> table_;
    std::vector<uint8_t> reserved_; // the fourth byte of each table entry
    std::vector<uint8_t> pixels_;
    Placement where_;
};

} // namespace library
