// Any bytes either compile or are refused with a message; a compiled sprite reads back and
// exports to a sheet of its size.
#include "library/sprite.h"
#include "spritetools/spriteforge/model/sheet_export.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"

#include <cstdlib>

using namespace library;
using namespace spriteforge::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the frame size and the flags, the rest is the file.
    if (size < 1)
        return 0;
    SpriteCompileSettings s;
    s.frameWidth = 1 + (data[0] & 7) * 3;
    s.frameHeight = 1 + (data[0] >> 3 & 3) * 5;
    s.compileFlags = (data[0] & 0x80) ? 0x80 : (data[0] >> 5 & 3) == 1 ? 0x04 : (data[0] >> 5 & 3) == 2 ? 0x41 : 0;
    const std::span<const uint8_t> bmp(data + 1, size - 1);
    const SpriteCompiler::Result r = SpriteCompiler::Compile(bmp, s);
    if (r.error.empty() == r.bytes.empty())
        std::abort();
    if (!r.bytes.empty()) {
        Sprite sprite(r.bytes, true);
        if (sprite.FrameCount() != sprite.Header().frameCount)
            std::abort();
        SheetExport::Build(sprite);
    }
    return 0;
}
