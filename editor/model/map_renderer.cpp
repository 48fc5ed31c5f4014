// Drawing a map into its view: floors, objects, then overlays, into the dirty rectangles of the
// scroll surface, and the radar image of one pixel per tile.
#include "editor/model/map_renderer.h"

#include "editor/model/map_data.h"
#include "editor/model/overlay_sprites.h"

#include "editor/model/sprite_catalogue.h"
#include "levels/draw_level_objects.h"
#include "levels/sprite_table.h"
#include "library/display_presenter.h"
#include "library/floor_div.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/rect_clip.h"
#include "library/scroll_surface.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/window_display.h"
#include "platform/core/path_resolver.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <array>
#include <functional>
#include <numeric>
#include <vector>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

constexpr uint32_t kNormalSprite = 3;

// Grid lines: ordinary ones and those of every fifth grid cell.
uint32_t GridColour(int pixelFormat, bool fifth)
{
    if (pixelFormat == kPixelFormat555)
        return fifth ? 0x4010 : 0x2204;
    return fifth ? 0x8010 : 0x4404;
}

// The radar pixel of 16 x 16 pixels of 16-bit memory from (x0, y0): each channel's average,
// packed in `format`. The channel fields are summed as stored and widened once: the same as
// adding the unpacked 8-bit values, whose low bits are zero.
template <bool Is555>
uint16_t AverageTile(const PixelBuffer& memory, int x0, int y0, int format)
{
    constexpr int kRedShift = Is555 ? 10 : 11, kGreenWiden = Is555 ? 3 : 2;
    constexpr uint32_t kGreenMask = Is555 ? 31 : 63, kCount = kTileSize * kTileSize;
    uint32_t red = 0, green = 0, blue = 0;
    for (int y = y0; y < y0 + kTileSize; ++y) {
        const auto* line = reinterpret_cast<const uint16_t*>(memory.Row(y)) + x0;
        for (int x = 0; x < kTileSize; ++x) {
            const uint32_t p = line[x];
            red += p >> kRedShift & 31;
            green += p >> 5 & kGreenMask;
            blue += p & 31;
        }
    }
    return PackRgb(format, static_cast<int>((red << 3) / kCount), static_cast<int>((green << kGreenWiden) / kCount),
                   static_cast<int>((blue << 3) / kCount));
}

// The box an object is drawn in, as the object index tests it (edges inclusive); false when it
// has no sprite row to draw.
bool DrawnBox(const ObjectSprites& sprites, const LevelObjectRecord& record, int& left, int& top, int& right,
              int& bottom)
{
    SpriteRowBox box;
    if (!sprites.RowBox(record.SpriteIndex(), record.AnimationRow(), box))
        return false;
    int32_t y = record.Y();
    // A raised object is drawn seven tenths of its height above its position.
    if (record.HeightFlag())
        y -= static_cast<int32_t>(record.HeightOrPause()) * 7 / 10;
    left = box.left + record.X();
    right = box.right + record.X();
    top = box.top + y;
    bottom = box.bottom + y;
    return left <= right && top <= bottom;
}

// The floors of tiles as the radar draws them. The floor pattern repeats across the world from
// pixel (0, 0), so a tile's floor depends only on its floor and its place in the pattern: each
// pair is drawn once, its pixels and their radar pixel kept.
class FloorTiles {
public:
    static constexpr size_t kTilePixels = kTileSize * kTileSize;

    struct Drawn {
        uint16_t average = 0;
        std::array<uint16_t, kTilePixels> pixels{}; // rows top to bottom
    };

    // `draw` draws the floor of the tile at (column, row) into `memory`, 16 x 16 pixels.
    FloorTiles(const SpriteCatalogue* catalogue, int pixelFormat,
               std::function<void(int column, int row, Surface& memory)> draw,
               std::function<uint16_t(const PixelBuffer& memory)> average)
        : catalogue_(catalogue)
        , draw_(std::move(draw))
        , average_(std::move(average))
        , slots_(65536, -1)
        , memory_(kTileSize, kTileSize, pixelFormat)
        , surface_(&memory_)
    {
        surface_.SetClip(0, 0, -1, -1);
    }

