#pragma once
// Opening a large file in a record editor (the document reads it, the view fills its tree)
// against reading the same file with the library alone. The "ratio" counter is the program's
// time over the library's; the aim is at most 3. "file_open_ms" times the whole File Open command.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "editorui/display/testing/bench_surroundings.h"
#include "editorui/record_editor_frame.h"
#include "platform/ui/services/audio_sink.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/services/settings_store.h"

// `text` holds exactly Set::kCapacity records; `extension` is the program's, with its dot.
template <typename App, typename Frame, typename Set>
void BenchOpenFile(benchmark::State& state, const std::string& text, const QString& extension)
{
    BenchSurroundings around;
    // Two copies: opening the file that is open already would not read it again.
    const QString paths[2] = {around.dir.filePath("a" + extension), around.dir.filePath("b" + extension)};
    for (const QString& path : paths)
        std::ofstream(platform::ToFilePath(path), std::ios::binary) << text;

    App app;
    app.SetArguments({"-b:" + around.dir.path()});
    if (!app.InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    auto* frame = static_cast<Frame*>(app.MainWindow());
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double programSeconds = 1e9, librarySeconds = 1e9, commandSeconds = 1e9;
    int round = 0;
    for (auto _ : state) {
        const QString& path = paths[round++ % 2];
        auto* view = frame->View();
        auto tc = std::chrono::steady_clock::now();
        app.OpenDocumentFile(path);
        auto t0 = std::chrono::steady_clock::now();
        view->GetDocument()->OnOpenDocument(path);
        view->OnInitialUpdate();
        auto t1 = std::chrono::steady_clock::now();
        Set alone(platform::ToFilePath(path));
        auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(alone.Count());
        if (frame->View()->Set()->Count() != Set::kCapacity || alone.Count() != Set::kCapacity) {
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

// The toolkit and the program's resources, made before the benchmarks run.
struct BenchToolkit {
    BenchToolkit(const char* applicationName, void (*installResources)())
    {
        app = &BenchApplication();
        QCoreApplication::setApplicationName(applicationName);
        installResources();
    }
    QApplication* app;
};
