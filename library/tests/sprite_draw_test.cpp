#include "library/blit_flags.h"
#include "library/clock.h"
#include "library/color_hsv.h"
#include "library/graphic_ref.h"
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_draw_state.h"
#include "library/testing/colour_fixture.h"
#include "library/tests/draw_fixture.h"
#include "library/testing/surface_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace library;

namespace {

class SteppedClock : public ClockSource {
public:
    uint32_t TickCount() override { return ticks; }
    int64_t PerformanceFrequency() override { return 0; }
    int64_t PerformanceCounter() override { return 0; }
    uint32_t ticks = 0;
};

// A sprite whose tint slots a test can see.
class SlotSprite : public Sprite {
public:
    using Sprite::Sprite;
    using Sprite::tintSlots_;
};

class SpriteDraw : public ::testing::Test {
protected:
    void SetUp() override { previousClock_ = SetClockSource(&clock_); }
    void TearDown() override { SetClockSource(previousClock_); }

    ScopedShadeTables tables_{kPixelFormat565};
    SteppedClock clock_;
    ClockSource* previousClock_ = nullptr;
};

// The smallest rectangle holding every pixel that is not `back`.
Rect Touched(const TestSurface& t, uint32_t back)
{
    Rect r{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < t.buffer->Height(); ++y)
        for (int x = 0; x < t.buffer->Width(); ++x)
            if (t.At(x, y) != back)
                r = Rect{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    return r;
}

// A 3 x 2 box of values 1-6 at (5, 7) in a 64 x 48 cell.
OneFrame CellFrame()
{
    OneFrame f;
    f.box = {1, 2, 3, 4, 5, 6};
    f.w = 3;
    f.h = 2;
    f.x = 5;
    f.y = 7;
    f.cw = 64;
    f.ch = 48;
    f.light = f.shadow = 0;
    return f;
}

int Count(const std::vector<uint32_t>& v, uint32_t value)
{
    return static_cast<int>(std::count(v.begin(), v.end(), value));
}

} // namespace

TEST_F(SpriteDraw, PlacesTheFrameInItsCell)
{
    struct Case {
        const char* name;
        uint32_t flags;
        bool entryMirrorX;
        int cw, ch;
        Rect box;   // where the frame lands
        bool flipX; // drawn right to left
    };
    const Case cases[] = {
        {"plain", 3, false, 64, 48, {105, 107, 108, 109}, false},
        {"centred", 0x103, false, 64, 48, {68 + 5, 76 + 7, 68 + 8, 76 + 9}, false},
        {"centred, odd cell", 0x103, false, 65, 49, {68 + 5, 76 + 7, 68 + 8, 76 + 9}, false},
        {"mirrored left to right",
         3 | BlitFlags::kHorizontalMirror,
         false,
         64,
         48,
         {100 + 64 - 5 - 3, 107, 159, 109},
         true},
        {"upside down", 3 | BlitFlags::kVerticalMirror, false, 64, 48, {105, 100 + 48 - 7 - 2, 108, 141}, false},
        {"mirrored entry", 3, true, 64, 48, {105, 107, 108, 109}, true},
        {"mirrored entry drawn mirrored", 3 | BlitFlags::kHorizontalMirror, true, 64, 48, {156, 107, 159, 109}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneFrame f = CellFrame();
        f.cw = c.cw;
        f.ch = c.ch;
        f.mirrorX = c.entryMirrorX;
        auto sprite = f.Make();
        TestSurface t(200, 200, kPixelFormat565);
        sprite->Draw(0, t.surface, 100, 100, c.flags);
        ASSERT_EQ(Touched(t, 0), c.box);
        const bool flipY = (c.flags & BlitFlags::kVerticalMirror) != 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(t.At(c.box.left + i, c.box.top + j),
                          FixturePixel(kPixelFormat565, BoxValue(f, i, j, c.flipX, flipY)));
    }

    // Frames that do not exist draw nothing.
    auto sprite = CellFrame().Make();
    TestSurface t(200, 200, kPixelFormat565);
    for (int frame : {-1, 1, 40000}) {
        sprite->Draw(frame, t.surface, 100, 100, 3);
        sprite->DrawFrameAt(frame, t.surface, 100, 100, 3);
    }
    EXPECT_EQ(t.Count(0), 200 * 200);
}

TEST_F(SpriteDraw, ShadingLevelLoadsTheLightTables)
{
    OneFrame lit;
    lit.box = {247};
    lit.w = lit.h = 1;
    auto sprite = lit.Make();
    OneFrame plain = lit;
    plain.light = plain.shadow = 0;
    auto unlit = plain.Make();
    struct Case {
        Sprite* sprite;
        int level;    // in the flags
        int expected; // the level the tables hold afterwards
    };
    const Case cases[] = {
        {sprite.get(), 5, 5},  {sprite.get(), 120, 95}, // used up to 95
        {unlit.get(), 30, 95},                          // a sprite without light colours never changes it
        {sprite.get(), 0, 0},  {sprite.get(), 127, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TestSurface t(1, 1, kPixelFormat565);
        t.Fill(0x4208);
        c.sprite->DrawFrameAt(0, t.surface, 0, 0, 3 | static_cast<uint32_t>(c.level) << 16);
        EXPECT_EQ(g_shadeTables.currentLevel, c.expected);
        for (int k = 0; k < ShadeTables::kRampSteps; ++k)
            EXPECT_EQ(g_shadeTables.indexTables[ShadeTables::kFirstLightIndex + k],
                      g_shadeTables.levels[c.expected][k]);
        if (c.sprite == sprite.get()) {
            EXPECT_EQ(t.At(0, 0), g_shadeTables.levels[c.expected][31]->Shade(0x4208));
        }
    }
}

TEST_F(SpriteDraw, TintedPalettesShiftTheColoursAndKeepEightSlots)
{
    OneFrame f = CellFrame();
    f.box = {200, 210, 216, 40, 100, 255};
    f.light = f.shadow = 0;
    SpriteFixture fixture = f.Fixture();
    fixture.tintExcludeStart = 200;
    fixture.tintExcludeLength = 16;
    SlotSprite sprite(fixture.Build(), false);
    std::array<uint32_t, 256> exported;
    sprite.ExportPalette(exported);

    // Hue -10, saturation +20, value -5: each a signed byte of the key.
    const int32_t key = PackHsv(-10, 20, -5);
    std::array<uint32_t, 256> shifted = exported;
    ShiftColorsHsv(shifted.data(), shifted.size(), -10, 20, -5);
    clock_.ticks = 1000;
    PaletteEntry* tinted = sprite.TintedPalette(key);
    ASSERT_NE(tinted, sprite.Palette());
    for (int i = 0; i < 256; ++i) {
        const bool excluded = i >= 200 && i < 216;
        EXPECT_EQ(tinted->Base()[i], RgbToPixel(kPixelFormat565, excluded ? exported[i] : shifted[i])) << i;
    }
    // A draw with the key draws through it.
    TestSurface t(200, 200, kPixelFormat565);
    sprite.Draw(0, t.surface, 0, 0, 3, key);
    EXPECT_EQ(t.At(5, 7), tinted->Base()[200]);
    EXPECT_EQ(t.At(6, 8), tinted->Base()[100]);
    EXPECT_EQ(sprite.TintedPalette(0), sprite.Palette());

    // Eight slots, filled lowest first; a key used again keeps its slot and refreshes its time;
    // a ninth key replaces the least recently used.
    for (int k = 2; k <= 8; ++k) {
        clock_.ticks = 1000 + 100 * static_cast<uint32_t>(k);
        sprite.TintedPalette(PackHsv(k, 0, 0));
    }
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(sprite.tintSlots_[s].key, s == 0 ? key : PackHsv(s + 1, 0, 0)) << s;
    clock_.ticks = 5000;
    EXPECT_EQ(sprite.TintedPalette(key), tinted);
    EXPECT_EQ(sprite.tintSlots_[0].time, 500);
    auto usedSlots = [] {
        int n = 0;
        for (int i = 0; i < g_paletteCache.highWater; ++i)
            n += g_paletteCache.slots[i] != nullptr;
        return n;
    };
    const int used = usedSlots();
    clock_.ticks = 6000;
    sprite.TintedPalette(PackHsv(50, 0, 0));
    EXPECT_EQ(sprite.tintSlots_[0].key, key);
    EXPECT_EQ(sprite.tintSlots_[1].key, PackHsv(50, 0, 0));
    EXPECT_EQ(sprite.tintSlots_[1].time, 600);
    EXPECT_EQ(usedSlots(), used); // the replaced palette was released

    // A no-pixels sprite is never tinted.
    SpriteFixture shades = fixture;
    shades.compileFlags = 0x10;
    SlotSprite lights(shades.Build(), false);
    lights.Draw(0, t.surface, 0, 0, 3, key);
    for (const auto& slot : lights.tintSlots_)
        EXPECT_EQ(slot.palette, nullptr);
}

TEST_F(SpriteDraw, RecolouringWritesIntoTheSharedPalette)
{
    OneFrame f = CellFrame();
    f.box = {16, 23, 24, 250, 255, 1};
    SpriteFixture fixture = f.Fixture();
    fixture.userPaletteStart = 16;
    fixture.userPaletteLength = 8;
    Sprite a(fixture.Build(), false);
    fixture.userPaletteLength = 0;
    Sprite b(fixture.Build(), false);
    ASSERT_EQ(a.Palette(), b.Palette());
    RecolorTable table;
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint16_t>(0x8000 | i);

    TestSurface t(80, 60, kPixelFormat565);
    a.DrawFrameAt(0, t.surface, 0, 0, 3, 0, &table);
    EXPECT_EQ(t.At(0, 0), 0x8000u);
    EXPECT_EQ(t.At(1, 0), 0x8007u);
    EXPECT_EQ(t.At(2, 0), FixturePixel(kPixelFormat565, 24));
    // The other sprite shows the new colours; a sprite without a user range copies nothing.
    b.DrawFrameAt(0, t.surface, 10, 0, 3, 0, &table);
    EXPECT_EQ(t.At(10, 0), 0x8000u);
    EXPECT_EQ(a.Palette()->Adjusted()[16], FixturePixel(kPixelFormat565, 16));

    // An offset of 256 or more recolours the adjusted half.
    fixture.userPaletteStart = 250;
    fixture.userPaletteLength = 10; // cut at 255
    fixture.palette[0] ^= 0x80;     // a palette of its own
    Sprite c(fixture.Build(), false);
    const uint16_t adjusted0 = c.Palette()->Adjusted()[0];
    c.DrawFrameAt(0, t.surface, 20, 0, 3 | 256u << 23, 0, &table);
    for (int i = 250; i < 256; ++i) {
        EXPECT_EQ(c.Palette()->Adjusted()[i], table[i - 250]) << i;
        EXPECT_EQ(c.Palette()->Base()[i], FixturePixel(kPixelFormat565, i)) << i;
    }
    c.DrawFrameAt(0, t.surface, 20, 0, 3, 0, &table);
    EXPECT_EQ(c.Palette()->Base()[255], table[5]);
    EXPECT_EQ(c.Palette()->Adjusted()[0], adjusted0); // nothing ran over into the next half
    EXPECT_EQ(c.Palette()->refCount, 1);              // nor past the block
}

TEST_F(SpriteDraw, PaletteOffsetsStayInsideTheCachedBlock)
{
    OneFrame f = CellFrame();
    f.box = {1, 5, 211, 212, 250, 255};
    f.cw = 6;
    f.ch = 1;
    f.x = f.y = 0;
    f.w = 6;
    f.h = 1;
    SetPaletteAdjust(1500, 0, 0);
    auto sprite = f.Make();
    const uint16_t* block = sprite->Palette()->colors;
    ASSERT_NE(block[256 + 5], block[5]);
    struct Case {
        int offset;
        std::vector<int> at; // block entry drawn for each pixel
    };
    const Case cases[] = {
        {0, {1, 5, 211, 212, 250, 255}},
        {10, {11, 15, 221, 222, 260, 265}},
        {256, {257, 261, 467, 468, 506, 511}},
        // Past the block's end the colours wrap round to its start.
        {300, {301, 305, 511, 0, 38, 43}},
        {511, {0, 4, 210, 211, 249, 254}}, // a palette offset of -1 in the flags
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        TestSurface t(6, 1, kPixelFormat565);
        sprite->DrawFrameAt(0, t.surface, 0, 0, 3 | static_cast<uint32_t>(c.offset) << 23);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(t.At(i, 0), block[c.at[i]]) << i;
    }
    SetPaletteAdjust(1000, 0, 0);
}

TEST_F(SpriteDraw, AddColourJoinsEveryChannelUpToFull)
{
    OneFrame f = CellFrame();
    f.box = {2, 100, 250};
    f.w = 3;
    f.h = 1;
    f.x = f.y = 0;
    auto sprite = f.Make();
    for (uint32_t add : {0x102030u, 0xFF0000u, 0x00FFFFu}) {
        SCOPED_TRACE(add);
        SetSpriteAddColor(add);
        TestSurface t(3, 1, kPixelFormat565);
        sprite->DrawFrameAt(0, t.surface, 0, 0, 3 | BlitFlags::kAddColor);
        for (int i = 0; i < 3; ++i) {
            int r, g, b;
            UnpackRgb(kPixelFormat565, FixturePixel(kPixelFormat565, f.box[i]), r, g, b);
            const uint16_t expected =
                PackRgb(kPixelFormat565, std::min<int>(r + (add >> 16 & 0xFF), 255),
                        std::min<int>(g + (add >> 8 & 0xFF), 255), std::min<int>(b + (add & 0xFF), 255));
            EXPECT_EQ(t.At(i, 0), expected) << i;
        }
        // Without the flag the colour is not added.
        sprite->DrawFrameAt(0, t.surface, 0, 0, 3);
        EXPECT_EQ(t.At(0, 0), FixturePixel(kPixelFormat565, 2));
    }
}

TEST_F(SpriteDraw, DeferredDrawsAreCollectedAndReplayedInSortOrder)
{
    OneFrame f = CellFrame();
    f.light = 32;
    auto sprite = f.Make(); // Y sort adjust -3
    TestSurface t(200, 200, kPixelFormat565), other(200, 200, kPixelFormat565);
    RecolorTable table{};
    const auto colours = TestPalette(7);
    PaletteEntry* override = AcquirePalette(colours, 0);
    std::array<SpriteDrawItem, 3> items;
    BeginDeferredSprites(&t.surface, items.data(), 3);
    sprite->Draw(0, t.surface, 100, 100, 0x103 | 7 << 16, 0x050000, 4, &table, override);
    sprite->Draw(0, t.surface, 50, 20, 3 | BlitFlags::kHorizontalMirror);
    sprite->Draw(0, other.surface, 10, 10, 3); // another surface: drawn at once
    sprite->Draw(0, t.surface, 30, 40, 3);
    sprite->Draw(0, t.surface, 60, 40, 3); // the list is full: drawn at once
    EXPECT_EQ(EndDeferredSprites(), 3);
    sprite->Draw(0, t.surface, 0, 0, 3); // no longer deferring

    EXPECT_EQ(Touched(other, 0), (Rect{15, 17, 18, 19}));
    EXPECT_EQ(t.At(65, 47), FixturePixel(kPixelFormat565, 1));
    EXPECT_EQ(t.At(5, 7), FixturePixel(kPixelFormat565, 1));
    EXPECT_EQ(t.Count(0), 200 * 200 - 12);

    const SpriteDrawItem& a = items[0];
    EXPECT_EQ(a.sprite, sprite.get());
    EXPECT_EQ(a.flags, 3u | 7u << 16);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.x, 68);
    EXPECT_EQ(a.y, 76);
    EXPECT_EQ(a.sortKey, 76 - 3 + 4 + 24);
    EXPECT_EQ(a.paletteOverride, override);
    EXPECT_EQ(a.recolor, &table);
    EXPECT_EQ(a.tintKey, 0x050000);
    EXPECT_EQ(a.box, (Rect{73, 83, 76, 85}));
    // The box is the unmirrored one: the caller places mirrored frames itself.
    EXPECT_EQ(items[1].box, (Rect{55, 27, 58, 29}));
    EXPECT_EQ(items[1].flags, 3u | BlitFlags::kHorizontalMirror);
    EXPECT_EQ(items[2].sortKey, 40 - 3 + 24);
    ReleasePalette(override);
}

TEST_F(SpriteDraw, ReplayingDeferredItemsBySortKeyDrawsBackToFront)
{
    // Three frames that overlap: the one lower on the screen must end up in front.
    OneFrame f;
    f.w = f.h = 4;
    f.light = f.shadow = 0;
    f.box.assign(16, 1);
    auto red = f.Make();
    f.box.assign(16, 100);
    auto green = f.Make();
    f.box.assign(16, 200);
    auto blue = f.Make();

    TestSurface deferred(12, 12, kPixelFormat565), direct(12, 12, kPixelFormat565), asCalled(12, 12, kPixelFormat565);
    struct Call {
        Sprite* sprite;
        int x, y, bias;
    };
    const Call calls[] = {{red.get(), 2, 4, 0}, {green.get(), 3, 1, 0}, {blue.get(), 4, 2, 5}};
    std::array<SpriteDrawItem, 8> items;
    BeginDeferredSprites(&deferred.surface, items.data(), static_cast<int>(items.size()));
    for (const Call& c : calls) {
        c.sprite->Draw(0, deferred.surface, c.x, c.y, 3, 0, c.bias);
        c.sprite->Draw(0, asCalled.surface, c.x, c.y, 3);
    }
    const int n = EndDeferredSprites();
    ASSERT_EQ(n, 3);
    EXPECT_EQ(deferred.Count(0), 144);
    std::stable_sort(items.begin(), items.begin() + n,
                     [](const SpriteDrawItem& a, const SpriteDrawItem& b) { return a.sortKey < b.sortKey; });
    for (int i = 0; i < n; ++i)
        items[i].sprite->Draw(items[i].frame, deferred.surface, items[i].x, items[i].y, items[i].flags,
                              items[i].tintKey, 0, items[i].recolor, items[i].paletteOverride);
    // Sort keys: green 1 + 2, red 4 + 2, blue 2 + 5 + 2 (the bias puts it last).
    for (int i : {1, 0, 2})
        calls[i].sprite->Draw(0, direct.surface, calls[i].x, calls[i].y, 3);
    std::vector<uint32_t> a, b, c;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            a.push_back(deferred.At(x, y));
            b.push_back(direct.At(x, y));
            c.push_back(asCalled.At(x, y));
        }
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(Count(a, FixturePixel(kPixelFormat565, 200)), 16);
}

TEST_F(SpriteDraw, ShadeTablesStartTheDrawingStateAfresh)
{
    FreeShadeTables();
    std::array<SpriteDrawItem, 2> items;
    TestSurface t(10, 10, kPixelFormat565);
    BeginDeferredSprites(&t.surface, items.data(), 2);
    SetSpriteAddColor(0x808080);
    SetStippleTranslucency(1);
    InitShadeTables(kPixelFormat565);
    EXPECT_EQ(g_spriteDrawState.deferredTarget, nullptr);
    EXPECT_EQ(g_spriteDrawState.deferredCount, 0);
    EXPECT_EQ(g_spriteDrawState.addColor, 0u);
    EXPECT_EQ(g_spriteDrawState.stipple, 0);
    auto sprite = CellFrame().Make();
    sprite->Draw(0, t.surface, 0, 0, 3 | BlitFlags::kAddColor);
    EXPECT_EQ(t.At(5, 7), FixturePixel(kPixelFormat565, 1));
}
