/*
 * Reads the frames of a series into memory, copies their pixels into one top-row-first buffer and
 * saves that buffer as a BMP. AssembleFrames runs the whole path in order: find the range, read
 * and check each frame, work out the geometry, place the cells, check the target, ask about
 * replacing, save. The frames are checked before the target is, so a bad frame leaves an existing
 * sheet as it was. Fail prints a line and keeps it for Error(), while an empty result without an
 * error means the user declined.
 */
#include "spritetools/cellweaver/model/sheet_assembler.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "library/bmp_image.h"
#include "platform/core/byte_reader.h"
#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"

using namespace library;

namespace cellweaver::model {

namespace {

// Header fields the sheet rewrites in the head it takes from its last frame.
constexpr size_t kFileSizeField = 2;
constexpr size_t kWidthField = 18;
constexpr size_t kHeightField = 22;
constexpr size_t kImageSizeField = 34;

// The raw file bytes beside the image parsed from them: pixel rows are copied from bytes at the
// offset and stride the image reports.
struct Frame {
    std::vector<uint8_t> bytes;
    BmpImage image;
};

// BMP rows fill whole 4-byte units: 6 pixels of 24 bits are 144 bits, (144 + 31) / 32 gives 5
// units, so 20 bytes.
size_t Stride(int64_t width, int bitCount)
{
    return static_cast<size_t>((width * bitCount + 31) / 32 * 4);
}

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // The first call only measures; the second writes, with its terminating null landing on the
    // string's own.
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// Only a name that is not there ends the series: a folder or a pipe in a frame's place is a frame
// that cannot be opened, refused without opening it (a pipe would wait for a writer).
std::filesystem::file_type TypeOf(const std::string& path)
{
    std::error_code error;
    return std::filesystem::status(path, error).type();
}

bool IsThere(const std::string& path)
{
    // An entry of unknown type still counts as there and fails later as not regular; a status
    // error (none) counts as absent.
    const std::filesystem::file_type type = TypeOf(path);
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

void PutU32(std::string& bytes, size_t offset, uint32_t value)
{
    // Lowest byte first, as BMP stores numbers: 640 becomes 80 02 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

bool SheetAssembler::Fail(const std::string& line)
{
    Write(line);
    error_ = line.substr(0, line.find_last_not_of('\n') + 1);
    return false;
}

std::optional<std::string> SheetAssembler::AssembleFrames(const Request& request)
{
    // Cleared so that a second run on the same object does not report the first one's result.
    added_ = 0;
    error_.clear();
    const SeriesName series = SeriesName::FromPath(request.chosenPath);
    const std::string output = series.SheetPath(request.outputName);
    const int start = request.startIndex < 0 ? 0 : request.startIndex;
    // 64 bits wide, so start + count cannot overflow even when both are near INT_MAX.
    int64_t count = request.frameCount < 0 ? 0 : request.frameCount;
    if (count == 0) {
        while (start + count < kLastIndex && IsThere(series.FramePath(static_cast<int>(start + count))))
            ++count;
    }
    // The range asked for, not the one found: with count 0 and no frame at index 0 it reads 0 to
    // -1.
    Write(Format("Processing Frames: %d to %lld\n", start, static_cast<long long>(start + count - 1)));

    std::vector<Frame> frames;
    for (int64_t index = start; index < start + count && index <= INT_MAX; ++index) {
        Write(Format("Frame: %d   \r", static_cast<int>(index)));
        const std::string path = series.FramePath(static_cast<int>(index));
        if (!IsThere(path))
            break;
        if (TypeOf(path) != std::filesystem::file_type::regular) {
            Fail(Format("ERROR: Could not open file %s: %s\n", path.c_str(), platform::kNotARegularFile));
            return std::nullopt;
        }
        // A file larger than a BMP can be, or shorter than its head promises, is refused as no BMP
        // file before the rest is read.
        std::vector<uint8_t> bytes;
        std::string refusal;
        // Only failures to open are reported here; an empty refusal leaves the reason in errno.
        // Other refusals go on to the BMP check below and get its message.
        if (!platform::ReadFileAfterHead(path, bytes, BmpImage::kMaxFileBytes, BmpImage::kHeadBytes,
                                         BmpImage::ImageBytes, &refusal) &&
            (refusal.empty() || refusal == platform::kNotARegularFile)) {
            const std::string why = refusal.empty() ? platform::OpenFailure(errno) : refusal;
            Fail(Format("ERROR: Could not open file %s: %s\n", path.c_str(), why.c_str()));
            return std::nullopt;
        }
        auto image = BmpImage::Read(bytes, true);
        // The sheet takes a frame's head as it stands and rewrites its sizes in place.
        if (!image || !image->HeadBeforePixels()) {
            Fail(Format("ERROR: %s is not an uncompressed BMP file\n", path.c_str()));
            return std::nullopt;
        }
        Frame frame{std::move(bytes), std::move(*image)};
        // Cells are copied as whole bytes, which needs each pixel to fill at least one.
        if (frame.image.BitCount() < 8) {
            Fail(Format("ERROR: %s has fewer than 8 bits per pixel\n", path.c_str()));
            return std::nullopt;
        }
        if (!frames.empty()) {
            const BmpImage& first = frames.front().image;
            if (frame.image.Width() != first.Width() || frame.image.Height() != first.Height() ||
                frame.image.BitCount() != first.BitCount()) {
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
    const int cellWidth = frames.front().image.Width();
    const int cellHeight = frames.front().image.Height();
    const int bitCount = frames.front().image.BitCount();
    int64_t columns = request.columns;
    // 64-pixel frames give 640 / 64 = 10 columns; a 700-pixel frame gives 0, raised to 1 below.
    if (columns <= 0)
        columns = request.autoSheetWidth > 0 ? request.autoSheetWidth / cellWidth : 0;
    if (columns <= 0)
        columns = 1;
    // Rounded up: 10 frames in 4 columns make (10 + 3) / 4 = 3 rows.
    const int64_t cellRows = (static_cast<int64_t>(frames.size()) + columns - 1) / columns;
    const int64_t sheetWidth = columns * cellWidth;
    const int64_t sheetHeight = cellRows * cellHeight;
    const size_t bytesPerPixel = static_cast<size_t>(bitCount / 8);
    const size_t headSize = frames.back().image.Where().pixelOffset;
    // Left 0 for a width out of range; the width test below comes first and refuses it.
    const uint64_t stride = sheetWidth <= INT32_MAX ? Stride(sheetWidth, bitCount) : 0;
    if (sheetWidth > INT32_MAX || sheetHeight > INT32_MAX || stride * sheetHeight + headSize > UINT32_MAX) {
        Fail("ERROR: The sheet would be too large for a BMP file\n");
        return std::nullopt;
    }

    // Rows kept top row first; cells no frame reaches stay 0.
    const size_t rowBytes = static_cast<size_t>(stride);
    std::vector<uint8_t> sheet(rowBytes * static_cast<size_t>(sheetHeight), 0);
    const size_t cellBytes = static_cast<size_t>(cellWidth) * bytesPerPixel;
    for (size_t k = 0; k < frames.size(); ++k) {
        const Frame& frame = frames[k];
        const auto& where = frame.image.Where();
        // Frame 5 in 4 columns of 5 by 3 pixels at 24 bits: cell row 1, so top is 3, and column 1,
        // so left is 15 bytes.
        const size_t top = (k / columns) * cellHeight;
        const size_t left = (k % columns) * cellBytes;
        for (int stored = 0; stored < cellHeight; ++stored) {
            // A bottom-up frame of height 3 stores y 2 first.
            const int y = frame.image.TopDown() ? stored : cellHeight - 1 - stored;
            const uint8_t* row = &frame.bytes[where.pixelOffset + static_cast<size_t>(stored) * where.stride];
            std::memcpy(&sheet[(top + y) * rowBytes + left], row, cellBytes);
        }
    }

    // A sheet that could not be written is refused before the user is asked to replace it.
    std::string refusal;
    const auto refused = [&] {
        Fail("ERROR: " + platform::SaveRefusedText(output, refusal) + "\n");
        return std::nullopt;
    };
    if (!platform::CheckSaveTarget(output, &refusal))
        return refused();
    std::error_code exists;
    // Declining leaves error_ empty, which is how the caller tells it from a failure.
    if (request.mayReplace && std::filesystem::exists(output, exists) && !request.mayReplace(output))
        return std::nullopt;

    const std::vector<uint8_t>& header = frames.back().bytes;
    const bool written = platform::SafeSave(
        output,
        [&](std::string& out) {
            out.assign(header.begin(), header.begin() + static_cast<ptrdiff_t>(headSize));
            const uint32_t imageSize = static_cast<uint32_t>(stride * sheetHeight);
            PutU32(out, kWidthField, static_cast<uint32_t>(sheetWidth));
            // A positive height means rows stored bottom-up, also when the copied head had a
            // negative one; the loop below writes them in that order.
            PutU32(out, kHeightField, static_cast<uint32_t>(sheetHeight));
            PutU32(out, kImageSizeField, imageSize);
            PutU32(out, kFileSizeField, static_cast<uint32_t>(headSize + imageSize));
            out.reserve(out.size() + imageSize);
            for (int64_t row = sheetHeight - 1; row >= 0; --row) {
                Write(Format("Line: %d     \r", static_cast<int>(row)));
                const uint8_t* data = &sheet[static_cast<size_t>(row) * rowBytes];
                out.append(reinterpret_cast<const char*>(data), rowBytes);
            }
            return true;
        },
        &refusal);
    if (!written)
        return refused();
    // Set only after the save, so FramesAdded() is 0 after any failure or refusal.
    added_ = static_cast<int>(frames.size());
    Write(Format("%d frames successfully added.\n", added_));
    return output;
}

} // namespace cellweaver::model
