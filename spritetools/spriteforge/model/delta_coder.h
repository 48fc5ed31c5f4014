#pragma once
// A byte-level delta of a new file against an old one: literal records (int32 -n, then n
// bytes) and copy records (int32 n, int32 offset into the old data), little-endian.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace spriteforge::model {

class DeltaCoder {
public:
    static constexpr size_t kKeyBytes = 16;
    static constexpr size_t kGoodEnough = 512;
    // Copy offsets are signed 32-bit: no old file a delta can rebuild from is larger.
    static constexpr uint64_t kMaxFileBytes = INT32_MAX;

    static std::vector<uint8_t> Encode(std::span<const uint8_t> oldData, std::span<const uint8_t> newData);
    // Rebuilds `target` from its current contents and the delta. Every record is checked
    // against the old file and the delta's end first; the new file goes through a safe save,
    // so on any failure the old file stays as it was. False then, with `error` filled.
    static bool Apply(const std::string& target, std::span<const uint8_t> delta, std::string* error = nullptr);
    // The same in memory: false, with `out` empty, for a delta that does not fit the old data.
    static bool ApplyBytes(std::span<const uint8_t> oldData, std::span<const uint8_t> delta, std::vector<uint8_t>& out);

    // Unsigned compares of 16 bytes: -1, 0 or 1.
    static int CompareKeys16(const uint8_t* a, const uint8_t* b);
};

} // namespace spriteforge::model
