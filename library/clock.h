#pragma once
// The centisecond clock every animation and wait of the suite reads. The time comes from a
// replaceable source so that tests can set it.
#include <cstdint>

namespace library {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Milliseconds since some fixed start; wraps at 32 bits.
    virtual uint32_t TickCount() = 0;
    // Counts per second of the high-resolution counter; 0 when there is none.
    virtual int64_t PerformanceFrequency() = 0;
    virtual int64_t PerformanceCounter() = 0;
};

// Makes `source` the clock's time source (null: the system's). Answers the previous one
// (null for the system's). The caller keeps ownership.
ClockSource* SetClockSource(ClockSource* source);

// On: the clock uses the performance counter from now on; answers whether there is one.
// Off: back to the tick count; answers 0.
int SetPerformanceTimer(bool on);

// Centiseconds: performance counter x 100 / frequency while the performance timer is on,
// otherwise the tick count / 10.
int32_t GetCentiseconds();

} // namespace library
