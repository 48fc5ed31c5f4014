/*
 * Collects the distinct pairs of sprite and animation row among a map's objects and orders them
 * for display. BuildUsedObjects queries the object grid with a rectangle covering the whole map,
 * on all layers, keeps one entry per pair and sorts by the catalogue's names. The helpers accept a
 * missing catalogue or sprite, falling back to frame 0 and a fixed name.
 */
#include "editor/used_objects.h"

#include <algorithm>
#include <string>

#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "library/sprite.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor {

namespace {

int RepresentativeFrame(const SpriteCatalogue* catalogue, uint32_t sprite, uint32_t row)
{
    const Sprite* s = catalogue ? catalogue->ObjectSprite(sprite) : nullptr;
    return s ? s->LargestFrameInRow(static_cast<int>(row)) : 0;
}

std::string SpriteName(const SpriteCatalogue* catalogue, uint32_t sprite)
{
    const Sprite* s = catalogue ? catalogue->ObjectSprite(sprite) : nullptr;
    std::string name = s ? s->Header().Name() : std::string();
    return name.empty() ? std::string("Unnamed Objects") : name;
}

} // namespace

std::vector<UsedObject> BuildUsedObjects(MapData& map)
{
    const SpriteCatalogue* catalogue = map.Catalogue();
    int32_t count = 0;
    LevelObjectRecord** found = map.Objects().FindInRect(LevelRect{0, 0, kMapPixels, kMapPixels}, ObjectTest::kMeets,
                                                         count, 0, ObjectGrid::kAllLayers);
    std::vector<UsedObject> entries;
    if (count == 0 || !found) {
        entries.push_back({0, 0, RepresentativeFrame(catalogue, 0, 0)});
        return entries;
    }
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t sprite = found[i]->SpriteIndex(), row = found[i]->AnimationRow();
        // A linear search over the entries so far: the cost grows with the number of objects times
        // the number of distinct pairs.
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const UsedObject& e) { return e.spriteIndex == sprite && e.row == row; });
        if (!known)
            entries.push_back({sprite, row, RepresentativeFrame(catalogue, sprite, row)});
    }
    // Unnamed sprites sort by their substitute text, so they come after "Tree" and before "Wall".
    std::stable_sort(entries.begin(), entries.end(), [catalogue](const UsedObject& a, const UsedObject& b) {
        const std::string an = SpriteName(catalogue, a.spriteIndex), bn = SpriteName(catalogue, b.spriteIndex);
        // Byte by byte as unsigned characters, as std::string compares.
        if (an != bn)
            return an < bn;
        // Reached when names are equal, as for two unnamed sprites: sprite 7 comes before sprite
        // 3, and row 0 of sprite 7 before its row 1.
        if (a.spriteIndex != b.spriteIndex)
            return a.spriteIndex > b.spriteIndex;
        return a.row < b.row;
    });
    return entries;
}

} // namespace editor