    const Drawn& At(uint16_t floorIndex, int column, int row)
    {
        const int32_t slot = slots_[floorIndex];
        if (slot >= 0) {
            const Floor& f = floors_[static_cast<size_t>(slot)];
            if (!f.places.empty())
                if (const Drawn* place = f.places[static_cast<size_t>(f.placeY[static_cast<size_t>(row)] +
                                                                      f.placeX[static_cast<size_t>(column)])]
                                             .get())
                    return *place;
        }
        return DrawPlace(floorIndex, column, row);
    }

private:
    // A pattern with more places than this is drawn tile by tile.
    static constexpr int64_t kMostPlaces = 4096;

    struct Floor {
        std::vector<std::unique_ptr<Drawn>> places;
        // The place of each column and row of the map, as offsets in `places`.
        std::vector<int32_t> placeX, placeY;
    };

    Floor MakeFloor(uint16_t floorIndex) const
    {
        // Without a pattern every tile of the floor is drawn alike.
        int width = 1, height = 1;
        const Sprite* sprite = catalogue_ ? catalogue_->FloorSprite(floorIndex) : nullptr;
        if (sprite && sprite->Header().frameWidth > 0 && sprite->Header().frameHeight > 0) {
            width = sprite->Header().frameWidth;
            height = sprite->Header().frameHeight;
        }
        // Tiles start at multiples of 16 pixels: places in the pattern are multiples of these.
        const int stepX = std::gcd(width, kTileSize), stepY = std::gcd(height, kTileSize);
        const int across = width / stepX;
        Floor f;
        if (int64_t{across} * (height / stepY) > kMostPlaces)
            return f;
        f.places.resize(static_cast<size_t>(across * (height / stepY)));
        f.placeX.resize(kMapSide);
        f.placeY.resize(kMapSide);
        for (int i = 0; i < kMapSide; ++i) {
            f.placeX[static_cast<size_t>(i)] = i * kTileSize % width / stepX;
            f.placeY[static_cast<size_t>(i)] = i * kTileSize % height / stepY * across;
        }
        return f;
    }

    const Drawn& DrawPlace(uint16_t floorIndex, int column, int row)
    {
        int32_t& slot = slots_[floorIndex];
        if (slot < 0) {
            slot = static_cast<int32_t>(floors_.size());
            floors_.push_back(MakeFloor(floorIndex));
        }
        Floor& f = floors_[static_cast<size_t>(slot)];
        if (f.places.empty()) {
            Draw(column, row, once_);
            return once_;
        }
        std::unique_ptr<Drawn>& place =
            f.places[static_cast<size_t>(f.placeY[static_cast<size_t>(row)] + f.placeX[static_cast<size_t>(column)])];
        place = std::make_unique<Drawn>();
        Draw(column, row, *place);
        return *place;
    }

    void Draw(int column, int row, Drawn& out)
    {
        draw_(column, row, surface_);
        for (int y = 0; y < kTileSize; ++y)
            std::memcpy(out.pixels.data() + y * kTileSize, memory_.Row(y), kTileSize * sizeof(uint16_t));
        out.average = average_(memory_);
    }

    const SpriteCatalogue* catalogue_;
    std::function<void(int column, int row, Surface& memory)> draw_;
    std::function<uint16_t(const PixelBuffer& memory)> average_;
    std::vector<int32_t> slots_;
    std::vector<Floor> floors_;
    PixelBuffer memory_;
    Surface surface_;
    Drawn once_;
};

} // namespace

MapRenderer::MapRenderer(MapData& map, WindowDisplay* display, const std::filesystem::path& workingFolder)
    : map_(map)
    , display_(display)
{
    if (display_)
        front_ = display_->FrontSurface();
    physicsOverlay_ = MakeOverlaySprite(true, (workingFolder / "physics.cfs").string());
    visionOverlay_ = MakeOverlaySprite(false, (workingFolder / "vision.cfs").string());
    FitScrollSurface();
}

MapRenderer::~MapRenderer() = default;

void MapRenderer::FitScrollSurface()
{
    if (!display_)
        return;
    display_->SyncWindow();
    if (scroll_ && scroll_->Width() == display_->Width() && scroll_->Height() == display_->Height())
        return;
    scroll_ = std::make_unique<ScrollSurface>(display_, display_->Width(), display_->Height(), false);
    // A new surface is drawn whole.
    map_.Changes().ForgetDirty();
}

