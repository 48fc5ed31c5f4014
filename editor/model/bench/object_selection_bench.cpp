// A band over 1,000 objects of a map holding 20,000 picks them up, and putting them back
// drops them again (each looking for an identical twin first), against the object index's own
// removal and insertion of the same 1,000 records. The "ratio" counter is selection time over
// index time; the aim is at most 3. "vs_memcpy" is the selection's time over the C library's
// copy of the index's 20,000 records.
#include "editor/model/object_selection.h"
#include "editor/model/tests/shape_table.h"
#include "levels/object_grid.h"
#include "library/testing/library_baseline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <span>
#include <vector>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

constexpr int kPlaced = 20000;
constexpr int kSelected = 1000;
// The band: 1,000 objects in a 40 x 25 block of 48-pixel steps.
constexpr Rect kBand{4000, 4000, 4000 + 40 * 48, 4000 + 25 * 48};

void BM_PickUpAndDropAgainstIndex(benchmark::State& state)
{
    ShapeTable shapes;
    shapes.Add(0, 0, 32, 32);
    shapes.Add(1, 0, 48, 24);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> coord(0, 32767 - 64);
    std::vector<LevelObjectRecord> records;
    while (records.size() < kPlaced - kSelected) {
        LevelObjectRecord r;
        r.SetX(static_cast<int16_t>(coord(rng)));
        r.SetY(static_cast<int16_t>(coord(rng)));
        r.SetSpriteIndex(rng() % 2);
        // Only the block's own objects lie inside the band.
        if (r.X() + 64 < kBand.left || r.X() > kBand.right || r.Y() + 64 < kBand.top || r.Y() > kBand.bottom)
            records.push_back(r);
    }
    std::vector<LevelObjectRecord> block;
    for (int i = 0; i < kSelected; ++i) {
        LevelObjectRecord r;
        r.SetX(static_cast<int16_t>(kBand.left + (i % 40) * 48));
        r.SetY(static_cast<int16_t>(kBand.top + (i / 40) * 48));
        r.SetSpriteIndex(i % 2);
        block.push_back(r);
    }
    records.insert(records.end(), block.begin(), block.end());
    ObjectGrid grid(&shapes, records, 32768, 32768);
    int modified = 0;
    ObjectSelection selection(grid, shapes, {[](const Rect&) {}, [&modified] { ++modified; }});

    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double selectSeconds = 1e9, indexSeconds = 1e9, copySeconds = 1e9;
    std::vector<LevelObjectRecord> scratch(kPlaced);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        selection.SelectInRect(kBand);
        const int picked = selection.Count();
        selection.DropAll();
        auto t1 = std::chrono::steady_clock::now();
        for (const LevelObjectRecord& r : block)
            grid.Remove(r);
        for (const LevelObjectRecord& r : block)
            grid.Insert(r);
        auto t2 = std::chrono::steady_clock::now();
        const std::span<LevelObjectRecord> placed = grid.GetRecords();
        LibraryCopy(scratch.data(), placed.data(), placed.size_bytes());
        auto t3 = std::chrono::steady_clock::now();
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(t3 - t2).count());
        if (picked != kSelected || grid.GetRecords().size() != kPlaced)
            state.SkipWithError("the band did not take exactly the block");
        selectSeconds = std::min(selectSeconds, std::chrono::duration<double>(t1 - t0).count());
        indexSeconds = std::min(indexSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["select_drop_ms"] = selectSeconds * 1e3;
    state.counters["index_ms"] = indexSeconds * 1e3;
    state.counters["ratio"] = selectSeconds / indexSeconds;
    state.counters["memcpy_us"] = copySeconds * 1e6;
    state.counters["vs_memcpy"] = selectSeconds / copySeconds;
}
BENCHMARK(BM_PickUpAndDropAgainstIndex)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
