// Reading and writing an item file of 2,000 items, against a baseline that copies the same file
// line by line. The "ratio" counter is item-set time over copy time.
#include "library/testing/file_round_trip.h"
#include "library/item_set.h"
#include "library/multi_use_item.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace library;

namespace {

namespace fs = std::filesystem;

// A file of 2,000 items of the usual kinds, projectiles the most common.
fs::path MakeFile(const fs::path& folder)
{
    const int kinds[] = {6, 6, 6, 6, 4, 4, 1, 13, 8, 11, 12, 14, 15, 16, 17, 7};
    ItemSet set;
    for (int id = 0; id < ItemSet::kCapacity; ++id) {
        const int code = kinds[id % std::size(kinds)];
        auto record = ItemSet::CreateRecord(std::to_string(code) + ",v57," + std::to_string(id));
        record->name = "Item " + std::to_string(id);
        record->category = "Weapons";
        record->skillLogic = "1&2|3";
        record->description = "A weapon, with a description of a sentence or two that says what it does.";
        record->icon.blobName = "items";
        record->icon.graphicName = "gfx" + std::to_string(id);
        record->weight = 1000 + id;
        if (auto* multi = dynamic_cast<MultiUseItem*>(record.get()))
            for (int c = 0; c < 4; ++c)
                multi->children[c].childItemId = static_cast<int16_t>(c + 1);
        set.Add(std::move(record));
    }
    fs::path path = folder / "items.itm";
    set.WriteFile(path);
    return path;
}

void BM_ItemFileReadWrite(benchmark::State& state)
{
    bench_support::TimeFileRoundTrip(state, MakeFile, [](const fs::path& path, const fs::path& written) {
        ItemSet set(path);
        set.WriteFile(written);
        benchmark::DoNotOptimize(set.Count());
    });
}
BENCHMARK(BM_ItemFileReadWrite)->Unit(benchmark::kMillisecond);

} // namespace