void MapRenderer::TakeChanges()
{
    if (!scroll_)
        return;
    // A stroke along a row or a column stays one rectangle.
    map_.Changes().TakeDirty([this](const Rect* pixels) {
        if (!(pixels && scroll_->ExtendLastDirtyRect(*pixels)))
            scroll_->AddDirtyRect(pixels);
    });
}

void MapRenderer::Draw(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid)
{
    DisplayPresenter* window = display_ ? display_->Window() : nullptr;
    if (!window) {
        if (front_)
            DrawView(*front_, 0, 0, scrollColumn, scrollRow, physics, vision, objectFrames, grid);
        return;
    }
    if (!scroll_)
        return;
    // Straight from the scroll surface: the display's own picture is not drawn.
    lastDrawn_ = {};
    DrawDirty(scrollColumn, scrollRow, physics, vision, objectFrames, grid, nullptr);
    scroll_->ShowOn(*window, false);
}

void MapRenderer::DrawView(Surface& target, int x, int y, int scrollColumn, int scrollRow, bool physics, bool vision,
                           bool objectFrames, bool grid)
{
    if (!scroll_)
        return;
    // Where the view has not moved on the same target, only what was drawn again goes onto it.
    const DrawnAt at{&target, x, y, scrollColumn, scrollRow};
    const bool same = at == lastDrawn_;
    lastDrawn_ = at;
    std::vector<Rect> drawn;
    const bool listed =
        DrawDirty(scrollColumn, scrollRow, physics, vision, objectFrames, grid, same ? &drawn : nullptr);
    if (!same || !listed) {
        scroll_->DrawOnto(nullptr, target, x, y, 0, nullptr);
        return;
    }
    // The surface wraps round: each of its four pieces shows a part of the world.
    const int w = scroll_->Width(), h = scroll_->Height(), wx = scroll_->WrapX(), wy = scroll_->WrapY();
    const Rect pieces[4] = {{wx, wy, w, h}, {wx, 0, w, wy}, {0, wy, wx, h}, {0, 0, wx, wy}};
    const int pieceX[4] = {0, 0, w - wx, w - wx}, pieceY[4] = {0, h - wy, 0, h - wy};
    for (const Rect& world : drawn) {
        const Rect onView{world.left - scroll_->OriginX(), world.top - scroll_->OriginY(),
                          world.right - scroll_->OriginX(), world.bottom - scroll_->OriginY()};
        for (int i = 0; i < 4; ++i) {
            const Rect& source = pieces[i];
            if (source.IsEmpty())
                continue;
            const Rect part{std::max(onView.left, pieceX[i]), std::max(onView.top, pieceY[i]),
                            std::min(onView.right, pieceX[i] + source.Width()),
                            std::min(onView.bottom, pieceY[i] + source.Height())};
            if (part.IsEmpty())
                continue;
            const Rect from{source.left + part.left - pieceX[i], source.top + part.top - pieceY[i],
                            source.left + part.right - pieceX[i], source.top + part.bottom - pieceY[i]};
            target.Draw(x + part.left, y + part.top, *scroll_, &from, 0, nullptr);
        }
    }
}

bool MapRenderer::DrawDirty(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid,
                            std::vector<Rect>* drawn)
{
    TakeChanges();
    const std::array<bool, 4> switches = {physics, vision, objectFrames, grid};
    if (switches != lastSwitches_) {
        scroll_->AddDirtyRect(nullptr);
        lastSwitches_ = switches;
    }
    scroll_->ScrollTo(scrollColumn * kTileSize, scrollRow * kTileSize);
    const bool listed = scroll_->DirtyCount() >= 0;
    Rect dirty;
    while (scroll_->NextDirtyRect(dirty)) {
        DrawFloors(*scroll_, 0, 0, dirty, map_.Tiles(), kMapSide, kMapSide, 0, 0, false);
        DrawObjects(*scroll_, 0, 0, dirty, objectFrames);
        DrawOverlays(*scroll_, 0, 0, dirty, map_.Tiles(), kMapSide, kMapSide, physics, vision, grid);
        if (drawn && listed)
            drawn->push_back(dirty);
    }
    return listed;
}

