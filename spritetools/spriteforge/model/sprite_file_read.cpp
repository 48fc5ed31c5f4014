#include "spritetools/spriteforge/model/sprite_file_read.h"

#include "platform/core/byte_reader.h"
#include "platform/core/regular_file.h"

#include <cerrno>
#include <cstdint>
#include <span>
#include <vector>

using namespace library;

namespace spriteforge::model {

SpriteFileRead SpriteFileRead::From(const std::string& path)
{
    SpriteFileRead read;
    std::vector<uint8_t> bytes;
    // The header first: a file shorter than its header promises is refused before the rest is read,
    // for the reason the header gives.
    auto sprite = std::make_unique<Sprite>(std::span<const uint8_t>(), true);
    if (!platform::ReadFileExtent(path, bytes, Sprite::kMaxFileBytes, Sprite::kHeadBytes, Sprite::ImageBytes,
                                  &read.refusal)) {
        const int failure = errno;
        if (!bytes.empty())
            sprite->Parse(bytes, &read.refusal);
        else if (read.refusal.empty())
            read.refusal = platform::OpenFailure(failure);
        return read;
    }
    if (sprite->Parse(bytes, &read.refusal))
        read.sprite = std::move(sprite);
    return read;
}

} // namespace spriteforge::model
