#include "library/sprite_blit_wide.h"

#include "library/shade_tables.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KES_WIDE_BLITS 1
#include <immintrin.h>
#endif

namespace {

bool g_wideSwitch = true;

#ifdef KES_WIDE_BLITS

#define KES_WIDE __attribute__((target("avx512f,avx512bw,avx512vl")))

bool Supported()
{
    static const bool supported = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    return supported;
}

// The 256 colours in eight registers of 32, kept in registers for a whole row.
#define KES_LOAD_TABLE(palette)                                    \
    const __m512i t0 = _mm512_loadu_si512((palette) + 0 * 32);     \
    const __m512i t1 = _mm512_loadu_si512((palette) + 1 * 32);     \
    const __m512i t2 = _mm512_loadu_si512((palette) + 2 * 32);     \
    const __m512i t3 = _mm512_loadu_si512((palette) + 3 * 32);     \
    const __m512i t4 = _mm512_loadu_si512((palette) + 4 * 32);     \
    const __m512i t5 = _mm512_loadu_si512((palette) + 5 * 32);     \
    const __m512i t6 = _mm512_loadu_si512((palette) + 6 * 32);     \
    const __m512i t7 = _mm512_loadu_si512((palette) + 7 * 32)

// The colours of 32 values (16-bit lanes, 0 to 255): each pair of registers serves 64 values,
// bits 6 and 7 choose the pair.
KES_WIDE __attribute__((always_inline)) inline __m512i LookUp(__m512i t0, __m512i t1, __m512i t2, __m512i t3, __m512i t4,
                                                              __m512i t5, __m512i t6, __m512i t7, __m512i index)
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

template <bool Mirror, bool Shade>
KES_WIDE void DrawRow(const WideRunLengthRow& r)
{
    KES_LOAD_TABLE(r.palette);
    // The row's fields in locals: stores of pixels must not make them be read again.
    const uint8_t* const code = r.code;
    const ptrdiff_t size = r.end - r.code;
    const int left = r.left, right = r.right;
    uint16_t* const origin = r.origin;
    const __m512i usable = _mm512_set1_epi16(static_cast<int16_t>(std::clamp(r.usable, 0, 256)));
    int x = 0;
    ptrdiff_t pos = 0;
    while (pos < size) {
        const unsigned control = code[pos++];
        x += static_cast<int>(control >> 4);
        if (x >= right)
            break;
        // The next group's place depends on this one's count alone; the literals that the
        // row's code holds are cut to its end off that chain.
        const int count = static_cast<int>(control & 15);
        const int n = static_cast<int>(std::min<ptrdiff_t>(count, size - pos));
        // Every group takes the same steps, an empty or hidden one with no lanes: the code's
        // run lengths vary too much for a branch on them to be guessed right.
        const int first = std::max(x, left);
        const int m = std::max(std::min(x + n, right) - first, 0);
        const uint8_t* values = code + pos + std::min(first - x, n);
        pos += count;
        x += count;
        const __mmask32 lanes = (1u << m) - 1;
        __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(lanes, values));
        uint16_t* at = origin + (first - left);
        if constexpr (Mirror) {
            // Lane j takes literal m - 1 - j, stored from the leftmost pixel of the run.
            const __m512i lane = _mm512_set_epi16(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                                                  11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
            index = _mm512_permutexvar_epi16(_mm512_sub_epi16(_mm512_set1_epi16(static_cast<int16_t>(m - 1)), lane), index);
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

#endif

} // namespace

bool WideBlitsOn()
{
#ifdef KES_WIDE_BLITS
    return g_wideSwitch && Supported();
#else
    return false;
#endif
}

void SetWideBlits(bool on)
{
    g_wideSwitch = on;
}

void WideLookupRow(uint16_t* to, const uint8_t* from, int n, const uint16_t* palette)
{
#ifdef KES_WIDE_BLITS
    LookupRow(to, from, n, palette);
#endif
}

void WideRunLengthRow::Draw() const
{
#ifdef KES_WIDE_BLITS
    if (mirror)
        tables ? DrawRow<true, true>(*this) : DrawRow<true, false>(*this);
    else
        tables ? DrawRow<false, true>(*this) : DrawRow<false, false>(*this);
#endif
}