void MapRenderer::DrawFloors(Surface& target, int originX, int originY, const Rect& rect,
                             std::span<const MapTile> tiles, int tilesAcross, int tilesDown, int patternOffsetX,
                             int patternOffsetY, bool radarMode)
{
    const int firstColumn = FloorDiv(rect.left, kTileSize), lastColumn = FloorDiv(rect.right - 1, kTileSize);
    const int firstRow = FloorDiv(rect.top, kTileSize), lastRow = FloorDiv(rect.bottom - 1, kTileSize);
    const Rect saved = target.GetClipRect();
    auto floorAt = [&](int column, int row) -> Sprite* {
        const size_t index = static_cast<size_t>(row) * static_cast<size_t>(tilesAcross) + static_cast<size_t>(column);
        return index < tiles.size() && map_.Catalogue() ? map_.Catalogue()->FloorSprite(tiles[index].Floor()) : nullptr;
    };
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn, next; column <= lastColumn; column = next) {
            next = column + 1;
            const int left = column * kTileSize - originX, top = row * kTileSize - originY;
            if (column < 0 || row < 0 || column >= tilesAcross || row >= tilesDown) {
                const Rect box{left, top, left + kTileSize, top + kTileSize};
                target.FillRect(0, &box);
                continue;
            }
            Sprite* sprite = floorAt(column, row);
            if (!sprite)
                continue;
            // The pattern repeats across the world from pixel (0, 0); each tile shows its own part.
            const int w = sprite->Header().frameWidth, h = sprite->Header().frameHeight;
            if (w <= 0 || h <= 0)
                continue;
            // A run of tiles sharing the pattern is drawn at once when the pattern's copies do
            // not overlap (its box inside its cell): every pixel is drawn once either way.
            if (sprite->FrameCount() > 0) {
                const SpriteFrame& f = sprite->Frames()[0];
                if (f.x >= 0 && f.y >= 0 && f.x + std::abs(int{f.width}) <= w && f.y + std::abs(int{f.height}) <= h)
                    while (next <= lastColumn && next < tilesAcross && floorAt(next, row) == sprite)
                        ++next;
            }
            const Rect box{left, top, left + (next - column) * kTileSize, top + kTileSize};
            // An empty clip rectangle clips nothing.
            const Rect clip = saved.IsEmpty() ? box : Intersect(box, saved);
            if (clip.IsEmpty())
                continue;
            target.SetClipRect(clip);
            if (radarMode && platform::EqualsNoCase(sprite->Header().Info(), "nr")) {
                target.FillRect(0, &clip);
                continue;
            }
            const int x0 = FloorDiv(column * kTileSize + patternOffsetX, w) * w - originX - patternOffsetX;
            const int y0 = FloorDiv(row * kTileSize + patternOffsetY, h) * h - originY - patternOffsetY;
            for (int y = y0; y < clip.bottom; y += h)
                for (int x = x0; x < clip.right; x += w)
                    sprite->Draw(0, target, x, y, kNormalSprite);
        }
    target.SetClipRect(saved);
}

void MapRenderer::DrawObjects(Surface& target, int originX, int originY, const Rect& rect, bool objectFrames)
{
    if (!map_.Catalogue())
        return;
    int32_t count = 0;
    LevelObjectRecord** list = map_.Objects().FindInRect(LevelRect{rect.left, rect.top, rect.right, rect.bottom},
                                                         ObjectTest::kMeets, count, 0, ObjectGrid::kAllLayers);
    DrawObjectList(target, originX, originY, list, count, objectFrames);
}

void MapRenderer::DrawObjectList(Surface& target, int originX, int originY, LevelObjectRecord** list, int32_t count,
                                 bool objectFrames)
{
    SortDrawOrder(list, count, map_.Catalogue()->ObjectTable(), MissingSpriteOrder::kUnordered);
    // Still pictures, with the focus far outside the map so that no see-through object is near.
    DrawLevelObjects(nullptr, map_.Catalogue()->ObjectTable(), list, target, originX, originY, 255, -1, objectFrames,
                     false, -1000, -1000, 1, 200, false);
}

