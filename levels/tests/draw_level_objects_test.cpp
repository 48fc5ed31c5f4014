/*
 * Checks DrawLevelObjects in two ways: by collecting the draws it would make and reading their
 * frame, flags, place and sort key, and by drawing on a small surface and looking at the pixels.
 * SpriteSpec builds the sprite for most tests, LayeredObject the records, and ListOf the
 * null-ended pointer list the function walks. Each test sets up the shade tables for a pixel
 * format before it makes a sprite or draws. A time of -1 asks for still pictures, and a focus at
 * (-1000, -1000) lies far from the records, so that nearness plays no part.
 */
#include "levels/draw_level_objects.h"
#include "levels/sprite_table.h"
#include "library/blit_flags.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/sprite_draw_state.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/sprite_fixture.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

using namespace library;
using namespace levels;

namespace {

// Tests whose expected pixels depend on how a colour is packed run once for each of these.
constexpr int kFormats[] = {kPixelFormat555, kPixelFormat565};

// A sprite of rows x columns frames in cells of cw x ch; frame i is a box of `values` (w x h,
// 0 transparent) at (bx, by) in its cell whose solid values are raised by i, so each frame
// shows its own colours. `light` and `shadow` colours: the top values shade what lies beneath.
struct SpriteSpec {
    int rows = 1, columns = 1;
    int cw = 8, ch = 6;
    int bx = 1, by = 2;
    int w = 4, h = 1;
    // Must hold w x h entries, row by row; a change of w or h needs a matching list.
    std::vector<uint8_t> values = {5, 6, 7, 8};
    int light = 0, shadow = 0;
    uint8_t maxSolid = 200;

    std::unique_ptr<Sprite> Make() const
    {
        SpriteFixture s;
        s.palette = FixturePalette();
        s.frameWidth = static_cast<int16_t>(cw);
        s.frameHeight = static_cast<int16_t>(ch);
        s.rows = static_cast<int16_t>(rows);
        s.columns = static_cast<int16_t>(columns);
        s.lightCount = static_cast<int16_t>(light);
        s.shadowCount = static_cast<int16_t>(shadow);
        s.maxSolidIndex = maxSolid;
        s.compileFlags = 0;
        s.userPaletteLength = 0;
        // Values from here up are the light and shadow ones: 32 light and 8 shadow colours leave
        // 216 solid values, 0-215. Only values more than 40 below that limit are raised, so up to
        // 40 frames can be told apart without a solid value turning into a shading one.
        const int solid = 256 - light - shadow;
        for (int i = 0; i < rows * columns; ++i) {
            std::vector<uint8_t> box = values;
            for (uint8_t& v : box)
                if (v != 0 && v < solid - 40)
                    v = static_cast<uint8_t>(v + i);
            s.frames.push_back(AddRleFrame(s.pixels, static_cast<int16_t>(bx), static_cast<int16_t>(by), box, w, h));
        }
        return std::make_unique<Sprite>(s.Build(), false);
    }
};

LevelObjectRecord LayeredObject(int x, int y, uint32_t sprite = 0, uint32_t layer = 0)
{
    // Coordinates are narrowed to int16, and fields not set here keep the record's defaults; tests
    // set the rest afterwards.
    LevelObjectRecord r;
    r.SetX(static_cast<int16_t>(x));
    r.SetY(static_cast<int16_t>(y));
    r.SetSpriteIndex(sprite);
    r.SetDrawLayer(layer);
    return r;
}

// A null-terminated list of pointers into `records`.
std::vector<LevelObjectRecord*> ListOf(std::vector<LevelObjectRecord>& records)
{
    // The entries point into the caller's vector, so the records must not be resized or destroyed
    // while the list is in use.
    std::vector<LevelObjectRecord*> list;
    for (LevelObjectRecord& r : records)
        list.push_back(&r);
    // DrawLevelObjects is given no count: this entry is what ends its walk when the layer limit
    // does not.
    list.push_back(nullptr);
    return list;
}

// The draws DrawLevelObjects makes, collected by the library's deferred list instead of drawn.
struct Collected {
    std::vector<SpriteDrawItem> items;
    LevelObjectRecord* const* stop = nullptr;
};

// There is room for 64 draws, and their positions come out less the origin (10, 20). The surface
// only serves as the target the draws are aimed at; nothing reads its pixels.
Collected Collect(const SpriteTable& table, std::vector<LevelObjectRecord>& records, int32_t time,
                  const LevelRect* visibility = nullptr, int32_t layerLimit = 255)
{
    TestSurface surface(64, 64, kPixelFormat565);
    std::array<SpriteDrawItem, 64> items{};
    const auto list = ListOf(records);
    Collected out;
    BeginDeferredSprites(&surface.surface, items.data(), static_cast<int>(items.size()));
    // The two false arguments after the time switch off the outline and the shading-only pass; the
    // last five are the focus, the near mode, the near distance and near-below.
    out.stop = DrawLevelObjects(visibility, table, list.data(), surface.surface, 10, 20, layerLimit, time, false, false,
                                -1000, -1000, 1, 200, false);
    const int n = EndDeferredSprites();
    out.items.assign(items.begin(), items.begin() + n);
    // The walk must have reached the null entry, so this helper suits only lists whose layers all
    // lie below layerLimit.
    EXPECT_EQ(*out.stop, nullptr);
    return out;
}

} // namespace

