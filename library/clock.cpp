/*
 * Turns a tick count or a performance counter into centiseconds. The source and the frequency are
 * shared atomics, and a nonzero frequency is what selects the counter.
 */
#include "library/clock.h"

#include <atomic>
#include <chrono>

namespace library {

namespace {

class SystemClockSource : public ClockSource {
public:
    uint32_t TickCount() override
    {
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        return static_cast<uint32_t>(ms.count());
    }
    int64_t PerformanceFrequency() override
    {
        using Period = std::chrono::steady_clock::period;
        return Period::den / Period::num;
    }
    int64_t PerformanceCounter() override { return std::chrono::steady_clock::now().time_since_epoch().count(); }
};

SystemClockSource g_systemClock;
std::atomic<ClockSource*> g_source{nullptr};
// 0 while the performance counter is not used.
std::atomic<int64_t> g_frequency{0};

ClockSource& Source()
{
    ClockSource* s = g_source.load();
    return s ? *s : g_systemClock;
}

} // namespace

ClockSource* SetClockSource(ClockSource* source)
{
    // The old pointer can be passed back later to restore the previous source.
    return g_source.exchange(source);
}

// The frequency is taken from the source set at this moment. After changing the source, call this
// again, or the new counter is divided by the old frequency.
int SetPerformanceTimer(bool on)
{
    int64_t frequency = on ? Source().PerformanceFrequency() : 0;
    if (frequency < 0)
        frequency = 0;
    g_frequency.store(frequency);
    return frequency != 0 ? 1 : 0;
}

int32_t GetCentiseconds()
{
    // Loaded once, so switching the timer off meanwhile cannot make the divisor 0.
    int64_t frequency = g_frequency.load();
    if (frequency == 0)
        return static_cast<int32_t>(Source().TickCount() / 10);
    // Wide enough that counter x 100 cannot overflow; the result keeps its low 32 bits.
    __int128 centiseconds = static_cast<__int128>(Source().PerformanceCounter()) * 100 / frequency;
    return static_cast<int32_t>(static_cast<uint32_t>(centiseconds));
}

} // namespace library