void MapRenderer::DrawOverlays(Surface& target, int originX, int originY, const Rect& rect,
                               std::span<const MapTile> tiles, int tilesAcross, int tilesDown, bool physics,
                               bool vision, bool grid)
{
    if (!physics && !vision && !grid)
        return;
    // Only tiles of the grid have flags to show.
    const int firstColumn = std::max(0, FloorDiv(rect.left, kTileSize));
    const int lastColumn = std::min(tilesAcross - 1, FloorDiv(rect.right - 1, kTileSize));
    const int firstRow = std::max(0, FloorDiv(rect.top, kTileSize));
    const int lastRow = std::min(tilesDown - 1, FloorDiv(rect.bottom - 1, kTileSize));
    const int format = target.PixelFormat();
    // Each tile's grid lines come before its flags. When no flag frame reaches past its tile,
    // tiles do not overlap: the lines go first, one long fill per grid line, then the flags.
    auto insideTile = [](const Sprite* sprite) {
        if (!sprite)
            return true;
        for (const SpriteFrame& f : sprite->Frames())
            if (f.x < 0 || f.y < 0 || f.x + std::abs(int{f.width}) > kTileSize ||
                f.y + std::abs(int{f.height}) > kTileSize)
                return false;
        return true;
    };
    const bool wholeGrid =
        tiles.size() >= static_cast<size_t>(tilesAcross) * static_cast<size_t>(std::max(tilesDown, 0));
    const bool linesFirst = grid && wholeGrid && (!physics || insideTile(physicsOverlay_.get())) &&
        (!vision || insideTile(visionOverlay_.get()));
    if (linesFirst) {
        const int left = firstColumn * kTileSize - originX, right = (lastColumn + 1) * kTileSize - originX;
        const int top = firstRow * kTileSize - originY, bottom = (lastRow + 1) * kTileSize - originY;
        for (int column = firstColumn; column <= lastColumn && map_.GridWidth() > 0; ++column) {
            const int gridColumn = map_.GridStartColumn() + column;
            if (gridColumn % map_.GridWidth() == 0) {
                const Rect line{column * kTileSize - originX, top, column * kTileSize - originX + 1, bottom};
                target.FillRect(GridColour(format, (gridColumn / map_.GridWidth()) % 5 == 0), &line);
            }
        }
        for (int row = firstRow; row <= lastRow && map_.GridHeight() > 0; ++row) {
            const int gridRow = map_.GridStartRow() + row;
            if (gridRow % map_.GridHeight() == 0) {
                const Rect line{left, row * kTileSize - originY, right, row * kTileSize - originY + 1};
                target.FillRect(GridColour(format, (gridRow / map_.GridHeight()) % 5 == 0), &line);
            }
        }
    }
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const size_t index =
                static_cast<size_t>(row) * static_cast<size_t>(tilesAcross) + static_cast<size_t>(column);
            if (index >= tiles.size())
                continue;
            const int left = column * kTileSize - originX, top = row * kTileSize - originY;
            if (grid && !linesFirst) {
                // A grid of no width or height has no lines that way.
                const int gridColumn = map_.GridStartColumn() + column, gridRow = map_.GridStartRow() + row;
                if (map_.GridWidth() > 0 && gridColumn % map_.GridWidth() == 0) {
                    const Rect line{left, top, left + 1, top + kTileSize};
                    target.FillRect(GridColour(format, (gridColumn / map_.GridWidth()) % 5 == 0), &line);
                }
                if (map_.GridHeight() > 0 && gridRow % map_.GridHeight() == 0) {
                    const Rect line{left, top, left + kTileSize, top + 1};
                    target.FillRect(GridColour(format, (gridRow / map_.GridHeight()) % 5 == 0), &line);
                }
            }
            if (physics && physicsOverlay_)
                physicsOverlay_->Draw(tiles[index].Physics(), target, left, top, kNormalSprite);
            if (vision && visionOverlay_)
                visionOverlay_->Draw(tiles[index].Vision(), target, left, top, kNormalSprite);
        }
}

