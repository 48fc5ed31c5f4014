#include "spritetools/cellweaver/model/sheet_assembler.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "library/bmp_layout.h"
#include "platform/core/safe_save.h"

namespace {

struct Frame {
    std::vector<uint8_t> bytes;
    BmpLayout layout;
};

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

void PutU32(std::string& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

bool SheetAssembler::Fail(const std::string& line) const
{
    Write(line);
    return false;
}

std::optional<std::string> SheetAssembler::AssembleFrames(const Request& request)
{
    added_ = 0;
    const SeriesName series = SeriesName::FromPath(request.chosenPath);
    const std::string output = series.SheetPath(request.outputName);
    const int start = request.startIndex < 0 ? 0 : request.startIndex;
    int64_t count = request.frameCount < 0 ? 0 : request.frameCount;
    if (count == 0) {
        while (start + count < kLastIndex && Exists(series.FramePath(static_cast<int>(start + count))))
            ++count;
    }
    Write(Format("Processing Frames: %d to %lld\n", start, static_cast<long long>(start + count - 1)));

    std::vector<Frame> frames;
    for (int64_t index = start; index < start + count && index <= INT_MAX; ++index) {
        Write(Format("Frame: %d   \r", static_cast<int>(index)));
        const std::string path = series.FramePath(static_cast<int>(index));
        if (!Exists(path))
            break;
        Frame frame;
        auto bytes = ReadWhole(path);
        if (!bytes) {
            Fail("ERROR: Could not open file\n");
            return std::nullopt;
        }
        frame.bytes = std::move(*bytes);
        frame.layout = BmpLayout::Read(frame.bytes);
        if (frame.layout.status != BmpLayout::Status::Read) {
            Fail(Format("ERROR: %s is not an uncompressed BMP file\n", path.c_str()));
            return std::nullopt;
        }
        if (frame.layout.bitCount < 8) {
            Fail(Format("ERROR: %s has fewer than 8 bits per pixel\n", path.c_str()));
            return std::nullopt;
        }
        if (!frames.empty()) {
            const BmpLayout& first = frames.front().layout;
            if (frame.layout.width != first.width || frame.layout.height != first.height ||
                frame.layout.bitCount != first.bitCount) {
                Fail(Format("ERROR: %s differs from the first frame in size or depth\n", path.c_str()));
                return std::nullopt;
            }
        }
        frames.push_back(std::move(frame));
    }
    if (frames.empty()) {
        Fail("ERROR: Could not find input file\n");
        return std::nullopt;
    }

    // The sheet's geometry from the first frame and the frames found; a frame wider than the
    // automatic width still gets a column of its own.
    const BmpLayout& cell = frames.front().layout;
    int64_t columns = request.columns;
    if (columns <= 0)
        columns = request.autoSheetWidth > 0 ? request.autoSheetWidth / cell.width : 0;
    if (columns <= 0)
        columns = 1;
    const int64_t cellRows = (static_cast<int64_t>(frames.size()) + columns - 1) / columns;
    const int64_t sheetWidth = columns * cell.width;
    const int64_t sheetHeight = cellRows * cell.height;
    const size_t bytesPerPixel = static_cast<size_t>(cell.bitCount / 8);
    const BmpLayout& last = frames.back().layout;
    const uint64_t stride = sheetWidth <= INT32_MAX ? BmpLayout::Stride(static_cast<int>(sheetWidth), cell.bitCount) : 0;
    if (sheetWidth > INT32_MAX || sheetHeight > INT32_MAX || stride * sheetHeight + last.pixelOffset > UINT32_MAX) {
        Fail("ERROR: The sheet would be too large for a BMP file\n");
        return std::nullopt;
    }

    // Rows kept top row first; cells no frame reaches stay 0.
    const size_t rowBytes = static_cast<size_t>(stride);
    std::vector<uint8_t> sheet(rowBytes * static_cast<size_t>(sheetHeight), 0);
    const size_t cellBytes = static_cast<size_t>(cell.width) * bytesPerPixel;
    for (size_t k = 0; k < frames.size(); ++k) {
        const Frame& frame = frames[k];
        const size_t top = (k / columns) * cell.height;
        const size_t left = (k % columns) * cellBytes;
        for (int stored = 0; stored < cell.height; ++stored) {
            const int y = frame.layout.topDown ? stored : cell.height - 1 - stored;
            const auto row = frame.layout.StoredRow(frame.bytes, stored);
            std::memcpy(&sheet[(top + y) * rowBytes + left], row.data(), cellBytes);
        }
    }

    const std::vector<uint8_t>& header = frames.back().bytes;
    const bool written = platform::SafeSave(output, [&](std::string& out) {
        out.assign(header.begin(), header.begin() + static_cast<ptrdiff_t>(last.pixelOffset));
        const uint32_t imageSize = static_cast<uint32_t>(stride * sheetHeight);
        PutU32(out, BmpLayout::kWidthField, static_cast<uint32_t>(sheetWidth));
        PutU32(out, BmpLayout::kHeightField, static_cast<uint32_t>(sheetHeight));
        PutU32(out, BmpLayout::kImageSizeField, imageSize);
        PutU32(out, BmpLayout::kFileSizeField, static_cast<uint32_t>(last.pixelOffset + imageSize));
        out.reserve(out.size() + imageSize);
        for (int64_t row = sheetHeight - 1; row >= 0; --row) {
            Write(Format("Line: %d     \r", static_cast<int>(row)));
            const uint8_t* data = &sheet[static_cast<size_t>(row) * rowBytes];
            out.append(reinterpret_cast<const char*>(data), rowBytes);
        }
        return true;
    });
    if (!written) {
        Fail("ERROR: Could not open output file.\n");
        return std::nullopt;
    }
    added_ = static_cast<int>(frames.size());
    Write(Format("%d frames successfully added.\n", added_));
    return output;
}
