/*
 * Condenses one stat result into a stamp that can be compared for equality.
 */
#include "platform/core/file_stamp.h"

#include <sys/stat.h>

namespace platform {

FileStamp StampOf(int fd, const std::filesystem::path& path)
{
    struct stat st {};
    // A descriptor takes precedence over the path, so the stamp describes the opened file even if
    // its name now leads to another.
    if (fd >= 0 ? ::fstat(fd, &st) != 0 : ::stat(path.c_str(), &st) != 0)
        return {};
    return {static_cast<uint64_t>(st.st_dev),         static_cast<uint64_t>(st.st_ino),
            static_cast<int64_t>(st.st_size),         static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec), static_cast<int64_t>(st.st_ctim.tv_sec),
            static_cast<int64_t>(st.st_ctim.tv_nsec)};
}

} // namespace platform
