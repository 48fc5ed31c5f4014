#pragma once
// A tick count the test sets and advances.
#include "platform/ui/services/clock_service.h"

namespace platform::testing_support {

class ManualClock : public ClockService {
public:
    uint32_t TickCount() const override { return ticks_; }
    void Set(uint32_t ticks) { ticks_ = ticks; }
    // Wraps at 32 bits like the real count.
    void Advance(uint32_t ms) { ticks_ += ms; }

private:
    uint32_t ticks_ = 0;
};

} // namespace platform::testing_support
