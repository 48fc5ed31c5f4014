/*
 * Encodes new data as copies from old data plus literal bytes, and rebuilds it from them. A delta
 * is a run of records that start with a signed 32-bit count: a positive one is followed by an
 * offset into the old data, a negative one by that many literal bytes. Encode finds matches
 * through a sorted index of the old data, ApplyBytes replays the records, and Apply does so for a
 * file. Both ends must use the same old bytes, since copies are stored as offsets only.
 */
#include "spritetools/spriteforge/model/delta_coder.h"

#include "platform/core/byte_reader.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace spriteforge::model {

int DeltaCoder::CompareKeys16(const uint8_t* a, const uint8_t* b)
{
    const int c = std::memcmp(a, b, kKeyBytes);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::vector<uint8_t> DeltaCoder::Encode(std::span<const uint8_t> oldData, std::span<const uint8_t> newData)
{
    const uint8_t* old = oldData.data();
    // Every second position that still has 16 bytes after it, in the order of those bytes;
    // equal keys keep their order of position so the earliest match wins.
    std::vector<uint32_t> index;
    // 40 old bytes give (40 - 16) / 2 = 12 positions, 0 to 22; 16 or fewer give none, and the
    // whole result is then literal. A match that starts at an odd old position is picked up one
    // byte later.
    if (oldData.size() > kKeyBytes) {
        index.resize((oldData.size() - kKeyBytes) / 2);
        for (size_t i = 0; i < index.size(); ++i)
            index[i] = static_cast<uint32_t>(2 * i);
        std::stable_sort(index.begin(), index.end(),
                         [&](uint32_t a, uint32_t b) { return CompareKeys16(old + a, old + b) < 0; });
    }

    platform::ByteWriter out;
    std::vector<uint8_t>& bytes = out.bytes();
    size_t literalAt = SIZE_MAX; // position of the open literal record's count
    auto closeLiteral = [&] {
        if (literalAt == SIZE_MAX)
            return;
        // Five literal bytes after the 4-byte count give -5, written lowest byte first over the 0
        // put there when the record was opened.
        const int32_t n = -static_cast<int32_t>(bytes.size() - literalAt - 4);
        for (int i = 0; i < 4; ++i)
            bytes[literalAt + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
        literalAt = SIZE_MAX;
    };
    size_t pos = 0;
    while (pos < newData.size()) {
        size_t bestLength = 0, bestOffset = 0;
        if (newData.size() - pos >= kKeyBytes + 1 && !index.empty()) {
            const uint8_t* key = newData.data() + pos;
            auto it = std::lower_bound(index.begin(), index.end(), key,
                                       [&](uint32_t e, const uint8_t* k) { return CompareKeys16(old + e, k) < 0; });
            for (; it != index.end() && CompareKeys16(old + *it, key) == 0; ++it) {
                const size_t limit = std::min(oldData.size() - *it, newData.size() - pos);
                size_t n = kKeyBytes;
                while (n < limit && old[*it + n] == key[n])
                    ++n;
                if (n > bestLength) {
                    bestLength = n;
                    bestOffset = *it;
                }
                if (bestLength >= kGoodEnough)
                    break;
            }
        }
        if (bestLength >= kKeyBytes) {
            // The open record must be closed before the copy is written, or its count would take
            // in the copy's 8 bytes.
            closeLiteral();
            out.I32(static_cast<int32_t>(bestLength));
            out.I32(static_cast<int32_t>(bestOffset));
            pos += bestLength;
        } else {
            if (literalAt == SIZE_MAX) {
                literalAt = bytes.size();
                out.I32(0);
            }
            out.U8(newData[pos++]);
        }
    }
    closeLiteral();
    return std::move(bytes);
}

// True only when the records end exactly where the delta does; a bad record leaves out empty and
// gives false. An empty delta is valid and gives empty data, as Encode makes one from empty new
// data. out must not be the storage behind either span, since it is cleared first.
bool DeltaCoder::ApplyBytes(std::span<const uint8_t> oldData, std::span<const uint8_t> delta, std::vector<uint8_t>& out)
{
    out.clear();
    platform::ByteReader in(delta);
    while (in.remaining() > 0) {
        const int32_t n = in.I32();
        if (!in.ok() || n == 0 || n == INT32_MIN)
            break;
        if (n < 0) {
            const size_t count = static_cast<size_t>(-static_cast<int64_t>(n));
            if (!in.CanRead(count))
                break;
            out.insert(out.end(), in.current(), in.current() + count);
            in.Skip(count);
        } else {
            const int32_t offset = in.I32();
            // The sum is taken in 64 bits, so a large offset and count cannot wrap past the check.
            if (!in.ok() || offset < 0 || static_cast<uint64_t>(offset) + static_cast<uint64_t>(n) > oldData.size())
                break;
            out.insert(out.end(), oldData.begin() + offset, oldData.begin() + offset + n);
        }
        if (in.remaining() == 0)
            return true;
    }
    const bool emptyDelta = delta.empty();
    if (!emptyDelta)
        out.clear();
    return emptyDelta;
}

// A missing target counts as empty old data, so a delta of literals alone can create it. The
// result is built whole in memory first, so a delta that does not fit leaves the file untouched.
bool DeltaCoder::Apply(const std::string& target, std::span<const uint8_t> delta, std::string* error)
{
    std::vector<uint8_t> oldData;
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !platform::ReadWholeFile(target, oldData, DeltaCoder::kMaxFileBytes)) {
        if (error)
            *error = "The file cannot be read.";
        return false;
    }
    std::vector<uint8_t> rebuilt;
    if (!ApplyBytes(oldData, delta, rebuilt)) {
        if (error)
            *error = "The delta does not fit the file.";
        return false;
    }
    return platform::SafeSave(target, std::string_view(reinterpret_cast<const char*>(rebuilt.data()), rebuilt.size()),
                              error);
}

} // namespace spriteforge::model
