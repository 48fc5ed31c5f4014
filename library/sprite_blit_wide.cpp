#include "library/sprite_blit_wide.h"

#include "library/shade_tables.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KES_WIDE_BLITS 1
#include <immintrin.h>
#endif

namespace library {

namespace {

BlitVectors g_limit = BlitVectors::kAvx512;

#ifdef KES_WIDE_BLITS

#define KES_WIDE __attribute__((target("avx512f,avx512bw,avx512vl")))

BlitVectors Widest()
{
    static const BlitVectors widest = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")
        ? BlitVectors::kAvx512
        : BlitVectors::kNone;
    return widest;
}

// Walks the groups of one row of run-length code (`size` bytes from `code`) cut to the source
// columns [left, right).
struct GroupWalk {
    const uint8_t* const code;
    const ptrdiff_t size;
    const int left, right;
    int x = 0;
    ptrdiff_t pos = 0;

    // The next group: `m` literals shown (0 for an empty or hidden group) from `values`, the
    // first at column `first`. False at the row's end.
    __attribute__((always_inline)) bool Next(const uint8_t*& values, int& first, int& m)
    {
        if (pos >= size)
            return false;
        const unsigned control = code[pos++];
        x += static_cast<int>(control >> 4);
        if (x >= right)
            return false;
        // The next group's place depends on this one's count alone; the literals that the
        // row's code holds are cut to its end off that chain.
        const int count = static_cast<int>(control & 15);
        const int n = static_cast<int>(std::min<ptrdiff_t>(count, size - pos));
        first = std::max(x, left);
        m = std::max(std::min(x + n, right) - first, 0);
        values = code + pos + std::min(first - x, n);
        pos += count;
        x += count;
        return true;
    }
};

// The 256 colours in eight registers of 32, kept in registers for a whole row or frame.
#define KES_LOAD_TABLE(palette)                                                                                        \
    const __m512i t0 = _mm512_loadu_si512((palette) + 0 * 32);                                                         \
    const __m512i t1 = _mm512_loadu_si512((palette) + 1 * 32);                                                         \
    const __m512i t2 = _mm512_loadu_si512((palette) + 2 * 32);                                                         \
    const __m512i t3 = _mm512_loadu_si512((palette) + 3 * 32);                                                         \
    const __m512i t4 = _mm512_loadu_si512((palette) + 4 * 32);                                                         \
    const __m512i t5 = _mm512_loadu_si512((palette) + 5 * 32);                                                         \
    const __m512i t6 = _mm512_loadu_si512((palette) + 6 * 32);                                                         \
    const __m512i t7 = _mm512_loadu_si512((palette) + 7 * 32)

// The colours of 32 values (16-bit lanes, 0 to 255): each pair of registers serves 64 values,
// bits 6 and 7 choose the pair.
KES_WIDE __attribute__((always_inline)) inline __m512i
LookUp(__m512i t0, __m512i t1, __m512i t2, __m512i t3, __m512i t4, __m512i t5, __m512i t6, __m512i t7, __m512i index)
{
    const __m512i a = _mm512_permutex2var_epi16(t0, index, t1);
    const __m512i b = _mm512_permutex2var_epi16(t2, index, t3);
    const __m512i c = _mm512_permutex2var_epi16(t4, index, t5);
    const __m512i d = _mm512_permutex2var_epi16(t6, index, t7);
    const __mmask32 bit6 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(64));
    const __mmask32 bit7 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(128));
    return _mm512_mask_blend_epi16(bit7, _mm512_mask_blend_epi16(bit6, a, b), _mm512_mask_blend_epi16(bit6, c, d));
}

KES_WIDE void LookupRow(uint16_t* to, const uint8_t* from, int n, const uint16_t* palette)
{
    KES_LOAD_TABLE(palette);
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m512i index = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
        _mm512_storeu_si512(to + i, LookUp(t0, t1, t2, t3, t4, t5, t6, t7, index));
    }
    if (i < n) {
        // Lanes past the end are neither read nor written.
        const __mmask32 lanes = (1u << (n - i)) - 1;
        const __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(lanes, from + i));
        _mm512_mask_storeu_epi16(to + i, lanes, LookUp(t0, t1, t2, t3, t4, t5, t6, t7, index));
    }
}

