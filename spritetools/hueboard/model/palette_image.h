#pragma once
// An 8-bit BMP file kept whole in memory, whose colour table entries can be swapped while every
// pixel is remapped, so the picture looks the same with its colours at new palette positions.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace hueboard::model {

class PaletteImage {
public:
    enum class LoadStatus {
        Loaded,
        NotBmp,  // "BM" missing, compressed, or sizes and offsets that do not fit the bytes
        Not8Bit, // a bit count other than 8
        Unread,  // the file could not be opened or read, or is no regular file
    };

    static LoadStatus Load(std::span<const uint8_t> bytes, PaletteImage& image);
    // Reads the file after its head was checked against the file's size: rows that lie past
    // its end, rows of more than a picture holds, or more bytes after the rows than a writer
    // leaves there, refuse it as no BMP before the rest is read. What is not a regular file is
    // no BMP either.
    static LoadStatus LoadFile(const std::filesystem::path& path, PaletteImage& image);

    // The most a picture's rows hold, and the most a file may carry after them.
    static constexpr uint64_t kMaxPixelBytes = uint64_t{1} << 30;
    static constexpr uint64_t kMaxTrailingBytes = uint64_t{1} << 20;

    static constexpr int kEntries = 256;
    // Entries the file's colour table holds (at most 256); those past it have no colour.
    int TableEntries() const { return entries_; }
    // Entry `index` as 0x00RRGGBB; none past the table.
    std::optional<uint32_t> Color(int index) const;
    // Swaps entries a and b and turns every pixel holding either into the other; the fill
    // bytes at the row ends stay. False (and nothing changed) for an entry past the table.
    bool Swap(int a, int b);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    int entries_ = 0;
    int width_ = 0;
    int height_ = 0;
    size_t tableOffset_ = 0;
    size_t pixelOffset_ = 0;
    size_t stride_ = 0;
};

} // namespace hueboard::model
