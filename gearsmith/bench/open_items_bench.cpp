// Opening a 2,000-item file in Gearsmith (the document reads it, the view fills its tree) against
// reading the same file with the library alone. The "ratio" counter is the program's time over
// the library's; the aim is at most 3. "file_open_ms" times the whole File Open command.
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
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/item_tree.h"
#include "gearsmith/main_frame.h"
#include "library/item_record.h"
#include "library/item_set.h"
#include "platform/ui/audio_sink.h"
#include "platform/ui/settings_store.h"

namespace {

using namespace gearsmith;

// A sink that always opens and plays nothing.
class SilentSink : public platform::AudioSink {
public:
    bool Open(const platform::AudioFormat&) override { return true; }
    void Attach(std::shared_ptr<platform::AudioMixer>) override {}
    void Close() override {}
};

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
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::SettingsStore::Roots roots =
        platform::SettingsStore::SetRoots({dir.filePath("user"), dir.filePath("system")});
    const std::string text = LargeItemFile();
    // Two copies: opening the file that is open already would not read it again.
    const QString paths[2] = {dir.filePath("a.itm"), dir.filePath("b.itm")};
    for (const QString& path : paths)
        std::ofstream(path.toStdString(), std::ios::binary) << text;

    RecordEditorFrame::SetAudioSinkFactory([] { return std::make_unique<SilentSink>(); });
    {
        CGearsmithApp app;
        app.SetArguments({"-b:" + dir.path()});
        if (!app.InitInstance()) {
            state.SkipWithError("Gearsmith did not start");
            return;
        }
        auto* frame = static_cast<CMainFrame*>(app.MainWindow());
        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double programSeconds = 1e9, librarySeconds = 1e9, commandSeconds = 1e9;
        int round = 0;
        for (auto _ : state) {
            const QString& path = paths[round++ % 2];
            CGearsmithView* view = frame->View();
            auto tc = std::chrono::steady_clock::now();
            app.OpenDocumentFile(path);
            auto t0 = std::chrono::steady_clock::now();
            view->GetDocument()->OnOpenDocument(path);
            view->OnInitialUpdate();
            auto t1 = std::chrono::steady_clock::now();
            ItemSet alone(path.toStdString());
            auto t2 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(alone.Count());
            if (frame->View()->Set()->Count() != ItemSet::kCapacity || alone.Count() != ItemSet::kCapacity) {
                state.SkipWithError("the file was not read whole");
                break;
            }
            programSeconds = std::min(programSeconds, std::chrono::duration<double>(t1 - t0).count());
            commandSeconds = std::min(commandSeconds, std::chrono::duration<double>(t0 - tc).count());
            librarySeconds = std::min(librarySeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["program_ms"] = programSeconds * 1e3;
        state.counters["library_ms"] = librarySeconds * 1e3;
        state.counters["ratio"] = programSeconds / librarySeconds;
        // File Open as the user runs it, the framework's recent-file update written to disk included.
        state.counters["file_open_ms"] = commandSeconds * 1e3;
    }
    RecordEditorFrame::SetAudioSinkFactory({});
    platform::SettingsStore::SetRoots(roots);
}
BENCHMARK(BM_OpenTwoThousandItems)->Unit(benchmark::kMillisecond)->Iterations(20);

// Selecting every item of a 2,000-item file in turn, as the tree does it: the record left is
// committed (validated and compared), its sheet hidden when the kind changes, the new record
// loaded into its sheet and the sheet shown. Against copying the same record with the library
// (its line written and read back). "max_ms" is the slowest selection after the first pass; the
// aim is under 16 ms.
void BM_SelectEveryItem(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::SettingsStore::Roots roots =
        platform::SettingsStore::SetRoots({dir.filePath("user"), dir.filePath("system")});
    const QString path = dir.filePath("a.itm");
    std::ofstream(path.toStdString(), std::ios::binary) << LargeItemFile();
    RecordEditorFrame::SetAudioSinkFactory([] { return std::make_unique<SilentSink>(); });
    {
        CGearsmithApp app;
        app.SetArguments({"-b:" + dir.path(), path});
        if (!app.InitInstance()) {
            state.SkipWithError("Gearsmith did not start");
            return;
        }
        CGearsmithView* view = static_cast<CMainFrame*>(app.MainWindow())->View();
        view->window()->show();
        const std::vector<ItemTree::Entry> entries = view->Items()->Entries();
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
    RecordEditorFrame::SetAudioSinkFactory({});
    platform::SettingsStore::SetRoots(roots);
}
BENCHMARK(BM_SelectEveryItem)->Unit(benchmark::kMillisecond)->Iterations(2);

// The program needs its toolkit and resources before the benchmark runs.
struct Toolkit {
    Toolkit()
    {
        static int argc = 1;
        static char name[] = "gearsmith_bench";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        QCoreApplication::setApplicationName("Gearsmith");
        gearsmith::InstallResources();
    }
    QApplication* app;
};
const Toolkit toolkit;

} // namespace
