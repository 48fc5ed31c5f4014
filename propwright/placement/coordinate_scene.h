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

class CoordinatePlacement;
class LevelScene;
class LioRecord;
class LioSet;
class MarkerSprites;
class Sprite;
class Surface;

class CoordinateScene {
public:
    static constexpr int kDeferredCapacity = 2048;
    // Markers draw with this light permutation.
    static constexpr int kMarkerLight = 24;
    // The sprite of a graphic reference, or null.
    using GraphicLookup = std::function<Sprite*(const GraphicRef&)>;

    // Everything is borrowed. `sprite` is the edited object's, drawn with `graphic`'s light
    // permutation and palette offset; the object of the set with `objectId` is the edited one.
    CoordinateScene(LevelScene& scene, const LioSet& set, Sprite& sprite, int32_t objectId, const GraphicRef& graphic,
                    const MarkerSprites& markers, GraphicLookup lookup);

    // The whole picture on a target the size of the client area.
    void Paint(Surface& target, const CoordinatePlacement& placement);
    // The level pixels the last paint showed.
    const Rect& View() const { return view_; }

    // The sprite an object of the set is shown with: its own graphic for the kinds that have one
    // in the level, else the marker of its kind; `marker` tells which.
    Sprite* SpriteOf(const LioRecord& record, bool& marker) const;

private:
    void DrawScene(Surface& target, const CoordinatePlacement& placement);
    void DrawSetObjects(Surface& target, const CoordinatePlacement& placement);
    // Frames the other objects' extents.
    void FrameSetExtents(Surface& target, const CoordinatePlacement& placement, uint32_t colour);

    LevelScene& scene_;
    const LioSet& set_;
    Sprite& sprite_;
    int32_t objectId_;
    GraphicRef graphic_;
    const MarkerSprites& markers_;
    GraphicLookup lookup_;
    Rect view_{};
    std::array<SpriteDrawItem, kDeferredCapacity> deferred_{};
};
