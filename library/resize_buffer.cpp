#include "library/resize_buffer.h"

#include "library/message_box.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace library {

namespace {

// The size word sits directly in front of the caller's memory, but the header is a whole
// alignment unit so that the memory suits any element type.
constexpr size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(int32_t));

[[noreturn]] void OutOfMemory()
{
    ShowMessageBox("Out of memory (Resize)", "Error", MessageIcon::Warning);
    std::exit(1);
}

char* BlockOf(void* buffer)
{
    return static_cast<char*>(buffer) - kHeader;
}

} // namespace

void* ResizeBuffer(void* buffer, int32_t size, int32_t unit)
{
    // A unit below 1 would divide by zero; every size is a multiple of 1.
    int64_t step = unit < 1 ? 1 : unit;
    int64_t newSize = step * ((static_cast<int64_t>(size) + step - 1) / step);
    if (newSize == 0) {
        if (buffer)
            std::free(BlockOf(buffer));
        return nullptr;
    }
    // A size the size word cannot hold is memory that cannot be had.
    if (newSize < 0 || newSize > INT32_MAX)
        OutOfMemory();
    if (buffer && BufferSize(buffer) == newSize)
        return buffer;
    size_t bytes = static_cast<size_t>(newSize) + kHeader;
    char* block = static_cast<char*>(buffer ? std::realloc(BlockOf(buffer), bytes) : std::malloc(bytes));
    if (!block)
        OutOfMemory();
    int32_t stored = static_cast<int32_t>(newSize);
    std::memcpy(block + kHeader - sizeof(int32_t), &stored, sizeof stored);
    return block + kHeader;
}

} // namespace library
