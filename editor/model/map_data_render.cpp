// Drawing a map into its view: floors, objects, then overlays, into the dirty rectangles of the
// scroll surface, and the radar image of one pixel per tile.
#include "editor/model/map_data.h"

#include "editor/model/sprite_catalogue.h"
#include "levels/draw_level_objects.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/scroll_surface.h"
#include "library/shade_tables.h"
#include "library/sort_search.h"
#include "library/sprite.h"
#include "platform/core/path_resolver.h"

#include <algorithm>

namespace {

constexpr uint32_t kNormalSprite = 3;

// Divides rounding down, where plain division rounds toward zero, so pixels left of or above the
// map land in negative tiles instead of sharing tile 0. With b = 10, -1 gives -(10 / 10) = -1, -10
// gives -(19 / 10) = -1 and -11 gives -2. Needs b > 0; the 64-bit step keeps the negation of the
// lowest int from overflowing.
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -static_cast<int>((-static_cast<int64_t>(a) + b - 1) / b);
}

// Rectangles that do not overlap give right < left or bottom < top; nothing is normalised here, so
// the caller tests the result before using it.
Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Grid lines: ordinary ones and those of every fifth grid cell.
uint32_t GridColour(int pixelFormat, bool fifth)
{
    if (pixelFormat == kPixelFormat555)
        return fifth ? 0x4010 : 0x2204;
    return fifth ? 0x8010 : 0x4404;
}

// Takes channels of 0 to 255 and drops the low bits each field has no room for; a larger value
// would spill into the next field. In 565, red 255, green 128 and blue 8 give 0xF800 + 0x0400 + 1
// = 0xFC01.
uint16_t PackRadarPixel(int pixelFormat, uint32_t red, uint32_t green, uint32_t blue)
{
    if (pixelFormat == kPixelFormat555)
        return static_cast<uint16_t>((red & 0xF8) * 128 + (green & 0xF8) * 4 + blue / 8);
    return static_cast<uint16_t>((red & 0xF8) * 256 + (green & 0xFC) * 8 + blue / 8);
}

} // namespace

void MapData::Draw(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid)
{
    if (front_)
        DrawView(*front_, 0, 0, scrollColumn, scrollRow, physics, vision, objectFrames, grid);
}

// Brings the scroll surface up to date one dirty rectangle at a time, then copies it to the target
// at (x, y). What was painted on earlier calls is kept, so a call with nothing dirty costs only
// the copy.
void MapData::DrawView(Surface& target, int x, int y, int scrollColumn, int scrollRow, bool physics, bool vision,
                       bool objectFrames, bool grid)
{
    if (!scroll_)
        return;
    const std::array<bool, 4> switches = {physics, vision, objectFrames, grid};
    // Overlays and object frames are painted into the same surface as the floors, so switching one
    // off can only be shown by painting everything again.
    if (switches != lastSwitches_) {
        Invalidate(nullptr);
        lastSwitches_ = switches;
    }
    scroll_->ScrollTo(scrollColumn * kTileSize, scrollRow * kTileSize);
    Rect dirty;
    while (scroll_->NextDirtyRect(dirty)) {
        // The three passes paint over one another, so their order matters. With origin 0, map
        // pixels and surface coordinates are the same numbers.
        DrawFloors(*scroll_, 0, 0, dirty, tiles_, kMapSide, kMapSide, 0, 0, false);
        DrawObjects(*scroll_, 0, 0, dirty, objectFrames);
        DrawOverlays(*scroll_, 0, 0, dirty, tiles_, kMapSide, kMapSide, physics, vision, grid);
    }
    scroll_->DrawOnto(nullptr, target, x, y, 0, nullptr);
}

