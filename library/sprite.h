#pragma once
// One sprite file (.cfs) in memory: a 256-colour palette, a frame table laid out as animation
// rows and columns, and the frames' pixels, run-length coded with transparency or raw. Reads
// versions 1 to 5 and writes version 5. A sprite is a Surface so that it can be handed to any
// surface's Draw as a source; it has no pixel memory of its own.
#include "library/sprite_draw_item.h"
#include "library/sprite_frame.h"
#include "library/sprite_header.h"
#include "library/surface.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class BlobArchive;
class ResourceModule;
struct PaletteEntry;

class Sprite : public Surface {
public:
    // The decoder and the blitter keep the rows of one box in a table of this many entries.
    static constexpr int kMaxBoxRows = 1499;
    static constexpr size_t kPaletteBytes = 1024;
    // No sprite file is larger: pixel data of a 32-bit size, with the headers and tables before it.
    static constexpr uint64_t kMaxFileBytes = (uint64_t{1} << 31) + (uint64_t{1} << 22);
    // Boxes solid throughout up to this many pixels keep their values for drawing.
    static constexpr size_t kMostSolidBoxPixels = 256 * 256;

    // From the file at `path`; when it names no existing file and a module is given, from the
    // module's "CFS" resource of the id's low 16 bits, laid out as the file.
    Sprite(std::string_view path, const ResourceModule* module, int resourceId, bool keepPaletteCopy);
    // From an open file at an offset from its start (a negative offset reads on from where it is).
    Sprite(std::FILE* file, long offset, bool keepPaletteCopy);
    // From an archive member; never reads past the member.
    Sprite(BlobArchive* archive, std::string_view member, bool keepPaletteCopy);
    // From a sprite file image in memory.
    Sprite(std::span<const uint8_t> bytes, bool keepPaletteCopy);
    ~Sprite() override;

    // A sprite has no memory to lose.
    bool Restore() override;

    // Surface::Draw draws onto a sprite's own (absent) memory; the calls below draw the sprite.
    using Surface::Draw;
    // Draws the frame with its cell at (x, y) (the cell's centre with BlitFlags::kCentre), or
    // collects it when the target is the deferred one. `tintKey` is (hue << 16) | (saturation
    // << 8) | value, three signed bytes; 0 = no tint. Frames that do not exist draw nothing.
    void Draw(int frame, Surface& target, int x, int y, uint32_t flags, int32_t tintKey = 0, int sortBias = 0,
              const RecolorTable* recolor = nullptr, PaletteEntry* paletteOverride = nullptr);
    // Draws the frame with its box's top-left corner at (x, y).
    void DrawFrameAt(int frame, Surface& target, int x, int y, uint32_t flags, int32_t tintKey = 0,
                     const RecolorTable* recolor = nullptr, PaletteEntry* paletteOverride = nullptr);
    // The cached palette to draw with for a tint key: one of eight slots, the least recently
    // used one remade for a new key.
    PaletteEntry* TintedPalette(int32_t key);
    // Surface::Draw's sprite modes (3-11): the frame and mirror switches of g_spriteDrawState
    // onto a 16-bit target, source rectangle in the frame's box, `palette` 256 colours.
    void BlitFrame(Surface& target, const Rect& source, const Rect& destination, uint32_t flags,
                   const uint16_t* palette) override;

