#pragma once
#include "platform/ui/services/clock_service.h"

namespace platform {

// Milliseconds of the monotonic clock.
class SteadyClockService : public ClockService {
public:
    uint32_t TickCount() const override;
};

} // namespace platform
