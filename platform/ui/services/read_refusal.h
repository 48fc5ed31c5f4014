#pragma once
// Why a file a user chose cannot be read, said before anything is taken from it.
#include <QString>
#include <optional>

namespace platform {

// Why `path` cannot be opened for reading, in words a message ends with ("it does not exist",
// "permission denied", "it is not a regular file", a name that is not UTF-8); none when it can.
// Nothing that is no regular file is waited on.
std::optional<QString> ReadRefusal(const QString& path);

} // namespace platform