TEST(DrawLevelObjects, LayerLimitStopsAtTheFirstRecordAtOrAboveIt)
{
    ScopedShadeTables tables(kPixelFormat565);
    auto sprite = SpriteSpec{}.Make();
    std::vector<Sprite*> sprites = {sprite.get()};
    // The table keeps a span over the vector, not a copy, so the vector has to outlive it and keep
    // its size.
    SpriteTable table(sprites);
    // The last record goes back to layer 1 on purpose. With limit 2 the walk stops at the third
    // record and never reaches the fourth, although its layer is below the limit: the limit ends
    // the walk, it does not filter. The steps of 10 pixels keep the four-pixel boxes apart, so
    // that drawn pixels can be counted.
    std::vector<LevelObjectRecord> records = {LayeredObject(0, 0, 0, 0), LayeredObject(10, 0, 0, 1),
                                              LayeredObject(20, 0, 0, 2), LayeredObject(30, 0, 0, 1)};
    const auto list = ListOf(records);
    struct Case {
        int32_t limit;
        int stop;  // index of the answer in the list
        int drawn; // records drawn
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 4, 4}, {255, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        TestSurface t(48, 8, kPixelFormat565);
        t.Fill(0x1234);
        auto stop = DrawLevelObjects(nullptr, table, list.data(), t.surface, 0, 0, c.limit, -1, false, false, -1000,
                                     -1000, 1, 200, false);
        EXPECT_EQ(stop, list.data() + c.stop);
        // Each drawn record covers four pixels of row 2.
        EXPECT_EQ(t.Count(0x1234), 48 * 8 - 4 * c.drawn);
    }
}

