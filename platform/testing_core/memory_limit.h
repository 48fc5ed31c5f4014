#pragma once
// Runs a piece of a test with little memory to spare, so that an allocation a hostile file asks
// for fails the way it would on a machine without that memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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

// A file of `size` bytes that takes no room on disk: `start`, then a hole.
inline std::filesystem::path WriteSparseFile(const std::filesystem::path& path, const std::string& start, uint64_t size)
{
    std::ofstream(path, std::ios::binary) << start;
    std::filesystem::resize_file(path, size);
    return path;
}

// Runs `check` in a forked child whose address space may grow by `headroom` more; true when the
// child ended normally and `check` answered true. A reader that tries to hold a huge file fails
// there quickly instead of taking the machine's memory.
inline bool InCappedChild(const std::function<bool()>& check, uint64_t headroom = 256u << 20)
{
    const pid_t child = fork();
    if (child == 0) {
        if (CanLimitMemory())
            LimitAddressSpace(headroom);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The most memory this process has held at once.
inline uint64_t PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<uint64_t>(usage.ru_maxrss) * 1024;
}

// A file past 4 GiB, larger than any reader holds.
inline constexpr uint64_t kHugeFileBytes = uint64_t{6} << 30;

} // namespace platform::testing_support