    // Reads a sprite file image in place of what the sprite held. Bytes that are not a whole,
    // sound sprite file are refused: false, the sprite left empty, and `error` (when given) says
    // why.
    bool Parse(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Reads a whole sprite from the file's position, at most to the file's end, and builds the
    // row bounds. A file that is short or whose counts, sizes and offsets do not fit its data is
    // refused: false, and the sprite is left empty (no frames, no rows).
    bool Read(std::FILE* file);
    // Writes version 5 through a safe save: false when the file cannot be written, and `error`
    // (when given) says why.
    bool Save(const std::string& path, std::string* error = nullptr) const;
    bool Write(std::FILE* file) const;
    std::vector<uint8_t> WriteBytes() const;
    // The same sprite as a version-4 file (its header's version-5 fields are dropped).
    std::vector<uint8_t> WriteBytesV4() const;
    bool SaveV4(const std::string& path, std::string* error = nullptr) const;
    // The file palette as written: the kept copy, or the 16-bit palette converted back.
    std::array<uint8_t, kPaletteBytes> PaletteBytes() const;

    // The older headers, as the bytes after the version word, in the current layout.
    static SpriteHeader ConvertHeaderV2(std::span<const uint8_t, 30> bytes);
    static SpriteHeader ConvertHeaderV3(std::span<const uint8_t, 56> bytes);
    static SpriteHeader ConvertHeaderV4(std::span<const uint8_t, 127> bytes);
    // The header of a sprite file image of any version, in the current layout; none when the
    // bytes are too short for the header their version word names.
    static std::optional<SpriteHeader> ReadHeader(std::span<const uint8_t> bytes);
    // What ImageBytes needs to see: the version word and the longest header.
    static constexpr size_t kHeadBytes = 2 + SpriteHeader::kBytes;
    // The length of the sprite image whose first bytes (kHeadBytes, or all the file has) are
    // `head`, as its header's counts and sizes say; no more than the head for one Parse refuses by
    // the head alone. Parse reads nothing beyond.
    static uint64_t ImageBytes(std::span<const uint8_t> head);
    // Takes the descriptive fields of `from` (name, info, animation time, sort adjust and
    // transform, blit mode, row meaning, user palette range); counts and sizes stay.
    void SetDescription(const SpriteHeader& from);

    // The file palette when a copy is kept, else the 16-bit palette converted back; 0x00RRGGBB.
    void ExportPalette(std::span<uint32_t, 256> out) const;
    // The colour (0x00RRGGBB) is kept as a pixel of the library pixel format.
    void SetTint(int on, uint32_t rgb);
    void BuildRowBounds();
    // Writes the frame's pixel values into a frame-width x frame-height buffer at the box's place
    // in the cell; transparent pixels and pixels outside the cell or the buffer are left alone.
    // Mirroring is not applied. False for a frame that does not exist.
    bool DecodeFrame(std::span<uint8_t> buffer, int frame) const;
    // Average colour (0x00RRGGBB) of a raw frame's cell; 0 for run-length coded sprites.
    uint32_t AverageColor(int frame) const;
    // The frame of the row whose run-length code is longest.
    int LargestFrameInRow(int row) const;
    // A one-pixel frame one pixel outside the entry's box at (x, y).
    void OutlineFrame(int frame, Surface& target, int x, int y, uint32_t colour) const;

    // Frame subsets; masks hold one bit per row or frame, most significant bit first.
    void KeepRowMask(std::span<const uint8_t> mask);
    void KeepFrameMask(std::span<const uint8_t> mask);
    // flags: one per frame; on return the new index of each kept frame, 0 for dropped ones.
    void KeepFrameList(std::span<int> flags);
    // flags: one per row; on return the new row number of each kept row, 0 for dropped ones.
    void KeepRowList(std::span<int> flags);
    void ReduceRows(int n);

    // Start offsets in the pixel data of the box's row codes, the end of the last row after
    // them (|height| + 1 values), for a run-length coded entry. False when the entry's row
    // table or codes do not lie inside the pixel data or the box is too tall.
    bool RowStarts(const SpriteFrame& frame, std::array<int32_t, kMaxBoxRows + 1>& starts) const;

    const SpriteHeader& Header() const { return header_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    const std::vector<SpriteFrame>& Frames() const { return frames_; }
    const std::vector<uint8_t>& PixelData() const { return pixels_; }
    const std::vector<uint8_t>& ExtraData() const { return extra_; }
    // The file palette as read, when the sprite was asked to keep it; else null.
    const std::array<uint8_t, kPaletteBytes>* PaletteCopy() const { return paletteCopy_.get(); }
    const PaletteEntry* Palette() const { return palette_; }
    int UsableColors() const { return usableColors_; }
    bool IsRaw() const { return (header_.compileFlags & SpriteHeader::kRawFrames) != 0; }
    const std::vector<SpriteRowBounds>& RowBounds() const { return rowBounds_; }
    const std::string& Path() const { return path_; }
    int ResourceId() const { return resourceId_; }
    int TintOn() const { return tintOn_; }
    uint16_t TintColor() const { return tintColor_; }

protected:
    // A tinted palette in use, with its tint key and last use in centiseconds.
    struct TintSlot {
        PaletteEntry* palette = nullptr;
        int32_t key = 0;
        int32_t time = 0;
    };
    static constexpr int kTintSlots = 8;
    std::array<TintSlot, kTintSlots> tintSlots_{};

private:
    bool ParseBody(const SpriteHeader& header, std::span<const uint8_t> body);
    bool FramesFit() const;
    void Clear();
    // Data size by offset: to the next larger offset of any entry or the end of the data, or
    // further when an entry's own data runs on.
    std::map<int32_t, int32_t> DataSizes() const;
    // Keeps the data of the entries of `keep` (by index, in order), copying shared data once.
    void CompactData(const std::vector<int>& keep);
    bool ValidFrame(int frame) const { return frame >= 0 && frame < FrameCount(); }
    // Keeps the row starts of every run-length coded entry, so that drawing does not parse its
    // row table again, and the values of entries whose box is solid throughout; called whenever
    // the frames or their data change.
    void KeepRowStarts();
    // The kept row starts of a valid frame (as RowStarts makes them); null when it has none.
    const int32_t* KeptRowStarts(int frame) const
    {
        const size_t i = static_cast<size_t>(frame);
        return i < frameRowStarts_.size() && frameRowStarts_[i] >= 0 ? rowStarts_.data() + frameRowStarts_[i] : nullptr;
    }
    // The kept values of a valid frame whose box is solid throughout; null for others.
    const uint8_t* SolidBox(int frame) const
    {
        const size_t i = static_cast<size_t>(frame);
        return i < frameSolidBox_.size() && frameSolidBox_[i] >= 0 ? solidBoxes_.data() + frameSolidBox_[i] : nullptr;
    }
    // The values of a run-length coded box into `box` (width x rows); false when a pixel of it is
    // transparent or not solid.
    bool DecodeSolidBox(const int32_t* starts, int width, int rows, uint8_t* box) const;

    SpriteHeader header_;
    std::vector<uint8_t> extra_;
    bool keepPaletteCopy_ = false;
    std::unique_ptr<std::array<uint8_t, kPaletteBytes>> paletteCopy_;
    int usableColors_ = 256;
    std::vector<uint8_t> pixels_;
    std::vector<SpriteFrame> frames_;
    const ResourceModule* module_ = nullptr;
    int resourceId_ = 0;
    std::string path_;
    PaletteEntry* palette_ = nullptr;
    std::vector<SpriteRowBounds> rowBounds_;
    std::vector<int32_t> rowStarts_;
    // Per frame: where its row starts begin in rowStarts_, or -1.
    std::vector<int32_t> frameRowStarts_;
    // The values of boxes whose every pixel is a solid value, row by row; per frame where its
    // box begins in solidBoxes_, or -1.
    std::vector<uint8_t> solidBoxes_;
    std::vector<int64_t> frameSolidBox_;
    int tintOn_ = 0;
    uint16_t tintColor_ = 0;
};

} // namespace library
