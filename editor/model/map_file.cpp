/*
 * Turns the bytes of a map file into MapFileContents and back. ParseHead reads what comes before
 * the tiles for two callers: ImageBytes runs it on the first bytes alone to work out the full
 * length, and Parse runs it before going on to tiles and objects. The stored version picks the
 * field widths at each step. A reader walks the image front to back, so the order of reads is the
 * file's layout, and Write follows the same order.
 */
#include "editor/model/map_file.h"

#include "editor/model/tile_stream.h"
#include "levels/old_level_object_record.h"
#include "levels/physics_remap.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"

#include <algorithm>

using namespace levels;

namespace editor::model {

namespace {

// Bytes of one stored object of a file version.
size_t ObjectBytes(int32_t version)
{
    // Up to version 3 an entry is the old record alone; with no sprite name stored, Parse makes
    // one from the sprite index.
    if (version <= 3)
        return 32;
    if (version == 4)
        return OldLevelObjectRecord::kSize + 32;
    if (version <= 7)
        return LevelObjectRecord::kSize + 32;
    return LevelObjectRecord::kSize + MapFile::kNameBytes;
}

bool Fail(std::string& error, const char* reason)
{
    error = reason;
    return false;
}

} // namespace

namespace {

// The version, header, terrain table and floor names, and the used rectangle checked against the
// map: all that comes before the tiles.
bool ParseHead(platform::ByteReader& r, MapFileContents& out, std::string& error)
{
    // Sections that an old version lacks, such as the terrain table before version 3, keep these
    // defaults rather than values left from an earlier parse.
    out = MapFileContents{};
    out.version = r.I32();
    // The version is also the header's first field, so the reader goes back and the header is read
    // whole.
    r.Seek(0);
    if (!r.ok())
        return Fail(error, "the file is too short");
    // Maps were written at versions 1 to 9 (a later one reads as 9): a file of zeros is no map.
    if (out.version < 1)
        return Fail(error, "the file holds no map version");
    const int32_t version = std::min(out.version, MapFile::kVersion);

    MapHeader& h = out.header;
    if (version < 6) {
        for (int32_t* field : {&h.version, &h.usedWidth, &h.usedHeight, &h.usedLeft, &h.usedTop, &h.objectCount})
            *field = r.I32();
        // Six fields of 4 bytes make 24; the other 64 of the 88 are passed over, which leaves the
        // heights and lights zero.
        r.Skip(MapHeader::kOldBytes - 24);
    } else {
        std::array<uint8_t, MapHeader::kBytes> block{};
        r.Bytes(block.data(), block.size());
        h = MapHeader::FromBytes(block);
        out.fullHeader = true;
    }
    if (!r.ok())
        return Fail(error, "the header is cut short");

    if (version >= 3 && !r.Bytes(out.terrain.data(), out.terrain.size()))
        return Fail(error, "the terrain table is cut short");

    if (version >= 4) {
        const size_t width = version >= 8 ? MapFile::kNameBytes : 32;
        out.floorNames.resize(MapFileContents::kFloorSlots);
        for (std::string& name : out.floorNames)
            name = r.FixedText(width);
        out.namedFloors = true;
        if (!r.ok())
            return Fail(error, "the floor names are cut short");
    } else {
        out.floorNames.resize(MapFileContents::kNumberedFloorSlots);
        for (size_t i = 0; i < out.floorNames.size(); ++i)
            out.floorNames[i] = platform::CFormat("flr%05d.cfs", static_cast<int>(i));
    }

    // The used rectangle must lie in the map; an empty one holds no tiles wherever it is.
    const int64_t width = h.usedWidth, height = h.usedHeight;
    if (width < 0 || height < 0)
        return Fail(error, "the used rectangle has a negative size");
    const bool hasTiles = width > 0 && height > 0;
    // The sums are 64-bit because width and height are, so a left edge near the int32 limit cannot
    // wrap round and pass.
    if (hasTiles && (h.usedLeft < 0 || h.usedTop < 0 || h.usedLeft + width > kMapSide || h.usedTop + height > kMapSide))
        return Fail(error, "the used rectangle lies outside the map");
    return true;
}

// Needs a header that ParseHead accepted: neither side of a rectangle with tiles is then longer
// than kMapSide.
size_t TileCount(const MapHeader& h)
{
    return h.usedWidth > 0 && h.usedHeight > 0 ? static_cast<size_t>(int64_t{h.usedWidth} * h.usedHeight) : 0;
}

} // namespace

uint64_t MapFile::ImageBytes(std::span<const uint8_t> head)
{
    MapFileContents contents;
    std::string error;
    platform::ByteReader r(head);
    if (!ParseHead(r, contents, error))
        return head.size();
    const int32_t version = std::min(contents.version, kVersion);
    // Before version 9 a 10 x 5 rectangle takes 200 bytes; from version 9 on the stored stream
    // length replaces this figure.
    uint64_t tileBytes = uint64_t{TileCount(contents.header)} * 4;
    if (version >= 9) {
        const int32_t n = r.I32();
        if (!r.ok() || n < 0)
            return head.size();
        tileBytes = static_cast<uint64_t>(n); // after its length, which the head holds
    }
    const int64_t objects = std::max(contents.header.objectCount, 0);
    return r.pos() + tileBytes + static_cast<uint64_t>(objects) * ObjectBytes(version);
}

bool MapFile::Parse(std::span<const uint8_t> bytes, MapFileContents& out, std::string& error)
{
    platform::ByteReader r(bytes);
    if (!ParseHead(r, out, error))
        return false;
    const int32_t version = std::min(out.version, kVersion);
    const MapHeader& h = out.header;
    const size_t tileCount = TileCount(h);

    out.tiles.assign(tileCount, MapTile{});
    if (version < 9) {
        if (!r.CanRead(tileCount * 4))
            return Fail(error, "the tiles are cut short");
        for (MapTile& tile : out.tiles)
            tile.value = r.U32();
    } else {
        const int32_t n = r.I32();
        if (!r.ok() || n < 0 || !r.CanRead(static_cast<size_t>(n)))
            return Fail(error, "the tile stream is cut short");
        // Four byte planes, each the rectangle's tiles row by row.
        std::vector<uint8_t> planes(tileCount * 4, 0);
        // Byte p of tile i sits at p * tileCount + i: with 6 tiles, byte 2 of tile 1 is at 13. The
        // decoder gets a span, not the reader, so the stream has to be skipped separately.
        DecodeTileStream(std::span<const uint8_t>(r.current(), static_cast<size_t>(n)), planes);
        r.Skip(static_cast<size_t>(n));
        for (size_t plane = 0; plane < 4; ++plane)
            for (size_t i = 0; i < tileCount; ++i)
                out.tiles[i].SetByte(static_cast<int>(plane), planes[plane * tileCount + i]);
    }
    for (const MapTile& tile : out.tiles)
        if (tile.Floor() >= out.floorNames.size())
            return Fail(error, "a tile uses a floor the file does not name");
    if (version < 6)
        for (MapTile& tile : out.tiles)
            tile.SetPhysics(RemapOldPhysics(tile.Physics()));

    const size_t entryBytes = ObjectBytes(version);
    // The sign is tested before the cast, which would turn -1 into a huge count, and the room
    // before the resize, so that a false count allocates nothing.
    if (h.objectCount < 0 || !r.CanRead(static_cast<size_t>(h.objectCount) * entryBytes))
        return Fail(error, "the objects are cut short");
    out.objects.resize(static_cast<size_t>(h.objectCount));
    for (MapFileObject& object : out.objects) {
        platform::ByteReader entry = r.Sub(entryBytes);
        if (version <= 4) {
            OldLevelObjectRecord old;
            entry.Bytes(old.bytes.data(), old.bytes.size());
            // The upgrade comes before the naming because up to version 3 the name is built from
            // the upgraded record's sprite index: 12 gives obj00012.cfs.
            UpgradeOldLevelObject(object.record, old);
            object.spriteName = version == 4
                ? entry.FixedText(32)
                : platform::CFormat("obj%05d.cfs", static_cast<int>(object.record.SpriteIndex()));
        } else {
            entry.Bytes(object.record.bytes.data(), object.record.bytes.size());
            object.spriteName = entry.FixedText(version >= 8 ? kNameBytes : 32);
            // Versions 5 and 6 already hold the current record, but its height flag is kept as
            // stored only from version 7 on.
            if (version <= 6)
                object.record.SetHeightFlag(false);
        }
    }
    return true;
}

// Nothing in the header is worked out from the lists: its version must select the version 9
// layout, usedWidth times usedHeight must equal tiles.size(), and objectCount must equal
// objects.size(), or Parse will misread or refuse the image.
std::vector<uint8_t> MapFile::Write(const MapFileContents& contents)
{
    platform::ByteWriter w;
    const auto header = contents.header.ToBytes();
    w.Bytes(header.data(), header.size());
    w.Bytes(contents.terrain.data(), std::min(contents.terrain.size(), MapFileContents::kTerrainBytes));
    // A table of 8000 entries gets 192 zero bytes and a longer one is cut at 8192, since the floor
    // names must start at a fixed place.
    w.Zeros(MapFileContents::kTerrainBytes - std::min(contents.terrain.size(), MapFileContents::kTerrainBytes));
    for (int i = 0; i < MapFileContents::kFloorSlots; ++i)
        w.FixedText(static_cast<size_t>(i) < contents.floorNames.size() ? contents.floorNames[i] : std::string(),
                    kNameBytes);

    const size_t tileCount = contents.tiles.size();
    std::vector<uint8_t> planes(tileCount * 4);
    for (size_t plane = 0; plane < 4; ++plane)
        for (size_t i = 0; i < tileCount; ++i)
            planes[plane * tileCount + i] = contents.tiles[i].Byte(static_cast<int>(plane));
    const std::vector<uint8_t> stream = EncodeTileStream(planes);
    // The length goes before the stream because Parse and ImageBytes both need it to find where
    // the objects begin.
    w.I32(static_cast<int32_t>(stream.size()));
    w.Bytes(stream.data(), stream.size());

    for (const MapFileObject& object : contents.objects) {
        w.Bytes(object.record.bytes.data(), object.record.bytes.size());
        w.FixedText(object.spriteName, kNameBytes);
    }
    return std::move(w.bytes());
}

} // namespace editor::model
