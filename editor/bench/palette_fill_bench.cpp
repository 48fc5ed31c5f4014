// Filling the palette's object pane for a catalogue of 2,000 object sprites in 20 named
// categories (the categories, every entry and a thumbnail scaled from each sprite's frame),
// against drawing each of those frames once onto a work surface. The "ratio" counter is fill
// time over drawing time; the figure is reported, with no set aim.
#include <QApplication>
#include <QDir>

#include "editor/cfs_viewer_pane.h"
#include "editor/model/object_categories.h"
#include "editor/model/sprite_catalogue.h"
#include "editorui/display/testing/bench_surroundings.h"
#include "editor/model/testing/catalogue_folder.h"
#include "library/display_device.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "platform/testing_core/test_dir.h"
#include "platform/ui/controls/display_widget.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

using namespace library;
using namespace editor::model;

namespace {

constexpr int kSprites = 2000;

// The three blocks inside each round share one clock chain: t0 to t1 is the fill, t1 to t2 the
// drawing, and the check and the minima come after t2, so they cost neither side any time.
void BM_FillObjectPaneAgainstDrawingFrames(benchmark::State& state)
{
    BenchApplication();
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    // The inner scope below makes the pane, surfaces and catalogue go before FreeShadeTables runs,
    // so none of them outlives the tables.
    InitShadeTables(kPixelFormat565);
    {
        platform::testing_support::TempDir dir;
        BlobImage archive;
        // The sizes and groups cycle at different lengths, so one group mixes many sizes. Sprite
        // 50 gets 34 and 16 as its first two arguments and goes to "Group 10"; each of the 20
        // groups receives 100 sprites.
        for (int i = 0; i < kSprites; ++i)
            archive.Add(std::string("s").append(std::to_string(i)).append(".cfs"),
                        FixtureSprite(24 + i % 40, 16 + i % 50, 1, 2,
                                      std::string("Group ").append(std::to_string(i % 20)), "", i % 8));
        archive.Save((dir.path() / "o_bench.blo").string());
        SpriteCatalogue catalogue(dir.path());
        ObjectCategories table;
        table.Build(ObjectCategories::FromCatalogue(catalogue));

        editor::CFSViewerPane pane(editor::CFSViewerPane::kObjects, nullptr);
        pane.resize(600, 400);
        pane.show();
        // The pane lays out and builds thumbnails only once its screen has a size and a buffer, so
        // the resize and show events must be delivered before the first timed Fill.
        QCoreApplication::processEvents();
        PixelBuffer workMemory(512, 512, kPixelFormat565);
        Surface work(&workMemory);

        // Start values far above a real time, so the first round replaces them; after that the
        // fastest round of each side is kept.
        double fillSeconds = 1e9, drawSeconds = 1e9;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            // Fill throws away the pane's pictures first, so every round builds all thumbnails
            // again instead of reusing the last round's.
            pane.Fill(&catalogue, 40, &table.Categories());
            auto t1 = std::chrono::steady_clock::now();
            for (int i = 0; i < catalogue.ObjectCount(); ++i) {
                Sprite* s = catalogue.ObjectSprite(static_cast<uint32_t>(i));
                work.FillRect(0, nullptr);
                s->DrawFrameAt(s->LargestFrameInRow(0), work, 0, 0, 3);
            }
            auto t2 = std::chrono::steady_clock::now();
            if (pane.ThumbnailCount() != static_cast<size_t>(kSprites))
                state.SkipWithError("not every sprite got a thumbnail");
            fillSeconds = std::min(fillSeconds, std::chrono::duration<double>(t1 - t0).count());
            drawSeconds = std::min(drawSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["fill_ms"] = fillSeconds * 1e3;
        state.counters["draw_ms"] = drawSeconds * 1e3;
        // The two minima may come from different rounds.
        state.counters["ratio"] = fillSeconds / drawSeconds;
    }
    FreeShadeTables();
}
BENCHMARK(BM_FillObjectPaneAgainstDrawingFrames)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
