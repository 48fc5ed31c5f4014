// Opening a 2,000-item file in Gearsmith against reading it with the library alone (see
// editorui/testing/open_file_bench.h), and selecting every item in turn.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editorui/record_editor_frame.h"
#include "editorui/testing/open_file_bench.h"
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/main_frame.h"
#include "library/item_record.h"
#include "library/item_set.h"
#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/settings_store.h"

using namespace library;

namespace {

using namespace gearsmith;

// 2,000 records of every kind but nested, in 40 categories, from the library's sample lines.
std::string LargeItemFile()
{
    std::ifstream sample(KES_SOURCE_DIR "/library/tests/data/every_kind.itm", std::ios::binary);
    std::vector<std::string> templates;
    for (std::string line; std::getline(sample, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("18,", 0) != 0 && line.find("\"name 2, v57\",\"category 3, v57\"") != std::string::npos)
            templates.push_back(line);
    }
    std::string text;
    for (int id = 1; id <= ItemSet::kCapacity; ++id) {
        std::string line = templates[size_t(id) % templates.size()];
        size_t first = line.find(',');
        size_t second = line.find(',', first + 1);
        size_t third = line.find(',', second + 1);
        line.replace(second + 1, third - second - 1, std::to_string(id));
        std::string names =
            "\"Item " + std::to_string(id * 7919 % 10007) + "\",\"Category " + std::to_string(id % 40) + "\"";
        line.replace(line.find("\"name 2, v57\",\"category 3, v57\""), 31, names);
        text += line + "\r\n";
    }
    return text;
}

void BM_OpenTwoThousandItems(benchmark::State& state)
{
    BenchOpenFile<CGearsmithApp, CMainFrame, ItemSet>(state, LargeItemFile(), ".itm");
}
BENCHMARK(BM_OpenTwoThousandItems)->Unit(benchmark::kMillisecond)->Iterations(20);

// Selecting every item of a 2,000-item file in turn, as the tree does it: the record left is
// committed (validated and compared), its sheet hidden when the kind changes, the new record
// loaded into its sheet and the sheet shown. Against copying the same record with the library
// (its line written and read back). "max_ms" is the slowest selection after the first pass; the
// aim is under 16 ms.
void BM_SelectEveryItem(benchmark::State& state)
{
    BenchSurroundings around;
    const QString path = around.dir.filePath("a.itm");
    std::ofstream(path.toStdString(), std::ios::binary) << LargeItemFile();
    // The vehicle and skill files beside it, which the pages of some kinds read.
    for (const char* extension : {".veh", ".rpg"}) {
        QFile::copy(QStringLiteral(KES_SOURCE_DIR "/samples/kestrion") + extension,
                    around.dir.filePath(QStringLiteral("a") + extension));
    }
    {
        CGearsmithApp app;
        app.SetArguments({"-b:" + around.dir.path(), path});
        if (!app.InitInstance()) {
            state.SkipWithError("Gearsmith did not start");
            return;
        }
        CGearsmithView* view = static_cast<CMainFrame*>(app.MainWindow())->View();
        view->window()->show();
        std::vector<ItemTree::Entry> entries = view->Items()->Entries();
        // The brief run the tests make selects the first hundred only.
        if (qEnvironmentVariableIsSet("KES_BENCH_BRIEF") && entries.size() > 100)
            entries.resize(100);
        double selectSeconds = 0, copySeconds = 0, slowest = 0, firstSlowest = 0;
        long selections = 0;
        bool first = true;
        for (auto _ : state) {
            for (const ItemTree::Entry& entry : entries) {
                auto t0 = std::chrono::steady_clock::now();
                view->Tree()->SelectItem(entry.node);
                auto t1 = std::chrono::steady_clock::now();
                std::unique_ptr<ItemRecord> copy = ItemSet::CreateRecord(view->Items()->SelectedRecord()->Line());
                auto t2 = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(copy.get());
                double select = std::chrono::duration<double>(t1 - t0).count();
                selectSeconds += select;
                (first ? firstSlowest : slowest) = std::max(first ? firstSlowest : slowest, select);
                copySeconds += std::chrono::duration<double>(t2 - t1).count();
                ++selections;
            }
            first = false;
        }
        state.counters["per_selection_ms"] = selectSeconds / double(selections) * 1e3;
        state.counters["max_ms"] = slowest * 1e3;
        // The first pass also builds each sheet's page window the first time it is shown.
        state.counters["first_pass_max_ms"] = firstSlowest * 1e3;
        state.counters["library_copy_ms"] = copySeconds / double(selections) * 1e3;
        state.counters["ratio"] = selectSeconds / copySeconds;
        if (view->GetDocument()->IsModified()) {
            state.SkipWithError("selecting marked the document modified");
        }
    }
}
BENCHMARK(BM_SelectEveryItem)->Unit(benchmark::kMillisecond)->Iterations(2);

// The program needs its toolkit and resources before the benchmark runs.
const BenchToolkit toolkit("Gearsmith", gearsmith::InstallResources);

} // namespace
