// Opening and saving an archive of 10,000 members, against copying the same file with the
// library's safe copy; removing every member at once, against copying the archive's bytes in
// memory. The "ratio" counters are the archive's time over the copy's.
#include "library/file_routines.h"
#include "packwright/archive/archive_model.h"
#include "platform/core/byte_reader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace library;
using namespace packwright::archive;

namespace packwright {

namespace {

namespace fs = std::filesystem;

// Messages go to stderr, apart from the benchmark's results, and every question is answered with a
// refusal, so a run never waits for input.
struct QuietPrompts : ArchivePrompts {
    void ShowMessage(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void ShowError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool ConfirmOverwrite(const fs::path&) override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
};

constexpr int kMembers = 10000;

// A folder with "source.blo": members of 64 bytes to 4 KiB, about 20 MB in all.
fs::path MakeArchive()
{
    std::string tmpl = (fs::temp_directory_path() / "kes-bench-XXXXXX").string();
    fs::path folder = mkdtemp(tmpl.data());
    ArchiveModel doc;
    QuietPrompts prompts;
    for (int i = 0; i < kMembers; ++i) {
        char name[32];
        // Five padded digits make name order equal number order, so each new member belongs at the
        // end of the list. Every third is a wav: member00000.wav, member00001.cfs,
        // member00002.cfs, member00003.wav.
        std::snprintf(name, sizeof name, "member%05d.%s", i, i % 3 ? "cfs" : "wav");
        // The remainder is taken before 64 is added: member 0 gets 64 bytes, member 7 gets 4291 %
        // 4032 + 64 = 323, and the largest possible is 4095.
        std::vector<uint8_t> data(64 + static_cast<size_t>(i * 613) % 4032);
        for (size_t b = 0; b < data.size(); ++b)
            data[b] = static_cast<uint8_t>(b * 31 + static_cast<size_t>(i));
        doc.InsertMember({name, 0, std::move(data)}, true);
    }
    if (!doc.OnSaveDocument(folder / "source.blo", prompts))
        std::abort();
    return folder;
}

void BM_OpenAndSaveArchive(benchmark::State& state)
{
    const fs::path folder = MakeArchive();
    const fs::path source = folder / "source.blo";
    QuietPrompts prompts;
    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double docSeconds = 1e9, copySeconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        ArchiveModel doc;
        // The count catches an open that succeeds with members lost. SkipWithError does not leave
        // the loop body, so the folder is still removed after the loop.
        if (!doc.OnOpenDocument(source, prompts) || doc.Count() != kMembers ||
            !doc.OnSaveDocument(folder / "saved.blo", prompts))
            state.SkipWithError("open or save failed");
        auto t1 = std::chrono::steady_clock::now();
        if (!CopyFileBlocks(source, folder / "copied.blo"))
            state.SkipWithError("copy failed");
        auto t2 = std::chrono::steady_clock::now();
        // Each minimum is kept by itself, so the two may come from different rounds: 30 and 28 ms
        // against 10 and 12 ms give 28 / 10 = 2.8.
        docSeconds = std::min(docSeconds, std::chrono::duration<double>(t1 - t0).count());
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = docSeconds / copySeconds;
    state.counters["members"] = kMembers;
    state.counters["MB"] = static_cast<double>(fs::file_size(source)) / 1e6;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // end the run.
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_OpenAndSaveArchive)->Unit(benchmark::kMillisecond)->Iterations(10);

// Select all, Remove File(s): one pass over the archive, however many members go.
void BM_RemoveEveryMemberAgainstMemcpy(benchmark::State& state)
{
    const fs::path folder = MakeArchive();
    std::vector<uint8_t> image;
    if (!platform::ReadWholeFile(folder / "source.blo", image, image.max_size()))
        std::abort();
    // Allocated and zeroed before the loop, so the timed memcpy does not pay for the allocation.
    std::vector<uint8_t> copy(image.size());
    QuietPrompts prompts;
    double removeSeconds = 1e9, copySeconds = 1e9;
    for (auto _ : state) {
        // Removal empties the document, so each round reads the image into a new one. That and the
        // gathering of ids stay off the benchmark's clock; the ratio has its own readings, t0 to
        // t2.
        state.PauseTiming();
        ArchiveModel doc;
        if (!doc.ReadArchive(image, prompts))
            state.SkipWithError("read failed");
        std::vector<MemberId> ids;
        for (const ArchiveMember& m : doc.Members())
            ids.push_back(m.id);
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        const size_t removed = doc.RemoveMembers(ids);
        auto t1 = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), image.data(), image.size());
        // Nothing reads the copy, so without this the compiler could drop the memcpy and leave the
        // ratio without a meaning.
        benchmark::DoNotOptimize(copy.data());
        auto t2 = std::chrono::steady_clock::now();
        if (removed != kMembers)
            state.SkipWithError("not every member went");
        removeSeconds = std::min(removeSeconds, std::chrono::duration<double>(t1 - t0).count());
        copySeconds = std::min(copySeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = removeSeconds / copySeconds;
    state.counters["members"] = kMembers;
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_RemoveEveryMemberAgainstMemcpy)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

} // namespace packwright
