#pragma once
// The sprite tools' sample images, drawn in code: a numbered series of walk frames for the
// frame-sheet assembler and a picture of many palette colours for the palette editor.
#include <cstdint>
#include <string>
#include <vector>

namespace samples {

struct SampleBitmap {
    std::string name; // relative to the sample folder, "/" between names
    std::vector<uint8_t> bytes;
};

inline constexpr const char* kSampleBitmapFolder = "sheets";

std::vector<SampleBitmap> SampleBitmaps();

} // namespace samples