// Paints the part of the tile grid under `rect`, given in map pixels; a map pixel lands on the
// target at its position less the origin. The tiles are a parameter, stored row by row with
// `tilesAcross` to a row.
void MapData::DrawFloors(Surface& target, int originX, int originY, const Rect& rect, std::span<const MapTile> tiles,
                         int tilesAcross, int tilesDown, int patternOffsetX, int patternOffsetY, bool radarMode)
{
    // The right and bottom edges are exclusive, hence the -1: a rectangle ending exactly on a tile
    // border does not pull in the next tile.
    const int firstColumn = FloorDiv(rect.left, kTileSize), lastColumn = FloorDiv(rect.right - 1, kTileSize);
    const int firstRow = FloorDiv(rect.top, kTileSize), lastRow = FloorDiv(rect.bottom - 1, kTileSize);
    // Each tile drawn below narrows the clip to itself, so the caller's is kept here and put back
    // at the end.
    const Rect saved = target.GetClipRect();
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int left = column * kTileSize - originX, top = row * kTileSize - originY;
            const Rect box{left, top, left + kTileSize, top + kTileSize};
            if (column < 0 || row < 0 || column >= tilesAcross || row >= tilesDown) {
                target.FillRect(0, &box);
                continue;
            }
            // An empty clip rectangle clips nothing.
            const Rect clip = saved.IsEmpty() ? box : Intersect(box, saved);
            // This skip is needed: an empty clip set on the target would lift the clipping and let
            // the pattern spill over its neighbours.
            if (clip.IsEmpty())
                continue;
            const size_t index = static_cast<size_t>(row) * static_cast<size_t>(tilesAcross) + static_cast<size_t>(column);
            // A floor without a sprite leaves the target's pixels as they were, so a caller
            // reusing a surface must clear it first.
            Sprite* sprite = index < tiles.size() && catalogue_ ? catalogue_->FloorSprite(tiles[index].Floor()) : nullptr;
            if (!sprite)
                continue;
            target.SetClipRect(clip);
            // For the radar, a floor whose sprite info reads "nr" in either case counts as black,
            // whatever its picture.
            if (radarMode && platform::EqualsNoCase(sprite->Header().Info(), "nr")) {
                target.FillRect(0, &clip);
                continue;
            }
            // The pattern repeats across the world from pixel (0, 0); each tile shows its own part.
            const int w = sprite->Header().frameWidth, h = sprite->Header().frameHeight;
            // A zero size would divide by zero in FloorDiv and keep the loops below from ever
            // advancing.
            if (w <= 0 || h <= 0)
                continue;
            // The last pattern start at or before the tile's left edge, in target coordinates. For
            // a tile at map pixel 224, a pattern 100 wide, origin 160 and no offset: 2 * 100 - 160
            // = 40, which is 24 pixels left of the tile at 64; the clip hides that part.
            const int x0 = FloorDiv(column * kTileSize + patternOffsetX, w) * w - originX - patternOffsetX;
            const int y0 = FloorDiv(row * kTileSize + patternOffsetY, h) * h - originY - patternOffsetY;
            for (int y = y0; y < clip.bottom; y += h)
                for (int x = x0; x < clip.right; x += w)
                    sprite->Draw(0, target, x, y, kNormalSprite);
        }
    // The objects are drawn on the same target next and would otherwise be cut to the last tile
    // painted.
    target.SetClipRect(saved);
}

// Collects the objects that meet `rect`, sorts them into draw order and paints them, shifted by
// the origin as the floors are.
void MapData::DrawObjects(Surface& target, int originX, int originY, const Rect& rect, bool objectFrames)
{
    if (!catalogue_)
        return;
    // Every layer; the rectangle's edges are taken as they come.
    constexpr int32_t kAllLayers = 10000;
    int32_t count = 0;
    LevelObjectRecord** list =
        objects_->FindInRect(LevelRect{rect.left, rect.top, rect.right, rect.bottom}, ObjectTest::kMeets, count, 0, kAllLayers);
    // The comparison receives only two records, so the catalogue it needs is handed over
    // beforehand. Only the pointers are sorted; the records keep their places in the index.
    SetDrawOrderCatalogue(catalogue_);
    SortPointers(reinterpret_cast<void**>(list), static_cast<size_t>(count), CompareDrawOrder);
    // Still pictures, with the focus far outside the map so that no see-through object is near.
    DrawLevelObjects(nullptr, catalogue_->ObjectTable(), list, target, originX, originY, 255, -1, objectFrames, false,
                     -1000, -1000, 1, 200, false);
}

