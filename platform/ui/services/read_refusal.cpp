#include "platform/ui/services/read_refusal.h"

#include <cerrno>
#include <unistd.h>

#include "platform/core/regular_file.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/framework_strings.h"

namespace platform {

std::optional<QString> ReadRefusal(const QString& path)
{
    std::string why;
    const int fd = OpenRegularFile(ToFilePath(path), &why);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    const int error = errno;
    if (!why.empty()) {
        return DecodeFileName(why);
    }
    // A name that is not UTF-8 reached us as another name: the file is there, not missing.
    if (error == ENOENT && NamesUnrepresentableFile(path)) {
        return FrameworkStrings::UnrepresentableName();
    }
    return DecodeFileName(OpenFailure(error));
}

} // namespace platform