// One row: `size` bytes of code from `code`, column `left` landing at `origin`. The row's
// fields come in locals: stores of pixels must not make them be read again.
template <bool Mirror, bool Shade>
KES_WIDE __attribute__((always_inline)) inline void
DrawRow(const WideRunLengthRows& r, const uint8_t* const code, const ptrdiff_t size, uint16_t* const origin,
        const int left, const int right, __m512i t0, __m512i t1, __m512i t2, __m512i t3, __m512i t4, __m512i t5,
        __m512i t6, __m512i t7, __m512i usable)
{
    GroupWalk walk{code, size, left, right};
    const uint8_t* values;
    int first, m;
    // Every group takes the same steps, an empty or hidden one with no lanes: the code's run
    // lengths vary too much for a branch on them to be guessed right.
    while (walk.Next(values, first, m)) {
        const __mmask32 lanes = (1u << m) - 1;
        __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(lanes, values));
        uint16_t* at = origin + (first - left);
        if constexpr (Mirror) {
            // Lane j takes literal m - 1 - j, stored from the leftmost pixel of the run.
            const __m512i lane = _mm512_set_epi16(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                                  14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
            index =
                _mm512_permutexvar_epi16(_mm512_sub_epi16(_mm512_set1_epi16(static_cast<int16_t>(m - 1)), lane), index);
            at = origin - (first - left) - (m - 1);
        }
        const __mmask32 solid = _mm512_mask_cmplt_epu16_mask(lanes, index, usable);
        _mm512_mask_storeu_epi16(at, solid, LookUp(t0, t1, t2, t3, t4, t5, t6, t7, index));
        if constexpr (Shade) {
            for (unsigned rest = lanes & ~solid; rest; rest &= rest - 1) {
                const int j = __builtin_ctz(rest);
                if (const ShadeTable* table = r.tables[values[Mirror ? m - 1 - j : j]])
                    at[j] = table->Shade(r.shadeTint ? r.tint : at[j]);
            }
        }
    }
}

template <bool Mirror, bool Shade>
KES_WIDE void DrawRows(const WideRunLengthRows& r)
{
    KES_LOAD_TABLE(r.palette);
    const __m512i usable = _mm512_set1_epi16(static_cast<int16_t>(std::clamp(r.usable, 0, 256)));
    for (int i = 0; i < r.rows; ++i)
        DrawRow<Mirror, Shade>(r, r.code + r.starts[i], r.starts[i + 1] - r.starts[i], r.origin + i * r.pitch, r.left,
                               r.right, t0, t1, t2, t3, t4, t5, t6, t7, usable);
}

#endif

} // namespace

BlitVectors ActiveBlitVectors()
{
#ifdef KES_WIDE_BLITS
    return std::min(g_limit, Widest());
#else
    return BlitVectors::kNone;
#endif
}

bool WideBlitsOn()
{
    return ActiveBlitVectors() != BlitVectors::kNone;
}

void LimitBlitVectors(BlitVectors most)
{
    g_limit = most;
}

void SetWideBlits(bool on)
{
    LimitBlitVectors(on ? BlitVectors::kAvx512 : BlitVectors::kNone);
}

void WideLookupRow(uint16_t* to, const uint8_t* from, int n, const uint16_t* palette)
{
#ifdef KES_WIDE_BLITS
    if (ActiveBlitVectors() == BlitVectors::kAvx512)
        LookupRow(to, from, n, palette);
#endif
}

void WideRunLengthRows::Draw() const
{
#ifdef KES_WIDE_BLITS
    if (ActiveBlitVectors() != BlitVectors::kAvx512)
        return;
    if (mirror)
        tables ? DrawRows<true, true>(*this) : DrawRows<true, false>(*this);
    else
        tables ? DrawRows<false, true>(*this) : DrawRows<false, false>(*this);
#endif
}

} // namespace library