// Paints the grid lines first, then physics, then vision, so a later overlay covers an earlier one
// where both have pixels.
void MapData::DrawOverlays(Surface& target, int originX, int originY, const Rect& rect, std::span<const MapTile> tiles,
                           int tilesAcross, int tilesDown, bool physics, bool vision, bool grid)
{
    if (!physics && !vision && !grid)
        return;
    // Only tiles of the grid have flags to show.
    const int firstColumn = std::max(0, FloorDiv(rect.left, kTileSize));
    const int lastColumn = std::min(tilesAcross - 1, FloorDiv(rect.right - 1, kTileSize));
    const int firstRow = std::max(0, FloorDiv(rect.top, kTileSize));
    const int lastRow = std::min(tilesDown - 1, FloorDiv(rect.bottom - 1, kTileSize));
    const int format = target.PixelFormat();
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const size_t index = static_cast<size_t>(row) * static_cast<size_t>(tilesAcross) + static_cast<size_t>(column);
            if (index >= tiles.size())
                continue;
            const int left = column * kTileSize - originX, top = row * kTileSize - originY;
            if (grid) {
                // A grid of no width or height has no lines that way.
                const int gridColumn = gridStartColumn_ + column, gridRow = gridStartRow_ + row;
                // The start column shifts the lines. With width 30 and start 10, column 20 gives
                // 30 and gets a line; column 140 gives 150, grid cell 5, and gets the fifth-line
                // colour. The test for a positive width also guards the remainder against zero.
                if (gridWidth_ > 0 && gridColumn % gridWidth_ == 0) {
                    const Rect line{left, top, left + 1, top + kTileSize};
                    target.FillRect(GridColour(format, (gridColumn / gridWidth_) % 5 == 0), &line);
                }
                // Drawn after the vertical line, so its colour wins on the pixel where the two
                // cross.
                if (gridHeight_ > 0 && gridRow % gridHeight_ == 0) {
                    const Rect line{left, top, left + kTileSize, top + 1};
                    target.FillRect(GridColour(format, (gridRow / gridHeight_) % 5 == 0), &line);
                }
            }
            if (physics && physicsOverlay_)
                physicsOverlay_->Draw(tiles[index].Physics(), target, left, top, kNormalSprite);
            if (vision && visionOverlay_)
                visionOverlay_->Draw(tiles[index].Vision(), target, left, top, kNormalSprite);
        }
}

