// Opening a configuration of 10,000 keys in Tuneloft (the document reads it, the view fills its
// tree) against reading the same file with the model alone. The "ratio" counter is the program's
// time over the model's; the aim is at most 3.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "editorui/display/testing/bench_surroundings.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/controls/tree_control.h"
#include "tuneloft/main_frame.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_app.h"
#include "tuneloft/tuneloft_doc.h"
#include "tuneloft/tuneloft_resources.h"
#include "tuneloft/tuneloft_view.h"
#include "platform/ui/services/file_path.h"

using namespace tuneloft::model;

namespace {

using namespace tuneloft;

constexpr int kSections = 100;
constexpr int kKeysPerSection = 100;

std::string LargeConfig()
{
    std::string text;
    for (int s = 0; s < kSections; ++s) {
        text += "[Section" + std::to_string(s * 7919 % 10007) + "]\r\n";
        for (int k = 0; k < kKeysPerSection; ++k)
            text += "Key" + std::to_string(k * 31 % 101) + "_" + std::to_string(k) + "=value " + std::to_string(s * k) +
                "\r\n";
        text += "\r\n";
    }
    return text;
}

void BM_OpenTenThousandKeys(benchmark::State& state)
{
    BenchSurroundings around;
    const QTemporaryDir& dir = around.dir;
    const QString path = dir.filePath("big.cfg");
    std::ofstream(platform::ToFilePath(path), std::ios::binary) << LargeConfig();
    // The help file is found in the working folder at start.
    std::ofstream(platform::ToFilePath(dir.filePath("TuneloftHelp.cfg")), std::ios::binary)
        << "[Section0]\r\nKey0_0=Help.\r\n";
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        CTuneloftApp app;
        app.SetArguments({path});
        if (!app.InitInstance()) {
            state.SkipWithError("Tuneloft did not start");
            return;
        }
        CTuneloftView* view = static_cast<CMainFrame*>(app.MainWindow())->View();
        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double programSeconds = 1e9, modelSeconds = 1e9;
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            view->GetDocument()->OnOpenDocument(path);
            view->OnInitialUpdate();
            auto t1 = std::chrono::steady_clock::now();
            ConfigModel alone(platform::EncodeFileName(path));
            auto t2 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(alone.SectionCount());
            if (view->Tree()->topLevelItemCount() != kSections || alone.SectionCount() != kSections) {
                state.SkipWithError("the file was not read whole");
                break;
            }
            programSeconds = std::min(programSeconds, std::chrono::duration<double>(t1 - t0).count());
            modelSeconds = std::min(modelSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["program_ms"] = programSeconds * 1e3;
        state.counters["model_ms"] = modelSeconds * 1e3;
        state.counters["ratio"] = programSeconds / modelSeconds;
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_OpenTenThousandKeys)->Unit(benchmark::kMillisecond)->Iterations(10);

// The program needs its toolkit and resources before the benchmark runs.
struct Toolkit {
    Toolkit()
    {
        static int argc = 1;
        static char name[] = "tuneloft_bench";
        static char* argv[] = {name, nullptr};
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        QCoreApplication::setApplicationName("Tuneloft");
        platform::Resources::Install(&TuneloftResources());
    }
    QApplication* app;
};
const Toolkit toolkit;

} // namespace
