#pragma once
// Read access to the members of a blob archive (.blo). With loose files on, a file of the
// member's name in the folder named after the archive takes the place of the member, so that a
// single sprite or sound can be tried out without rebuilding the archive.
#include "library/blob_directory.h"
#include "platform/core/file_stamp.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class BlobArchive {
public:
    // `path` gets ".blo" appended when its last component has no "."; the loose folder is the
    // path up to the last "." of that component. Reads the directory at once.
    BlobArchive(std::string_view path, bool looseFiles);
    ~BlobArchive();
    BlobArchive(const BlobArchive&) = delete;
    BlobArchive& operator=(const BlobArchive&) = delete;

    // (Re)opens the archive and reads its directory; an archive that cannot be opened or whose
    // directory is malformed has no members.
    void ReadMemberTable();

    // A stream positioned at the member and its length, or null (length 0). An archive changed on
    // disk since its directory was read (its size, modification or inode change time, or another
    // file in its place) has its directory read again first, so that a member is never read from another
    // archive's bytes. The stream stays
    // the archive's; the next OpenMember or LoadMember moves or closes it, so the caller reads
    // `length` bytes first.
    std::FILE* OpenMember(std::string_view name, int32_t* length);
    // The whole member; false (and `out` empty) when there is none or it cannot be read.
    bool LoadMember(std::string_view name, std::vector<uint8_t>& out);
    bool HasMember(std::string_view name) const;
    // Length of the first directory entry of that name, -1 when none; loose files do not count.
    int32_t MemberSize(std::string_view name) const;
    int32_t TotalMemberBytes() const;

    const std::string& Path() const { return path_; }
    const std::string& Folder() const { return folder_; }
    const std::vector<BlobEntry>& Entries() const { return entries_; }

private:
    const BlobEntry* FindEntry(std::string_view name) const;
    bool FindLooseFile(std::string_view name, std::filesystem::path* found) const;
    void CloseLooseFile();
    // Reads the directory again when the file on disk is no longer the one it was read from.
    void RereadIfChanged();

    std::string path_;
    std::string folder_;
    bool looseFiles_ = false;
    std::FILE* archiveFile_ = nullptr;
    std::FILE* looseFile_ = nullptr;
    std::vector<BlobEntry> entries_;
    // The file the directory was read from.
    platform::FileStamp stamp_;
};

} // namespace library
