/*
 * Turns a defaults file image into entries and back. NeededBytes judges a file by its first bytes
 * and Parse by the whole image, both through the same magic test. Write lays the fields out in the
 * order in which Parse takes them, so the two must change together.
 */
#include "editor/model/object_defaults_file.h"

#include "platform/core/byte_reader.h"

#include <cstring>

namespace editor::model {

namespace {

constexpr char kMagic[] = "Version 08";
// Only the first nine characters are compared: "Version 0" and any last digit read alike.
constexpr size_t kMagicCompared = 9;
constexpr size_t kReservedBytes = 15;

bool HasMagic(std::span<const uint8_t> bytes)
{
    // The size is tested first, so that memcmp does not read past a shorter image.
    return bytes.size() >= ObjectDefaultsFile::kMagicBytes && std::memcmp(bytes.data(), kMagic, kMagicCompared) == 0;
}

} // namespace

uint64_t ObjectDefaultsFile::NeededBytes(std::span<const uint8_t> head)
{
    return HasMagic(head) ? kMagicBytes : 0;
}

bool ObjectDefaultsFile::Parse(std::span<const uint8_t> bytes, std::vector<ObjectDefaultEntry>& out, std::string& error)
{
    out.clear();
    if (!HasMagic(bytes)) {
        error = "it does not begin with \"Version 08\"";
        return false;
    }
    platform::ByteReader in(bytes);
    in.Skip(kMagicBytes);
    // An image of 1,486 bytes leaves 1,476 after the magic: two whole records and 100 bytes that
    // stay unread.
    const size_t count = in.remaining() / kRecordBytes;
    out.resize(count);
    for (ObjectDefaultEntry& entry : out) {
        entry.member = in.FixedText(kNameBytes);
        // A name fills at most its field less the terminator, as it is written again.
        if (entry.member.size() >= kNameBytes)
            entry.member.resize(kNameBytes - 1);
        in.Bytes(entry.record.bytes.data(), entry.record.bytes.size());
        in.Skip(kReservedBytes);
        in.Bytes(entry.grid.data(), entry.grid.size());
    }
    return true;
}

std::vector<uint8_t> ObjectDefaultsFile::Write(std::span<const ObjectDefaultEntry> entries)
{
    platform::ByteWriter out;
    // The magic is ten characters long, so its terminator is not written.
    out.Bytes(kMagic, kMagicBytes);
    for (const ObjectDefaultEntry& entry : entries) {
        out.FixedText(entry.member, kNameBytes);
        out.Bytes(entry.record.bytes.data(), entry.record.bytes.size());
        out.Zeros(kReservedBytes);
        out.Bytes(entry.grid.data(), entry.grid.size());
    }
    return std::move(out.bytes());
}

} // namespace editor::model
