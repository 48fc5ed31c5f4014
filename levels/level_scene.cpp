/*
 * Loads the sprites a level names and draws its floor tiles. The constructor works in a fixed
 * order: sprites are loaded while the object records are still in the map, then the records move
 * into the grid, which looks sprites up through a table over the same list. DrawFloors finds the
 * visible tiles, joins neighbours with the same floor into rectangles, and fills each by copying a
 * prepared pattern or, where the picture depends on the background, by drawing frames.
 */
#include "levels/level_scene.h"

#include "library/blob_archive.h"
#include "library/floor_div.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/rect_clip.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/core/path_resolver.h"

#include <algorithm>
#include <vector>

using namespace library;

namespace levels {

namespace {

// Adjusted palette, blit mode 3.
constexpr uint32_t kFloorFlags = 0x80000003;

// The picture a floor's frame leaves on a 16-bit target, when that picture does not depend on
// what was there before (no transparent or shading pixel, the box filling the cell): such a
// floor is copied row by row instead of drawn frame by frame, with the same pixels.
struct FloorPattern {
    // The key DrawFloors looks patterns up by; it is set even when no pattern could be made, so a
    // failed attempt is not repeated within the call.
    const Sprite* sprite = nullptr;
    int width = 0;
    int height = 0;
    // Each row repeated across the target and one frame more, so that any stretch of a row is
    // one copy; empty: the floor is drawn.
    int rowLength = 0;
    std::vector<uint16_t> pixels;
};

// Finds out whether a floor hides its background by drawing it once over black and once over
// white: a pixel that lets anything through differs between the two. Each early return leaves
// `pixels` empty, which tells the caller to draw the floor instead. The frame width must be above
// 0, as it divides below; DrawFloors skips other floors first.
FloorPattern MakePattern(Sprite& floor, int format, int targetWidth)
{
    FloorPattern pattern;
    pattern.sprite = &floor;
    const int fw = floor.Header().frameWidth, fh = floor.Header().frameHeight;
    if (floor.FrameCount() < 1 || (format != kPixelFormat555 && format != kPixelFormat565))
        return pattern;
    const SpriteFrame& f = floor.Frames()[0];
    // The first frame must cover its whole cell, or the gaps would show the background. The limit
    // of 65,536 pixels bounds the memory a pattern takes.
    if (f.x != 0 || f.y != 0 || f.width != fw || f.height != fh || int64_t{fw} * fh > 256 * 256)
        return pattern;
    PixelBuffer dark(fw, fh, format), light(fw, fh, format);
    Surface onDark(&dark), onLight(&light);
    onDark.FillRect(0, nullptr);
    onLight.FillRect(0xFFFF, nullptr);
    floor.Draw(0, onDark, 0, 0, kFloorFlags);
    floor.Draw(0, onLight, 0, 0, kFloorFlags);
    // A copy may start up to fw - 1 pixels into a row and run for the target's width. With fw 64
    // and a target of 100, the row is (1 + 2) * 64 = 192 long, and the furthest read ends at 63 +
    // 100 = 163.
    const int rowLength = (targetWidth / fw + 2) * fw;
    // Filled apart from the pattern, so that a mismatch found in a later row still returns one
    // with empty `pixels`.
    std::vector<uint16_t> pixels(static_cast<size_t>(rowLength) * fh);
    for (int y = 0; y < fh; ++y) {
        const auto* a = reinterpret_cast<const uint16_t*>(dark.Row(y));
        const auto* b = reinterpret_cast<const uint16_t*>(light.Row(y));
        if (!std::equal(a, a + fw, b))
            return pattern;
        for (int x = 0; x < rowLength; x += fw)
            std::copy(a, a + fw, pixels.begin() + static_cast<ptrdiff_t>(y) * rowLength + x);
    }
    pattern.width = fw;
    pattern.height = fh;
    pattern.rowLength = rowLength;
    pattern.pixels = std::move(pixels);
    return pattern;
}

// The remainder in 0 to b - 1 for a positive b, also left of or above the level's origin: -3 and
// 16 give 13, where % alone gives -3 and would index before the pattern.
int Modulo(int64_t a, int b)
{
    const int64_t m = a % b;
    return static_cast<int>(m < 0 ? m + b : m);
}

// Copies the pattern, anchored at level pixel (0, 0), over `area` of the target.
void CopyPattern(const FloorPattern& pattern, Surface& target, const Rect& area, int originX, int originY)
{
    int pitch = 0, bytes = 0;
    uint8_t* bits = target.Lock(&pitch, &bytes);
    if (bits && bytes == 2)
        for (int y = area.top; y < area.bottom; ++y) {
            // Only the row has to wrap for each line; across, the repeated pattern row is long
            // enough for one straight copy. Nothing is clipped here, so `area` must already lie on
            // the target and be no wider than it.
            const uint16_t* source = pattern.pixels.data() +
                static_cast<size_t>(Modulo(int64_t{y} + originY, pattern.height)) * pattern.rowLength +
                Modulo(int64_t{area.left} + originX, pattern.width);
            auto* line = reinterpret_cast<uint16_t*>(bits + static_cast<ptrdiff_t>(y) * pitch);
            std::copy(source, source + area.Width(), line + area.left);
        }
    target.Unlock();
}

} // namespace

LevelScene::LevelScene(const std::filesystem::path& path, const std::filesystem::path& blobFolder)
    : LevelMap(path)
    , blobFolder_(blobFolder)
    , levelFolder_(path.parent_path())
{
    if (!Loaded())
        return;
    LoadSprites(FloorSpriteNames(), floorSprites_, nullptr);
    // Must come before TakeObjects below, which empties the list these masks are built from.
    const std::vector<RowMask> masks = BuildRowMasks(Objects(), ObjectSpriteNames().size());
    LoadSprites(ObjectSpriteNames(), objectSprites_, &masks);

    // The ramps are not members of this scene: loading another level sets them again.
    for (int ramp = 0; ramp < LevelHeader::kLights; ++ramp)
        SetRampColor(ramp, Header().lights[static_cast<size_t>(ramp)]);

    // Keeps the order of the names, with null for a sprite that did not load, so a record's sprite
    // index fits this list unchanged.
    objectPointers_.reserve(objectSprites_.size());
    for (const std::unique_ptr<Sprite>& sprite : objectSprites_)
        objectPointers_.push_back(sprite.get());
    objectTable_ = SpriteTable(objectPointers_);
    // The grid keeps the address of objectTable_, so the scene has to stay where it was built.
    // From here on the records are reached through Grid(), not Objects().
    grid_ = std::make_unique<ObjectGrid>(&objectTable_, TakeObjects(), PixelWidth(), PixelHeight());
}

// The grid goes before the sprites its table points at.
LevelScene::~LevelScene()
{
    grid_.reset();
}

std::vector<LevelScene::RowMask> LevelScene::BuildRowMasks(std::span<const LevelObjectRecord> objects,
                                                           size_t spriteCount)
{
    std::vector<RowMask> masks(spriteCount, RowMask{});
    for (const LevelObjectRecord& object : objects) {
        const uint32_t index = object.SpriteIndex();
        if (index >= spriteCount)
            continue;
        const uint32_t row = object.AnimationRow();
        // Row 10 sets bit 0x80 >> 2 = 0x20 of byte 1. A record's row has seven bits, so the
        // highest byte touched is 15, well inside the mask.
        masks[index][row / 8] |= static_cast<uint8_t>(0x80 >> (row % 8));
    }
    return masks;
}

bool LevelScene::FindArchive(const std::string& name, std::filesystem::path& found) const
{
    // Names from the file are archive names, never paths.
    if (!platform::IsSafeMemberName(name))
        return false;
    return platform::FindFile(blobFolder_, name, &found) || platform::FindFile(levelFolder_, name, &found);
}

// Takes the first name not yet tried, opens its archive, and serves every later entry naming the
// same archive, ignoring case, before going on. An entry that fails at any step stays null and
// keeps its place, so indexes still match the level's tables.
void LevelScene::LoadSprites(const std::vector<LevelSpriteName>& names, std::vector<std::unique_ptr<Sprite>>& sprites,
                             const std::vector<RowMask>* masks)
{
    sprites.clear();
    sprites.resize(names.size());
    std::vector<bool> tried(names.size(), false);
    for (size_t i = 0; i < names.size(); ++i) {
        if (tried[i])
            continue;
        std::filesystem::path found;
        std::unique_ptr<BlobArchive> archive;
        if (FindArchive(names[i].archive, found)) {
            archive = std::make_unique<BlobArchive>(found.string(), false);
            ++archivesOpened_;
        }
        for (size_t j = i; j < names.size(); ++j) {
            if (tried[j] || !platform::EqualsNoCase(names[j].archive, names[i].archive))
                continue;
            // Marked before the checks below, so a missing archive is looked for once and not
            // again for each entry that names it.
            tried[j] = true;
            if (!archive || !archive->HasMember(names[j].member))
                continue;
            auto sprite = std::make_unique<Sprite>(archive.get(), names[j].member, false);
            if (sprite->FrameCount() == 0)
                continue;
            // Masks are numbered like the names, so entry j needs its own mask and not that of i,
            // which only chose the archive.
            if (masks)
                sprite->KeepRowMask((*masks)[j]);
            sprites[j] = std::move(sprite);
        }
    }
}

Sprite* LevelScene::FloorSprite(uint32_t index) const
{
    return index < floorSprites_.size() ? floorSprites_[index].get() : nullptr;
}

Sprite* LevelScene::ObjectSprite(uint32_t index) const
{
    return index < objectSprites_.size() ? objectSprites_[index].get() : nullptr;
}

void LevelScene::DrawFloors(Surface& target, int originX, int originY, const Rect* rect) const
{
    if (!rect || rect->IsEmpty() || !Loaded())
        return;
    const int32_t width = Header().width, height = Header().height;
    const std::span<const uint8_t> tiles = Tiles();
    const auto floorAt = [&](int64_t column, int64_t row) -> Sprite* {
        if (width <= 0 || height <= 0 || tiles.size() < LevelFile::kTileBytes)
            return nullptr;
        // A position outside the level on either axis takes both coordinates from the first tile,
        // not from the nearest edge.
        if (column < 0 || row < 0 || column >= width || row >= height)
            column = row = 0;
        const size_t at = static_cast<size_t>(row * width + column) * LevelFile::kTileBytes;
        if (at + 1 >= tiles.size())
            return nullptr;
        // The low seven bits of a tile's first byte choose the floor, 0 to 127; the top bit is
        // dropped here.
        return FloorSprite(tiles[at] & 0x7F);
    };

    // The right edge is exclusive, so the last pixel is right - 1: a rectangle from 0 to 32 ends
    // in column 1, not 2. The division has to round down, so that pixel -1 falls in column -1.
    const int firstColumn = FloorDiv(rect->left, kTileSize), lastColumn = FloorDiv(int64_t{rect->right} - 1, kTileSize);
    const int firstRow = FloorDiv(rect->top, kTileSize), lastRow = FloorDiv(int64_t{rect->bottom} - 1, kTileSize);
    const Rect saved = target.GetClipRect();
    // An empty clip rectangle is taken to mean the whole target.
    const Rect bounds = saved.IsEmpty() ? Rect{0, 0, target.Width(), target.Height()} : saved;
    // Only the tiles whose squares meet the target's clip rectangle.
    const int fromColumn = std::max<int64_t>(firstColumn, FloorDiv(int64_t{bounds.left} + originX, kTileSize));
    const int toColumn = std::min<int64_t>(lastColumn, FloorDiv(int64_t{bounds.right} - 1 + originX, kTileSize));
    const int fromRow = std::max<int64_t>(firstRow, FloorDiv(int64_t{bounds.top} + originY, kTileSize));
    const int toRow = std::min<int64_t>(lastRow, FloorDiv(int64_t{bounds.bottom} - 1 + originY, kTileSize));
    if (fromColumn > toColumn || fromRow > toRow)
        return;
    // Both counts are at least 1 after the check above, and the tile at column c and row r of this
    // window is entry r * across + c.
    const size_t across = static_cast<size_t>(toColumn - fromColumn + 1),
                 down = static_cast<size_t>(toRow - fromRow + 1);
    std::vector<Sprite*> floors(across * down);
    for (size_t r = 0; r < down; ++r)
        for (size_t c = 0; c < across; ++c)
            floors[r * across + c] = floorAt(fromColumn + static_cast<int64_t>(c), fromRow + static_cast<int64_t>(r));

    // A floor's picture repeats from level pixel (0, 0), whatever tile shows it: neighbouring
    // tiles of one floor are drawn together, as one rectangle clipped once.
    std::vector<bool> done(floors.size(), false);
    // Lives for one call, so each floor is tested at most once per call, and its pixels always
    // suit this target's format and width.
    std::vector<FloorPattern> patterns;
    for (size_t r = 0; r < down; ++r)
        for (size_t c = 0; c < across; ++c) {
            Sprite* floor = floors[r * across + c];
            if (done[r * across + c] || !floor)
                continue;
            // Grows the rectangle to the right first, then down for as long as a whole row of that
            // width shows the same floor and is still free.
            size_t w = 1, h = 1;
            while (c + w < across && floors[r * across + c + w] == floor && !done[r * across + c + w])
                ++w;
            const auto rowMatches = [&](size_t row) {
                for (size_t k = c; k < c + w; ++k)
                    if (floors[row * across + k] != floor || done[row * across + k])
                        return false;
                return true;
            };
            while (r + h < down && rowMatches(r + h))
                ++h;
            // Marked before the size and clip checks, so a floor skipped by them is not taken up
            // again from its other tiles.
            for (size_t y = r; y < r + h; ++y)
                for (size_t x = c; x < c + w; ++x)
                    done[y * across + x] = true;

            const int fw = floor->Header().frameWidth, fh = floor->Header().frameHeight;
            if (fw <= 0 || fh <= 0)
                continue;
            const int64_t x0 = (fromColumn + static_cast<int64_t>(c)) * kTileSize;
            const int64_t y0 = (fromRow + static_cast<int64_t>(r)) * kTileSize;
            const Rect area{static_cast<int32_t>(x0 - originX), static_cast<int32_t>(y0 - originY),
                            static_cast<int32_t>(x0 - originX + static_cast<int64_t>(w) * kTileSize),
                            static_cast<int32_t>(y0 - originY + static_cast<int64_t>(h) * kTileSize)};
            // Cut by the target's clip only, not by `rect`: a tile that `rect` merely touches is
            // drawn whole.
            const Rect clipped = Intersect(area, bounds);
            if (clipped.IsEmpty())
                continue;
            // Points into `patterns`, which may move when it grows, so it is looked up afresh for
            // each rectangle.
            const FloorPattern* pattern = nullptr;
            for (const FloorPattern& made : patterns)
                if (made.sprite == floor)
                    pattern = &made;
            if (!pattern)
                pattern = &patterns.emplace_back(MakePattern(*floor, target.PixelFormat(), target.Width()));
            if (!pattern->pixels.empty()) {
                CopyPattern(*pattern, target, clipped, originX, originY);
                continue;
            }
            // Whole frames are drawn below and may overhang the rectangle; the clip keeps them off
            // neighbouring floors.
            target.SetClipRect(clipped);
            // Steps back to the frame edge at or before the clipped corner, counted from level
            // pixel 0, so separate rectangles of one floor join without a seam. With fw 64,
            // originX 100 and left 0, the start is 1 * 64 - 100 = -36.
            const int64_t startX = int64_t{FloorDiv(clipped.left + int64_t{originX}, fw)} * fw - originX;
            const int64_t startY = int64_t{FloorDiv(clipped.top + int64_t{originY}, fh)} * fh - originY;
            for (int64_t y = startY; y < clipped.bottom; y += fh)
                for (int64_t x = startX; x < clipped.right; x += fw)
                    floor->Draw(0, target, static_cast<int>(x), static_cast<int>(y), kFloorFlags);
        }
    target.SetClipRect(saved);
}

} // namespace levels
