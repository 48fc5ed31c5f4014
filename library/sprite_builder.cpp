/*
 * Turns cells of palette indices into a complete version 5 sprite file image. Each frame is
 * encoded as soon as it is added and only its code is kept, one entry of codes_ per frame.
 * Building then joins the codes into one pixel block, notes where each begins in the frame table,
 * and writes version word, header, palette, table and pixels in that order. It changes no member,
 * so more frames can be added and the image built again.
 */
#include "library/sprite_builder.h"

#include "library/sprite_header.h"
#include "platform/core/byte_reader.h"

#include <algorithm>
#include <cstring>

namespace library {

SpriteBuilder::SpriteBuilder(std::string_view name, int width, int height, std::span<const uint32_t> palette)
    : name_(name)
    , width_(width)
    , height_(height)
    , palette_(palette.begin(), palette.begin() + static_cast<ptrdiff_t>(std::min<size_t>(palette.size(), 256)))
{
}

void SpriteBuilder::AddFrame(std::span<const uint8_t> cell)
{
    codes_.push_back(EncodeCell(cell, width_, height_));
}

std::vector<uint8_t> SpriteBuilder::EncodeCell(std::span<const uint8_t> cell, int width, int height)
{
    // A negative height counts as no rows, which gives empty code.
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t>& code = rows[static_cast<size_t>(y)];
        const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(width);
        // Indices beyond a short cell are transparent.
        auto at = [&](int x) -> uint8_t {
            return rowStart + static_cast<size_t>(x) < cell.size() ? cell[rowStart + static_cast<size_t>(x)] : 0;
        };
        int x = 0;
        while (x < width) {
            int skip = 0;
            while (x < width && at(x) == 0) {
                ++skip;
                ++x;
            }
            // Only transparency is left in the row, so the pending skip is dropped. A fully
            // transparent row ends up with no code and length 0.
            if (x == width)
                break;
            // A gap wider than a control can skip takes controls without solid pixels.
            for (; skip > 15; skip -= 15)
                code.push_back(0xF0);
            // With 17 transparent pixels and then 3 solid ones, the loop above emits 0xF0 and
            // leaves a skip of 2, so the control is 0x23, followed by three indices. A run longer
            // than 15 goes on in another group with skip 0: 20 solid pixels take controls 0x0F and
            // 0x05.
            int run = 0;
            while (x + run < width && at(x + run) != 0 && run < 15)
                ++run;
            code.push_back(static_cast<uint8_t>(skip << 4 | run));
            for (int i = 0; i < run; ++i)
                code.push_back(at(x + i));
            x += run;
        }
    }
    std::vector<uint8_t> out;
    for (const auto& code : rows) {
        // 255 marks the long form, so a length of exactly 255 must use it too. A length of 300
        // becomes 255, 0x2C, 0x01, low byte first.
        if (code.size() < 255) {
            out.push_back(static_cast<uint8_t>(code.size()));
        } else {
            out.push_back(255);
            out.push_back(static_cast<uint8_t>(code.size()));
            out.push_back(static_cast<uint8_t>(code.size() >> 8));
        }
    }
    for (const auto& code : rows)
        out.insert(out.end(), code.begin(), code.end());
    return out;
}

std::vector<uint8_t> SpriteBuilder::Build() const
{
    std::vector<uint8_t> pixels;
    platform::ByteWriter table;
    for (const std::vector<uint8_t>& code : codes_) {
        for (int v : {0, 0, width_, height_})
            table.I16(static_cast<int16_t>(v));
        // Taken before this frame's code is appended, so it is the offset of the code's first
        // byte.
        table.I32(static_cast<int32_t>(pixels.size()));
        pixels.insert(pixels.end(), code.begin(), code.end());
    }

    // At least one row, because the column count below divides by it.
    const int rows = std::max(rows_, 1);
    SpriteHeader header;
    header.pixelDataSize = static_cast<int32_t>(pixels.size());
    header.frameCount = static_cast<int16_t>(FrameCount());
    header.animationTime = animationTime_;
    header.frameWidth = static_cast<int16_t>(width_);
    header.frameHeight = static_cast<int16_t>(height_);
    header.rows = static_cast<int16_t>(rows);
    header.columns = static_cast<int16_t>(FrameCount() / rows);
    header.blitMode = 3;
    header.maxSolidIndex = static_cast<uint8_t>(palette_.empty() ? 0 : palette_.size() - 1);
    std::strncpy(header.name, name_.c_str(), sizeof header.name - 1);

    platform::ByteWriter w;
    w.I16(5);
    header.Write(w);
    for (size_t i = 0; i < 256; ++i) {
        // Entries past the given colours are black. The low byte goes first, so the file holds
        // blue, green, red and a zero.
        const uint32_t rgb = i < palette_.size() ? palette_[i] : 0;
        w.U8(static_cast<uint8_t>(rgb));
        w.U8(static_cast<uint8_t>(rgb >> 8));
        w.U8(static_cast<uint8_t>(rgb >> 16));
        w.U8(0);
    }
    w.Bytes(table.bytes().data(), table.size());
    w.Bytes(pixels.data(), pixels.size());
    return std::move(w.bytes());
}

} // namespace library
