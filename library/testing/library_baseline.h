#pragma once
// Baselines that the compiler cannot flatter: the C library's own memcpy and memset, called on
// sizes it cannot see. A copy of a size known at compile time is inlined by some compilers as
// a loop several times slower than the library's call, which would make the code measured
// against it look faster than it is.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>

inline void LibraryCopy(void* to, const void* from, size_t bytes)
{
    benchmark::DoNotOptimize(bytes);
    std::memcpy(to, from, bytes);
    benchmark::ClobberMemory();
}

inline void LibrarySet(void* to, int value, size_t bytes)
{
    benchmark::DoNotOptimize(bytes);
    std::memset(to, value, bytes);
    benchmark::ClobberMemory();
}

// Reads `bytes` from `from` at the library's copy speed, `chunk` bytes at a time into `scratch`
// (small enough to stay in the first-level cache).
inline void LibraryRead(const void* from, size_t bytes, void* scratch, size_t chunk)
{
    const auto* p = static_cast<const unsigned char*>(from);
    for (size_t done = 0; done < bytes; done += chunk)
        LibraryCopy(scratch, p + done, chunk < bytes - done ? chunk : bytes - done);
}
