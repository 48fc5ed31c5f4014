#pragma once
// Little-endian reader over a byte span. Every read is checked against the end: a read past
// the end yields zeros, reads nothing and clears ok(), so a parser can check once at the end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}
    explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

    bool ok() const { return ok_; }
    size_t size() const { return size_; }
    size_t pos() const { return pos_; }
    size_t remaining() const { return pos_ <= size_ ? size_ - pos_ : 0; }
    bool CanRead(size_t n) const { return ok_ && n <= remaining(); }
    const uint8_t* data() const { return data_; }
    const uint8_t* current() const { return data_ + pos_; }

    // Moves to an absolute offset; an offset past the end fails.
    bool Seek(size_t offset)
    {
        if (offset > size_) {
            ok_ = false;
            return false;
        }
        pos_ = offset;
        return true;
    }
    bool Skip(size_t n)
    {
        if (!CanRead(n)) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }

    uint8_t U8() { return static_cast<uint8_t>(Le(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Le(2)); }
    uint32_t U32() { return static_cast<uint32_t>(Le(4)); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // Copies n bytes; on failure the destination is zero-filled.
    bool Bytes(void* out, size_t n)
    {
        if (!CanRead(n)) {
            ok_ = false;
            if (n)
                std::memset(out, 0, n);
            return false;
        }
        if (n)
            std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }

    // A fixed-size text field of `width` bytes: the text up to the first NUL inside the field
    // (the whole field when it holds none).
    std::string FixedText(size_t width)
    {
        if (!CanRead(width)) {
            ok_ = false;
            return {};
        }
        const char* p = reinterpret_cast<const char*>(data_ + pos_);
        size_t len = strnlen(p, width);
        pos_ += width;
        return std::string(p, len);
    }

    // A sub-reader over the next n bytes (consumed); an empty, failed one when they are not there.
    ByteReader Sub(size_t n)
    {
        if (!CanRead(n)) {
            ok_ = false;
            ByteReader r;
            r.ok_ = false;
            return r;
        }
        ByteReader r(data_ + pos_, n);
        pos_ += n;
        return r;
    }

private:
    uint64_t Le(size_t n)
    {
        if (!CanRead(n)) {
            ok_ = false;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Little-endian writer into a growing byte vector.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v) { Le(v, 2); }
    void U32(uint32_t v) { Le(v, 4); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Bytes(const void* p, size_t n)
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
    }
    // Text in a field of `width` bytes, cut to width - 1 and padded with NULs.
    void FixedText(const std::string& s, size_t width)
    {
        size_t n = s.size() < width ? s.size() : (width ? width - 1 : 0);
        Bytes(s.data(), n);
        bytes_.insert(bytes_.end(), width - n, 0);
    }
    void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    // Overwrites 4 bytes at an earlier offset.
    void PatchU32(size_t offset, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void Le(uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

// Reads a whole file into memory; false when it cannot be read, or not held in memory. A file
// larger than `limit` bytes, the most its format can hold, is refused before anything is read,
// and `refusal` (when given) says why, as a reason a damaged file is refused for; so is a path
// that names no regular file (a folder, a named pipe, a device), without waiting on it.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit,
                   std::string* refusal = nullptr);
bool ReadWholeFile(const std::filesystem::path& path, std::string& out, uint64_t limit, std::string* refusal = nullptr);

// Readers whose file's first bytes say how much of it there is read those first (its first
// `headBytes` bytes, all of it when it is shorter) and answer from them alone what the file must
// hold. A head that is no head of the format answers no more than itself (0 does): nothing past it
// is read, and the parser refuses the head. A file shorter than its head promises is refused at
// once, unread past its head: false, `refusal` (when given) says so, and `out` keeps the head
// alone, for a parser that words its own reason. Other refusals as ReadWholeFile.

// Reads on only as far as `extent` answers for the head.
bool ReadFileExtent(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, size_t headBytes,
                    const std::function<uint64_t(std::span<const uint8_t> head)>& extent,
                    std::string* refusal = nullptr);
// Reads on to the file's end once it holds the `needed` bytes its head promises, and once `check`
// (when given) finds nothing wrong in those bytes against the file's size: a directory whose
// members lie outside the file is refused before the rest is read, `refusal` saying what `check`
// answered.
using PromisedBytesCheck = std::function<std::string(std::span<const uint8_t> promised, uint64_t fileSize)>;
bool ReadFileAfterHead(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, size_t headBytes,
                       const std::function<uint64_t(std::span<const uint8_t> head)>& needed,
                       std::string* refusal = nullptr, const PromisedBytesCheck& check = {});

} // namespace platform
