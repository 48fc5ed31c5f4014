#pragma once
// The object defaults file (.dft) of one blob archive: "Version 08", then 688-byte records of a
// member name (256 bytes), the default object record (17 bytes), 15 reserved bytes and the
// 20 x 20 flag grid the object stamps around itself.
#include "levels/level_object_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace editor::model {

// 20 rows of 20 tile flags bytes (physics bits 0-4, vision bits 5-7), row-major.
using DefaultFlagGrid = std::array<uint8_t, 400>;

struct ObjectDefaultEntry {
    std::string member;
    DefaultFlagGrid grid{};
    levels::LevelObjectRecord record;

    bool operator==(const ObjectDefaultEntry&) const = default;
};

class ObjectDefaultsFile {
public:
    static constexpr size_t kRecordBytes = 688;
    static constexpr size_t kNameBytes = 256;
    static constexpr size_t kMagicBytes = 10;
    // A file of more records than this is refused unread.
    static constexpr size_t kMaxRecords = 65536;
    static constexpr uint64_t kMaxFileBytes = kMagicBytes + kRecordBytes * kMaxRecords;

    // What a file whose first kMagicBytes bytes are `head` must hold: its magic; 0 for a file that
    // does not begin with it, which Parse refuses from the head alone.
    static uint64_t NeededBytes(std::span<const uint8_t> head);
    // The records of a file image, in file order; bytes after the last whole record are not
    // read. False, with the reason in `error`, when the image does not begin with the magic.
    static bool Parse(std::span<const uint8_t> bytes, std::vector<ObjectDefaultEntry>& out, std::string& error);
    static std::vector<uint8_t> Write(std::span<const ObjectDefaultEntry> entries);
};

} // namespace editor::model
