#pragma once
// The bytes this process has taken from files through read calls, as the kernel counts them: a
// bound on the work a reader did that holds however busy the machine is.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace platform::testing_support {

// The most a reader may take from a huge file to judge it by its head: the head and a few
// buffers, far less than any file the huge-file checks write.
inline constexpr uint64_t kHeadReadBound = uint64_t{16} << 20;

// What BytesReadBy answers where nothing can be measured: more than any bound, so that a check
// without a measure fails instead of passing on a count of nothing.
inline constexpr uint64_t kUnmeasured = std::numeric_limits<uint64_t>::max();

// The process's `rchar` count from `counts` (the kernel's file of this process's I/O counts);
// none where the kernel keeps no such count.
inline std::optional<uint64_t> BytesReadByProcess(const char* counts = "/proc/self/io")
{
    std::ifstream io(counts);
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return std::nullopt;
}

// The bytes `work` read, less what looking the count up twice reads itself; kUnmeasured, said on
// the error output, where the count is missing.
template <class Work>
uint64_t BytesReadBy(Work&& work, const char* counts = "/proc/self/io")
{
    const std::optional<uint64_t> before = BytesReadByProcess(counts);
    const std::optional<uint64_t> idleEnd = BytesReadByProcess(counts);
    const std::optional<uint64_t> start = BytesReadByProcess(counts);
    work();
    const std::optional<uint64_t> end = BytesReadByProcess(counts);
    if (!before || !idleEnd || !start || !end) {
        std::fprintf(stderr, "the bytes read cannot be measured: %s holds no read count (rchar)\n", counts);
        return kUnmeasured;
    }
    const uint64_t idle = *idleEnd - *before;
    const uint64_t read = *end - *start;
    return read > idle ? read - idle : 0;
}

} // namespace platform::testing_support
