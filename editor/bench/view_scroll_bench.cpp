// Scrolling a 1,024 x 768 map view by one tile, as the view does (the renderer's scroll surface
// keeps what is on screen and draws only what comes into view; the window's contents scroll and
// only that strip is shown in it), against drawing only the exposed strip of one tile column.
// The "ratio" counter is scroll time over strip time; the aim is at most 3. "vs_memcpy" is the
// scroll's time over the C library's copy of the whole 1,024 x 768 view. The window is the
// view's display widget, off the screen; its painting is the window system's, not timed here.
#include "editor/model/testing/floored_map.h"
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/sprite_catalogue.h"
#include "editorui/display/testing/bench_surroundings.h"
#include "editor/model/testing/catalogue_folder.h"
#include "editorui/display/widget_presenter.h"
#include "library/testing/library_baseline.h"
#include "library/display_device.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/rect.h"
#include "library/shade_tables.h"
#include "library/surface.h"
#include "library/window_display.h"
#include "platform/ui/controls/display_widget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace library;
using namespace editorui::display;
using namespace editor::model;

namespace {

constexpr int kViewWidth = 1024, kViewHeight = 768;

void BM_ScrollOneTileAgainstExposedStrip(benchmark::State& state)
{
    BenchApplication();
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    InitShadeTables(kPixelFormat565);
    {
        CatalogueFolder folder;
        SpriteCatalogue catalogue(folder.Path());
        platform::DisplayWidget widget;
        widget.resize(kViewWidth, kViewHeight);
        WidgetPresenter presenter(&widget);
        WindowDisplay display(&presenter, false, true, true, false, nullptr);
        MapData map("", &catalogue);
        MapRenderer renderer(map, &display, folder.Path());
        FillBenchMap(map);
        PixelBuffer stripMemory(kTileSize, kViewHeight, kPixelFormat565);
        Surface strip(&stripMemory);
        const int row = 500;
        int column = 500;
        renderer.Draw(column, row, false, false, false, false);

        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double scrollSeconds = 1e9, stripSeconds = 1e9, copySeconds = 1e9;
        PixelBuffer viewFrom(kViewWidth, kViewHeight, kPixelFormat565),
            viewTo(kViewWidth, kViewHeight, kPixelFormat565);
        const size_t viewBytes = static_cast<size_t>(viewFrom.Pitch()) * kViewHeight;
        for (auto _ : state) {
            column += 1;
            auto t0 = std::chrono::steady_clock::now();
            renderer.Draw(column, row, false, false, false, false);
            auto t1 = std::chrono::steady_clock::now();
            // The column that came into view at the right edge.
            const int left = (column + kViewWidth / kTileSize - 1) * kTileSize, top = row * kTileSize;
            const Rect exposed{left, top, left + kTileSize, top + kViewHeight};
            renderer.DrawFloors(strip, left, top, exposed, map.Tiles(), kMapSide, kMapSide, 0, 0, false);
            renderer.DrawObjects(strip, left, top, exposed, false);
            renderer.DrawOverlays(strip, left, top, exposed, map.Tiles(), kMapSide, kMapSide, false, false, false);
            auto t2 = std::chrono::steady_clock::now();
            LibraryCopy(viewTo.Bits(), viewFrom.Bits(), viewBytes);
            auto t3 = std::chrono::steady_clock::now();
            copySeconds = std::min(copySeconds, std::chrono::duration<double>(t3 - t2).count());
            benchmark::DoNotOptimize(stripMemory.Bits());
            scrollSeconds = std::min(scrollSeconds, std::chrono::duration<double>(t1 - t0).count());
            stripSeconds = std::min(stripSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["ratio"] = scrollSeconds / stripSeconds;
        state.counters["scroll_us"] = scrollSeconds * 1e6;
        state.counters["strip_us"] = stripSeconds * 1e6;
        state.counters["memcpy_us"] = copySeconds * 1e6;
        state.counters["vs_memcpy"] = scrollSeconds / copySeconds;
    }
    FreeShadeTables();
}

} // namespace

BENCHMARK(BM_ScrollOneTileAgainstExposedStrip)->Unit(benchmark::kMicrosecond)->Iterations(200);
