/*
 * Draws a null-ended list of placed objects and puts such lists in drawing order. DrawLevelObjects
 * takes each record through the layer, visibility and sprite checks, then settles its frame, blit
 * mode and lift before drawing it. It stops at the first record at or past the layer limit, so the
 * list must already run by rising layer, as SortDrawOrder leaves it. The sort's callback has no
 * context argument, so the sprite table and the missing-sprite rule reach it through two
 * file-level variables, and two sorts must not overlap.
 */
#include "levels/draw_level_objects.h"

#include "levels/sprite_table.h"
#include "library/blit_flags.h"
#include "library/pixel_format.h"
#include "library/sort_search.h"
#include "library/sprite.h"

#include <cstdlib>

using namespace library;

namespace levels {

namespace {

// What the quicksort's callback compares with while SortDrawOrder runs.
const SpriteTable* g_orderSprites = nullptr;
MissingSpriteOrder g_orderMissing = MissingSpriteOrder::kUnordered;

// The arguments are the list's own record pointers, not addresses of list entries as in qsort. It
// may run only while g_orderSprites is set.
int CompareForSort(void* a, void* b)
{
    return DrawOrder(*static_cast<const LevelObjectRecord*>(a), *static_cast<const LevelObjectRecord*>(b),
                     *g_orderSprites, g_orderMissing);
}

// Blit modes of the four draw modes, and of the special cases.
constexpr uint32_t kDrawModeBlits[4] = {3, 6, 5, 4};
// Equals the blit of draw mode 0 and of no other draw mode, so comparing with it later tells
// whether the mode is still the plain one.
constexpr uint32_t kNormalBlit = 3;
constexpr uint32_t kSolidOnlyBlit = 9;
constexpr uint32_t kShadesOnlyBlit = 10;
constexpr uint32_t kCheckeredBlit = 11;
constexpr uint32_t kHalfBlit = 6;

constexpr int32_t kNearCheckered = 0;
constexpr int32_t kNearHalf = 1;
constexpr int32_t kNearHidden = 3;

// Animation times above 800 count in whole seconds.
int64_t DecodedAnimationTime(uint32_t stored)
{
    // 800 stays 800 centiseconds, 801 becomes 100 (one second) and 850 becomes 5,000.
    return stored > 800 ? (int64_t{stored} - 800) * 100 : stored;
}

// A still object in a high layer whose sprite only has light and shadow colours to add to what
// lies beneath it.
bool IsShadingSprite(const LevelObjectRecord& record, const Sprite& sprite)
{
    const SpriteHeader& h = sprite.Header();
    return record.DrawLayer() >= 3 && record.AnimationTime() == 0 && record.DrawMode() == 0 &&
        h.lightCount + h.shadowCount > 0 && h.maxSolidIndex > 0;
}

int ObjectFrame(const LevelObjectRecord& record, const Sprite& sprite, int32_t time, int64_t pause)
{
    const int row = static_cast<int>(record.AnimationRow());
    if (time == -1)
        return sprite.LargestFrameInRow(row);
    const int64_t columns = sprite.Header().columns;
    // Frames are numbered row by row, so this is the first frame of the object's row.
    const int64_t base = int64_t{row} * columns;
    const int64_t animation = DecodedAnimationTime(record.AnimationTime());
    // Leaving here for a still object also keeps the divisions below from having a zero divisor.
    if (animation == 0)
        return static_cast<int>(base);
    // Copies placed side by side run out of step: without a phase of its own an object takes
    // its position.
    const int64_t phase =
        record.AnimationPhase() != 0 ? int64_t{record.AnimationPhase()} : int64_t{record.X()} + record.Y();
    // One cycle is the pause, spent on the row's first frame, followed by the animation. With
    // animation 100, pause 50, phase 0 and 8 columns, time 130 gives t = 130 and column 80 * 8 /
    // 100 = 6. As t stays below animation + pause, the column stays below `columns`.
    const int64_t t = (int64_t{time} + phase) % (animation + pause);
    if (t < pause)
        return static_cast<int>(base);
    return static_cast<int>(base + (t - pause) * columns / animation);
}

} // namespace

LevelObjectRecord* const* DrawLevelObjects(const LevelRect* visibility, const SpriteTable& sprites,
                                           LevelObjectRecord* const* list, Surface& target, int32_t originX,
                                           int32_t originY, int32_t layerLimit, int32_t time, bool outline,
                                           bool shadingSpritesOnly, int32_t focusX, int32_t focusY, int32_t nearMode,
                                           int32_t nearDistance, bool nearBelow)
{
    for (; *list; ++list) {
        const LevelObjectRecord& record = **list;
        // Tested before the checks that skip a record, so the place where drawing stops depends on
        // layers alone.
        if (static_cast<int32_t>(record.DrawLayer()) >= layerLimit)
            return list;
        if (visibility && !ObjectGrid::Passes(&sprites, record, *visibility, ObjectTest::kMeets))
            continue;
        Sprite* sprite = sprites.At(record.SpriteIndex());
        // A row the sprite does not have has no frames to show.
        if (!sprite || record.AnimationRow() >= sprite->RowBounds().size())
            continue;
        const bool shading = IsShadingSprite(record, *sprite);
        if (shadingSpritesOnly && !shading)
            continue;

        // One stored field serves two uses: the flag makes it a height, otherwise it is the pause
        // between animation cycles. A raised object therefore never pauses.
        const bool raised = record.HeightFlag();
        const int64_t lift = raised ? record.HeightOrPause() : 0;
        const int64_t pause = raised ? 0 : record.HeightOrPause();
        const int frame = ObjectFrame(record, *sprite, time, pause);

        uint32_t mode = kDrawModeBlits[record.DrawMode()];
        // In a timed ordinary pass a shading sprite gives only its solid pixels, leaving its light
        // and shadow to a pass with shadingSpritesOnly. A still picture keeps the normal blit.
        if (!shadingSpritesOnly && shading && time != -1)
            mode = kSolidOnlyBlit;

        bool nearApplied = false;
        if (record.SeeThrough() && (nearMode == kNearCheckered || nearMode == kNearHalf || nearMode == kNearHidden)) {
            const int64_t middleX = int64_t{record.X()} + sprite->Header().frameWidth / 2;
            const int64_t middleY = int64_t{record.Y()} + sprite->Header().frameHeight / 2;
            // The bounds are strict. With nearDistance 100 and nearBelow false, a middle whose y
            // is 49 less than the focus counts as near and one 50 less does not; in the other
            // direction it reaches 99.
            const bool near = std::abs(middleX - focusX) < nearDistance && std::abs(middleY - focusY) < nearDistance &&
                (nearBelow || middleY - focusY > -(nearDistance / 2));
            if (near) {
                // Skips the outline as well as the sprite.
                if (nearMode == kNearHidden)
                    continue;
                mode = nearMode == kNearCheckered ? kCheckeredBlit : kHalfBlit;
                nearApplied = true;
            }
        }
        if (!nearApplied && mode == kNormalBlit && shadingSpritesOnly && shading)
            mode = kShadesOnlyBlit;

        // A raised object is drawn seven tenths of its height higher.
        const int64_t drawnLift = lift * 7 / 10;
        // The blit mode sits in the low bits, the shading level starts at bit 16 and the palette
        // offset at bit 23. A shading level above 127 would run into the palette offset.
        const uint32_t flags = 0x80000000u | uint32_t{record.PaletteOffset()} << 23 | record.ShadingLevel() << 16 |
            BlitFlags::kStipplePhase | mode;
        const int64_t x = int64_t{record.X()} - originX;
        const int64_t y = int64_t{record.Y()} - originY;
        // A height of 50 moves the picture up 35 pixels, and the same 35 is passed on as the last
        // argument.
        sprite->Draw(frame, target, static_cast<int>(x), static_cast<int>(y - drawnLift), flags,
                     static_cast<int32_t>(record.TintKey()), static_cast<int>(drawnLift));
        // Uses y without the lift, so the frame of a raised object marks its unraised position.
        if (outline)
            sprite->OutlineFrame(frame, target, static_cast<int>(x), static_cast<int>(y),
                                 target.PixelFormat() == kPixelFormat555 ? kObjectOutline555 : kObjectOutline565);
    }
    return list;
}

int DrawOrder(const LevelObjectRecord& a, const LevelObjectRecord& b, const SpriteTable& sprites,
              MissingSpriteOrder missing)
{
    if (a.DrawLayer() != b.DrawLayer())
        return static_cast<int>(a.DrawLayer()) - static_cast<int>(b.DrawLayer());
    const Sprite* sa = sprites.At(a.SpriteIndex());
    const Sprite* sb = sprites.At(b.SpriteIndex());
    if ((!sa || !sb) && missing == MissingSpriteOrder::kUnordered)
        return 0;
    // An object at y 100 with a frame 64 high has its middle at 132 and is drawn after one at y
    // 120 with a frame 16 high, whose middle is 128.
    const int middleA = a.Y() + (sa ? sa->Header().frameHeight / 2 : 0);
    const int middleB = b.Y() + (sb ? sb->Header().frameHeight / 2 : 0);
    return middleA - middleB;
}

void SortDrawOrder(LevelObjectRecord** list, int32_t count, const SpriteTable& sprites, MissingSpriteOrder missing)
{
    g_orderSprites = &sprites;
    g_orderMissing = missing;
    // Only the pointers move. `count` must leave out a closing null entry, because the callback
    // dereferences each pointer it gets.
    SortPointers(reinterpret_cast<void**>(list), static_cast<size_t>(count), CompareForSort);
    // The table belongs to the caller, so its address is not kept past the sort.
    g_orderSprites = nullptr;
}

} // namespace levels
