#pragma once
// The run-length code of a map file's tiles: the bytes as (count, value) pairs, count 1-255.
// A run goes on across rows and byte planes and ends where the value changes or at 255.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace editor::model {

std::vector<uint8_t> EncodeTileStream(std::span<const uint8_t> bytes);

// Decodes pairs into `out` until the stream or `out` ends; a last lone byte is no pair and is
// passed over. Answers the number of bytes written; the rest of `out` is left as it was.
size_t DecodeTileStream(std::span<const uint8_t> stream, std::span<uint8_t> out);

} // namespace editor::model
