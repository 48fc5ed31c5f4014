/*
 * Turns the header and directory of a blob archive into a list of entries, refusing the whole
 * directory when one entry is malformed. ReadBlobDirectory measures the file, reads the header and
 * has DirectoryBytes check the count before it sizes a buffer by it. It then passes header and
 * directory together to ParseBlobDirectory, which checks everything again because it can also be
 * called on its own. Both clear the caller's list first and fill it only on success, so a failure
 * leaves it empty.
 */
#include "library/blob_directory.h"

#include "platform/core/byte_reader.h"

#include <cstring>
#include <new>

namespace library {

namespace {

constexpr uint64_t kHeaderBytes = kBlobHeaderBytes;

// Entry size and name width of a directory version.
struct EntryLayout {
    uint64_t size;
    size_t nameWidth;
};

EntryLayout LayoutOf(int32_t version)
{
    // The size is the name plus two 32-bit numbers: 14 + 8 = 22 and 32 + 8 = 40. Any version but 1
    // gets the wide layout, which is how unknown versions are read when strict is off.
    return version == 1 ? EntryLayout{22, 14} : EntryLayout{40, 32};
}

// Checks the header against the file: answers the directory's size in bytes, or -1.
int64_t DirectoryBytes(int32_t version, int32_t count, uint64_t fileSize, bool strict)
{
    if (strict && version != 1 && version != 2)
        return -1;
    if (count < 0 || fileSize < kHeaderBytes || fileSize > kMaxBlobArchiveBytes)
        return -1;
    // In 64 bits even the largest count, 2,147,483,647 entries of 40 bytes, cannot overflow. The
    // subtraction below cannot wrap either, as the file was found to hold at least the header.
    uint64_t size = static_cast<uint64_t>(count) * LayoutOf(version).size;
    if (size > fileSize - kHeaderBytes)
        return -1;
    return static_cast<int64_t>(size);
}

} // namespace

// Works from the header alone and does not compare with the file's size, so the end may lie past
// the file. Three entries of version 1 end 66 bytes after the header. 0 means that the header is
// short or its count negative.
uint64_t BlobDirectoryEnd(std::span<const uint8_t> head)
{
    platform::ByteReader r(head);
    const int32_t version = r.I32();
    const int32_t count = r.I32();
    if (!r.ok() || count < 0)
        return 0;
    return kHeaderBytes + static_cast<uint64_t>(count) * LayoutOf(version).size;
}

bool ParseBlobDirectory(std::span<const uint8_t> bytes, uint64_t fileSize, bool strict, std::vector<BlobEntry>& entries,
                        bool keepShortMembers, std::string* why)
{
    entries.clear();
    auto refuse = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    platform::ByteReader r(bytes);
    int32_t version = r.I32();
    int32_t count = r.I32();
    if (!r.ok() || fileSize < bytes.size())
        return refuse("the file ends inside its header");
    if (strict && version != 1 && version != 2)
        return refuse("its version is unknown");
    if (count < 0)
        return refuse("its member count is negative");
    if (fileSize > kMaxBlobArchiveBytes)
        return refuse("the file is larger than an archive can be");
    // Version, negative count and oversized file were refused above with their own reasons, so a
    // -1 here means that the file is too short. The bytes passed in must also hold the whole
    // directory, even if the file does.
    int64_t dirBytes = DirectoryBytes(version, count, fileSize, strict);
    if (dirBytes < 0 || !r.CanRead(static_cast<size_t>(dirBytes)))
        return refuse("the file ends inside its directory");

    EntryLayout layout = LayoutOf(version);
    // Filled apart from the caller's list, so that a bad entry halfway through leaves no partial
    // result.
    std::vector<BlobEntry> parsed;
    try {
        parsed.resize(static_cast<size_t>(count));
        for (BlobEntry& e : parsed) {
            const char* name = reinterpret_cast<const char*>(r.current());
            // The terminating zero must lie inside the field, so a 14-byte field holds at most 13
            // characters. The CanRead check above covers the bytes searched.
            if (memchr(name, 0, layout.nameWidth) == nullptr)
                return refuse("a member name has no end");
            e.name = r.FixedText(layout.nameWidth);
            e.offset = r.I32();
            e.length = r.I32();
            const uint64_t start = static_cast<uint64_t>(e.offset);
            // In a 100-byte file, offset 90 with length 10 passes and length 11 is refused. With
            // keepShortMembers the length may run past the end, but the start may not. Both values
            // are below 2^31 once the sign tests pass, so the 64-bit sum cannot wrap.
            if (e.offset < 0 || e.length < 0 || start > fileSize ||
                (!keepShortMembers && start + static_cast<uint64_t>(e.length) > fileSize))
                return refuse("a member lies outside the file");
        }
    } catch (const std::bad_alloc&) {
        return refuse("its directory needs more memory than there is");
    }
    entries = std::move(parsed);
    return true;
}

bool ReadBlobDirectory(std::FILE* file, bool strict, std::vector<BlobEntry>& entries)
{
    entries.clear();
    if (!file || std::fseek(file, 0, SEEK_END) != 0)
        return false;
    // The position at the end is the file's size; ftell answers -1 on failure.
    long end = std::ftell(file);
    if (end < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    uint64_t fileSize = static_cast<uint64_t>(end);

    std::vector<uint8_t> bytes(kHeaderBytes);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        return false;
    platform::ByteReader header(bytes);
    int32_t version = header.I32();
    int32_t count = header.I32();
    int64_t dirBytes = DirectoryBytes(version, count, fileSize, strict);
    if (dirBytes < 0)
        return false;
    try {
        // Keeps the header already read at the front, because the parser expects it before the
        // entries.
        bytes.resize(kHeaderBytes + static_cast<size_t>(dirBytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (dirBytes > 0 &&
        std::fread(bytes.data() + kHeaderBytes, 1, static_cast<size_t>(dirBytes), file) !=
            static_cast<size_t>(dirBytes))
        return false;
    return ParseBlobDirectory(bytes, fileSize, strict, entries);
}

} // namespace library
