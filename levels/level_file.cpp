/*
 * Turns level contents into a file image and back. Write lays down the header, sprite names, tile
 * planes and object records, and Parse takes them in the same order with separate branches for
 * older versions, so a layout change must be made on both sides. ParseHeader comes first in both
 * Parse and NeededBytes, and the later size arithmetic relies on its bounds. Parse weighs the tile
 * and object counts against the bytes left before allocating for them, then converts old values to
 * their current meaning.
 */
#include "levels/level_file.h"

#include "levels/old_level_object_record.h"
#include "levels/physics_remap.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"

#include <algorithm>

namespace levels {

namespace {

constexpr size_t kRecordBytes = LevelObjectRecord::kSize;
constexpr size_t kOldRecordBytes = OldLevelObjectRecord::kSize;
// The sprite index of a record and the floor of a tile word hold no more than these.
constexpr int32_t kMaxObjectSprites = 8192;
constexpr int32_t kMaxFloorSprites = LevelHeader::kFloorSprites;
// The largest count the two bytes of a long run can hold.
constexpr uint32_t kLongRun = 65535;
// A four-byte run covers at most 65,535 bytes: no plane decodes to more than this per byte.
constexpr uint64_t kMostPerCodedByte = 16384;

void WriteNames(const std::vector<LevelSpriteName>& names, platform::ByteWriter& out)
{
    for (const LevelSpriteName& name : names) {
        out.FixedText(name.archive, LevelFile::kNameBytes);
        out.FixedText(name.member, LevelFile::kNameBytes);
    }
}

// Files before version 6 keep their sprites in an archive named after the level, as o0.cfs,
// o1.cfs and f0.cfs, f1.cfs and so on.
std::vector<LevelSpriteName> NumberedNames(std::string_view fileName, int32_t count, const char* format)
{
    // "forest.lvl" with a count of 2 and "o%d.cfs" gives o0.cfs and o1.cfs, both in "forest.lvb".
    // Only the last extension is cut; a name without a dot just gains the new one.
    std::string archive(fileName);
    const size_t dot = archive.rfind('.');
    if (dot != std::string::npos)
        archive.erase(dot);
    archive += ".lvb";
    std::vector<LevelSpriteName> names;
    names.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        names.push_back({archive, platform::CFormat(format, i)});
    return names;
}

bool ReadNames(platform::ByteReader& in, int32_t count, std::vector<LevelSpriteName>& names)
{
    // Checked before the resize, so a short file costs no allocation. The count cannot be negative
    // here, since ParseHeader refuses that.
    if (!in.CanRead(static_cast<size_t>(count) * 2 * LevelFile::kNameBytes))
        return false;
    names.resize(static_cast<size_t>(count));
    for (LevelSpriteName& name : names) {
        name.archive = in.FixedText(LevelFile::kNameBytes);
        name.member = in.FixedText(LevelFile::kNameBytes);
    }
    return true;
}

// Returns false in every case, so a caller can set the reason and fail in one statement.
bool Refuse(std::string& error, std::string text)
{
    error = std::move(text);
    return false;
}

} // namespace

void EncodeLevelPlane(std::span<const uint8_t> elements, size_t stride, size_t plane, platform::ByteWriter& out)
{
    // A zero stride means no elements instead of a division by zero, and a partial element at the
    // end is ignored.
    const size_t count = stride ? elements.size() / stride : 0;
    size_t i = 0;
    while (i < count) {
        const uint8_t value = elements[i * stride + plane];
        size_t run = 1;
        // The bound on i + run has to come before the read of that element.
        while (run < kLongRun && i + run < count && elements[(i + run) * stride + plane] == value)
            ++run;
        if (run <= 255) {
            out.U8(static_cast<uint8_t>(run));
        } else {
            // Zero marks the long form, which works because no run of length zero is written. A
            // run of 300 becomes 0, 1, 44 and the value, as 300 = 256 + 44.
            out.U8(0);
            out.U8(static_cast<uint8_t>(run >> 8));
            out.U8(static_cast<uint8_t>(run));
        }
        out.U8(value);
        i += run;
    }
}

bool DecodeLevelPlane(platform::ByteReader& in, std::span<uint8_t> elements, size_t stride, size_t plane)
{
    const size_t count = stride ? elements.size() / stride : 0;
    size_t i = 0;
    while (i < count) {
        size_t run = in.U8();
        if (run == 0) {
            run = static_cast<size_t>(in.U8()) << 8;
            run |= in.U8();
        }
        const uint8_t value = in.U8();
        // One test of the reader covers all the reads of this run. Comparing with count - i, which
        // is at least 1 here, avoids a sum that could wrap. A long run coded with length zero
        // fills nothing, but it uses up input, so the loop still ends.
        if (!in.ok() || run > count - i)
            return false;
        for (size_t end = i + run; i < end; ++i)
            elements[i * stride + plane] = value;
    }
    return true;
}

std::vector<uint8_t> LevelFile::Write(const LevelContents& contents)
{
    platform::ByteWriter out;
    // The counts and version are not derived from the contents. They must match the vectors, and
    // the version must be kVersion, because names and plain object records are written whatever it
    // says.
    const auto header = contents.header.ToBytes();
    out.Bytes(header.data(), header.size());
    WriteNames(contents.objectSprites, out);
    WriteNames(contents.floorSprites, out);
    // Coding each byte position by itself puts like values side by side, which makes for longer
    // runs than whole tiles would.
    for (size_t plane = 0; plane < kTileBytes; ++plane)
        EncodeLevelPlane(contents.tiles, kTileBytes, plane, out);
    for (const LevelObjectRecord& record : contents.objects)
        out.Bytes(record.bytes.data(), record.bytes.size());
    return std::move(out.bytes());
}

namespace {

// The header, checked as far as it alone can be.
bool ParseHeader(std::span<const uint8_t> bytes, LevelHeader& h, std::string& error)
{
    // Must come first: taking the fixed-size front of a shorter span is undefined.
    if (bytes.size() < LevelHeader::kBytes)
        return Refuse(error, "the header is cut short");
    h = LevelHeader::FromBytes(bytes.first<LevelHeader::kBytes>());
    if (h.version < 1 || h.version > LevelFile::kVersion)
        return Refuse(error, platform::CFormat("version %d is not a level file version", h.version));
    // With both sides at most 2,048 there are at most 4,194,304 tiles, or 12,582,912 tile bytes,
    // so the products in Parse cannot overflow.
    if (h.width < 0 || h.height < 0 || h.width > LevelFile::kMaxSide || h.height > LevelFile::kMaxSide)
        return Refuse(error, platform::CFormat("a level of %d x %d tiles does not fit a map", h.width, h.height));
    if (h.objectSpriteCount < 0 || h.objectSpriteCount > kMaxObjectSprites || h.floorSpriteCount < 0 ||
        h.floorSpriteCount > kMaxFloorSprites)
        return Refuse(error,
                      platform::CFormat("%d object sprites and %d floor sprites are more than a level has",
                                        h.objectSpriteCount, h.floorSpriteCount));
    // No upper limit is set here; Parse holds the count against the data that is left.
    if (h.objectCount < 0)
        return Refuse(error, platform::CFormat("the object count %d is negative", h.objectCount));
    return true;
}

} // namespace

uint64_t LevelFile::NeededBytes(std::span<const uint8_t> head)
{
    LevelHeader h;
    std::string error;
    if (!ParseHeader(head, h, error))
        return 0;
    // Files before version 6 store no names and add nothing. For version 6, 10 object and 5 floor
    // sprites add 15 * 64 = 960 bytes.
    const uint64_t names = h.version >= 6 ? uint64_t{2} * kNameBytes * (h.objectSpriteCount + h.floorSpriteCount) : 0;
    const uint64_t tiles = h.width > 0 && h.height > 0 ? 2 * kTileBytes : 0; // a run and its value a plane
    // Before version 3 the objects are run-coded, so their count gives no plain size and they are
    // left out of this lower bound.
    const uint64_t objects = h.version >= 3 ? uint64_t{static_cast<uint32_t>(h.objectCount)} * kRecordBytes : 0;
    return LevelHeader::kBytes + names + tiles + objects;
}

bool LevelFile::Parse(std::span<const uint8_t> bytes, std::string_view fileName, LevelContents& out, std::string& error)
{
    // Clears what an earlier call left. After a refusal `out` may hold the parts read so far, so
    // use it only when the result is true.
    out = LevelContents{};
    LevelHeader& h = out.header;
    if (!ParseHeader(bytes, h, error))
        return false;
    if (h.version < 4)
        h.SetOldFileDefaults();

    platform::ByteReader in(bytes);
    in.Skip(LevelHeader::kBytes);
    if (h.version >= 6) {
        if (!ReadNames(in, h.objectSpriteCount, out.objectSprites) ||
            !ReadNames(in, h.floorSpriteCount, out.floorSprites))
            return Refuse(error, "the sprite names are cut short");
    } else {
        out.objectSprites = NumberedNames(fileName, h.objectSpriteCount, "o%d.cfs");
        out.floorSprites = NumberedNames(fileName, h.floorSpriteCount, "f%d.cfs");
    }

    const size_t tiles = static_cast<size_t>(h.width) * static_cast<size_t>(h.height);
    // A full 2,048 x 2,048 map needs at least 256 bytes here, since 256 * 16,384 is 4,194,304.
    // This stops a tiny file from causing a large allocation; the decoder still finds planes that
    // end early.
    if (tiles > in.remaining() * kMostPerCodedByte)
        return Refuse(error, "the tile planes are cut short");
    out.tiles.assign(tiles * kTileBytes, 0);
    for (size_t plane = 0; plane < kTileBytes; ++plane)
        if (!DecodeLevelPlane(in, out.tiles, kTileBytes, plane))
            return Refuse(error, platform::CFormat("tile plane %d is damaged", static_cast<int>(plane)));
    // Starts at 2, the flags byte of the first tile, and steps a tile at a time. The top three
    // bits stay and only the low five are remapped: 0x45 keeps 0x40 and has 5 translated.
    if (h.version < 4)
        for (size_t i = 2; i < out.tiles.size(); i += kTileBytes)
            out.tiles[i] = static_cast<uint8_t>((out.tiles[i] & 0xE0) | RemapOldPhysics(out.tiles[i] & 0x1F));

    const size_t objects = static_cast<size_t>(h.objectCount);
    if (h.version >= 3) {
        if (!in.CanRead(objects * kRecordBytes))
            return Refuse(error, "the object records are cut short");
        out.objects.resize(objects);
        for (LevelObjectRecord& record : out.objects)
            in.Bytes(record.bytes.data(), kRecordBytes);
    } else {
        // Old records are coded in planes like the tiles, so the bytes left are scaled by the best
        // possible run before comparing.
        if (objects * kOldRecordBytes > in.remaining() * kMostPerCodedByte)
            return Refuse(error, "the object records are cut short");
        // A record is complete only once its last plane is decoded, so all planes go into this
        // buffer before any record is upgraded.
        std::vector<uint8_t> old(objects * kOldRecordBytes);
        for (size_t plane = 0; plane < kOldRecordBytes; ++plane)
            if (!DecodeLevelPlane(in, old, kOldRecordBytes, plane))
                return Refuse(error, platform::CFormat("object plane %d is damaged", static_cast<int>(plane)));
        out.objects.resize(objects);
        for (size_t i = 0; i < objects; ++i) {
            OldLevelObjectRecord record;
            std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(i * kOldRecordBytes), kOldRecordBytes,
                        record.bytes.begin());
            UpgradeOldLevelObject(out.objects[i], record);
        }
    }
    // Runs after both branches, so it also covers records just upgraded. With the flag clear,
    // DrawLevelObjects takes the shared height-or-pause value as a pause.
    if (h.version < 5)
        for (LevelObjectRecord& record : out.objects)
            record.SetHeightFlag(false);
    // Bytes after the last object are not examined.
    return true;
}

} // namespace levels
