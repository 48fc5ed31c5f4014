// Tile edits on the full 2,048 x 2,048 map, each measured against a baseline in the same run.
// The fastest round of each figure counts: the machine is shared, and noise only ever adds time.
// - Stroke: painting n tiles (10, 100, 1,000 along a row-by-row path), storing the step and
//   drawing the 1,024 x 768 view again. "spread" is the largest time per tile over the smallest;
//   the aim is at most 2. "presented_per_tile" is the presented area over the tiles' area: 1
//   when the repaint covers only the changed tiles. "vs_memcpy_n" is the stroke's time over the
//   C library's copy of the n tiles' pixels.
// - Fill: a flood fill of a 1,000 x 1,000-tile region against writing the same tiles in a plain
//   loop (aim: at most 10), and undoing the fill against the fill (aim: at most 2); both also
//   against the C library's memset of the region's rows of tiles ("fill_vs_memset",
//   "undo_vs_memset").
// - Radar: bringing the radar image up to date after n tiles changed in n separate blocks;
//   "spread" as above (aim: at most 2), and "update_10_vs_full" the update after ten tiles
//   against building the whole image.
#include "editor/model/testing/floored_map.h"
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editor/model/tile_editor.h"
#include "editor/model/undo_history.h"
#include "library/testing/library_baseline.h"
#include "library/memory_presenter.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/display_fixture.h"
#include "library/window_display.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace library;
using namespace editor::model;

namespace {

constexpr int kViewWidth = 1024, kViewHeight = 768;
constexpr int kViewColumns = kViewWidth / kTileSize;
constexpr int kStrokes[] = {10, 100, 1000};

double Seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// A map drawn into a 1,024 x 768 view at tile (500, 500).
struct DisplayedMap {
    CatalogueFolder folder;
    SpriteCatalogue catalogue{folder.Path()};
    MemoryPresenter presenter{Rect{0, 0, kViewWidth, kViewHeight}};
    WindowDisplay display{&presenter, false, true, false, false, nullptr};
    MapData map{"", &catalogue};
    MapRenderer renderer{map, &display, folder.Path()};
    UndoHistory history;
    TileEditor editor{map, history};

