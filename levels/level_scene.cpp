#include "levels/level_scene.h"

#include "library/blob_archive.h"
#include "library/rect.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/core/path_resolver.h"

#include <algorithm>

namespace {

// Adjusted palette, blit mode 3.
constexpr uint32_t kFloorFlags = 0x80000003;

int FloorDiv(int64_t a, int64_t b)
{
    return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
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
    const std::vector<RowMask> masks = BuildRowMasks(Objects(), ObjectSpriteNames().size());
    LoadSprites(ObjectSpriteNames(), objectSprites_, &masks);

    for (int ramp = 0; ramp < LevelHeader::kLights; ++ramp)
        SetRampColor(ramp, Header().lights[static_cast<size_t>(ramp)]);

    objectPointers_.reserve(objectSprites_.size());
    for (const std::unique_ptr<Sprite>& sprite : objectSprites_)
        objectPointers_.push_back(sprite.get());
    objectTable_ = SpriteTable(objectPointers_);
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
            tried[j] = true;
            if (!archive || !archive->HasMember(names[j].member))
                continue;
            auto sprite = std::make_unique<Sprite>(archive.get(), names[j].member, false);
            if (sprite->FrameCount() == 0)
                continue;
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
        if (column < 0 || row < 0 || column >= width || row >= height)
            column = row = 0;
        const size_t at = static_cast<size_t>(row * width + column) * LevelFile::kTileBytes;
        if (at + 1 >= tiles.size())
            return nullptr;
        return FloorSprite(tiles[at] & 0x7F);
    };

    const int firstColumn = FloorDiv(rect->left, kTileSize), lastColumn = FloorDiv(int64_t{rect->right} - 1, kTileSize);
    const int firstRow = FloorDiv(rect->top, kTileSize), lastRow = FloorDiv(int64_t{rect->bottom} - 1, kTileSize);
    const Rect saved = target.GetClipRect();
    const Rect bounds = saved.IsEmpty() ? Rect{0, 0, target.Width(), target.Height()} : saved;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int64_t x0 = int64_t{column} * kTileSize, y0 = int64_t{row} * kTileSize;
            const Rect square{static_cast<int32_t>(x0 - originX), static_cast<int32_t>(y0 - originY),
                              static_cast<int32_t>(x0 - originX + kTileSize),
                              static_cast<int32_t>(y0 - originY + kTileSize)};
            const Rect clipped = Intersect(square, bounds);
            if (clipped.IsEmpty())
                continue;
            Sprite* floor = floorAt(column, row);
            if (!floor)
                continue;
            const int fw = floor->Header().frameWidth, fh = floor->Header().frameHeight;
            if (fw <= 0 || fh <= 0)
                continue;
            target.SetClipRect(clipped);
            // The floor's picture repeats from level pixel (0, 0): this tile shows its own part.
            const int64_t startX = int64_t{FloorDiv(x0, fw)} * fw - originX;
            const int64_t startY = int64_t{FloorDiv(y0, fh)} * fh - originY;
            for (int64_t y = startY; y < clipped.bottom; y += fh)
                for (int64_t x = startX; x < clipped.right; x += fw)
                    floor->Draw(0, target, static_cast<int>(x), static_cast<int>(y), kFloorFlags);
        }
    target.SetClipRect(saved);
}
