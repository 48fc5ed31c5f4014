#include "spritetools/hueboard/model/palette_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "library/bmp_image.h"
#include "platform/core/byte_reader.h"
#include "platform/core/regular_file.h"

using namespace library;

namespace hueboard::model {

namespace {

constexpr size_t kBitCountField = 28;
// The file header and the 40-byte information header.
constexpr size_t kHeadBytes = 54;

// Reads up to `count` bytes at the descriptor's offset; false on an error.
bool ReadUpTo(int fd, uint8_t* out, size_t count, size_t& got)
{
    got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd, out + got, count - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return true;
}

// Whether the head's rows lie within a file of `fileSize` bytes and are followed by no more than
// a writer leaves after them; a head too short to say is left to the whole read.
bool HeadFitsFile(std::span<const uint8_t> head, uint64_t fileSize)
{
    if (head.size() < kHeadBytes)
        return true;
    platform::ByteReader in(head);
    in.Seek(10);
    const uint64_t pixelOffset = in.U32();
    in.Skip(4);
    const int64_t width = in.I32();
    const int64_t height = in.I32();
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return false;
    const uint64_t stride = (static_cast<uint64_t>(width) * 8 + 31) / 32 * 4;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
    if (rows > PaletteImage::kMaxPixelBytes / stride)
        return false;
    const uint64_t end = pixelOffset + stride * rows;
    return end <= fileSize && fileSize - end <= PaletteImage::kMaxTrailingBytes;
}

} // namespace

PaletteImage::LoadStatus PaletteImage::LoadFile(const std::filesystem::path& path, PaletteImage& image)
{
    // What is no regular file is no picture of another kind either: it is not read.
    const int fd = platform::OpenRegularFile(path);
    if (fd < 0)
        return LoadStatus::Unread;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return LoadStatus::Unread;
    const uint64_t fileSize = static_cast<uint64_t>(st.st_size);
    uint8_t head[kHeadBytes];
    size_t got = 0;
    if (!ReadUpTo(fd, head, sizeof head, got))
        return LoadStatus::Unread;
    // The two format messages come first, as they do for the whole file.
    const std::span<const uint8_t> headBytes(head, got);
    if (got < kBitCountField + 2 || head[0] != 'B' || head[1] != 'M')
        return LoadStatus::NotBmp;
    if ((head[kBitCountField] | head[kBitCountField + 1] << 8) != 8)
        return LoadStatus::Not8Bit;
    if (!HeadFitsFile(headBytes, fileSize))
        return LoadStatus::NotBmp;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(fileSize));
    } catch (const std::exception&) {
        return LoadStatus::Unread;
    }
    std::memcpy(bytes.data(), head, got);
    size_t rest = 0;
    if (!ReadUpTo(fd, bytes.data() + got, bytes.size() - got, rest) || got + rest != bytes.size())
        return LoadStatus::Unread;
    return Load(bytes, image);
}

PaletteImage::LoadStatus PaletteImage::Load(std::span<const uint8_t> bytes, PaletteImage& image)
{
    if (bytes.size() < kBitCountField + 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return LoadStatus::NotBmp;
    if ((bytes[kBitCountField] | bytes[kBitCountField + 1] << 8) != 8)
        return LoadStatus::Not8Bit;
    // The swap rewrites the table and the rows in place: both must lie where the header says.
    const auto read = BmpImage::Read(bytes, true);
    if (!read || read->BitCount() != 8 || !read->HeadBeforePixels())
        return LoadStatus::NotBmp;
    const auto& where = read->Where();
    image.bytes_.assign(bytes.begin(), bytes.end());
    image.entries_ = static_cast<int>(read->ColorTable().size());
    image.width_ = read->Width();
    image.height_ = read->Height();
    image.tableOffset_ = where.tableOffset;
    image.pixelOffset_ = where.pixelOffset;
    image.stride_ = where.stride;
    return LoadStatus::Loaded;
}

std::optional<uint32_t> PaletteImage::Color(int index) const
{
    if (index < 0 || index >= entries_)
        return std::nullopt;
    const uint8_t* entry = &bytes_[tableOffset_ + static_cast<size_t>(index) * 4];
    return (uint32_t{entry[2]} << 16) | (uint32_t{entry[1]} << 8) | entry[0];
}

bool PaletteImage::Swap(int a, int b)
{
    if (a < 0 || b < 0 || a >= entries_ || b >= entries_)
        return false;
    if (a == b)
        return true;
    uint8_t* table = &bytes_[tableOffset_];
    std::swap_ranges(table + a * 4, table + a * 4 + 4, table + b * 4);
    const auto from = static_cast<uint8_t>(a);
    const auto to = static_cast<uint8_t>(b);
    for (int row = 0; row < height_; ++row) {
        uint8_t* pixel = &bytes_[pixelOffset_ + static_cast<size_t>(row) * stride_];
        for (int x = 0; x < width_; ++x) {
            if (pixel[x] == from)
                pixel[x] = to;
            else if (pixel[x] == to)
                pixel[x] = from;
        }
    }
    return true;
}

} // namespace hueboard::model
