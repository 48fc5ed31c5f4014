#pragma once
// Runs a piece of a test with little memory to spare, so that an allocation a hostile file asks
// for fails the way it would on a machine without that memory.
#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::testing_support {

// False in builds whose sanitizers reserve address space a limit would take from them.
inline bool CanLimitMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// Lets this process's address space grow by at most `headroom` bytes from now on. For a child
// process only (a death test's body): the limit cannot be raised again.
inline void LimitAddressSpace(uint64_t headroom)
{
    uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) + headroom;
    const rlimit r{limit, limit};
    setrlimit(RLIMIT_AS, &r);
}

} // namespace platform::testing_support