    DisplayedMap()
    {
        FillBenchMap(map);
        Draw();
    }
    void Draw() { renderer.Draw(500, 500, false, false, false, false); }
};

void BM_PaintStrokePerTile(benchmark::State& state)
{
    DisplayScope desktop(DisplayMode{1600, 1200, kPixelFormat565});
    ScopedShadeTables shades(kPixelFormat565);
    DisplayedMap m;
    double best[3] = {1e9, 1e9, 1e9};
    double copy[3] = {1e9, 1e9, 1e9};
    double presented[3] = {};
    uint16_t floor = 1;
    PixelBuffer from(kViewWidth, kViewHeight, kPixelFormat565), to(kViewWidth, kViewHeight, kPixelFormat565);
    for (auto _ : state) {
        for (int s = 0; s < 3; ++s) {
            const size_t tileBytes = size_t(kTileSize) * kTileSize * 2;
            auto c0 = std::chrono::steady_clock::now();
            LibraryCopy(to.Bits(), from.Bits(), tileBytes * static_cast<size_t>(kStrokes[s]));
            copy[s] = std::min(copy[s], Seconds(c0) / kStrokes[s]);
            const int n = kStrokes[s];
            floor = static_cast<uint16_t>(floor % 3 + 1);
            m.presenter.ClearShown();
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i) {
                const int row = i / kViewColumns, step = i % kViewColumns;
                const int column = row % 2 == 0 ? step : kViewColumns - 1 - step;
                m.editor.PaintTile(500 + column, 500 + row, TileLayer::kFloor, floor, nullptr);
            }
            m.editor.EndStroke();
            m.Draw();
            best[s] = std::min(best[s], Seconds(t0) / n);
            double area = 0;
            for (const Rect& r : m.presenter.Shown())
                area += double(r.Width()) * r.Height();
            presented[s] = area / (double(n) * kTileSize * kTileSize);
        }
    }
    for (int s = 0; s < 3; ++s) {
        state.counters["us_per_tile_" + std::to_string(kStrokes[s])] = best[s] * 1e6;
        state.counters["presented_per_tile_" + std::to_string(kStrokes[s])] = presented[s];
        state.counters["vs_memcpy_" + std::to_string(kStrokes[s])] = best[s] / copy[s];
    }
    state.counters["spread"] = *std::max_element(best, best + 3) / *std::min_element(best, best + 3);
}
BENCHMARK(BM_PaintStrokePerTile)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_FloodFillAgainstLoopAndUndo(benchmark::State& state)
{
    CatalogueFolder folder;
    SpriteCatalogue catalogue(folder.Path());
    MapData map("", &catalogue);
    for (MapTile& tile : map.Tiles())
        tile.SetFloor(2);
    constexpr int kLeft = 100, kTop = 100, kSide = 1000;
    for (int row = kTop; row < kTop + kSide; ++row)
        for (int column = kLeft; column < kLeft + kSide; ++column)
            map.Tile(column, row).SetFloor(1);
    double fillSeconds = 1e9, undoSeconds = 1e9, loopSeconds = 1e9, setSeconds = 1e9;
    // One history for the map, as a view keeps it.
    UndoHistory history;
    TileEditor editor(map, history);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        const TileEdit edit = editor.Fill(kLeft + 500, kTop + 500, TileLayer::kFloor, 3, kWholeMap);
        fillSeconds = std::min(fillSeconds, Seconds(t0));
        if (!edit.modified || map.Tile(kLeft, kTop).Floor() != 3)
            state.SkipWithError("the fill did not fill");
        t0 = std::chrono::steady_clock::now();
        history.Undo(map);
        undoSeconds = std::min(undoSeconds, Seconds(t0));
        if (map.Tile(kLeft + kSide - 1, kTop + kSide - 1).Floor() != 1)
            state.SkipWithError("the undo did not take the fill back");
        t0 = std::chrono::steady_clock::now();
        for (int row = kTop; row < kTop + kSide; ++row)
            for (int column = kLeft; column < kLeft + kSide; ++column)
                map.Tile(column, row).SetFloor(3);
        benchmark::DoNotOptimize(map.Tiles().data());
        loopSeconds = std::min(loopSeconds, Seconds(t0));
        t0 = std::chrono::steady_clock::now();
        for (int row = kTop; row < kTop + kSide; ++row)
            LibrarySet(&map.Tile(kLeft, row), 0, kSide * sizeof(MapTile));
        setSeconds = std::min(setSeconds, Seconds(t0));
        for (int row = kTop; row < kTop + kSide; ++row)
            for (int column = kLeft; column < kLeft + kSide; ++column)
                map.Tile(column, row).SetFloor(1);
    }
    state.counters["fill_ms"] = fillSeconds * 1e3;
    state.counters["undo_ms"] = undoSeconds * 1e3;
    state.counters["loop_ms"] = loopSeconds * 1e3;
    state.counters["fill_vs_loop"] = fillSeconds / loopSeconds;
    state.counters["undo_vs_fill"] = undoSeconds / fillSeconds;
    state.counters["memset_ms"] = setSeconds * 1e3;
    state.counters["fill_vs_memset"] = fillSeconds / setSeconds;
    state.counters["undo_vs_memset"] = undoSeconds / setSeconds;
}
BENCHMARK(BM_FloodFillAgainstLoopAndUndo)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RadarUpdatePerChangedTile(benchmark::State& state)
{
    DisplayScope desktop(DisplayMode{1600, 1200, kPixelFormat565});
    ScopedShadeTables shades(kPixelFormat565);
    DisplayedMap m;
    auto t0 = std::chrono::steady_clock::now();
    m.renderer.BuildRadarImage();
    const double fullSeconds = Seconds(t0);
    double best[3] = {1e9, 1e9, 1e9};
    uint16_t floor = 1;
    for (auto _ : state) {
        for (int s = 0; s < 3; ++s) {
            const int n = kStrokes[s];
            floor = static_cast<uint16_t>(floor % 3 + 1);
            // One tile in each of n blocks of 16 x 16 tiles.
            for (int i = 0; i < n; ++i)
                m.editor.PaintTile(8 + 16 * (i % 128), 8 + 16 * (i / 128), TileLayer::kFloor, floor, nullptr);
            m.editor.EndStroke();
            t0 = std::chrono::steady_clock::now();
            m.renderer.BuildRadarImage();
            best[s] = std::min(best[s], Seconds(t0) / n);
        }
    }
    for (int s = 0; s < 3; ++s)
        state.counters["us_per_tile_" + std::to_string(kStrokes[s])] = best[s] * 1e6;
    t0 = std::chrono::steady_clock::now();
    m.renderer.BuildRadarImage();
    state.counters["nothing_changed_us"] = Seconds(t0) * 1e6;
    state.counters["full_ms"] = fullSeconds * 1e3;
    state.counters["spread"] = *std::max_element(best, best + 3) / *std::min_element(best, best + 3);
    state.counters["update_10_vs_full"] = best[0] * 10 / fullSeconds;
}
BENCHMARK(BM_RadarUpdatePerChangedTile)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
