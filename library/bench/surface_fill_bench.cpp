// Filling a 1,024 x 768 16-bit surface, against the C library's memset of the same bytes in the
// same run. The "ratio" counter is fill time over memset time; the aim is at most 1.5. Cases:
// a colour whose two bytes differ, one whose bytes are equal, and a rectangle that leaves a
// pixel at each side of every row (odd width, odd start).
#include "library/testing/library_baseline.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/surface.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace library;

namespace {

constexpr int kWidth = 1024, kHeight = 768;

using Clock = std::chrono::steady_clock;

void FillAgainstMemset(benchmark::State& state, uint16_t colour, const Rect& area)
{
    PixelBuffer memory(kWidth, kHeight, kPixelFormat565);
    Surface target(&memory);
    target.SetClip(0, 0, -1, -1);
    const size_t rowBytes = static_cast<size_t>(area.Width()) * 2;
    const bool whole = area.Width() == kWidth;
    double fillSeconds = 0, setSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        target.FillRect(colour, &area);
        benchmark::DoNotOptimize(memory.Bits());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        if (whole)
            LibrarySet(memory.Row(area.top), colour & 0xFF, rowBytes * area.Height());
        else
            for (int y = area.top; y < area.bottom; ++y)
                LibrarySet(memory.Row(y) + area.left * 2, colour & 0xFF, rowBytes);
        const auto t2 = Clock::now();
        fillSeconds += std::chrono::duration<double>(t1 - t0).count();
        setSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = setSeconds > 0 ? fillSeconds / setSeconds : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rowBytes) * area.Height());
}

void BM_FillAgainstMemset(benchmark::State& state)
{
    FillAgainstMemset(state, 0x1234, Rect{0, 0, kWidth, kHeight});
}

void BM_FillEqualBytesAgainstMemset(benchmark::State& state)
{
    FillAgainstMemset(state, 0x4242, Rect{0, 0, kWidth, kHeight});
}

void BM_FillInsetRowsAgainstMemset(benchmark::State& state)
{
    FillAgainstMemset(state, 0x1234, Rect{1, 0, kWidth - 2, kHeight});
}

} // namespace

BENCHMARK(BM_FillAgainstMemset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillEqualBytesAgainstMemset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillInsetRowsAgainstMemset)->Unit(benchmark::kMicrosecond);
