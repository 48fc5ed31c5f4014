#include "library/pixel_fill.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KES_VECTOR_FILL 1
#include <immintrin.h>
#endif

namespace library {

namespace {

// Every 2-byte step of the colour repeated is the same pattern, so the stores below may start
// anywhere and overlap: the last store of a row ends at its end rather than in a loop's tail.
void FillWords(uint16_t* to, size_t count, uint16_t colour)
{
    auto* bytes = reinterpret_cast<unsigned char*>(to);
    if (count < 4) {
        for (size_t i = 0; i < count; ++i)
            std::memcpy(bytes + 2 * i, &colour, 2);
        return;
    }
    const uint64_t four = colour * 0x0001000100010001ull;
    const size_t size = count * 2;
    for (size_t i = 0; i + 8 <= size; i += 8)
        std::memcpy(bytes + i, &four, 8);
    std::memcpy(bytes + size - 8, &four, 8);
}

#ifdef KES_VECTOR_FILL

__attribute__((target("avx2"))) void FillAvx2(uint16_t* to, size_t count, uint16_t colour)
{
    const __m256i v = _mm256_set1_epi16(static_cast<short>(colour));
    auto* bytes = reinterpret_cast<unsigned char*>(to);
    const size_t size = count * 2;
    // One unaligned store, then aligned ones from the next 32-byte boundary.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes), v);
    size_t i = 32 - (reinterpret_cast<uintptr_t>(bytes) & 31);
    for (; i + 128 <= size; i += 128) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + i), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + i + 32), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + i + 64), v);
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + i + 96), v);
    }
    for (; i + 32 <= size; i += 32)
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + i), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + size - 32), v);
}

#endif

} // namespace

void FillPixels16(uint16_t* to, size_t count, uint16_t colour)
{
    if ((colour & 0xFF) == colour >> 8) {
        std::memset(to, colour & 0xFF, count * 2);
        return;
    }
#ifdef KES_VECTOR_FILL
    // The vector stores keep the colour's phase from an even address only.
    if (count >= 16 && (reinterpret_cast<uintptr_t>(to) & 1) == 0) {
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2) {
            FillAvx2(to, count, colour);
            return;
        }
    }
#endif
    FillWords(to, count, colour);
}

} // namespace library
