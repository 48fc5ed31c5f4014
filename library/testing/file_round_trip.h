#pragma once
// Times reading and writing a record file against a baseline that copies the same file line by
// line, in the same run. The "ratio" counter is round-trip time over copy time.
#include "platform/core/text_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench_support {

inline void CopyLines(const std::filesystem::path& from, const std::filesystem::path& to)
{
    platform::TextFileReader reader;
    reader.Open(from, uint64_t{1} << 30);
    platform::TextFileWriter writer;
    std::string line;
    while (reader.ReadLine(line))
        writer.WriteLine(line);
    writer.Save(to);
}

// `makeFile(folder)` writes the file and answers its path; `roundTrip(path, written)` reads it and
// writes it to `written`.
template <class MakeFile, class RoundTrip>
void TimeFileRoundTrip(benchmark::State& state, MakeFile makeFile, RoundTrip roundTrip)
{
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "kes-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(tmpl.data());
    const fs::path path = makeFile(folder);
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double setSeconds = 1e9, copySeconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        CopyLines(path, folder / "copy");
        auto t1 = std::chrono::steady_clock::now();
        roundTrip(path, folder / "written");
        auto t2 = std::chrono::steady_clock::now();
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(t1 - t0).count());
        setSeconds = std::min(setSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = setSeconds / copySeconds;
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove_all(folder);
}

} // namespace bench_support
