#pragma once
// A growable heap buffer: the block starts with an int32 holding the usable size in bytes, and
// callers hold the address just after that word.
#include <cstdint>

namespace library {

// Rounds `size` up to a multiple of `unit` and answers a buffer of that size: size 0 frees
// `buffer` and answers null; an unchanged rounded size answers `buffer` itself; otherwise the
// block is reallocated (contents kept up to the smaller size, new bytes not cleared) or, for a
// null buffer, allocated. When memory cannot be had, shows "Out of memory (Resize)" and ends the
// process with exit code 1; so does a size that the size word cannot hold once rounded (negative,
// or beyond the largest int32). A unit below 1 counts as 1.
void* ResizeBuffer(void* buffer, int32_t size, int32_t unit);

// The usable size stored in front of a buffer that ResizeBuffer answered.
inline int32_t BufferSize(const void* buffer)
{
    return static_cast<const int32_t*>(buffer)[-1];
}

} // namespace library
