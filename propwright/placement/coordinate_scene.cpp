/*
 * Paints the edited object among its level's floors, level objects and the other objects of its
 * set. Paint clears the target, lets DrawScene build the picture and adds the red extent last.
 * DrawScene stores the visible rectangle in view_, which the set drawing, the yellow frames and
 * Paint's own frame all subtract, so it has to be set before they run. Set objects and the edited
 * sprite are collected together with one pass of level objects, then drawn by DrawDeferred in
 * depth order.
 */
#include "propwright/placement/coordinate_scene.h"

#include "levels/draw_level_objects.h"
#include "levels/level_scene.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/sprite_draw_state.h"
#include "library/surface.h"
#include "propwright/placement/coordinate_placement.h"
#include "propwright/placement/deferred_draw.h"
#include "propwright/placement/marker_sprites.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"

using namespace library;
using namespace levels;
using namespace propwright::records;

namespace propwright::placement {

namespace {

constexpr uint32_t kNormalSprite = 3;
constexpr int32_t kNearDistance = 200;

struct Colours {
    uint32_t red, green, yellow;
};

Colours ColoursFor(Surface& target)
{
    const int format = target.PixelFormat();
    return {RgbToPixel(format, 0xFF0000), RgbToPixel(format, 0x00FF00), RgbToPixel(format, 0xFFFF00)};
}

// Packs the draw mode into the low bits, the light permutation into bits 16 to 22 and the palette
// offset from bit 23 up. The mask keeps a large permutation out of the palette bits: 128 << 16
// would already be bit 23. A marker with light 24 and offset 0 gives 0x180003.
uint32_t SpriteFlags(int lightPermutation, int paletteOffset)
{
    return kNormalSprite | (static_cast<uint32_t>(lightPermutation) & 0x7F) << 16 |
        static_cast<uint32_t>(paletteOffset) << 23;
}

// Edges are exclusive, so rectangles that merely touch do not meet and nothing is drawn for them.
bool Meets(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Toward zero, as the stored positions always snapped.
int Snap(int value)
{
    return value / CoordinatePlacement::kStep * CoordinatePlacement::kStep;
}

// The type code decides the cast, so each case must name the class that owns that code. The result
// points into the record and is valid only as long as the record is; null means the kind has no
// graphic here.
const GraphicRef* GraphicOf(const LioRecord& record)
{
    switch (record.TypeCode()) {
    case DoorLio::kTypeCode: return &static_cast<const DoorLio&>(record).graphic;
    case SwitchLio::kTypeCode: return &static_cast<const SwitchLio&>(record).graphic;
    case FlagLio::kTypeCode: return &static_cast<const FlagLio&>(record).graphic;
    case PortalLio::kTypeCode: return &static_cast<const PortalLio&>(record).graphic;
    default: return nullptr;
    }
}

int MarkerOf(const LioRecord& record)
{
    switch (record.TypeCode()) {
    case HideLio::kTypeCode: return static_cast<const HideLio&>(record).hideId > 0 ? kMarkerHideItem : kMarkerHideOther;
    case WarpLio::kTypeCode: return kMarkerWarp;
    case SoundLio::kTypeCode: return kMarkerSound;
    case TextLio::kTypeCode: return kMarkerText;
    case ParallaxLio::kTypeCode: return kMarkerParallax;
    default: return kMarkerFallback;
    }
}

} // namespace

// The graphic reference and the lookup are held by value; the scene, set, sprite and markers are
// held by reference and must outlive this object.
CoordinateScene::CoordinateScene(LevelScene& scene, const LioSet& set, Sprite& sprite, int32_t objectId,
                                 const GraphicRef& graphic, const MarkerSprites& markers, GraphicLookup lookup)
    : scene_(scene)
    , set_(set)
    , sprite_(sprite)
    , objectId_(objectId)
    , graphic_(graphic)
    , markers_(markers)
    , lookup_(std::move(lookup))
{
}

// A kind with a graphic falls back to the general marker when there is no lookup or the lookup
// finds nothing; other kinds take the marker MarkerOf picks. The flag is written on every path, so
// callers can rely on it whatever the result.
Sprite* CoordinateScene::SpriteOf(const LioRecord& record, bool& marker) const
{
    marker = false;
    if (const GraphicRef* graphic = GraphicOf(record)) {
        if (Sprite* own = lookup_ ? lookup_(*graphic) : nullptr)
            return own;
        marker = true;
        return markers_.Get(kMarkerFallback);
    }
    marker = true;
    return markers_.Get(MarkerOf(record));
}

void CoordinateScene::Paint(Surface& target, const CoordinatePlacement& placement)
{
    target.FillRect(0, nullptr);
    DrawScene(target, placement);
    // This runs after DrawScene because it needs the new view_ and must lie on top. Width and
    // Height are half extents: with X 320, HalfWidth 16 and view_.left 224, cx is 112, and a width
    // of 20 frames 92 to 132. A zero in either one leaves the frame out.
    if (placement.Width() > 0 && placement.Height() > 0) {
        const int cx = placement.X() + placement.HalfWidth() - view_.left;
        const int cy = placement.Y() + placement.HalfHeight() - view_.top;
        target.FrameRect(
            ColoursFor(target).red,
            Rect{cx - placement.Width(), cy - placement.Height(), cx + placement.Width(), cy + placement.Height()}, 1);
    }
}

void CoordinateScene::DrawScene(Surface& target, const CoordinatePlacement& placement)
{
    const Colours colours = ColoursFor(target);
    target.Lock(nullptr, nullptr);
    view_ = placement.View(target.Width(), target.Height());
    const int left = view_.left, top = view_.top;

    int32_t count = 0;
    LevelObjectRecord** list = nullptr;
    // Without a grid the list stays null and the level's objects are skipped, while floors and set
    // objects are still drawn.
    if (ObjectGrid* grid = scene_.Grid()) {
        const LevelRect rect{left, top, left + target.Width(), top + target.Height()};
        list = grid->FindInRect(rect, ObjectTest::kMeets, count, 0, ObjectGrid::kAllLayers);
        SortDrawOrder(list, count, scene_.ObjectTable(), MissingSpriteOrder::kAtItsY);
    }
    const Rect floors{left, top, left + target.Width(), top + target.Height()};
    scene_.DrawFloors(target, left, top, &floors);

    const SpriteTable& table = scene_.ObjectTable();
    // Each call returns the place in the sorted list where the next one goes on, so the calls must
    // run with rising limits on a list already sorted. A null place passes through and ends the
    // chain.
    const auto drawLayers = [&](LevelObjectRecord* const* from, int32_t limit, int32_t time) {
        return from ? DrawLevelObjects(nullptr, table, from, target, left, top, limit, time, false, false, 0, 0, 1,
                                       kNearDistance, false)
                    : nullptr;
    };
    LevelObjectRecord* const* at = drawLayers(list, 3, 0);
    at = drawLayers(at, 4, -1);

    // From here to EndDeferredSprites, draws on this target are gathered in deferred_ instead of
    // appearing at once, which lets level objects, set objects and the edited sprite be ordered
    // against each other.
    BeginDeferredSprites(&target, deferred_.data(), kDeferredCapacity);
    at = drawLayers(at, 5, -1);
    DrawSetObjects(target, placement);
    sprite_.Draw(sprite_.LargestFrameInRow(0), target, placement.X() - left, placement.Y() - top,
                 SpriteFlags(graphic_.lightPermutation, graphic_.paletteOffset));
    // Collecting has to end before DrawDeferred runs, since that function issues ordinary Draw
    // calls on the same target.
    const int collected = EndDeferredSprites();
    DrawDeferred(std::span(deferred_.data(), static_cast<size_t>(collected)), target);

    // The remaining level objects come after the deferred sprites and so may cover them.
    drawLayers(at, 6, -1);
    target.Unlock();

    // Outlining after the last layer keeps the edited object's outline visible even where level
    // objects cover its sprite.
    sprite_.OutlineFrame(sprite_.LargestFrameInRow(0), target, placement.X() - left, placement.Y() - top,
                         colours.green);
    FrameSetExtents(target, placement, colours.yellow);
}

void CoordinateScene::DrawSetObjects(Surface& target, const CoordinatePlacement& placement)
{
    const int originX = CoordinatePlacement::kStep * placement.LevelLeft();
    const int originY = CoordinatePlacement::kStep * placement.LevelTop();
    for (int i = 0; i < set_.Count(); ++i) {
        const LioRecord& record = *set_.At(i);
        // DrawScene draws the edited object itself, at the position held by the placement.
        if (record.id == objectId_)
            continue;
        bool marker = false;
        Sprite* sprite = SpriteOf(record, marker);
        if (!sprite)
            continue;
        const int fw = sprite->Header().frameWidth, fh = sprite->Header().frameHeight;
        // Map centre to level top-left, on the same grid as the placement: with record.x 200, a
        // 32-pixel frame and the level starting at tile 4, 200 - 16 - 64 = 120 snaps to 112.
        const int x = Snap(record.x - fw / 2 - originX), y = Snap(record.y - fh / 2 - originY);
        if (!Meets(Rect{x, y, x + fw, y + fh}, view_))
            continue;
        const GraphicRef* graphic = GraphicOf(record);
        // The marker flag is tested as well as the graphic, because a record whose graphic found
        // no sprite shows a marker and must not lend it its own light and palette.
        const uint32_t flags = marker || !graphic ? SpriteFlags(kMarkerLight, 0)
                                                  : SpriteFlags(graphic->lightPermutation, graphic->paletteOffset);
        sprite->Draw(sprite->LargestFrameInRow(0), target, x - view_.left, y - view_.top, flags);
    }
}

void CoordinateScene::FrameSetExtents(Surface& target, const CoordinatePlacement& placement, uint32_t colour)
{
    const int originX = CoordinatePlacement::kStep * placement.LevelLeft();
    const int originY = CoordinatePlacement::kStep * placement.LevelTop();
    for (int i = 0; i < set_.Count(); ++i) {
        const LioRecord& record = *set_.At(i);
        if (record.id == objectId_ || record.width <= 0 || record.height <= 0)
            continue;
        bool marker = false;
        const Sprite* sprite = SpriteOf(record, marker);
        const int halfW = sprite ? sprite->Header().frameWidth / 2 : 0;
        const int halfH = sprite ? sprite->Header().frameHeight / 2 : 0;
        // Snapping the corner and then adding the half size back centres the frame on the sprite
        // as drawn: 120 snaps to 112, plus 16 is 128. Without a sprite the halves are 0 and the
        // centre itself is snapped.
        const int cx = Snap(record.x - halfW - originX) + halfW, cy = Snap(record.y - halfH - originY) + halfH;
        const Rect extent{cx - record.width, cy - record.height, cx + record.width, cy + record.height};
        if (!Meets(extent, view_))
            continue;
        target.FrameRect(colour,
                         Rect{extent.left - view_.left, extent.top - view_.top, extent.right - view_.left,
                              extent.bottom - view_.top},
                         1);
    }
}

} // namespace propwright::placement
