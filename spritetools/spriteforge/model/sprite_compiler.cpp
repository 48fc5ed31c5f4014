/*
 * Turns an 8-bit BMP sheet into the bytes of a version-4 sprite file. Compile checks the BMP
 * header, asks Refusal whether the settings fit the sheet, lets EncodeFrames cut the sheet into
 * cells and pack their data into one block, and then has Mirror extend the frame table. Mirrored
 * entries cost no pixel data: they share the offset of their source and carry the flip as a
 * negative width or height. Refusal has to pass before the later steps, since they divide by the
 * frame size and narrow counts to 16 bits.
 */
#include "spritetools/spriteforge/model/sprite_compiler.h"

#include "spritetools/spriteforge/model/sibling_path.h"
#include "library/bmp_image.h"
#include "library/sprite_builder.h"
#include "library/sprite_file_v4.h"
#include "platform/core/byte_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

using namespace library;

namespace spriteforge::model {

namespace {

using S = SpriteCompileSettings;

// The box is measured from the other side and its width negated; the offset stays, so both entries
// read the same data. In a 32-wide frame, x 4 and width 10 become x 18 and width -10. A second
// flip restores the original, which matters when Mirror combines several steps.
SpriteFrame HorizontalMirror(SpriteFrame f, int frameWidth)
{
    f.width = static_cast<int16_t>(-f.width);
    f.x = static_cast<int16_t>(frameWidth - f.x - std::abs(f.width));
    return f;
}

// The same for rows: in a 40-high frame, y 2 and height 30 become y 8 and height -30.
SpriteFrame VerticalMirror(SpriteFrame f, int frameHeight)
{
    f.height = static_cast<int16_t>(-f.height);
    f.y = static_cast<int16_t>(frameHeight - f.y - std::abs(f.height));
    return f;
}

SpriteFrame DoubleMirror(const SpriteFrame& f, int frameWidth, int frameHeight)
{
    return VerticalMirror(HorizontalMirror(f, frameWidth), frameHeight);
}

constexpr char kNotABmp[] = "is not a windows .BMP file";

// Writes no terminator: bytes after a short text stay as the field held them.
void CopyText(char* field, size_t width, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

} // namespace

std::string SpriteCompiler::OutputPath(const std::string& sheetPath)
{
    return SiblingPath(sheetPath, ".cfs");
}

std::optional<std::pair<int, int>> SpriteCompiler::SheetSize(std::span<const uint8_t> bmp)
{
    platform::ByteReader in(bmp);
    if (in.U8() != 'B' || in.U8() != 'M')
        return std::nullopt;
    // Two bytes are read already, so this lands on offset 18, where the BMP info header keeps
    // width and height.
    in.Skip(16);
    const int32_t width = in.I32();
    const int32_t height = in.I32();
    // INT32_MIN has no positive counterpart, so negating it below would overflow. Other negative
    // heights are valid and mean rows stored top to bottom.
    if (!in.ok() || height == INT32_MIN)
        return std::nullopt;
    return std::make_pair(width, height < 0 ? -height : height);
}

// An empty string means the settings are accepted. The frame size is tested first because the
// column and row counts divide by it.
std::string SpriteCompiler::Refusal(const SpriteCompileSettings& s, int sheetWidth, int sheetHeight)
{
    if (s.frameWidth < 1 || s.frameHeight < 1)
        return "The frame width and height must be at least 1.";
    if (s.frameHeight > kMaxFrameHeight)
        return "Frames can be at most 1499 rows tall.";
    if (s.frameWidth > INT16_MAX)
        return "Frames can be at most 32767 pixels wide.";
    if ((s.compileFlags & S::kColumnsHalf) && (s.compileFlags & S::kColumnsQuarter))
        return "Cannot specify half-rotation and quarter-rotation mirroring at the same time";
    if ((s.compileFlags & S::kRowsHalf) && (s.compileFlags & S::kRowsQuarter))
        return "Cannot specify half-rotation and quarter-rotation mirroring at the same time";
    const int64_t columns = sheetWidth > 0 ? sheetWidth / s.frameWidth : 0;
    const int64_t rows = sheetHeight > 0 ? sheetHeight / s.frameHeight : 0;
    if (s.frameCount < -1)
        return "The frame count must be -1 or more.";
    // A frame count of 0 is let through even when the sheet holds no whole frame.
    if (rows * columns == 0 && s.frameCount != 0)
        return "The frames lie outside the image.";
    if (s.frameCount > rows * columns)
        return "The frame count is larger than rows x columns of the image.";
    const bool raw = (s.compileFlags & S::kRaw) != 0;
    const int mirrorFlags =
        S::kDupeVertical | S::kDupeHorizontal | S::kColumnsHalf | S::kColumnsQuarter | S::kRowsHalf | S::kRowsQuarter;
    if (!raw && (s.compileFlags & mirrorFlags)) {
        // Mirror walks full rows of the table, so a shorter one would be read past its end.
        if (s.frameCount != -1 && s.frameCount != rows * columns)
            return "Mirroring needs every frame of the table: set the frame count to -1.";
        // A single column would give 2 * 1 - 2 = 0 columns, an empty table.
        if ((s.compileFlags & (S::kColumnsHalf | S::kColumnsQuarter)) && columns < 2)
            return "Column rotation needs at least 2 source columns.";
        if ((s.compileFlags & (S::kRowsHalf | S::kRowsQuarter)) && rows < 2)
            return "Row rotation needs at least 2 source rows.";
    }
    // The table after mirroring.
    int64_t c = columns, r = rows;
    // These sums must stay in step with what Mirror builds. Five columns become 8 with half
    // rotation and 16 with quarter rotation; each dupe flag doubles the rows.
    if (!raw) {
        if (s.compileFlags & S::kColumnsHalf)
            c = 2 * c - 2;
        if (s.compileFlags & S::kColumnsQuarter)
            c = 4 * c - 4;
        if (s.compileFlags & S::kRowsHalf)
            r = 2 * r - 2;
        if (s.compileFlags & S::kRowsQuarter)
            r = 4 * r - 4;
        if (s.compileFlags & S::kDupeVertical)
            r *= 2;
        if (s.compileFlags & S::kDupeHorizontal)
            r *= 2;
    }
    const int64_t count = s.frameCount == -1 || (!raw && (s.compileFlags & mirrorFlags)) ? r * c : s.frameCount;
    // Rows and columns are tested apart from the count because an explicit small count can pass
    // while the sheet still has more columns than the 16-bit header field holds.
    if (count > kMaxFrames || r > INT16_MAX || c > INT16_MAX)
        return "A sprite holds at most 32767 frames.";
    return {};
}

// Cuts cells left to right, then top to bottom, and appends one table entry for each, even an
// empty one, so an entry's index gives its place in the sheet. Cells that encode to the same bytes
// share one copy in the block.
SpriteCompiler::Encoded SpriteCompiler::EncodeFrames(std::span<const uint8_t> image, int width, int height,
                                                     const SpriteCompileSettings& s, int frameCount)
{
    Encoded out;
    const int fw = s.frameWidth, fh = s.frameHeight;
    // Lights and shadows take the top of the palette: with 32 and 8 of them the limit is 216, and
    // indices 216 to 255 do not count as solid.
    const int solidLimit = 256 - s.lightCount - s.shadowCount;
    const bool raw = (s.compileFlags & S::kRaw) != 0;
    const int perRow = fw > 0 ? width / fw : 0;
    out.block.reserve(std::max<size_t>(65536, static_cast<size_t>(width) * static_cast<size_t>(height) / 3 * 4));
    // The keys are views into the buffers held by `kept`, so a buffer whose key was added must
    // stay unchanged until the loop ends.
    std::unordered_map<std::string_view, int32_t> seen;
    std::vector<std::vector<uint8_t>> kept; // owns the bytes `seen` looks at
    kept.reserve(static_cast<size_t>(std::max(frameCount, 0)));
    std::vector<uint8_t> box;
    for (int i = 0; i < frameCount && perRow > 0; ++i) {
        // With 4 cells to a row of 32 x 40 pixels, frame 7 starts at x 96, y 40.
        const int cx = (i % perRow) * fw, cy = (i / perRow) * fh;
        if (cy + fh > height)
            break;
        auto at = [&](int x, int y) -> const uint8_t& {
            return image[static_cast<size_t>(cy + y) * static_cast<size_t>(width) + static_cast<size_t>(cx + x)];
        };
        SpriteFrame entry;
        std::vector<uint8_t> data;
        // Raw cells are stored whole and unencoded, with no trimming and no search for the highest
        // solid index.
        if (raw) {
            entry.width = static_cast<int16_t>(fw);
            entry.height = static_cast<int16_t>(fh);
            data.resize(static_cast<size_t>(fw) * static_cast<size_t>(fh));
            for (int y = 0; y < fh; ++y)
                std::memcpy(data.data() + static_cast<size_t>(y) * static_cast<size_t>(fw), &at(0, y),
                            static_cast<size_t>(fw));
        } else {
            // The box starts inside out, so a cell holding nothing but index 0 leaves top above
            // bottom and is recognised as empty below.
            int top = fh, bottom = 0, left = fw, right = 0;
            for (int y = 0; y < fh; ++y) {
                const uint8_t* row = &at(0, y);
                int first = 0;
                while (first < fw && row[first] == 0)
                    ++first;
                if (first == fw)
                    continue;
                int last = fw - 1;
                // Needs no bounds test: the row has a non-zero pixel at `first`, where this stops
                // at the latest.
                while (row[last] == 0)
                    --last;
                top = std::min(top, y);
                bottom = y + 1;
                left = std::min(left, first);
                right = std::max(right, last + 1);
                for (int x = first; x <= last; ++x)
                    if (row[x] < solidLimit && row[x] > out.maxSolidIndex)
                        out.maxSolidIndex = row[x];
            }
            if (top < bottom) {
                entry.x = static_cast<int16_t>(left);
                entry.y = static_cast<int16_t>(top);
                entry.width = static_cast<int16_t>(right - left);
                entry.height = static_cast<int16_t>(bottom - top);
                const size_t bw = static_cast<size_t>(right - left);
                box.resize(bw * static_cast<size_t>(bottom - top));
                for (int y = top; y < bottom; ++y)
                    std::memcpy(box.data() + static_cast<size_t>(y - top) * bw, &at(left, y), bw);
                data = SpriteBuilder::EncodeCell(box, right - left, bottom - top);
            }
        }
        kept.push_back(std::move(data));
        const std::vector<uint8_t>& d = kept.back();
        const std::string_view key(reinterpret_cast<const char*>(d.data()), d.size());
        // The offset offered is the current end of the block, where the data goes if it is new.
        // For a repeat, emplace keeps the earlier entry and its offset is used instead.
        auto [it, added] = seen.emplace(key, static_cast<int32_t>(out.block.size()));
        entry.offset = it->second;
        if (added) {
            out.block.insert(out.block.end(), d.begin(), d.end());
            // Frame data never starts at the block's end: an empty first frame takes one byte.
            if (i == 0 && d.empty())
                out.block.push_back(0);
        } else {
            // The map still holds the earlier key, so nothing refers to this copy and its bytes
            // can go.
            kept.back().clear();
        }
        out.frames.push_back(entry);
    }
    return out;
}

// Expects rows * columns entries and updates both counts to the grown table. The steps run in a
// fixed order, columns, rows, then dupes, each working on the result of the one before, so
// changing the order changes the layout.
std::vector<SpriteFrame> SpriteCompiler::Mirror(std::vector<SpriteFrame> t, int flags, int fw, int fh, int& rows,
                                                int& columns)
{
    // Adds the missing directions to each row, leaving out the two end columns where they would
    // repeat. Columns 0 1 2 3 4 with half rotation gain flipped 3 2 1, making 8. With quarter
    // rotation, 0 1 2 are followed by 1 flipped vertically, 0 1 2 flipped both ways and 1 flipped
    // horizontally, also 8.
    auto columnStep = [&](bool quarter) {
        const int c = columns;
        std::vector<SpriteFrame> n;
        for (int r = 0; r < rows; ++r) {
            const SpriteFrame* row = t.data() + static_cast<size_t>(r) * static_cast<size_t>(c);
            n.insert(n.end(), row, row + c);
            if (quarter) {
                for (int k = c - 2; k >= 1; --k)
                    n.push_back(VerticalMirror(row[k], fh));
                for (int k = 0; k < c; ++k)
                    n.push_back(DoubleMirror(row[k], fw, fh));
            }
            for (int k = c - 2; k >= 1; --k)
                n.push_back(HorizontalMirror(row[k], fw));
        }
        // Set after the loop, which finds its source rows by the old count; `t` is replaced last
        // because `row` points into it.
        columns = quarter ? 4 * c - 4 : 2 * c - 2;
        t = std::move(n);
    };
    auto rowOf = [&](int r) {
        return std::span<const SpriteFrame>(t.data() + static_cast<size_t>(r) * static_cast<size_t>(columns),
                                            static_cast<size_t>(columns));
    };
    auto append = [&](std::vector<SpriteFrame>& n, int r, int kind) {
        for (const SpriteFrame& f : rowOf(r))
            n.push_back(kind == 0       ? f
                            : kind == 1 ? HorizontalMirror(f, fw)
                            : kind == 2 ? VerticalMirror(f, fh)
                                        : DoubleMirror(f, fw, fh));
    };
    // The same pattern over whole rows. Three rows become 4 with half rotation (0 1 2, then 1
    // flipped horizontally) and 8 with quarter rotation.
    auto rowStep = [&](bool quarter) {
        const int R = rows;
        std::vector<SpriteFrame> n;
        for (int r = 0; r < R; ++r)
            append(n, r, 0);
        if (quarter) {
            for (int r = R - 2; r >= 1; --r)
                append(n, r, 2);
            for (int r = 0; r < R; ++r)
                append(n, r, 3);
        }
        for (int r = R - 2; r >= 1; --r)
            append(n, r, 1);
        rows = quarter ? 4 * R - 4 : 2 * R - 2;
        t = std::move(n);
    };
    // Puts each flipped row directly after its source rather than at the end of the table. With
    // both dupe flags one row becomes four: plain, flipped horizontally, flipped vertically,
    // flipped both ways.
    auto dupeStep = [&](int kind) {
        std::vector<SpriteFrame> n;
        for (int r = 0; r < rows; ++r) {
            append(n, r, 0);
            append(n, r, kind);
        }
        rows *= 2;
        t = std::move(n);
    };
    if (flags & S::kColumnsHalf)
        columnStep(false);
    if (flags & S::kColumnsQuarter)
        columnStep(true);
    if (flags & S::kRowsHalf)
        rowStep(false);
    if (flags & S::kRowsQuarter)
        rowStep(true);
    if (flags & S::kDupeVertical)
        dupeStep(2);
    if (flags & S::kDupeHorizontal)
        dupeStep(1);
    return t;
}

// Any fault returns with `error` set and `bytes` empty, since the bytes are assigned in the last
// step. A warning can accompany a finished sprite.
SpriteCompiler::Result SpriteCompiler::Compile(std::span<const uint8_t> bmp, const SpriteCompileSettings& s,
                                               const std::string& sheetName)
{
    Result result;
    auto fail = [&](const char* text) {
        result.error = text;
        return result;
    };
    auto sheetFault = [&](const char* fault) {
        result.error = "ERROR: Input file " + (sheetName.empty() ? std::string() : sheetName + " ") + fault;
        return result;
    };
    // Refusal tests this too, but only once the image is read; here conflicting flags are reported
    // ahead of any fault in the file.
    if (((s.compileFlags & S::kColumnsHalf) && (s.compileFlags & S::kColumnsQuarter)) ||
        ((s.compileFlags & S::kRowsHalf) && (s.compileFlags & S::kRowsQuarter)))
        return fail("Cannot specify half-rotation and quarter-rotation mirroring at the same time");
    platform::ByteReader head(bmp);
    if (head.U8() != 'B' || head.U8() != 'M')
        return sheetFault(kNotABmp);
    // Bits per pixel sit at offset 28 of a BMP and the compression method follows at 30, where 0
    // means plain uncompressed rows.
    head.Seek(28);
    const uint16_t bits = head.U16();
    const uint32_t compression = head.U32();
    if (!head.ok())
        return sheetFault(kNotABmp);
    if (bits != 8)
        return sheetFault("must be a 256 color .BMP file");
    if (compression != 0)
        return sheetFault("must be a 256 color .BMP file that is not compressed (ie. must be RGB encoded).");
    const std::optional<BmpImage> image = BmpImage::Read(bmp, true);
    if (!image || image->BitCount() != 8)
        return sheetFault(kNotABmp);
    const int width = image->Width(), height = image->Height();
    // The dialog refuses these first; a compile from elsewhere must not divide by zero or
    // read frames outside the sheet either.
    if (std::string refusal = Refusal(s, width, height); !refusal.empty()) {
        result.error = refusal;
        return result;
    }
    // Pixels beyond the last whole cell are ignored: a sheet 100 wide with 32-wide frames has 3
    // columns. Mirror later raises both counts through its references.
    int rows = height / s.frameHeight, columns = width / s.frameWidth;
    const int frameCount = s.frameCount == -1 ? rows * columns : s.frameCount;
    const std::vector<uint8_t> pixels = image->Indices();
    Encoded encoded = EncodeFrames(pixels, width, height, s, frameCount);

    SpriteHeader h;
    int flags = s.compileFlags & 0xFF;
    if (!(flags & S::kRaw)) {
        encoded.frames = Mirror(std::move(encoded.frames), flags, s.frameWidth, s.frameHeight, rows, columns);
        // No cell had a non-zero index below the solid limit, so a sheet drawn only in light and
        // shadow colors also gets the flag.
        if (encoded.maxSolidIndex == 0) {
            flags |= S::kNoPixels;
        } else if (flags & S::kNoPixels) {
            result.warning = "Found pixels when no-pixels was specified.  Ignoring the no-pixels setting.";
            flags &= ~S::kNoPixels;
        }
    }
    // Taken after mirroring, so it counts the flipped entries too; Refusal has already limited the
    // total.
    h.frameCount = static_cast<int16_t>(encoded.frames.size());
    h.animationTime = static_cast<int16_t>(s.animationTime);
    h.frameWidth = static_cast<int16_t>(s.frameWidth);
    h.frameHeight = static_cast<int16_t>(s.frameHeight);
    h.rows = static_cast<int16_t>(rows);
    h.columns = static_cast<int16_t>(columns);
    h.lightCount = static_cast<int16_t>(s.lightCount);
    h.shadowCount = static_cast<int16_t>(s.shadowCount);
    // A negative setting counts as none; it would otherwise become a huge size when `extra` is
    // allocated.
    h.extraDataBytes = static_cast<int16_t>(std::max(s.extraData, 0));
    h.compileFlags = flags;
    h.maxSolidIndex = encoded.maxSolidIndex;
    h.pixelDataSize = static_cast<int32_t>(encoded.block.size());
    CopyText(h.name, S::kNameKept, s.name);
    CopyText(h.info, S::kInfoKept, s.info);
    h.blitMode = static_cast<int16_t>(static_cast<uint8_t>(s.blitMode));
    h.rowMeaning = static_cast<int16_t>(static_cast<uint8_t>(s.rowMeaning));
    h.ySortAdjust = static_cast<int16_t>(s.sortAdjust);
    h.sortTransform = static_cast<uint8_t>(s.sortTransform);
    h.userPaletteStart = static_cast<uint8_t>(s.userPaletteStart);
    h.userPaletteLength = static_cast<uint8_t>(s.userPaletteLength);
    const std::vector<uint8_t> table = image->StoredTable();
    // The extra area is only reserved here, filled with zeros.
    const std::vector<uint8_t> extra(static_cast<size_t>(h.extraDataBytes), 0);
    result.bytes = SpriteFileV4::Build(h, std::span<const uint8_t, 1024>(table.data(), 1024), extra, encoded.frames,
                                       encoded.block);
    return result;
}

} // namespace spriteforge::model
