// Reading and writing an item file of 2,000 items, against a baseline that copies the same file
// line by line. The "ratio" counter is item-set time over copy time.
#include "library/item_set.h"
#include "library/multi_use_item.h"
#include "platform/core/text_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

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

void CopyLines(const fs::path& from, const fs::path& to)
{
    platform::TextFileReader reader;
    reader.Open(from);
    platform::TextFileWriter writer;
    std::string line;
    while (reader.ReadLine(line))
        writer.WriteLine(line);
    writer.Save(to);
}

void BM_ItemFileReadWrite(benchmark::State& state)
{
    std::string tmpl = (fs::temp_directory_path() / "kes-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(tmpl.data());
    const fs::path path = MakeFile(folder);
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double setSeconds = 1e9, copySeconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        CopyLines(path, folder / "copy.itm");
        auto t1 = std::chrono::steady_clock::now();
        {
            ItemSet set(path);
            set.WriteFile(folder / "written.itm");
            benchmark::DoNotOptimize(set.Count());
        }
        auto t2 = std::chrono::steady_clock::now();
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(t1 - t0).count());
        setSeconds = std::min(setSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = setSeconds / copySeconds;
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove_all(folder);
}
BENCHMARK(BM_ItemFileReadWrite)->Unit(benchmark::kMillisecond);

} // namespace
