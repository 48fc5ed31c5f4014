#pragma once
// The standard CRC-32 (ISO 3309 / ITU-T V.42): reflected polynomial 0xEDB88320, initial value
// all ones, result complemented.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace library {

uint32_t Crc32(const void* data, size_t length);

// The checksum of a record's data: Crc32 of the key's four bytes, least significant first,
// followed by the `length` bytes of `block`.
uint32_t RecordCrc32(const void* block, size_t length, uint32_t key);

// Crc32 of a whole file; 0 when it cannot be read or is empty.
uint32_t FileCrc32(const std::filesystem::path& path);

} // namespace library
