#pragma once
// A record's reference to a sprite in a blob archive, and how the sprite is tinted.
#include "library/record_line.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace library {

class GraphicRef {
public:
    static constexpr size_t kNameWidth = 24;

    std::string blobName;    // archive without extension; empty = none
    std::string graphicName; // member inside the archive
    int16_t lightPermutation = 0;
    int16_t paletteOffset = 0;
    int32_t hsv = 0;           // hue in bits 16-23, saturation 8-15, value 0-7, each signed
    int16_t animationTime = 0; // ticks; 0 = the sprite file's own time

    bool operator==(const GraphicRef&) const = default;
};

// Older lines hold fewer of the fields.
enum class GraphicRefForm {
    kFull,            // every field
    kNoAnimationTime, // animationTime = 0
    kShort,           // names, lightPermutation, paletteOffset; hsv = 0, animationTime = 0
};

int32_t PackHsv(int hue, int saturation, int value);

void ReadGraphicRef(GraphicRef& ref, RecordLine& line, GraphicRefForm form);
// Lines older than version 3 held the sprite's number where its member name now stands: the
// name becomes "gfx" and the number in five digits.
void NameNumberedGraphic(GraphicRef& ref);

// "%s,%s,%d,%d,%d,%d,%d,%d": names, lightPermutation, paletteOffset, hue, saturation, value,
// animationTime.
std::string FormatGraphicRef(const GraphicRef& ref);
void AppendGraphicRef(std::string& out, const GraphicRef& ref);

} // namespace library
