#pragma once
// The millisecond tick count the programs time themselves with; it wraps at 32 bits.
#include <cstdint>

namespace platform {

class ClockService {
public:
    virtual ~ClockService() = default;
    virtual uint32_t TickCount() const = 0;
};

} // namespace platform
