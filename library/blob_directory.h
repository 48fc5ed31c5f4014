#pragma once
// The member directory of a blob archive (.blo), shared by the archive reader and the editors'
// own archive scans.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace library {

// One member: its name, the absolute file offset of its data and its length in bytes.
struct BlobEntry {
    std::string name;
    int32_t offset = 0;
    int32_t length = 0;
};

// No archive is larger than this: its offsets and lengths are 32-bit, so a larger file is not one.
constexpr uint64_t kMaxBlobArchiveBytes = uint64_t{1} << 31;

// The header's size: what BlobDirectoryEnd needs to see.
constexpr size_t kBlobHeaderBytes = 8;

// What an archive whose first bytes are `head` must hold, its header and directory; 0 for a head
// no directory follows (cut short, or a negative count), which the parse refuses by itself.
uint64_t BlobDirectoryEnd(std::span<const uint8_t> head);

// Parses the header and directory at the start of an archive. `bytes` begins at file offset 0
// and holds at least the header and the directory; `fileSize` is the whole file's size, against
// which every member is checked. Version 1 has 22-byte entries (14-byte names), other versions
// 40-byte entries (32-byte names); `strict` accepts versions 1 and 2 only. A file larger than
// kMaxBlobArchiveBytes, a negative count, a directory longer than the file, a name without its
// terminating zero or a member outside the file refuses the whole directory: false, `entries`
// empty. With `keepShortMembers` a member that starts inside the file (or at its end) and runs
// past it is kept as the directory gives it; the caller reads what there is. The directory is
// refused as well when there is not the memory to hold it.
// `why`, when given, says what refused it.
bool ParseBlobDirectory(std::span<const uint8_t> bytes, uint64_t fileSize, bool strict, std::vector<BlobEntry>& entries,
                        bool keepShortMembers = false, std::string* why = nullptr);

// Reads the header and the directory of an open archive file (from its start) and parses them
// as ParseBlobDirectory does. The file position is left after the directory.
bool ReadBlobDirectory(std::FILE* file, bool strict, std::vector<BlobEntry>& entries);

} // namespace library
