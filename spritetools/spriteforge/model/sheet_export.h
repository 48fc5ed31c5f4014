#pragma once
// Turns a sprite back into one 8-bit BMP sheet: rows x columns cells of the frame size, each
// stored frame decoded into its cell; mirrored entries leave their cells empty.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace library {
class Sprite;
}

namespace spriteforge::model {

class SheetExport {
public:
    // Sheets above this many pixels are refused rather than allocated.
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

    // The sheet beside a sprite: the extension replaced by ".bmp", or ".bmp" appended.
    static std::string OutputPath(const std::string& spritePath);
    // The BMP file, or empty when the sprite's sheet cannot be made.
    static std::vector<uint8_t> Build(const library::Sprite& sprite);

    struct FrameFile {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    // Every stored (not mirrored) frame as its own BMP of the frame size, named after the
    // sprite without its extension and a running number from 0: three digits below 1000
    // frames, else four.
    static std::vector<FrameFile> Frames(const library::Sprite& sprite, const std::string& spritePath);
};

} // namespace spriteforge::model
