// Drawing one 1,024 x 768 view of a map whose every tile has a floor, a physics and a vision
// flag, from nothing (every rectangle dirty) with the physics layer and the grid shown (the
// physics and vision layers are never shown together), against filling the same surface. The
// "ratio" counter is draw time over fill time; the aim is at most 10.
#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/tests/catalogue_folder.h"
#include "library/display_device.h"
#include "library/memory_presenter.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/window_display.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kViewWidth = 1024, kViewHeight = 768;

void BM_MapViewportAgainstFill(benchmark::State& state)
{
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    InitShadeTables(kPixelFormat565);
    {
        CatalogueFolder folder;
        SpriteCatalogue catalogue(folder.Path());
        MemoryPresenter presenter(Rect{0, 0, kViewWidth, kViewHeight});
        WindowDisplay display(&presenter, false, true, false, false, nullptr);
        MapData map("", &display, &catalogue, folder.Path());
        for (int row = 0; row < kMapSide; ++row)
            for (int column = 0; column < kMapSide; ++column) {
                MapTile& tile = map.Tile(column, row);
                tile.SetFloor(static_cast<uint16_t>(1 + (column / 7 + row / 5) % 3));
                tile.SetPhysics(static_cast<uint8_t>((column * 3 + row) % 32));
                tile.SetVision(static_cast<uint8_t>((column + row * 5) % 8));
            }
        PixelBuffer targetMemory(kViewWidth, kViewHeight, kPixelFormat565);
        Surface target(&targetMemory);

        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double drawSeconds = 1e9, fillSeconds = 1e9;
        int view = 0;
        for (auto _ : state) {
            const int column = 100 + (view * 37) % 1800, row = 100 + (view * 53) % 1800;
            ++view;
            auto t0 = std::chrono::steady_clock::now();
            map.Invalidate(nullptr);
            map.DrawView(target, 0, 0, column, row, true, false, false, true);
            auto t1 = std::chrono::steady_clock::now();
            target.FillRect(static_cast<uint32_t>(view & 0xFFFF), nullptr);
            auto t2 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(targetMemory.Bits());
            drawSeconds = std::min(drawSeconds, std::chrono::duration<double>(t1 - t0).count());
            fillSeconds = std::min(fillSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["draw_ms"] = drawSeconds * 1e3;
        state.counters["fill_ms"] = fillSeconds * 1e3;
        state.counters["ratio"] = drawSeconds / fillSeconds;
    }
    FreeShadeTables();
}
BENCHMARK(BM_MapViewportAgainstFill)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
