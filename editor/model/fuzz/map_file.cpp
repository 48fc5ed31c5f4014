// Map files of every version: a file is read or refused, never read past, and judged by as many
// bytes as its head says it holds; what is read keeps the promises the map relies on, and writing
// it gives a file that reads back the same.
#include "editor/model/map_file.h"

#include <algorithm>
#include <cstdlib>

using namespace editor::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MapFileContents contents;
    std::string error;
    const std::span<const uint8_t> file(data, size);
    const bool read = MapFile::Parse(file, contents, error);
    // What the head says the image holds is all the reading needs: the bytes up to there read
    // (or are refused) as the whole file does.
    const uint64_t extent = MapFile::ImageBytes(file.first(std::min(size, MapFile::kHeadBytes)));
    MapFileContents cut;
    std::string cutError;
    if (MapFile::Parse(file.first(static_cast<size_t>(std::min<uint64_t>(size, extent))), cut, cutError) != read ||
        cutError != error || (read && (cut.tiles != contents.tiles || cut.objects.size() != contents.objects.size())))
        std::abort();
    // A file shorter than its head promises is refused from the head alone: it never reads.
    if (read && extent > size)
        std::abort();
    if (!read)
        return 0;
    const MapHeader& h = contents.header;
    const size_t tiles = static_cast<size_t>(h.usedWidth > 0 && h.usedHeight > 0 ? h.usedWidth : 0) *
        static_cast<size_t>(h.usedWidth > 0 && h.usedHeight > 0 ? h.usedHeight : 0);
    if (contents.tiles.size() != tiles || contents.objects.size() != static_cast<size_t>(h.objectCount))
        std::abort();
    if (tiles &&
        (h.usedLeft < 0 || h.usedTop < 0 || h.usedLeft + h.usedWidth > kMapSide || h.usedTop + h.usedHeight > kMapSide))
        std::abort();
    for (const MapTile& tile : contents.tiles)
        if (tile.Floor() >= contents.floorNames.size())
            std::abort();

    // Written at version 9 and read again, the tiles and objects come back.
    contents.header.version = MapFile::kVersion;
    if (contents.floorNames.size() > MapFileContents::kFloorSlots)
        for (MapTile& tile : contents.tiles)
            tile.SetFloor(static_cast<uint16_t>(tile.Floor() % MapFileContents::kFloorSlots));
    const std::vector<uint8_t> image = MapFile::Write(contents);
    MapFileContents back;
    if (!MapFile::Parse(image, back, error) || back.tiles != contents.tiles ||
        back.objects.size() != contents.objects.size())
        std::abort();
    for (size_t i = 0; i < back.objects.size(); ++i)
        if (back.objects[i].record != contents.objects[i].record)
            std::abort();
    return 0;
}
