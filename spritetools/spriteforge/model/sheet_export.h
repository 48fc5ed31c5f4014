#pragma once
// Turns a sprite back into one 8-bit BMP sheet: rows x columns cells of the frame size, each
// stored frame decoded into its cell; mirrored entries leave their cells empty.
#include <cstdint>
#include <string>
#include <vector>

class Sprite;

class SheetExport {
public:
    // Sheets above this many pixels are refused rather than allocated.
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

    // The sheet beside a sprite: the extension replaced by ".bmp", or ".bmp" appended.
    static std::string OutputPath(const std::string& spritePath);
    // The BMP file, or empty when the sprite's sheet cannot be made.
    static std::vector<uint8_t> Build(const Sprite& sprite);
};
