/*
 * Cuts the monotonic clock's milliseconds to their low 32 bits, so the count wraps after about
 * 49.7 days.
 */
#include "platform/ui/services/steady_clock_service.h"

#include <chrono>

namespace platform {

uint32_t SteadyClockService::TickCount() const
{
    auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return uint32_t(uint64_t(ms.count()));
}

} // namespace platform
