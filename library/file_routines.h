#pragma once
// File tests and copies.
#include <cstdint>
#include <filesystem>

namespace library {

// Takes the low 32 bits of the file's last-write time, or 0xFFFFFFFF when the file cannot be
// opened for reading. Equal to `stored`: false. Otherwise `stored` takes the value and the
// answer is true, so a file that becomes unreadable counts as changed once.
bool FileTimeChanged(const std::filesystem::path& path, uint32_t& stored);

// Copies `source` to `destination` in blocks of 2,048 bytes. The destination is written safely:
// on failure it stays as it was and the answer is false.
bool CopyFileBlocks(const std::filesystem::path& source, const std::filesystem::path& destination);

} // namespace library