// An animation time of 400 over four columns gives each frame 100 units of time. The frame is
// (time + phase) / 100 within the pass, plus row x 4: time 98 with phase 1 is 99, frame 0, and
// time 99 is 100, frame 1. Row 1 at time 100 with phase 100 gives 4 + 2 = 6. A pause of 50
// lengthens the cycle to 450: time 449 is 399 into the pass, frame 3. The 802 case fits a pass of
// 200 units: 150 / 50 is frame 3.
TEST(DrawLevelObjects, FrameFollowsTimePhaseAndPause)
{
    ScopedShadeTables tables(kPixelFormat565);
    SpriteSpec spec;
    spec.rows = 2;
    spec.columns = 4;
    auto sprite = spec.Make();
    std::vector<Sprite*> sprites = {sprite.get()};
    SpriteTable table(sprites);

    struct Case {
        const char* name;
        int x, y;
        uint32_t row, animation, phase, pause;
        bool raised;
        int32_t time;
        int frame;
    } cases[] = {
        {"still record", 0, 0, 1, 0, 0, 0, false, 350, 4},
        {"a quarter pass per frame", 0, 0, 0, 400, 1, 0, false, 98, 0},
        {"second frame", 0, 0, 0, 400, 1, 0, false, 99, 1},
        {"last frame", 0, 0, 0, 400, 1, 0, false, 398, 3},
        {"next pass", 0, 0, 0, 400, 1, 0, false, 399, 0},
        {"row 1 starts at its columns", 0, 0, 1, 400, 100, 0, false, 100, 6},
        {"phase 0 takes x + y", 120, 80, 0, 400, 0, 0, false, 0, 2},
        {"phase 0, other position", 330, 10, 0, 400, 0, 0, false, 0, 3},
        {"pause holds the first frame", 0, 0, 0, 400, 0, 50, false, 49, 0},
        {"after the pause", 0, 0, 0, 400, 0, 50, false, 150, 1},
        {"pause in the cycle", 0, 0, 0, 400, 0, 50, false, 449, 3},
        {"still in the pause", 0, 0, 0, 400, 0, 50, false, 120, 0},
        {"a raised record has no pause", 0, 0, 0, 400, 0, 50, true, 120, 1},
        {"seconds above 800", 0, 0, 0, 802, 0, 0, false, 150, 3},
        {"still picture: largest frame", 0, 0, 0, 400, 0, 0, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelObjectRecord r = LayeredObject(c.x, c.y);
        r.SetAnimationRow(c.row);
        r.SetAnimationTime(c.animation);
        r.SetAnimationPhase(c.phase);
        r.SetHeightFlag(c.raised);
        // One field holds either the height or the pause, and the height flag chooses between
        // them. At time 120 the value 50 delays an unraised record to 70, frame 0, while a raised
        // one is already at frame 1.
        r.SetHeightOrPause(c.pause);
        std::vector<LevelObjectRecord> records = {r};
        const Collected got = Collect(table, records, c.time);
        ASSERT_EQ(got.items.size(), 1u);
        EXPECT_EQ(got.items[0].frame, c.frame);
    }

    // Neighbouring copies of one animation run out of step.
    std::vector<LevelObjectRecord> copies;
    // The phase is left at 0, so x + y takes its place: copy i is at 1000 + 100 x i, which is
    // frame (10 + i) % 4, the same as (2 + i) % 4.
    for (int i = 0; i < 4; ++i) {
        copies.push_back(LayeredObject(100 * i, 0));
        copies.back().SetAnimationTime(400);
    }
    const Collected got = Collect(table, copies, 1000);
    ASSERT_EQ(got.items.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(got.items[static_cast<size_t>(i)].frame, (2 + i) % 4) << i;
}

// The frames are 2, 3 and 1 pixels wide in row 0 and 1, 6 and 2 in row 1. Frame numbers run on
// through the rows, so row 1's largest is 3 + 1 = 4. A choice of each row's first frame would give
// 0 and 3 and fail.
TEST(DrawLevelObjects, StillPictureShowsTheRowsLargestFrame)
{
    ScopedShadeTables tables(kPixelFormat565);
    SpriteFixture s;
    s.rows = 2;
    s.columns = 3;
    s.frameWidth = s.frameHeight = 8;
    s.userPaletteLength = 0;
    s.compileFlags = 0;
    // Row 1's middle frame has the most pixels to code.
    for (int w : {2, 3, 1, 1, 6, 2})
        s.frames.push_back(AddRleFrame(s.pixels, 0, 0, std::vector<uint8_t>(static_cast<size_t>(w), 9), w, 1));
    Sprite sprite(s.Build(), false);
    std::vector<Sprite*> sprites = {&sprite};
    SpriteTable table(sprites);
    std::vector<LevelObjectRecord> records = {LayeredObject(0, 0), LayeredObject(0, 0)};
    records[1].SetAnimationRow(1);
    const Collected got = Collect(table, records, -1);
    ASSERT_EQ(got.items.size(), 2u);
    EXPECT_EQ(got.items[0].frame, 1);
    EXPECT_EQ(got.items[1].frame, 4);
}

TEST(DrawLevelObjects, DrawCarriesPlaceFlagsTintAndLift)
{
    ScopedShadeTables tables(kPixelFormat565);
    auto sprite = SpriteSpec{}.Make();
    std::vector<Sprite*> sprites = {sprite.get()};
    SpriteTable table(sprites);
    LevelObjectRecord plain = LayeredObject(100, 200);
    plain.SetPaletteOffset(0x5A);
    plain.SetShadingLevel(37);
    plain.SetTintKey(0x321FE5);
    plain.SetDrawMode(2);
    // Same position as the plain record, so any difference in y or sort key can come only from the
    // lift.
    LevelObjectRecord raised = LayeredObject(100, 200);
    raised.SetHeightFlag(true);
    raised.SetHeightOrPause(101); // 70.7 pixels: 70
    std::vector<LevelObjectRecord> records = {plain, raised};
    const Collected got = Collect(table, records, -1);
    ASSERT_EQ(got.items.size(), 2u);
    // Bit 31, the palette offset above it, the shading level, the stipple phase, draw mode 2's
    // blit mode 5; positions less the origin (10, 20).
    EXPECT_EQ(got.items[0].flags, 0x80000000u | 0x5Au << 23 | 37u << 16 | 0x1000u | 5u);
    EXPECT_EQ(got.items[0].tintKey, 0x321FE5);
    EXPECT_EQ(got.items[0].x, 90);
    EXPECT_EQ(got.items[0].y, 180);
    // With no palette offset, shading level or draw mode set, what remains is bit 31, the stipple
    // phase and blit mode 3.
    EXPECT_EQ(got.items[1].flags, 0x80001003u);
    EXPECT_EQ(got.items[1].y, 180 - 70);
    // The lift is the sort bias: the raised object sorts where it stands.
    EXPECT_EQ(got.items[1].sortKey, got.items[0].sortKey);
}

TEST(DrawLevelObjects, RecordsWithoutSpriteRowOrVisibilityAreSkipped)
{
    ScopedShadeTables tables(kPixelFormat565);
    SpriteSpec spec;
    spec.rows = 2;
    auto sprite = spec.Make();
    std::vector<Sprite*> sprites = {sprite.get(), nullptr};
    SpriteTable table(sprites);
    // The first names the null entry and the second an index past the table; the next two get rows
    // the sprite lacks. Only the last two can be drawn, the fifth at x 500 and the sixth with row
    // 1, which is frame 1 in a sprite of one column.
    std::vector<LevelObjectRecord> records = {LayeredObject(0, 0, 1), LayeredObject(0, 0, 7), LayeredObject(0, 0),
                                              LayeredObject(0, 0),    LayeredObject(500, 0),  LayeredObject(0, 0)};
    records[2].SetAnimationRow(2); // the sprite has two rows
    records[3].SetAnimationRow(127);
    records[5].SetAnimationRow(1);
    const Collected all = Collect(table, records, -1);
    ASSERT_EQ(all.items.size(), 2u);
    EXPECT_EQ(all.items[0].x, 500 - 10);
    EXPECT_EQ(all.items[1].frame, 1);
    // The drawn box of the record at (500, 0) is 501-504 x 2; the rectangle ends at 400.
    const LevelRect visible{0, 0, 400, 400};
    const Collected got = Collect(table, records, -1, &visible);
    ASSERT_EQ(got.items.size(), 1u);
    EXPECT_EQ(got.items[0].frame, 1);
    // A raised object is visible where its picture is: 70 pixels above a rectangle's top.
    std::vector<LevelObjectRecord> raised = {LayeredObject(0, 470)};
    raised[0].SetHeightFlag(true);
    raised[0].SetHeightOrPause(100);
    // A height of 100 lifts the picture by 70, so the box's pixels lie at y 470 - 70 + 2 = 402,
    // the last row of the band, whose edges are inclusive. Without the flag they lie at 472 and
    // the record is skipped.
    const LevelRect band{0, 401, 100, 402};
    EXPECT_EQ(Collect(table, raised, -1, &band).items.size(), 1u);
    raised[0].SetHeightFlag(false);
    EXPECT_EQ(Collect(table, raised, -1, &band).items.size(), 0u);
}

TEST(DrawLevelObjects, BlitModesOfShadingSpritesAndSeeThroughObjectsNearTheFocus)
{
    // Solid values, a light and a shadow value: each mode treats them differently.
    SpriteSpec spec;
    // 220 and 250 lie above the 216 solid values left by the two counts below, so Make does not
    // raise them; the 5s are solid.
    spec.values = {5, 220, 250, 5};
    spec.light = 32;
    spec.shadow = 8;
    // All three kinds use the same sprite: Shading is a record on draw layer 3, the other two are
    // on layer 2, and SeeThrough also has its see-through flag set.
    enum Kind { Shading, Plain, SeeThrough };
    // Nearness is measured from the sprite's middle, on each axis by itself: 199 off on both still
    // counts with distance 200, and exactly 200 does not. For an object above the focus the
    // vertical reach is only half, so 99 counts and 100 does not, unless near-below is set.
    // Shading only takes precedence over nearness: a layer 2 record is then not drawn at all.
    struct Case {
        const char* name;
        Kind kind;
        int32_t time;
        bool shadingOnly;
        int32_t focusX, focusY, nearMode, nearDistance;
        bool nearBelow;
        int mode; // 0: nothing drawn
    } cases[] = {
        {"shading sprite, still", Shading, -1, false, -1000, -1000, 1, 200, false, 3},
        {"shading sprite, animated time", Shading, 500, false, -1000, -1000, 1, 200, false, 9},
        {"shading sprite, shading only", Shading, 500, true, -1000, -1000, 1, 200, false, 10},
        {"shading only, still", Shading, -1, true, -1000, -1000, 1, 200, false, 10},
        {"plain sprite under shading only", Plain, -1, true, -1000, -1000, 1, 200, false, 0},
        {"plain sprite", Plain, 500, false, -1000, -1000, 1, 200, false, 3},
        {"near, mode 0", SeeThrough, -1, false, 104, 103, 0, 200, false, 11},
        {"near, mode 1", SeeThrough, -1, false, 104, 103, 1, 200, false, 6},
        {"near, mode 3", SeeThrough, -1, false, 104, 103, 3, 200, false, 0},
        {"near, other mode", SeeThrough, -1, false, 104, 103, 2, 200, false, 3},
        {"far, mode 3", SeeThrough, -1, false, 304, 103, 3, 200, false, 3},
        {"just within the distance", SeeThrough, -1, false, 104 + 199, 103 - 199, 1, 200, false, 6},
        {"at the distance", SeeThrough, -1, false, 104 + 200, 103, 1, 200, false, 3},
        {"just above the focus", SeeThrough, -1, false, 104, 103 + 99, 1, 200, false, 6},
        {"half the distance above the focus", SeeThrough, -1, false, 104, 103 + 100, 1, 200, false, 3},
        {"there, with near-below", SeeThrough, -1, false, 104, 103 + 100, 1, 200, true, 6},
        {"near but shading only", SeeThrough, -1, true, 104, 103, 1, 200, false, 0},
    };
    for (int format : kFormats) {
        ScopedShadeTables tables(format);
        auto sprite = spec.Make();
        std::vector<Sprite*> sprites = {sprite.get()};
        SpriteTable table(sprites);
        std::vector<std::vector<uint32_t>> pictures;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(format == kPixelFormat555 ? "5-5-5, " : "5-6-5, ") + c.name);
            // The sprite's middle is (100 + 8 / 2, 100 + 6 / 2) = (104, 103).
            LevelObjectRecord r = LayeredObject(100, 100, 0, c.kind == Shading ? 3 : 2);
            r.SetShadingLevel(30);
            r.SetSeeThrough(c.kind == SeeThrough);
            std::vector<LevelObjectRecord> records = {r};
            const auto list = ListOf(records);
            TestSurface drawn(16, 8, format), expected(16, 8, format);
            // Both surfaces start from the same colour other than black, so that light and shadow
            // values have something to change, and a case with mode 0 must leave it as it is.
            drawn.Fill(0x4321);
            expected.Fill(0x4321);
            DrawLevelObjects(nullptr, table, list.data(), drawn.surface, 96, 98, 255, c.time, false, c.shadingOnly,
                             c.focusX, c.focusY, c.nearMode, c.nearDistance, c.nearBelow);
            // The expected picture is drawn directly with the mode under test, at the record's
            // position less the origin: (100 - 96, 100 - 98) = (4, 2).
            if (c.mode != 0)
                sprite->Draw(0, expected.surface, 4, 2,
                             0x80000000u | 30u << 16 | 0x1000u | static_cast<uint32_t>(c.mode));
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 16; ++x)
                    ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << x << "," << y;
            std::vector<uint32_t> row;
            // The box starts at (1, 2) in the cell, so its four pixels are x 5-8 of row 4 here.
            for (int x = 5; x < 9; ++x)
                row.push_back(drawn.At(x, 4));
            pictures.push_back(row);
        }
        // The modes really differ on this sprite: nothing, 3, 9, 10, 11 and 6 give six pictures.
        std::sort(pictures.begin(), pictures.end());
        // If two modes painted alike, the pixel comparison above could not tell a wrong choice
        // from the right one. Sorting brings equal pictures together, so that unique leaves one of
        // each.
        EXPECT_EQ(std::unique(pictures.begin(), pictures.end()) - pictures.begin(), 6);
    }
}

