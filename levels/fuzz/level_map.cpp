// Level files of every version: a file is read or refused, never read past; what is read has
// the sizes its header gives and holds all its head promises (so that a reader may refuse a file
// shorter than that unread), and a current file written again reads back the same.
#include "levels/level_file.h"

#include <algorithm>
#include <cstdlib>

using namespace levels;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LevelContents level;
    std::string error;
    const std::span<const uint8_t> file(data, size);
    if (!LevelFile::Parse(file, "fuzz.lvl", level, error))
        return 0;
    const uint64_t needed = LevelFile::NeededBytes(file.first(std::min(size, LevelFile::kHeadBytes)));
    if (needed == 0 || needed > size)
        std::abort();
    const LevelHeader& h = level.header;
    if (level.tiles.size() != static_cast<size_t>(h.width) * static_cast<size_t>(h.height) * LevelFile::kTileBytes ||
        level.objects.size() != static_cast<size_t>(h.objectCount) ||
        level.objectSprites.size() != static_cast<size_t>(h.objectSpriteCount) ||
        level.floorSprites.size() != static_cast<size_t>(h.floorSpriteCount))
        std::abort();

    level.header.version = LevelFile::kVersion;
    const std::vector<uint8_t> image = LevelFile::Write(level);
    LevelContents back;
    if (!LevelFile::Parse(image, "fuzz.lvl", back, error) || back.tiles != level.tiles ||
        back.objects != level.objects || back.header != level.header)
        std::abort();
    return 0;
}
