// Viewport-sized rectangle queries over 100,000 objects of a full-size map: the object grid
// against a scan of every object with the same test. The "ratio" counter is scan time over grid
// time; the grid is there to make it large (at least 20).
#include "levels/object_grid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

using namespace levels;

namespace {

// Answers row boxes from a plain vector: the sprite index is the position in `boxes`, and row 0 is
// the one row there is. For another row or an index past the end it returns false and leaves `box`
// as it was.
class BoxSprites : public ObjectSprites {
public:
    std::vector<SpriteRowBox> boxes; // one row per sprite

    bool RowBox(uint32_t index, uint32_t row, SpriteRowBox& box) const override
    {
        if (index >= boxes.size() || row != 0)
            return false;
        box = boxes[index];
        return true;
    }
};

constexpr int kObjects = 100000;
constexpr int kQueries = 2000;
// The largest int16_t, so each coordinate drawn from 0 to kMapPixels survives the casts in SetX
// and SetY.
constexpr int kMapPixels = 32767;

struct Scene {
    BoxSprites sprites;
    std::vector<LevelObjectRecord> records;
    std::vector<LevelRect> views;
};

Scene MakeScene()
{
    Scene scene;
    // The seed is fixed so that repeated runs measure the same scene; another seed or another
    // order of draws changes the figures.
    std::mt19937 rng(12345);
    for (int s = 0; s < 64; ++s) {
        const auto w = static_cast<int16_t>(std::uniform_int_distribution<int>(16, 256)(rng));
        const auto h = static_cast<int16_t>(std::uniform_int_distribution<int>(16, 256)(rng));
        scene.sprites.boxes.push_back({0, 0, w, h});
    }
    std::uniform_int_distribution<int> coord(0, kMapPixels);
    for (int i = 0; i < kObjects; ++i) {
        LevelObjectRecord r;
        r.SetX(static_cast<int16_t>(coord(rng)));
        r.SetY(static_cast<int16_t>(coord(rng)));
        r.SetSpriteIndex(std::uniform_int_distribution<uint32_t>(0, 63)(rng));
        r.SetDrawLayer(std::uniform_int_distribution<uint32_t>(0, 7)(rng));
        scene.records.push_back(r);
    }
    for (int q = 0; q < kQueries; ++q) {
        const int w = std::uniform_int_distribution<int>(640, 1024)(rng);
        const int h = std::uniform_int_distribution<int>(480, 768)(rng);
        // A view may hang over the map's edge by up to 200 pixels. With w = 640 the left side runs
        // from -200 to 32,327, which puts the right side at most at 32,967, 200 past kMapPixels.
        const int left = std::uniform_int_distribution<int>(-200, kMapPixels - w + 200)(rng);
        const int top = std::uniform_int_distribution<int>(-200, kMapPixels - h + 200)(rng);
        scene.views.push_back({left, top, left + w, top + h});
    }
    return scene;
}

void BM_ObjectGridViewportQueries(benchmark::State& state)
{
    // Built outside the timed loop, and alive for the whole function because the grid is handed
    // the address of its sprites.
    const Scene scene = MakeScene();
    ObjectGrid grid(&scene.sprites, scene.records, kMapPixels, kMapPixels);
    // The scan walks the records the grid gives out, so both sides test the same objects.
    const auto records = grid.GetRecords();
    std::vector<const LevelObjectRecord*> scanned;
    // Room taken in advance keeps reallocation out of the scan's time for answers of up to 4,096
    // objects.
    scanned.reserve(4096);
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double gridSeconds = 1e9, scanSeconds = 1e9;
    int64_t gridFound = 0, scanFound = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // Both counts start again each round, so after the loop they cover one pass over the
        // views, which is what the division by kQueries expects.
        gridFound = 0;
        for (const auto& view : scene.views) {
            int32_t count = 0;
            benchmark::DoNotOptimize(grid.FindInRect(view, ObjectTest::kMeets, count, 0, 7));
            gridFound += count;
        }
        auto t1 = std::chrono::steady_clock::now();
        scanFound = 0;
        for (const auto& view : scene.views) {
            scanned.clear();
            for (const auto& r : records)
                if (ObjectGrid::Passes(&scene.sprites, r, view, ObjectTest::kMeets))
                    scanned.push_back(&r);
            benchmark::DoNotOptimize(scanned.data());
            scanFound += static_cast<int64_t>(scanned.size());
        }
        auto t2 = std::chrono::steady_clock::now();
        gridSeconds = std::min(gridSeconds, std::chrono::duration<double>(t1 - t0).count());
        scanSeconds = std::min(scanSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    // Totals of the last round, summed over all views, are compared; a ratio means nothing if the
    // two sides did different work.
    if (gridFound != scanFound)
        state.SkipWithError("the grid and the scan found different objects");
    state.counters["ratio"] = scanSeconds / gridSeconds;
    state.counters["found_per_query"] = static_cast<double>(gridFound) / kQueries;
}
// The count of rounds is fixed, so the minimum is taken over five timings of each side.
BENCHMARK(BM_ObjectGridViewportQueries)->Unit(benchmark::kMillisecond)->Iterations(5);

// Random records for the load benchmark. With `oneCell` the coordinates stay within 0 to kCellSize
// - 1, which crowds all objects into the first cell; otherwise they spread over the map. The fixed
// seed gives the same objects on each call with the same arguments.
std::vector<LevelObjectRecord> LoadedObjects(int count, bool oneCell)
{
    std::mt19937 rng(777);
    std::uniform_int_distribution<int> coord(0, oneCell ? ObjectGrid::kCellSize - 1 : kMapPixels);
    std::vector<LevelObjectRecord> records(static_cast<size_t>(count));
    for (auto& r : records) {
        r.SetX(static_cast<int16_t>(coord(rng)));
        r.SetY(static_cast<int16_t>(coord(rng)));
        r.SetSpriteIndex(std::uniform_int_distribution<uint32_t>(0, 63)(rng));
    }
    return records;
}

// Loading a map's objects into the grid, 100,000 and 400,000 of them, all in one cell and spread
// over a full-size map. "per_object_ratio" is the time per object of 400,000 over that of
// 100,000: a loading that grows as n log n keeps it under 1.5. "ratio" is the load of 400,000
// over copying their records.
void BM_ObjectGridLoad(benchmark::State& state)
{
    const bool oneCell = state.range(0) != 0;
    const std::vector<LevelObjectRecord> small = LoadedObjects(100000, oneCell);
    const std::vector<LevelObjectRecord> large = LoadedObjects(400000, oneCell);
    // Times building an empty grid, inserting the records and asking for them back. The clock is
    // read for the result while `grid` still exists, so its destruction is not counted.
    auto load = [](const std::vector<LevelObjectRecord>& records) {
        const auto t0 = std::chrono::steady_clock::now();
        ObjectGrid grid(nullptr, {}, kMapPixels, kMapPixels);
        grid.InsertAll(records);
        benchmark::DoNotOptimize(grid.GetRecords().data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    double smallSeconds = 1e9, largeSeconds = 1e9, copySeconds = 1e9;
    for (auto _ : state) {
        smallSeconds = std::min(smallSeconds, load(small));
        largeSeconds = std::min(largeSeconds, load(large));
        const auto t0 = std::chrono::steady_clock::now();
        // The baseline pays for one allocation and the copying of 400,000 records; the copy is
        // freed after the clock is read.
        std::vector<LevelObjectRecord> copy(large);
        benchmark::DoNotOptimize(copy.data());
        copySeconds =
            std::min(copySeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["load_100k_ms"] = smallSeconds * 1e3;
    state.counters["load_400k_ms"] = largeSeconds * 1e3;
    // Loads of 8 ms and 40 ms are 80 ns and 100 ns per object, a ratio of 1.25. Pure n log n
    // growth gives log 400,000 / log 100,000, about 1.12, while quadratic growth would give 4.
    state.counters["per_object_ratio"] = (largeSeconds / 400000) / (smallSeconds / 100000);
    state.counters["ratio"] = largeSeconds / copySeconds;
}
BENCHMARK(BM_ObjectGridLoad)->ArgName("one_cell")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