// Computes the radar pixel of each changed tile as the mean colour of that tile drawn at full
// size, floors and objects together. Unchanged tiles keep the pixel of an earlier call.
void MapData::BuildRadarImage()
{
    // Set before anything is drawn below, so that the pictures being averaged use this map's light
    // colours.
    for (int ramp = 0; ramp < MapHeader::kLights; ++ramp)
        SetRampColor(ramp, header_.lights[static_cast<size_t>(ramp)].Rgb());
    int left, top, right, bottom;
    RadarBounds(left, top, right, bottom);
    // RadarBounds gives inclusive edges, TileRect has exclusive ones. An empty map gives 2048 on
    // all four sides, so the rectangle is 2048 to 2049 and, cut to the map, leaves nothing to
    // walk.
    radarRect_ = TileRect{left, top, right + 1, bottom + 1};

    const int format = front_ && front_->PixelFormat() == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
    // Made once and kept, as later calls rewrite only changed pixels. It covers the whole map, so
    // a tile's column and row are its pixel position. The surface points into the buffer, which
    // must live as long.
    if (!radarImage_) {
        radarMemory_ = std::make_unique<PixelBuffer>(kMapSide, kMapSide, format);
        radarImage_ = std::make_unique<Surface>(radarMemory_.get());
        radarImage_->SetClip(0, 0, -1, -1);
    }
    // Tiles are drawn in blocks of 16 by 16, so that one object search and one sort serve up to
    // 256 tiles.
    constexpr int kBlock = 16, kBlockPixels = kBlock * kTileSize;
    PixelBuffer scratchMemory(kBlockPixels, kBlockPixels, radarMemory_->Format());
    const bool is555 = radarMemory_->Format() == kPixelFormat555;
    // Red starts at bit 10 in 555 and at bit 11 in 565, where green has six bits instead of five;
    // the widening shift brings either green to 8 bits.
    const int redShift = is555 ? 10 : 11, greenWiden = is555 ? 3 : 2;
    const uint32_t greenMask = is555 ? 31 : 63;
    Surface scratch(&scratchMemory);
    scratch.SetClip(0, 0, -1, -1);
    // The rectangle may reach past the map (objects near its edges); only the map's tiles have
    // radar pixels.
    const int walkLeft = std::max(radarRect_.left, 0), walkTop = std::max(radarRect_.top, 0);
    const int walkRight = std::min(radarRect_.right, kMapSide), walkBottom = std::min(radarRect_.bottom, kMapSide);
    radarImage_->Lock(nullptr, nullptr);
    for (int blockTop = walkTop; blockTop < walkBottom; blockTop += kBlock)
        for (int blockLeft = walkLeft; blockLeft < walkRight; blockLeft += kBlock) {
            const int blockRight = std::min(blockLeft + kBlock, walkRight);
            const int blockBottom = std::min(blockTop + kBlock, walkBottom);
            bool marked = false;
            for (int row = blockTop; row < blockBottom && !marked; ++row)
                for (int column = blockLeft; column < blockRight && !marked; ++column)
                    marked = TileChanged(column, row);
            if (!marked)
                continue;
            // Tiles whose floor has no sprite leave black, not the last block's pixels.
            scratch.FillRect(0, nullptr);
            const int originX = blockLeft * kTileSize, originY = blockTop * kTileSize;
            // A full block even where the walk ends sooner; the surplus tiles are drawn but never
            // read. Passing its corner as the origin puts it at (0, 0) of the scratch surface.
            const Rect block{originX, originY, originX + kBlockPixels, originY + kBlockPixels};
            DrawFloors(scratch, originX, originY, block, tiles_, kMapSide, kMapSide, 0, 0, true);
            // Object frames stay off, as their lines would tint the averages.
            DrawObjects(scratch, originX, originY, block, false);
            for (int row = blockTop; row < blockBottom; ++row)
                for (int column = blockLeft; column < blockRight; ++column) {
                    // The whole block was drawn for the sake of one or more marked tiles; the
                    // others are not averaged again.
                    if (!TileChanged(column, row))
                        continue;
                    // Channel fields are summed as stored and widened once: the same as adding
                    // the unpacked 8-bit values, whose low bits are zero.
                    uint32_t red = 0, green = 0, blue = 0;
                    const int x0 = (column - blockLeft) * kTileSize, y0 = (row - blockTop) * kTileSize;
                    for (int y = y0; y < y0 + kTileSize; ++y) {
                        const auto* line = reinterpret_cast<const uint16_t*>(scratchMemory.Row(y)) + x0;
                        for (int x = 0; x < kTileSize; ++x) {
                            const uint32_t p = line[x];
                            red += p >> redShift & 31;
                            green += p >> 5 & greenMask;
                            blue += p & 31;
                        }
                    }
                    // A tile of pure red in 565 sums 31 per pixel; widened and divided by the
                    // pixel count it gives 248, which packs back to 0xF800.
                    red <<= 3;
                    green <<= greenWiden;
                    blue <<= 3;
                    const int count = kTileSize * kTileSize;
                    radarImage_->PutPixel16(column, row, PackRadarPixel(format, red / count, green / count, blue / count));
                    // Cleared tile by tile once the pixel is stored; entries outside the walked
                    // rectangle are left as they are.
                    changed_[Index(column, row)] = 0;
                }
        }
    radarImage_->Unlock();
}
