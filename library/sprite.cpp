/*
 * Loads sprite images with any of four header layouts into one current form, then decodes,
 * measures, trims and writes that form. The constructors and Read hand the bytes to Parse, which
 * checks header and size before ParseBody fills the members and FramesFit tests each frame's data
 * against the pixel block. Later methods index the pixel data on the strength of those tests.
 * RowStarts is the one reader of the row length tables, and the row starts it gives are also kept
 * per frame. The header counts, frame table, pixel data and kept tables must agree, so a change to
 * frames or pixels has to end in KeepRowStarts, and a change of rows in BuildRowBounds as well.
 */
#include "library/sprite.h"

#include "library/sprite_file_v4.h"

#include "library/blob_archive.h"
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "platform/core/byte_reader.h"
#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <utility>

namespace library {

namespace {

// Four 16-bit fields and a 32-bit offset, 4 * 2 + 4, as ParseBody reads them one by one. BodyBytes
// counts with it, so the two must change together.
constexpr size_t kFrameEntryBytes = 12;

// Header bytes after the version word: the version alone selects the form.
size_t HeaderBytes(int16_t version)
{
    // Zero and negative versions land here too, and anything above 4 takes the current layout, so
    // no version number is refused as such. A wrong one shows up later as counts that do not fit
    // the data.
    if (version <= 2)
        return 30;
    if (version == 3)
        return 56;
    if (version == 4)
        return 127;
    return SpriteHeader::kBytes;
}

// Switches on the header length, so a new layout needs its own length in HeaderBytes and a case
// here. The spans are built without a test: the caller must already know that HeaderBytes(version)
// bytes can be read.
SpriteHeader ConvertHeader(int16_t version, const uint8_t* bytes)
{
    switch (HeaderBytes(version)) {
    case 30: return Sprite::ConvertHeaderV2(std::span<const uint8_t, 30>(bytes, 30));
    case 56: return Sprite::ConvertHeaderV3(std::span<const uint8_t, 56>(bytes, 56));
    case 127: return Sprite::ConvertHeaderV4(std::span<const uint8_t, 127>(bytes, 127));
    default:
        return SpriteHeader::FromBytes(std::span<const uint8_t, SpriteHeader::kBytes>(bytes, SpriteHeader::kBytes));
    }
}

// Bytes after the header: palette, extra data, frame table, pixel data; -1 when a count or a
// size the sprite's buffers depend on is negative.
int64_t BodyBytes(const SpriteHeader& h)
{
    // The 64-bit sum below cannot wrap once these are known not to be negative. Rows, columns and
    // the frame size add no bytes to the body, but loops and buffers built later depend on them.
    if (h.frameCount < 0 || h.pixelDataSize < 0 || h.rows < 0 || h.columns < 0 || h.frameWidth < 0 || h.frameHeight < 0)
        return -1;
    // A negative extra data count is taken as zero, just as in ParseBody. With no extra data, 10
    // frames and 5000 bytes of pixels this gives 1024 + 0 + 120 + 5000 = 6144.
    return static_cast<int64_t>(Sprite::kPaletteBytes) + std::max<int16_t>(h.extraDataBytes, 0) +
        static_cast<int64_t>(h.frameCount) * kFrameEntryBytes + h.pixelDataSize;
}

// Text up to its terminator, at most `limit` characters, into a zero-filled field.
void CopyText(char* field, const uint8_t* from, size_t width, size_t limit)
{
    // Writes no terminator; the text ends only because the rest of the field is already zero. The
    // source must have min(width, limit) readable bytes, since strnlen may look at all of them.
    size_t n = strnlen(reinterpret_cast<const char*>(from), std::min(width, limit));
    std::memcpy(field, from, n);
}

// Versions 3 and 4 share their first 47 bytes.
SpriteHeader ConvertV3Layout(std::span<const uint8_t> bytes)
{
    // The reads follow the file order exactly, and each one moves the position for the next.
    // ConvertHeaderV4 counts on this part ending at byte 47.
    platform::ByteReader r(bytes);
    SpriteHeader h;
    h.ReadCounts(r);
    h.compileFlags = r.U8();
    h.maxSolidIndex = r.U8();
    h.pixelDataSize = r.I32();
    // The name field is 16 bytes: a name that fills it has no terminator and ends there.
    CopyText(h.name, r.current(), 16, 16);
    r.Skip(16);
    h.blitMode = r.U8();
    h.rowMeaning = r.U8();
    h.ySortAdjust = r.I16();
    h.sortTransform = r.U8();
    h.userPaletteStart = r.U8();
    h.userPaletteLength = r.U8();
    return h;
}

int Magnitude(int16_t v)
{
    // Box sizes in the frame table may be negative, and only their size matters for the data. The
    // result is an int because -32768 gives 32768, which 16 bits cannot hold.
    return std::abs(static_cast<int>(v));
}

// Copies a run of at most 15 literals with two fixed-size moves that may overlap, never
// touching a byte outside the run (transparent pixels around it stay as they are).
inline void CopyLiterals(uint8_t* to, const uint8_t* from, size_t n)
{
    // Both words are loaded before either is stored. For n = 11 the 8-byte words cover bytes 0 to
    // 7 and 3 to 10: together the whole run, with bytes 3 to 7 written twice with the same values.
    auto twice = [&](auto word) {
        std::memcpy(&word, from, sizeof word);
        decltype(word) last;
        std::memcpy(&last, from + n - sizeof word, sizeof word);
        std::memcpy(to, &word, sizeof word);
        std::memcpy(to + n - sizeof word, &last, sizeof word);
    };
    // Each branch needs n to be at least one word and at most two, or the two moves would leave a
    // gap in the middle; that is where the limit of 15 comes from. A run of 0 writes nothing.
    if (n >= 8)
        twice(uint64_t{});
    else if (n >= 4)
        twice(uint32_t{});
    else if (n >= 2)
        twice(uint16_t{});
    else if (n == 1)
        *to = *from;
}

} // namespace

// This layout has no name and none of the drawing fields, so those keep the defaults of
// SpriteHeader. The six skipped bytes lie between the palette index limit and the pixel data size.
SpriteHeader Sprite::ConvertHeaderV2(std::span<const uint8_t, 30> bytes)
{
    platform::ByteReader r(bytes);
    SpriteHeader h;
    h.ReadCounts(r);
    h.compileFlags = r.U8();
    h.maxSolidIndex = r.U8();
    r.Skip(6);
    h.pixelDataSize = r.I32();
    return h;
}

SpriteHeader Sprite::ConvertHeaderV3(std::span<const uint8_t, 56> bytes)
{
    return ConvertV3Layout(bytes);
}

SpriteHeader Sprite::ConvertHeaderV4(std::span<const uint8_t, 127> bytes)
{
    SpriteHeader h = ConvertV3Layout(bytes);
    // The text starts right after the 47 shared bytes. Copying at most 47 of its 48 characters
    // leaves the last byte zero, so this text is terminated even when the file's is not.
    CopyText(h.info, bytes.data() + 47, 48, 47);
    return h;
}

std::optional<SpriteHeader> Sprite::ReadHeader(std::span<const uint8_t> bytes)
{
    // Two tests are needed because the length of the header is known only after its version word,
    // stored low byte first, has been read.
    if (bytes.size() < 2)
        return std::nullopt;
    const int16_t version = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
    if (bytes.size() - 2 < HeaderBytes(version))
        return std::nullopt;
    return ConvertHeader(version, bytes.data() + 2);
}

uint64_t Sprite::ImageBytes(std::span<const uint8_t> head)
{
    const std::optional<SpriteHeader> header = ReadHeader(head);
    // An unreadable header and a negative count both become -1, and the answer is then just the
    // length of the head. Otherwise a version 2 image with a body of 6144 bytes gives 2 + 30 +
    // 6144 = 6176.
    const int64_t body = header ? BodyBytes(*header) : -1;
    if (body < 0)
        return head.size();
    const int16_t version = static_cast<int16_t>(head[0] | head[1] << 8);
    return 2 + HeaderBytes(version) + static_cast<uint64_t>(body);
}

// Counts, sizes and compile flags stay out of the copy because they describe this sprite's own
// frames and pixels; taking them over would make the header contradict the data.
void Sprite::SetDescription(const SpriteHeader& from)
{
    std::memcpy(header_.name, from.name, sizeof header_.name);
    std::memcpy(header_.info, from.info, sizeof header_.info);
    header_.animationTime = from.animationTime;
    header_.ySortAdjust = from.ySortAdjust;
    header_.sortTransform = from.sortTransform;
    header_.blitMode = from.blitMode;
    header_.rowMeaning = from.rowMeaning;
    header_.userPaletteStart = from.userPaletteStart;
    header_.userPaletteLength = from.userPaletteLength;
}

// An existing file wins over the module, even if it then fails to load. A failed load is not
// reported here: the sprite simply has no frames. The module and resource id are remembered only
// on the module path, whether or not the resource is found.
Sprite::Sprite(std::string_view path, const ResourceModule* module, int resourceId, bool keepPaletteCopy)
    : keepPaletteCopy_(keepPaletteCopy)
    , path_(path)
{
    std::filesystem::path file;
    const bool exists = !path.empty() && platform::FindFile({}, path, &file);
    if (!exists && module) {
        module_ = module;
        resourceId_ = resourceId;
        if (auto bytes = module->Find("CFS", resourceId & 0xFFFF))
            Parse(*bytes);
    } else if (exists) {
        if (std::FILE* f = platform::OpenRegularFileStream(file)) {
            Read(f);
            std::fclose(f);
        }
    }
}

Sprite::Sprite(std::FILE* file, long offset, bool keepPaletteCopy) : keepPaletteCopy_(keepPaletteCopy)
{
    // A negative offset skips the seek through the short circuit and reads from the current
    // position. If the seek fails, nothing is read and the sprite stays empty. The file is left
    // open for the caller.
    if (file && (offset < 0 || std::fseek(file, offset, SEEK_SET) == 0))
        Read(file);
}

Sprite::Sprite(BlobArchive* archive, std::string_view member, bool keepPaletteCopy) : keepPaletteCopy_(keepPaletteCopy)
{
    std::vector<uint8_t> bytes;
    // Parse copies what it needs, so the member's bytes can go when the constructor returns.
    if (archive && archive->LoadMember(member, bytes))
        Parse(bytes);
}

Sprite::Sprite(std::span<const uint8_t> bytes, bool keepPaletteCopy) : keepPaletteCopy_(keepPaletteCopy)
{
    Parse(bytes);
}

Sprite::~Sprite()
{
    Clear();
}

bool Sprite::Restore()
{
    return false;
}

// Gives back the file palette and the tinted ones, then resets each pointer so that a second
// Clear, such as the one in the destructor, does not release a palette twice. The path, the tint
// setting and the wish for a palette copy survive, as they do not come from the file's data.
void Sprite::Clear()
{
    ReleasePalette(palette_);
    palette_ = nullptr;
    for (TintSlot& slot : tintSlots_) {
        ReleasePalette(slot.palette);
        slot = TintSlot{};
    }
    header_ = SpriteHeader{};
    extra_.clear();
    paletteCopy_.reset();
    usableColors_ = 256;
    pixels_.clear();
    frames_.clear();
    rowBounds_.clear();
    // Comes last because it sizes its per-frame tables by the frame table, which is empty by now.
    KeepRowStarts();
}

// Works in two steps, header then body, so that no large buffer is made on the word of a damaged
// header. The sprite is cleared first, so every failure leaves it empty; after success the
// position is just behind the sprite, which may be followed by other data.
bool Sprite::Read(std::FILE* file)
{
    Clear();
    if (!file)
        return false;
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long end = std::ftell(file);
    if (end < start || std::fseek(file, start, SEEK_SET) != 0)
        return false;
    // Counts from the starting position, not from the beginning of the file, since the sprite may
    // lie inside a larger one.
    const int64_t available = end - start;

    // The version word and header first: they give the size of the rest, checked before reading.
    std::vector<uint8_t> bytes(2);
    if (available < 2 || std::fread(bytes.data(), 1, 2, file) != 2)
        return false;
    const int16_t version = static_cast<int16_t>(bytes[0] | bytes[1] << 8);
    const size_t headerBytes = HeaderBytes(version);
    bytes.resize(2 + headerBytes);
    if (available < static_cast<int64_t>(bytes.size()) ||
        std::fread(bytes.data() + 2, 1, headerBytes, file) != headerBytes)
        return false;
    const int64_t body = BodyBytes(ConvertHeader(version, bytes.data() + 2));
    // A header may claim up to 2 GB of pixels; comparing the claim with what is left in the file
    // refuses it before the resize.
    if (body < 0 || available < static_cast<int64_t>(bytes.size()) + body)
        return false;
    try {
        bytes.resize(bytes.size() + static_cast<size_t>(body));
    } catch (const std::bad_alloc&) {
        return false; // more than the memory holds: not read
    }
    if (std::fread(bytes.data() + 2 + headerBytes, 1, static_cast<size_t>(body), file) != static_cast<size_t>(body))
        return false;
    return Parse(bytes);
}

// Bytes after the counted body are ignored. The data must not point into this sprite's own
// buffers, because Clear empties them before anything is read.
bool Sprite::Parse(std::span<const uint8_t> bytes, std::string* error)
{
    Clear();
    auto refuse = [error](std::string why) {
        if (error)
            *error = std::move(why);
        return false;
    };
    if (bytes.empty())
        return refuse("the file is empty");
    platform::ByteReader r(bytes);
    const int16_t version = r.I16();
    const size_t headerBytes = HeaderBytes(version);
    if (!r.ok() || !r.CanRead(headerBytes))
        return refuse("the file ends inside the sprite header");
    const SpriteHeader header = ConvertHeader(version, r.current());
    r.Skip(headerBytes);
    const int64_t body = BodyBytes(header);
    if (body < 0)
        return refuse("the header holds a negative count or size");
    if (!r.CanRead(static_cast<size_t>(body)))
        return refuse("the header counts " + std::to_string(header.frameCount) + " frames and " +
                      std::to_string(header.pixelDataSize) + " bytes of pixels, more than the file holds");
    try {
        if (!ParseBody(header, std::span<const uint8_t>(r.current(), static_cast<size_t>(body))))
            return refuse("its frames lie outside its pixel data");
        return true;
    } catch (const std::bad_alloc&) {
        // Memory can run out halfway through ParseBody, with some members already filled and
        // perhaps the palette acquired; clearing again releases it and brings back the empty
        // state.
        Clear();
        return refuse("it needs more memory than there is");
    }
}

bool Sprite::ParseBody(const SpriteHeader& header, std::span<const uint8_t> body)
{
    platform::ByteReader r(body);
    std::array<uint8_t, kPaletteBytes> filePalette;
    r.Bytes(filePalette.data(), filePalette.size());
    // Must be set before FramesFit runs, which takes the raw flag and the cell size from it.
    header_ = header;
    extra_.resize(static_cast<size_t>(std::max<int16_t>(header.extraDataBytes, 0)));
    r.Bytes(extra_.data(), extra_.size());
    frames_.resize(static_cast<size_t>(header.frameCount));
    for (SpriteFrame& f : frames_) {
        f.x = r.I16();
        f.y = r.I16();
        f.width = r.I16();
        f.height = r.I16();
        f.offset = r.I32();
    }
    pixels_.resize(static_cast<size_t>(header.pixelDataSize));
    r.Bytes(pixels_.data(), pixels_.size());
    if (!r.ok() || !FramesFit()) {
        Clear();
        return false;
    }

    // Values below this are solid palette colours, the ones above are set aside for light and
    // shadow. With counts of 8 and 8 it is 240, so 0 to 239 are solid. KeepRowStarts compares
    // pixels with it, so it has to be set before that call.
    usableColors_ = 256 - header_.lightCount - header_.shadowCount;
    std::array<uint32_t, 256> colours;
    // Each entry is four bytes, low byte first: 10 20 30 00 in hex becomes 0x00302010.
    // PaletteBytes takes it apart in the same order.
    for (size_t i = 0; i < 256; ++i)
        colours[i] = static_cast<uint32_t>(filePalette[4 * i] | filePalette[4 * i + 1] << 8 |
                                           filePalette[4 * i + 2] << 16 | filePalette[4 * i + 3] << 24);
    // Acquired only after the frames have passed their test.
    palette_ = AcquirePalette(colours, 0);
    if (keepPaletteCopy_)
        paletteCopy_ = std::make_unique<std::array<uint8_t, kPaletteBytes>>(filePalette);
    BuildRowBounds();
    KeepRowStarts();
    return true;
}

// A raw frame needs a whole cell of pixels behind its offset, whatever its box, unless its width
// or height is zero. A coded frame is tested by walking its row table. An offset equal to the data
// size is allowed, so an empty frame may sit at the very end.
bool Sprite::FramesFit() const
{
    std::array<int32_t, kMaxBoxRows + 1> starts;
    const int64_t cell = int64_t{header_.frameWidth} * header_.frameHeight;
    for (const SpriteFrame& f : frames_) {
        if (f.offset < 0 || static_cast<size_t>(f.offset) > pixels_.size())
            return false;
        if (IsRaw()) {
            if (f.width != 0 && f.height != 0 && f.offset + cell > static_cast<int64_t>(pixels_.size()))
                return false;
        } else if (!RowStarts(f, starts)) {
            return false;
        }
    }
    return true;
}

// Uses the output array twice: first for the row lengths, shifted by one place, then for the
// running offsets. For offset 100 and rows of 5, 300 and 4 bytes the table takes 1 + 3 + 1 bytes,
// and the starts are 105, 110, 410 and 414. On false the array may be partly written and must not
// be used.
bool Sprite::RowStarts(const SpriteFrame& frame, std::array<int32_t, kMaxBoxRows + 1>& starts) const
{
    const int rows = Magnitude(frame.height);
    if (rows > kMaxBoxRows || frame.offset < 0)
        return false;
    const int64_t end = static_cast<int64_t>(pixels_.size());
    int64_t pos = frame.offset;
    // The row length table: one byte, or 255 and a 16-bit length.
    for (int i = 0; i < rows; ++i) {
        if (pos >= end)
            return false;
        int32_t length = pixels_[pos++];
        // 255 is the escape mark, so a row of exactly 255 bytes needs the long form too; 254 is
        // the longest that fits in one byte.
        if (length == 255) {
            if (pos + 2 > end)
                return false;
            length = pixels_[pos] | pixels_[pos + 1] << 8;
            pos += 2;
        }
        starts[i + 1] = length;
    }
    // The codes begin right after the last table entry, so the first start is known only once the
    // whole table has been read.
    starts[0] = static_cast<int32_t>(pos);
    for (int i = 0; i < rows; ++i) {
        pos += starts[i + 1];
        if (pos > end)
            return false;
        starts[i + 1] = static_cast<int32_t>(pos);
    }
    return true;
}

bool Sprite::Save(const std::string& path, std::string* error) const
{
    const std::vector<uint8_t> bytes = WriteBytes();
    return platform::SafeSave(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

bool Sprite::Write(std::FILE* file) const
{
    const std::vector<uint8_t> bytes = WriteBytes();
    // A null file and a short write both give false; after a short write part of the image may
    // already be in the file.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

std::vector<uint8_t> Sprite::WriteBytes() const
{
    platform::ByteWriter w;
    w.I16(5);
    header_.Write(w);
    const std::array<uint8_t, kPaletteBytes> palette = PaletteBytes();
    SpriteFileV4::WriteBody(w, palette,
                            header_.extraDataBytes > 0 ? std::span<const uint8_t>(extra_) : std::span<const uint8_t>(),
                            frames_, pixels_);
    return std::move(w.bytes());
}

std::vector<uint8_t> Sprite::WriteBytesV4() const
{
    const std::array<uint8_t, kPaletteBytes> palette = PaletteBytes();
    return SpriteFileV4::Build(
        header_, palette, header_.extraDataBytes > 0 ? std::span<const uint8_t>(extra_) : std::span<const uint8_t>(),
        frames_, pixels_);
}

bool Sprite::SaveV4(const std::string& path, std::string* error) const
{
    const std::vector<uint8_t> bytes = WriteBytesV4();
    return platform::SafeSave(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// Without a kept copy the colours come back from 16-bit pixels and are coarser than those in the
// file. A sprite that is to be saved with its exact palette must be loaded with keepPaletteCopy.
std::array<uint8_t, Sprite::kPaletteBytes> Sprite::PaletteBytes() const
{
    if (paletteCopy_)
        return *paletteCopy_;
    std::array<uint32_t, 256> colours;
    ExportPalette(colours);
    std::array<uint8_t, kPaletteBytes> out{};
    for (size_t i = 0; i < 256; ++i)
        for (size_t b = 0; b < 4; ++b)
            out[4 * i + b] = static_cast<uint8_t>(colours[i] >> (8 * b));
    return out;
}

void Sprite::ExportPalette(std::span<uint32_t, 256> out) const
{
    for (size_t i = 0; i < 256; ++i) {
        if (paletteCopy_) {
            const uint8_t* p = paletteCopy_->data() + 4 * i;
            out[i] = static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24);
        } else {
            out[i] = palette_ ? PixelToRgb(LibraryPixelFormat(), palette_->Base()[i]) : 0;
        }
    }
}

void Sprite::SetTint(int on, uint32_t rgb)
{
    tintOn_ = on;
    // Converted once, with the pixel format in force at this call; a later change of format does
    // not reach the stored value.
    tintColor_ = RgbToPixel(LibraryPixelFormat(), rgb);
}

// Rebuilds both tables from nothing. Raw sprites get -1 for every frame, as they have no row
// codes.
void Sprite::KeepRowStarts()
{
    rowStarts_.clear();
    frameRowStarts_.assign(frames_.size(), -1);
    solidBoxes_.clear();
    frameSolidBox_.assign(frames_.size(), -1);
    if (IsRaw())
        return;
    std::array<int32_t, kMaxBoxRows + 1> starts;
    std::vector<uint8_t> box;
    for (size_t i = 0; i < frames_.size(); ++i) {
        const SpriteFrame& f = frames_[i];
        if (!RowStarts(f, starts))
            continue;
        // An index is kept, not a pointer, because later inserts may move the vector's memory. The
        // frame takes |height| + 1 entries from here, the last being the end of its final row.
        frameRowStarts_[i] = static_cast<int32_t>(rowStarts_.size());
        rowStarts_.insert(rowStarts_.end(), starts.begin(), starts.begin() + Magnitude(f.height) + 1);
        // Small boxes only (tiles, floor patterns, flags): a kept box costs a byte a pixel.
        const int width = Magnitude(f.width), rows = Magnitude(f.height);
        box.resize(static_cast<size_t>(width) * static_cast<size_t>(rows));
        if (!box.empty() && box.size() <= kMostSolidBoxPixels &&
            DecodeSolidBox(starts.data(), width, rows, box.data())) {
            frameSolidBox_[i] = static_cast<int64_t>(solidBoxes_.size());
            solidBoxes_.insert(solidBoxes_.end(), box.begin(), box.end());
        }
    }
}

// A row is a series of groups: a control byte with the skip in its high four bits and the literal
// count in its low four, then the literals. A solid row 20 wide may be 0x0F with 15 values, then
// 0x05 with 5. On false the box is partly filled, and the caller drops it.
bool Sprite::DecodeSolidBox(const int32_t* starts, int width, int rows, uint8_t* box) const
{
    for (int row = 0; row < rows; ++row) {
        const uint8_t* p = pixels_.data() + starts[row];
        const uint8_t* const end = pixels_.data() + starts[row + 1];
        uint8_t* out = box + static_cast<size_t>(row) * static_cast<size_t>(width);
        // The groups must fill the row from its left end with no gap: a skip inside the box
        // leaves a pixel transparent.
        int x = 0;
        while (x < width) {
            if (p >= end || (*p >> 4) != 0)
                return false;
            const int count = *p++ & 15;
            const int n = std::min<int>(count, static_cast<int>(end - p));
            for (int k = 0; k < n && x < width; ++k, ++x) {
                // Light and shadow values change what lies beneath them, so a box holding one
                // cannot be drawn as plain pixels.
                if (p[k] >= usableColors_)
                    return false;
                out[x] = p[k];
            }
            p += n;
        }
    }
    return true;
}

void Sprite::BuildRowBounds()
{
    rowBounds_.assign(static_cast<size_t>(std::max<int16_t>(header_.rows, 0)), SpriteRowBounds{});
    const int64_t count = FrameCount();
    for (int64_t r = 0; r < header_.rows; ++r) {
        SpriteRowBounds& b = rowBounds_[r];
        // The last row may be short: with 4 columns and 10 frames, row 2 covers only frames 8 and
        // 9. Rows beyond the frames keep their initial bounds.
        for (int64_t c = 0; c < header_.columns && r * header_.columns + c < count; ++c) {
            const SpriteFrame& f = frames_[r * header_.columns + c];
            b.left = std::min(b.left, f.x);
            b.top = std::min(b.top, f.y);
            b.right = std::max(b.right, static_cast<int16_t>(f.x + Magnitude(f.width)));
            b.bottom = std::max(b.bottom, static_cast<int16_t>(f.y + Magnitude(f.height)));
        }
    }
}

bool Sprite::DecodeFrame(std::span<uint8_t> buffer, int frame) const
{
    if (!ValidFrame(frame))
        return false;
    const int fw = header_.frameWidth, fh = header_.frameHeight;
    // A buffer smaller than the cell shortens the decoded area instead of failing.
    const size_t cell = std::min(static_cast<size_t>(fw) * fh, buffer.size());
    const SpriteFrame& f = frames_[frame];
    if (IsRaw()) {
        const size_t available = pixels_.size() - std::min(pixels_.size(), static_cast<size_t>(f.offset));
        // An empty cell or pixel block may have no memory at all: memcpy must not see its null.
        if (const size_t n = std::min(cell, available); n > 0)
            std::memcpy(buffer.data(), pixels_.data() + f.offset, n);
        return true;
    }
    std::array<int32_t, kMaxBoxRows + 1> starts;
    if (!RowStarts(f, starts))
        return false;
    const int width = Magnitude(f.width), rows = Magnitude(f.height);
    const uint8_t* code = pixels_.data();
    for (int i = 0; i < rows; ++i) {
        const int64_t y = int64_t{f.y} + i;
        if (y < 0 || y >= fh)
            continue;
        // Columns of the box that land inside the cell and the buffer.
        const int64_t rowStart = y * fw + f.x;
        const int64_t lo = std::max<int64_t>(0, -int64_t{f.x});
        // Three limits: the box's width, the cell's right edge and the end of the buffer. For a
        // cell 40 wide and a box at x = -3 with width 50, lo is 3 and hi at most 43, so box
        // columns 3 to 42 land in cell columns 0 to 39.
        const int64_t hi = std::min<int64_t>({width, int64_t{fw} - f.x, static_cast<int64_t>(cell) - rowStart});
        if (lo == 0 && hi == width) {
            // The whole box row lands in the cell: only the box width limits the literals.
            uint8_t* row = buffer.data() + rowStart;
            const uint8_t* p = code + starts[i];
            const uint8_t* const end = code + starts[i + 1];
            int col = 0;
            while (p < end && col < width) {
                // Long opaque runs are groups of 15 literals without skips.
                while (end - p > 15 && *p == 0x0F && col + 15 <= width) {
                    // The loop's test has made sure of 16 more bytes of code and 15 free columns,
                    // so neither needs clipping here.
                    CopyLiterals(row + col, p + 1, 15);
                    p += 16;
                    col += 15;
                }
                // The loop above may have used up the code or filled the row, and reading a
                // control byte then would run past the row's end.
                if (p == end || col >= width)
                    break;
                const unsigned control = *p++;
                // Skipped columns are not written, which is how transparency works. At column 10 a
                // control byte of 0x35 moves to 13, and its 5 literals fill columns 13 to 17.
                col += static_cast<int>(control >> 4);
                const int n = static_cast<int>(std::min<ptrdiff_t>(control & 15, end - p));
                if (col + n > width) {
                    // Literals past the box's right edge are dropped, along with the rest of the
                    // row's code; they would otherwise fall outside the box.
                    if (col < width)
                        CopyLiterals(row + col, p, static_cast<size_t>(width - col));
                    break;
                }
                CopyLiterals(row + col, p, static_cast<size_t>(n));
                p += n;
                col += n;
            }
            continue;
        }
        int32_t p = starts[i];
        const int32_t end = starts[i + 1];
        int64_t col = 0;
        while (p < end && col < width) {
            const uint8_t control = code[p++];
            col += control >> 4;
            const int32_t n = std::min<int32_t>(control & 15, end - p);
            // Overlap of the literal run with the visible columns. With lo = 3, a run of 5 at
            // column 0 gives a = 3 and b = 5: the first three literals are passed over and the
            // other two are copied. Here col counts box columns, including hidden ones.
            const int64_t a = std::max(col, lo), b = std::min(col + n, hi);
            if (a < b)
                CopyLiterals(buffer.data() + rowStart + a, code + p + (a - col), static_cast<size_t>(b - a));
            p += n;
            col += n;
        }
    }
    return true;
}

// Sums each channel over the whole cell in 64 bits and divides with truncation, so reds of 10, 20
// and 31 average to 20. The colours come from the 16-bit palette, not from the file's.
uint32_t Sprite::AverageColor(int frame) const
{
    if (!IsRaw() || !ValidFrame(frame) || !palette_)
        return 0;
    const size_t count = static_cast<size_t>(header_.frameWidth) * header_.frameHeight;
    const size_t offset = static_cast<size_t>(frames_[frame].offset);
    // Not covered by FramesFit, which lets a raw frame of zero width or height pass without a full
    // cell behind its offset. The test for zero also keeps the division below from failing.
    if (count == 0 || offset + count > pixels_.size())
        return 0;
    const int format = LibraryPixelFormat();
    uint64_t r = 0, g = 0, b = 0;
    for (size_t i = 0; i < count; ++i) {
        int cr, cg, cb;
        UnpackRgb(format, palette_->Base()[pixels_[offset + i]], cr, cg, cb);
        r += cr;
        g += cg;
        b += cb;
    }
    return static_cast<uint32_t>((r / count) << 16 | (g / count) << 8 | (b / count));
}

int Sprite::LargestFrameInRow(int row) const
{
    const int64_t first = int64_t{row} * header_.columns;
    if (first > FrameCount())
        return 0;
    if (IsRaw())
        return static_cast<int>(first);
    int64_t best = first;
    int64_t bestBytes = 0;
    std::array<int32_t, kMaxBoxRows + 1> starts;
    for (int64_t i = std::max<int64_t>(first, 0); i < first + header_.columns && i < FrameCount(); ++i) {
        const SpriteFrame& f = frames_[i];
        if (!RowStarts(f, starts))
            continue;
        // Counts the row codes without the length table before them. Since only a larger count
        // replaces the best, the first of equal frames wins, and a row of empty frames gives its
        // first one.
        const int64_t bytes = starts[Magnitude(f.height)] - starts[0];
        if (bytes > bestBytes) {
            bestBytes = bytes;
            best = i;
        }
    }
    return static_cast<int>(best);
}

void Sprite::OutlineFrame(int frame, Surface& target, int x, int y, uint32_t colour) const
{
    if (!ValidFrame(frame))
        return;
    const SpriteFrame& f = frames_[frame];
    // One pixel is taken off at the left and top and two are added to the size: at x = 100, a box
    // at 10 and 20 wide gives a rectangle from 109 to 131.
    const int left = x + f.x - 1, top = y + f.y - 1;
    target.FrameRect(colour & 0xFFFF, Rect{left, top, left + f.width + 2, top + f.height + 2}, 1);
}

// The map sorts the offsets and merges equal ones, so the next key is where the following data
// begins. Offsets 0, 100, 100 and 250 in 400 bytes give sizes of 100, 150 and 150.
std::map<int32_t, int32_t> Sprite::DataSizes() const
{
    const int32_t end = static_cast<int32_t>(pixels_.size());
    std::map<int32_t, int32_t> sizes;
    for (const SpriteFrame& f : frames_)
        sizes.emplace(f.offset, 0);
    std::array<int32_t, kMaxBoxRows + 1> starts;
    const int32_t cell = header_.frameWidth * header_.frameHeight;
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        auto next = std::next(it);
        it->second = std::max((next == sizes.end() ? end : std::min(next->first, end)) - it->first, 0);
    }
    // A frame whose data runs on past the next offset keeps all of it.
    for (const SpriteFrame& f : frames_) {
        int32_t extent = 0;
        if (IsRaw())
            extent = f.width != 0 && f.height != 0 ? std::min(cell, end - f.offset) : 0;
        else if (RowStarts(f, starts))
            extent = starts[Magnitude(f.height)] - f.offset;
        int32_t& size = sizes[f.offset];
        size = std::max(size, extent);
    }
    return sizes;
}

// Leaves the frames outside the list with offsets into the old data, so the caller must remove or
// blank them and then call KeepRowStarts. An index must not appear twice, since its offset would
// already be a new one when looked up again.
void Sprite::CompactData(const std::vector<int>& keep)
{
    // Taken before the loop rewrites any offset, as the sizes are found by the old ones.
    const std::map<int32_t, int32_t> sizes = DataSizes();
    std::vector<uint8_t> data;
    std::map<int32_t, int32_t> moved;
    for (int i : keep) {
        SpriteFrame& f = frames_[i];
        // Maps old offsets to new ones. If three kept frames have offsets 100, 250 and 100 with
        // sizes of 150, the new offsets are 0, 150 and 0, and the data is 300 bytes long.
        auto [it, added] = moved.emplace(f.offset, static_cast<int32_t>(data.size()));
        if (added) {
            const int32_t size = sizes.at(f.offset);
            data.insert(data.end(), pixels_.begin() + f.offset, pixels_.begin() + f.offset + size);
        }
        f.offset = it->second;
    }
    pixels_ = std::move(data);
    header_.pixelDataSize = static_cast<int32_t>(pixels_.size());
}

void Sprite::KeepRowMask(std::span<const uint8_t> mask)
{
    const int64_t count = FrameCount();
    std::vector<uint8_t> frameMask(static_cast<size_t>((count + 7) / 8), 0);
    for (int64_t r = 0; r < header_.rows; ++r) {
        // Row 10 is tested in byte 1 with 0x80 >> 2 = 0x20. Rows beyond the end of the mask count
        // as unmarked.
        const bool marked = static_cast<size_t>(r >> 3) < mask.size() && (mask[r >> 3] & (0x80 >> (r & 7)));
        for (int64_t c = 0; marked && c < header_.columns && r * header_.columns + c < count; ++c) {
            const int64_t f = r * header_.columns + c;
            frameMask[f >> 3] |= static_cast<uint8_t>(0x80 >> (f & 7));
        }
    }
    KeepFrameMask(frameMask);
}

// Dropped frames stay in the table as blank entries, so frame numbers, rows and columns keep their
// meaning; KeepFrameList closes the gaps instead.
void Sprite::KeepFrameMask(std::span<const uint8_t> mask)
{
    std::vector<int> keep;
    for (int i = 0; i < FrameCount(); ++i)
        if (static_cast<size_t>(i >> 3) < mask.size() && (mask[i >> 3] & (0x80 >> (i & 7))))
            keep.push_back(i);
    // With every frame kept there is nothing to drop, so the data is not even repacked.
    if (static_cast<int>(keep.size()) == FrameCount())
        return;
    CompactData(keep);
    std::vector<bool> kept(frames_.size(), false);
    for (int i : keep)
        kept[i] = true;
    for (size_t i = 0; i < frames_.size(); ++i)
        if (!kept[i])
            frames_[i] = SpriteFrame{};
    // Kept row starts are positions in the pixel data, which has just been repacked.
    KeepRowStarts();
}

// Flags of 1, 0, 1, 1 come back as 0, 0, 1, 2. The first kept frame and a dropped one both read 0,
// so a caller who must tell them apart has to keep the original flags. Rows and columns in the
// header are not touched; KeepRowList sees to the rows.
void Sprite::KeepFrameList(std::span<int> flags)
{
    std::vector<int> keep;
    for (int i = 0; i < FrameCount(); ++i)
        if (static_cast<size_t>(i) < flags.size() && flags[i])
            keep.push_back(i);
    // Works on the old table, so it must run before the frames are moved to their new places.
    CompactData(keep);
    std::vector<SpriteFrame> table;
    table.reserve(keep.size());
    for (size_t i = 0; i < flags.size() && i < static_cast<size_t>(FrameCount()); ++i)
        flags[i] = 0;
    for (size_t k = 0; k < keep.size(); ++k) {
        table.push_back(frames_[keep[k]]);
        flags[keep[k]] = static_cast<int>(k);
    }
    frames_ = std::move(table);
    header_.frameCount = static_cast<int16_t>(frames_.size());
    KeepRowStarts();
}

void Sprite::KeepRowList(std::span<int> flags)
{
    const int64_t count = FrameCount();
    std::vector<int> frameFlags(static_cast<size_t>(count), 0);
    int kept = 0;
    for (int64_t r = 0; r < header_.rows; ++r) {
        const bool marked = static_cast<size_t>(r) < flags.size() && flags[r];
        for (int64_t c = 0; marked && c < header_.columns && r * header_.columns + c < count; ++c)
            frameFlags[r * header_.columns + c] = 1;
        // The new number is the count of rows kept so far: flags 0, 1, 1 become 0, 0, 1.
        if (static_cast<size_t>(r) < flags.size())
            flags[r] = marked ? kept : 0;
        kept += marked;
    }
    // Whole rows are taken out, so the remaining frames still line up with the columns. The row
    // count is set afterwards, and the bounds come last because they are built from the new rows
    // and the new table.
    KeepFrameList(frameFlags);
    header_.rows = static_cast<int16_t>(kept);
    BuildRowBounds();
}

void Sprite::ReduceRows(int n)
{
    if (n <= 0)
        return;
    // Keeps every step-th row, starting with row 0: 32 rows and n = 8 give a step of 4 and rows 0,
    // 4, up to 28. The division rounds down, so 10 rows and n = 4 give a step of 2 and keep five.
    // A step below 2 would drop nothing, so the sprite is left alone.
    const int step = header_.rows / n;
    if (step < 2)
        return;
    std::vector<int> flags(static_cast<size_t>(header_.rows));
    for (int r = 0; r < header_.rows; ++r)
        flags[r] = r % step == 0;
    KeepRowList(flags);
}

} // namespace library
