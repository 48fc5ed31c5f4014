#pragma once
// The picture of the coordinate editor: the level around the edited object (floors, the level's
// objects of layers 0 to 5), the other objects of the level objects file with their extents in
// yellow, the edited object outlined in green with its extent in red. Objects of the file that
// overlap are drawn in depth order among the level's layer-4 objects.
#include "library/graphic_ref.h"
#include "library/rect.h"
#include "library/sprite_draw_item.h"

#include <array>
#include <cstdint>
#include <functional>

namespace levels {
class LevelScene;
}
namespace propwright::records {
class LioRecord;
class LioSet;
} // namespace propwright::records
namespace library {
class Sprite;
class Surface;
} // namespace library

namespace propwright::placement {

class CoordinatePlacement;
class MarkerSprites;

class CoordinateScene {
public:
    static constexpr int kDeferredCapacity = 2048;
    // Markers draw with this light permutation.
    static constexpr int kMarkerLight = 24;
    // The sprite of a graphic reference, or null.
    using GraphicLookup = std::function<library::Sprite*(const library::GraphicRef&)>;

    // Everything is borrowed. `sprite` is the edited object's, drawn with `graphic`'s light
    // permutation and palette offset; the object of the set with `objectId` is the edited one.
    CoordinateScene(levels::LevelScene& scene, const propwright::records::LioSet& set, library::Sprite& sprite,
                    int32_t objectId, const library::GraphicRef& graphic, const MarkerSprites& markers,
                    GraphicLookup lookup);

    // The whole picture on a target the size of the client area.
    void Paint(library::Surface& target, const CoordinatePlacement& placement);
    // The level pixels the last paint showed.
    const library::Rect& View() const { return view_; }

    // The sprite an object of the set is shown with: its own graphic for the kinds that have one
    // in the level, else the marker of its kind; `marker` tells which.
    library::Sprite* SpriteOf(const propwright::records::LioRecord& record, bool& marker) const;

private:
    void DrawScene(library::Surface& target, const CoordinatePlacement& placement);
    void DrawSetObjects(library::Surface& target, const CoordinatePlacement& placement);
    // Frames the other objects' extents.
    void FrameSetExtents(library::Surface& target, const CoordinatePlacement& placement, uint32_t colour);

    levels::LevelScene& scene_;
    const propwright::records::LioSet& set_;
    library::Sprite& sprite_;
    int32_t objectId_;
    library::GraphicRef graphic_;
    const MarkerSprites& markers_;
    GraphicLookup lookup_;
    library::Rect view_{};
    std::array<library::SpriteDrawItem, kDeferredCapacity> deferred_{};
};

} // namespace propwright::placement
