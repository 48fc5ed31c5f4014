// Drawing one 1,024 x 768 view of a map whose every tile has a floor, a physics and a vision
// flag, with 100,000 objects spread over it, from nothing (every rectangle dirty) with the
// physics layer and the grid shown (the physics and vision layers are never shown together),
// against the C library's memset of the same surface. The "ratio" counter is draw time over
// memset time; the aim is at most 10.
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "library/testing/library_baseline.h"
#include "library/display_device.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/window_display.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

constexpr int kViewWidth = 1024, kViewHeight = 768;
constexpr int kObjects = 100000;

// Objects of the catalogue's three sprites (rows as each has) anywhere on the map, in every
// layer, some raised or see-through.
void PlaceObjects(MapData& map)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, kMapSide * kTileSize - 1);
    const uint32_t rows[] = {1, 3, 1};
    std::vector<LevelObjectRecord> records(kObjects);
    for (LevelObjectRecord& r : records) {
        r.SetX(static_cast<int16_t>(coord(rng)));
        r.SetY(static_cast<int16_t>(coord(rng)));
        const uint32_t sprite = rng() % 3;
        r.SetSpriteIndex(sprite);
        r.SetAnimationRow(rng() % rows[sprite]);
        r.SetDrawLayer(rng() % 8);
        r.SetDrawMode(rng() % 8 == 0 ? 1 : 0);
        r.SetShadingLevel(rng() % 96);
        if (rng() % 10 == 0) {
            r.SetHeightFlag(true);
            r.SetHeightOrPause(rng() % 64);
        }
        r.SetSeeThrough(rng() % 10 == 0);
    }
    // In cell order each record goes in near the end of the array: placing them stays quick.
    ObjectGrid& grid = map.Objects();
    std::sort(records.begin(), records.end(),
              [&grid](const auto& a, const auto& b) { return grid.CellIndex(a) < grid.CellIndex(b); });
    for (const LevelObjectRecord& r : records)
        grid.Insert(r);
}

void BM_MapViewportAgainstMemset(benchmark::State& state)
{
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    InitShadeTables(kPixelFormat565);
    {
        CatalogueFolder folder;
        SpriteCatalogue catalogue(folder.Path());
        MemoryPresenter presenter(Rect{0, 0, kViewWidth, kViewHeight});
        WindowDisplay display(&presenter, false, true, false, false, nullptr);
        MapData map("", &catalogue);
        MapRenderer renderer(map, &display, folder.Path());
        for (int row = 0; row < kMapSide; ++row)
            for (int column = 0; column < kMapSide; ++column) {
                MapTile& tile = map.Tile(column, row);
                tile.SetFloor(static_cast<uint16_t>(1 + (column / 7 + row / 5) % 3));
                tile.SetPhysics(static_cast<uint8_t>((column * 3 + row) % 32));
                tile.SetVision(static_cast<uint8_t>((column + row * 5) % 8));
            }
        PlaceObjects(map);
        PixelBuffer targetMemory(kViewWidth, kViewHeight, kPixelFormat565);
        Surface target(&targetMemory);

        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double drawSeconds = 1e9, setSeconds = 1e9;
        int view = 0;
        for (auto _ : state) {
            const int column = 100 + (view * 37) % 1800, row = 100 + (view * 53) % 1800;
            ++view;
            auto t0 = std::chrono::steady_clock::now();
            map.Invalidate(nullptr);
            renderer.DrawView(target, 0, 0, column, row, true, false, false, true);
            auto t1 = std::chrono::steady_clock::now();
            LibrarySet(targetMemory.Bits(), view & 0xFF, static_cast<size_t>(targetMemory.Pitch()) * kViewHeight);
            auto t2 = std::chrono::steady_clock::now();
            drawSeconds = std::min(drawSeconds, std::chrono::duration<double>(t1 - t0).count());
            setSeconds = std::min(setSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["draw_ms"] = drawSeconds * 1e3;
        state.counters["memset_ms"] = setSeconds * 1e3;
        state.counters["ratio"] = drawSeconds / setSeconds;
        // How many objects one view shows.
        int32_t shown = 0;
        map.Objects().FindInRect(LevelRect{1600, 1600, 1600 + kViewWidth - 1, 1600 + kViewHeight - 1},
                                 ObjectTest::kMeets, shown, 0, 7);
        state.counters["objects_in_view"] = shown;
    }
    FreeShadeTables();
}
BENCHMARK(BM_MapViewportAgainstMemset)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
