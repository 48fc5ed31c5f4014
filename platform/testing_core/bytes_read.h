#pragma once
// The bytes this process has taken from files through read calls, as the kernel counts them: a
// bound on the work a reader did that holds however busy the machine is.
#include <cstdint>
#include <fstream>
#include <string>

namespace platform::testing_support {

// The most a reader may take from a huge file to judge it by its head: the head and a few
// buffers, far less than any file the huge-file checks write.
inline constexpr uint64_t kHeadReadBound = uint64_t{16} << 20;

// The process's `rchar` count, or 0 where the kernel keeps none.
inline uint64_t BytesReadByProcess()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// The bytes `work` read, less what looking the count up twice reads itself.
template <class Work>
uint64_t BytesReadBy(Work&& work)
{
    const uint64_t before = BytesReadByProcess();
    const uint64_t idle = BytesReadByProcess() - before;
    const uint64_t start = BytesReadByProcess();
    work();
    const uint64_t read = BytesReadByProcess() - start;
    return read > idle ? read - idle : 0;
}

} // namespace platform::testing_support