void MapRenderer::BuildRadarImage()
{
    for (int ramp = 0; ramp < MapHeader::kLights; ++ramp)
        SetRampColor(ramp, map_.Header().lights[static_cast<size_t>(ramp)].Rgb());
    int left, top, right, bottom;
    map_.RadarBounds(left, top, right, bottom);
    radarRect_ = TileRect{left, top, right + 1, bottom + 1};

    // Asking the display for its format shows its picture again: only when the image is made.
    const int format = radarMemory_                          ? radarMemory_->Format()
        : front_ && front_->PixelFormat() == kPixelFormat555 ? kPixelFormat555
                                                             : kPixelFormat565;
    if (!radarImage_) {
        radarMemory_ = std::make_unique<PixelBuffer>(kMapSide, kMapSide, format);
        radarImage_ = std::make_unique<Surface>(radarMemory_.get());
        radarImage_->SetClip(0, 0, -1, -1);
    }
    constexpr int kBlock = 16, kBlockPixels = kBlock * kTileSize;
    PixelBuffer scratchMemory(kBlockPixels, kBlockPixels, radarMemory_->Format());
    const bool is555 = radarMemory_->Format() == kPixelFormat555;
    Surface scratch(&scratchMemory);
    scratch.SetClip(0, 0, -1, -1);
    auto average = [&](const PixelBuffer& memory, int x, int y) {
        return is555 ? AverageTile<true>(memory, x, y, format) : AverageTile<false>(memory, x, y, format);
    };
    FloorTiles floors(
        map_.Catalogue(), radarMemory_->Format(),
        [&](int column, int row, Surface& target) {
            // Black where the floor has no sprite.
            target.FillRect(0, nullptr);
            const int x = column * kTileSize, y = row * kTileSize;
            DrawFloors(target, x, y, Rect{x, y, x + kTileSize, y + kTileSize}, map_.Tiles(), kMapSide, kMapSide, 0, 0,
                       true);
        },
        [&](const PixelBuffer& memory) { return average(memory, 0, 0); });
    const SpriteTable* objectSprites = map_.Catalogue() ? &map_.Catalogue()->ObjectTable() : nullptr;

    // The rectangle may reach past the map (objects near its edges); only the map's tiles have
    // radar pixels.
    const int walkLeft = std::max(radarRect_.left, 0), walkTop = std::max(radarRect_.top, 0);
    const int walkRight = std::min(radarRect_.right, kMapSide), walkBottom = std::min(radarRect_.bottom, kMapSide);
    // The blocks of the walk that hold a cell with marks. Cells reaching past the walk are
    // listed too: their marked tiles outside it hold no floor and no object (an erased map,
    // floors cleared at the edge), and go black.
    std::vector<uint32_t> blocks;
    std::vector<uint32_t> outside;
    const int blocksAcross = (walkRight - walkLeft + kBlock - 1) / kBlock;
    MapChanges& changes = map_.Changes();
    for (const uint32_t cell : changes.TakeMarkedCells()) {
        const int cellLeft = static_cast<int>(cell % MapChanges::kMarkCellsAcross) * MapChanges::kMarkCell;
        const int cellTop = static_cast<int>(cell / MapChanges::kMarkCellsAcross) * MapChanges::kMarkCell;
        const int left = std::max(cellLeft, walkLeft), right = std::min(cellLeft + MapChanges::kMarkCell, walkRight);
        const int top = std::max(cellTop, walkTop), bottom = std::min(cellTop + MapChanges::kMarkCell, walkBottom);
        if (left != cellLeft || top != cellTop || right != cellLeft + MapChanges::kMarkCell ||
            bottom != cellTop + MapChanges::kMarkCell)
            outside.push_back(cell);
        if (left >= right || top >= bottom)
            continue;
        for (int by = (top - walkTop) / kBlock; by <= (bottom - 1 - walkTop) / kBlock; ++by)
            for (int bx = (left - walkLeft) / kBlock; bx <= (right - 1 - walkLeft) / kBlock; ++bx)
                blocks.push_back(static_cast<uint32_t>(by * blocksAcross + bx));
    }
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());

    radarImage_->Lock(nullptr, nullptr);
    for (const uint32_t cell : outside) {
        const int cellLeft = static_cast<int>(cell % MapChanges::kMarkCellsAcross) * MapChanges::kMarkCell;
        const int cellTop = static_cast<int>(cell / MapChanges::kMarkCellsAcross) * MapChanges::kMarkCell;
        for (int row = cellTop; row < cellTop + MapChanges::kMarkCell; ++row) {
            auto* line = reinterpret_cast<uint16_t*>(radarMemory_->Row(row));
            for (int column = cellLeft; column < cellLeft + MapChanges::kMarkCell; ++column) {
                const bool inside = column >= walkLeft && column < walkRight && row >= walkTop && row < walkBottom;
                uint8_t& changed = changes.Mark(column, row);
                if (changed && !inside) {
                    line[column] = 0;
                    changed = 0;
                }
            }
        }
    }
    for (const uint32_t walked : blocks) {
        const int blockTop = walkTop + static_cast<int>(walked) / blocksAcross * kBlock;
        const int blockLeft = walkLeft + static_cast<int>(walked) % blocksAcross * kBlock;
        const int blockRight = std::min(blockLeft + kBlock, walkRight);
        const int blockBottom = std::min(blockTop + kBlock, walkBottom);
        bool marked = false;
        for (int row = blockTop; row < blockBottom && !marked; ++row)
            for (int column = blockLeft; column < blockRight && !marked; ++column)
                marked = changes.TileChanged(column, row);
        if (!marked)
            continue;
        const int originX = blockLeft * kTileSize, originY = blockTop * kTileSize;
        const Rect block{originX, originY, originX + kBlockPixels, originY + kBlockPixels};
        // The tiles that the drawn boxes of the block's objects meet are drawn with their
        // objects; every other tile shows its floor alone.
        std::array<bool, kBlock * kBlock> covered{};
        bool anyCovered = false;
        int32_t count = 0;
        LevelObjectRecord** list = nullptr;
        if (objectSprites) {
            list = map_.Objects().FindInRect(LevelRect{block.left, block.top, block.right, block.bottom},
                                             ObjectTest::kMeets, count, 0, ObjectGrid::kAllLayers);
            for (int32_t i = 0; i < count; ++i) {
                int boxLeft, boxTop, boxRight, boxBottom;
                if (!DrawnBox(*objectSprites, *list[i], boxLeft, boxTop, boxRight, boxBottom))
                    continue;
                const int c0 = std::max(FloorDiv(boxLeft, kTileSize), blockLeft);
                const int c1 = std::min(FloorDiv(boxRight, kTileSize), blockRight - 1);
                const int r0 = std::max(FloorDiv(boxTop, kTileSize), blockTop);
                const int r1 = std::min(FloorDiv(boxBottom, kTileSize), blockBottom - 1);
                for (int row = r0; row <= r1; ++row)
                    for (int column = c0; column <= c1; ++column) {
                        covered[static_cast<size_t>((row - blockTop) * kBlock + column - blockLeft)] = true;
                        anyCovered = true;
                    }
            }
        }
        if (anyCovered) {
            for (int row = blockTop; row < blockBottom; ++row)
                for (int column = blockLeft; column < blockRight; ++column)
                    if (covered[static_cast<size_t>((row - blockTop) * kBlock + column - blockLeft)] &&
                        changes.TileChanged(column, row)) {
                        const FloorTiles::Drawn& floor = floors.At(map_.Tile(column, row).Floor(), column, row);
                        const int x = (column - blockLeft) * kTileSize, y = (row - blockTop) * kTileSize;
                        for (int line = 0; line < kTileSize; ++line)
                            std::memcpy(scratchMemory.Row(y + line) + x * sizeof(uint16_t),
                                        floor.pixels.data() + line * kTileSize, kTileSize * sizeof(uint16_t));
                    }
            DrawObjectList(scratch, originX, originY, list, count, false);
        }
        for (int row = blockTop; row < blockBottom; ++row) {
            auto* line = reinterpret_cast<uint16_t*>(radarMemory_->Row(row));
            for (int column = blockLeft; column < blockRight; ++column) {
                uint8_t& changed = changes.Mark(column, row);
                if (!changed)
                    continue;
                line[column] = covered[static_cast<size_t>((row - blockTop) * kBlock + column - blockLeft)]
                    ? average(scratchMemory, (column - blockLeft) * kTileSize, (row - blockTop) * kTileSize)
                    : floors.At(map_.Tile(column, row).Floor(), column, row).average;
                changed = 0;
            }
        }
    }
    radarImage_->Unlock();
}

} // namespace editor::model
