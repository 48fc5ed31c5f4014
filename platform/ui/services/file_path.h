#pragma once
// File names and paths between the controls and the file system, in the file system's own
// encoding. Texts kept inside files are not paths: they go through file_text.h.
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::string EncodeFileName(const QString& name);
QString DecodeFileName(std::string_view name);

std::filesystem::path ToFilePath(const QString& path);
QString FromFilePath(const std::filesystem::path& path);

// File names are UTF-8. A name on disk that is not decodes to a text that encodes to other bytes,
// so no open reaches the file by it: whether `path` was made from such a name (a file or folder on
// the way is there under bytes that decode to the name asked for). Meant for a path an open did
// not find, to say why.
bool NamesUnrepresentableFile(const QString& path);

} // namespace platform
