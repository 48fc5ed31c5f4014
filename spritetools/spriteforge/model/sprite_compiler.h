#pragma once
// Compiles an 8-bit BMP sheet of equal frames into a version-4 sprite file: each frame trimmed
// to its non-transparent box and run-length coded row by row, identical frames sharing their
// data, and half- or quarter-turn rotation sets completed by mirrored table entries.
#include "library/sprite_frame.h"
#include "spritetools/spriteforge/model/sprite_compile_settings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace spriteforge::model {

class SpriteCompiler {
public:
    static constexpr int kMaxFrames = 32767;
    static constexpr int kMaxFrameHeight = 1499;

    struct Encoded {
        std::vector<library::SpriteFrame> frames;
        std::vector<uint8_t> block;
        uint8_t maxSolidIndex = 0;
    };
    struct Result {
        std::string error;          // empty on success
        std::string warning;        // a note that did not stop the compile
        std::vector<uint8_t> bytes; // the sprite file
    };

    // The sprite beside a sheet: the extension replaced by ".cfs", or ".cfs" appended to a name
    // without one.
    static std::string OutputPath(const std::string& sheetPath);
    // Why the settings cannot compile a sheet of this size, or empty when they can.
    static std::string Refusal(const SpriteCompileSettings& settings, int sheetWidth, int sheetHeight);
    // Width and height of a BMP from its headers, when they can be read.
    static std::optional<std::pair<int, int>> SheetSize(std::span<const uint8_t> bmp);

    // `sheetName`, when given, is named in the messages about the sheet's file.
    static Result Compile(std::span<const uint8_t> bmp, const SpriteCompileSettings& settings,
                          const std::string& sheetName = {});

    // `image` is width x height indices, top row first; frames in reading order.
    static Encoded EncodeFrames(std::span<const uint8_t> image, int width, int height,
                                const SpriteCompileSettings& settings, int frameCount);
    // Completes the table by the mirroring flags; rows and columns are updated.
    static std::vector<library::SpriteFrame> Mirror(std::vector<library::SpriteFrame> table, int flags, int frameWidth,
                                                    int frameHeight, int& rows, int& columns);
};

} // namespace spriteforge::model
