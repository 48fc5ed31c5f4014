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

} // namespace platform
