#pragma once
// The settings a sprite sheet is compiled with; shared by the program's dialogs for one run.
#include <cstdint>
#include <string>

namespace spriteforge::model {

struct SpriteCompileSettings {
    // Compile flag bits, one byte in the file.
    static constexpr int kDupeVertical = 0x01;
    static constexpr int kDupeHorizontal = 0x02;
    static constexpr int kColumnsHalf = 0x04;
    static constexpr int kColumnsQuarter = 0x08;
    static constexpr int kNoPixels = 0x10;
    static constexpr int kRowsHalf = 0x20;
    static constexpr int kRowsQuarter = 0x40;
    static constexpr int kRaw = 0x80;
    // The dialog reads up to kTextRead characters of the name and the info string; the file keeps
    // the first kNameKept and kInfoKept of them.
    static constexpr int kTextRead = 63;
    static constexpr int kNameKept = 15;
    static constexpr int kInfoKept = 47;

    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = -1; // -1: every whole frame of the sheet
    int32_t animationTime = 0;
    int32_t sortAdjust = 0;
    int32_t sortTransform = 0;
    int32_t lightCount = 0;  // 0 or 32
    int32_t shadowCount = 0; // 0 or 8
    int32_t compileFlags = 0;
    int32_t extraData = 0;
    std::string name;
    std::string info;
    int32_t userPaletteStart = 0;
    int32_t userPaletteLength = 0;
    int32_t blitMode = 0;
    int32_t rowMeaning = 0;

    bool operator==(const SpriteCompileSettings&) const = default;
};

} // namespace spriteforge::model
