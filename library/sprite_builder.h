#pragma once
// Sprite file images (version 5) of frames drawn by code: every frame is a cell of palette
// indices, 0 transparent, run-length coded with its box covering the whole cell.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class SpriteBuilder {
public:
    // `palette` is 0x00RRGGBB from index 0 on; at most 256 colours, the rest black.
    SpriteBuilder(std::string_view name, int width, int height, std::span<const uint32_t> palette);

    // Appends a frame: width x height palette indices, row by row.
    void AddFrame(std::span<const uint8_t> cell);
    // The frames as `rows` animation rows of equal length; one row of every frame by default.
    void SetRows(int rows) { rows_ = rows; }
    // Hundredths of a second per frame; 0 leaves the pace to whoever draws the sprite.
    void SetAnimationTime(int16_t hundredths) { animationTime_ = hundredths; }

    int FrameCount() const { return static_cast<int>(codes_.size()); }
    std::vector<uint8_t> Build() const;

    // A table of row code lengths (one byte, or 255 and 16 bits), then each row as runs of
    // (transparent skip << 4 | solid count) followed by the solid indices. Trailing transparency
    // is left out.
    static std::vector<uint8_t> EncodeCell(std::span<const uint8_t> cell, int width, int height);

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> palette_;
    int rows_ = 1;
    int16_t animationTime_ = 0;
    std::vector<std::vector<uint8_t>> codes_;
};

} // namespace library
