#include "spritetools/spriteforge/model/sprite_file_read.h"

#include "platform/core/byte_reader.h"

#include <cstdint>
#include <span>
#include <vector>

using namespace library;

namespace spriteforge::model {

SpriteFileRead SpriteFileRead::From(const std::string& path)
{
    SpriteFileRead read;
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes, Sprite::kMaxFileBytes, &read.refusal)) {
        if (read.refusal.empty())
            read.refusal = "it could not be opened";
        return read;
    }
    auto sprite = std::make_unique<Sprite>(std::span<const uint8_t>(), true);
    if (sprite->Parse(bytes, &read.refusal))
        read.sprite = std::move(sprite);
    return read;
}

} // namespace spriteforge::model