// The outline marks where the object stands, while its picture is drawn where the height lifts it.
// The first surface shows the outline alone, the second the picture alone.
TEST(DrawLevelObjects, OutlineIsGreenInTheTargetsFormatAndStaysAtThePosition)
{
    for (int format : kFormats) {
        SCOPED_TRACE(format == kPixelFormat555 ? "5-5-5" : "5-6-5");
        ScopedShadeTables tables(format);
        auto sprite = SpriteSpec{}.Make();
        std::vector<Sprite*> sprites = {sprite.get()};
        SpriteTable table(sprites);
        LevelObjectRecord r = LayeredObject(20, 90);
        r.SetHeightFlag(true);
        r.SetHeightOrPause(100);
        std::vector<LevelObjectRecord> records = {r};
        const auto list = ListOf(records);
        TestSurface t(40, 40, format);
        DrawLevelObjects(nullptr, table, list.data(), t.surface, 10, 60, 255, -1, true, false, -1000, -1000, 1, 200,
                         false);
        // Green is the middle field, from bit 5 up: five bits set make 0x3E0, six make 0x7E0.
        const uint32_t green = format == kPixelFormat555 ? 0x3E0 : 0x7E0;
        // The box (4 x 1 at (1, 2) in the cell) at (10, 30), framed one pixel outside: x 10-15,
        // y 31-33, 14 pixels.
        EXPECT_EQ(t.Count(green), 14);
        EXPECT_EQ(t.At(10, 31), green);
        EXPECT_EQ(t.At(15, 33), green);
        // Inside the frame the surface keeps its 0, as the picture is not drawn at the standing
        // position.
        EXPECT_EQ(t.At(11, 32), 0u);
        // The picture is lifted by 70 pixels: from y 32 to -38, off the target.
        EXPECT_EQ(t.Count(0), 40 * 40 - 14);
        // A taller surface and an origin 40 pixels higher bring the lifted picture into view; with
        // the outline off, its four pixels are all that is drawn.
        TestSurface high(40, 80, format);
        DrawLevelObjects(nullptr, table, list.data(), high.surface, 10, 20, 255, -1, false, false, -1000, -1000, 1, 200,
                         false);
        for (int x = 11; x < 15; ++x)
            EXPECT_NE(high.At(x, 72 - 70), 0u) << x; // the box's row 2 of the cell at y 70 - 70
        EXPECT_EQ(high.Count(0), 40 * 80 - 4);
    }
}
