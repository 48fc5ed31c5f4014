#pragma once
// A file's state on disk, to tell whether it changed since it was read: device, inode, size,
// modification time, and the inode change time, which a writer that puts the modification time
// back cannot put back. A save in place keeps the inode but not the size or the change time; a
// save by rename puts another file under the name.
#include <cstdint>
#include <filesystem>

namespace platform {

struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = -1, seconds = 0, nanoseconds = 0, changeSeconds = 0, changeNanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

// Of the open descriptor `fd`, or of the file at `path` when `fd` is -1; an empty stamp when
// neither can be looked at.
FileStamp StampOf(int fd, const std::filesystem::path& path);

} // namespace platform
