/*
 * Checks how a map and its renderer stay in step: the scroll surface follows the display size,
 * changed tiles become dirty rectangles in pixels, and the radar bounds enclose floors and
 * objects. The fixture runs a display on an in-memory presenter of 320 by 240, and NewMap ties a
 * renderer to each new map. Reading the rectangles with DirtyRects also clears them, so tests call
 * it once before the change they want to observe.
 */
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "library/scroll_surface.h"
#include "editor/model/testing/map_fixture.h"
#include "library/memory_presenter.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"

#include <gtest/gtest.h>

using namespace library;
using namespace editor::model;

namespace {

class MapViewTest : public ::testing::Test {
protected:
    DisplayScope scope;
    CatalogueFolder folder;
    SpriteCatalogue catalogue{folder.Path()};
    // Comes before the display, which is given a pointer to it and must be destroyed first.
    MemoryPresenter presenter{Rect{0, 0, 320, 240}};
    WindowDisplay display{&presenter, false, true, false, false, nullptr};

    // A new map and the renderer that shows it on the display.
    std::unique_ptr<MapData> NewMap()
    {
        auto map = std::make_unique<MapData>("", &catalogue);
        renderer = std::make_unique<MapRenderer>(*map, &display, folder.Path());
        return map;
    }

    std::unique_ptr<MapRenderer> renderer;
};

TEST_F(MapViewTest, ScrollSurfaceFollowsTheDisplaySize)
{
    auto map = NewMap();
    ScrollSurface* first = renderer->ScrollView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 320);
    EXPECT_EQ(first->Height(), 240);
    EXPECT_EQ(first->PixelFormat(), display.PixelFormat());
    DirtyRects(*first);

    // With the size unchanged the surface must be kept and nothing marked; a rebuilt one would
    // cost a full redraw.
    renderer->FitScrollSurface();
    EXPECT_EQ(renderer->ScrollView(), first);
    EXPECT_TRUE(DirtyRects(*first).empty());

    // After a change of size the surface is fetched anew on each line, as the old pointer may no
    // longer be the current one. The dirty count is then the special value -1, not a number of
    // rectangles.
    presenter.SetClientRect(Rect{0, 0, 200, 100});
    renderer->FitScrollSurface();
    ASSERT_EQ(renderer->ScrollView()->Width(), 200);
    EXPECT_EQ(renderer->ScrollView()->Height(), 100);
    EXPECT_EQ(renderer->ScrollView()->DirtyCount(), -1);
}

TEST_F(MapViewTest, ChangedTilesAreMarkedClippedAndRedrawn)
{
    auto map = NewMap();
    // A new map is all changed: its radar image is computed whole on first use.
    EXPECT_TRUE(map->TileChanged(0, 0));
    EXPECT_TRUE(map->TileChanged(2047, 2047));
    DirtyRects(*renderer->ScrollView());

    // A tile is 16 pixels wide and high. Columns 2 to 5 and rows 3 to 4 give 32, 48, 96, 80. From
    // -5, six columns and seven rows end at 16 and 32, and the negative part is cut off at 0. A
    // width of zero marks nothing.
    const struct {
        int column, row, width, height;
        std::vector<Rect> dirty;
    } cases[] = {
        {2, 3, 4, 2, {{32, 48, 96, 80}}},
        {-5, -5, 6, 7, {{0, 0, 16, 32}}},
        {2046, 2040, 10, 10, {}}, // marked, but outside the view
        {10, 10, 0, 5, {}},
    };
    for (const auto& c : cases) {
        map->MarkTilesChanged(c.column, c.row, c.width, c.height);
        EXPECT_EQ(DirtyRects(*renderer->ScrollView()), c.dirty) << c.column << ", " << c.row;
    }

    map->SetGridOptions(5, 5, 1, 1);
    EXPECT_EQ(renderer->ScrollView()->DirtyCount(), -1);
}

TEST_F(MapViewTest, RadarBoundsCoverFloorsAndObjects)
{
    auto map = NewMap();
    int l, t, r, b;
    map->RadarBounds(l, t, r, b);
    // With no floor and no object, all four bounds equal 2048, the number of tiles per side.
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{2048, 2048, 2048, 2048}));

    // The step of 33 visits columns 100, 133, 166 and 199, so both outer columns hold a floor.
    for (int row = 50; row <= 80; ++row)
        for (int column = 100; column <= 199; column += 33)
            map->Tile(column, row).SetFloor(1);
    map->Tile(199, 60).SetFloor(2);
    map->Tile(300, 300).SetFlags(0xFF); // flags do not count
    // The object lies in tile 3300 / 16 = 206 and 1300 / 16 = 81; the right and bottom bounds come
    // 16 tiles further, at 222 and 97. Left and top still come from the floors.
    map->Objects().Insert(Object(3300, 1300, 1));
    map->RadarBounds(l, t, r, b);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{100, 50, 222, 97}));

    // Negative positions divide toward zero.
    map->Objects().Insert(Object(-20, -20, 1));
    // -20 / 16 gives -1; rounding down would give -2.
    map->RadarBounds(l, t, r, b);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{-1, -1, 222, 97}));
}

} // namespace
