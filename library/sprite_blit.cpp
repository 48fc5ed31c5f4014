// The pixel engine of the sprite modes: one frame onto a 16-bit surface, walking the run-length
// code in place, mirrored and clipped, each sprite pixel combined with the destination as the
// mode says.
#include "library/blit_flags.h"
#include "library/pixel_format.h"
#include "library/rect_clip.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_blit_wide.h"
#include "library/sprite_draw_state.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#ifdef __SSE2__
#define KES_SPREAD_ROWS 1
#include <emmintrin.h>
#endif

namespace library {

namespace {

// The pixel rules; the names follow the modes that choose them.
enum BlitState {
    kOpaque = 0,        // every value through the palette
    kShadeOnly = 1,     // every value shades the destination
    kSolidAndShade = 2, // solid through the palette, the rest shades
    kSolidOnly = 3,
    kShadeNonSolid = 4,
    kEighth = 5, // 1/8 sprite, 7/8 background
    kQuarter = 6,
    kHalf = 7,
    kThreeQuarters = 8,
    kSevenEighths = 9,
    kStippleSparse = 10, // about one pixel in four
    kStippleSparse2 = 11,
    kCheckerboard = 12,
    kStippleDense = 13, // about three pixels in four
    kStippleDense2 = 14,
    kTintShade = 15, // every value shades the tint colour
    kSolidAndTint = 16,
};

struct BlitContext {
    const uint8_t* code = nullptr; // the pixel data
    const uint8_t* codeEnd = nullptr;
    const int32_t* starts = nullptr;
    Rect src; // in the unmirrored frame's coordinates
    int dstLeft = 0;
    uint8_t* bits = nullptr;
    int pitch = 0;
    int firstRow = 0;
    int rowStep = 1;
    const uint16_t* palette = nullptr;
    const ShadeTable* const* tables = nullptr;
    int usable = 256;
    // For AllSolid: the usable count u in every byte as 256 - u (u above 128) or 128 - u.
    uint32_t solidAdd = 0;
    bool solidAbove128 = false;
    uint32_t mask = 0;
    uint16_t tint = 0;
    int phase = 0;
};

inline uint32_t Mix(uint32_t x, uint32_t y, uint32_t m)
{
    return ((x & m) + (y & m)) >> 1;
}

// One sprite pixel value v onto the destination pixel d. `at` is the code byte's offset in the
// pixel data, `address` the destination's place in pixels from the start of the surface memory.
template <int S>
inline void Apply(uint16_t& d, unsigned v, const BlitContext& c, ptrdiff_t at, ptrdiff_t address, int phase)
{
    const bool solid = static_cast<int>(v) < c.usable;
    const uint32_t m = c.mask;
    if constexpr (S == kOpaque) {
        d = c.palette[v];
    } else if constexpr (S == kShadeOnly || S == kTintShade) {
        if (const ShadeTable* t = c.tables[v])
            d = t->Shade(S == kShadeOnly ? d : c.tint);
    } else if constexpr (S == kSolidAndShade || S == kSolidAndTint || S == kShadeNonSolid) {
        if (solid) {
            if constexpr (S != kShadeNonSolid)
                d = c.palette[v];
        } else if (const ShadeTable* t = c.tables[v]) {
            d = t->Shade(S == kSolidAndTint ? c.tint : d);
        }
    } else if constexpr (S == kSolidOnly) {
        if (solid)
            d = c.palette[v];
    } else if constexpr (S >= kEighth && S <= kSevenEighths) {
        if (!solid)
            return;
        const uint32_t s = c.palette[v];
        uint32_t r = d;
        if constexpr (S == kEighth)
            r = Mix(Mix(Mix(s, r, m), r, m), r, m);
        else if constexpr (S == kQuarter)
            r = Mix(Mix(s, r, m), r, m);
        else if constexpr (S == kHalf)
            r = Mix(s, r, m);
        else if constexpr (S == kThreeQuarters)
            r = Mix(Mix(r, s, m), s, m);
        else
            r = Mix(Mix(Mix(r, s, m), s, m), s, m);
        d = static_cast<uint16_t>(r);
    } else if constexpr (S == kStippleSparse || S == kStippleSparse2) {
        if (solid && at % 4 == 0)
            d = c.palette[v];
    } else if constexpr (S == kStippleDense || S == kStippleDense2) {
        if (solid && at % 4 != 0)
            d = c.palette[v];
    } else if constexpr (S == kCheckerboard) {
        if (solid && ((address - phase) & 1) != 0)
            d = c.palette[v];
    }
}

// Four palette colours of four values (bytes of v, first value lowest) stored at once at
// `to`, the lowest address: in the values' order, or reversed for mirrored rows.
template <bool Reversed>
inline void LookUp4(uint16_t* to, uint32_t v, const uint16_t* palette)
{
    uint64_t a = palette[v & 0xFF], b = palette[v >> 8 & 0xFF], c = palette[v >> 16 & 0xFF], d = palette[v >> 24];
    if constexpr (Reversed) {
        std::swap(a, d);
        std::swap(b, c);
    }
    const uint64_t four = a | b << 16 | c << 32 | d << 48;
    std::memcpy(to, &four, 8);
}

inline uint32_t Load4(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Four palette colours of the values at `from` stored at once at `to`. Each value is loaded by
// itself: picking the bytes out of one wider load costs more than the loads.
inline void LookUp4At(uint16_t* to, const uint8_t* from, const uint16_t* palette)
{
    const uint64_t four = uint64_t{palette[from[0]]} | uint64_t{palette[from[1]]} << 16 |
        uint64_t{palette[from[2]]} << 32 | uint64_t{palette[from[3]]} << 48;
    std::memcpy(to, &four, 8);
}

// to[i] = palette[from[i]] for i below n.
void LookUpRow(uint16_t* to, const uint8_t* from, int64_t n, const uint16_t* palette, bool wide)
{
    if (wide) {
        WideLookupRow(to, from, static_cast<int>(n), palette);
        return;
    }
    int64_t i = 0;
    if constexpr (std::endian::native == std::endian::little)
        for (; i + 8 <= n; i += 8) {
            LookUp4At(to + i, from + i, palette);
            LookUp4At(to + i + 4, from + i + 4, palette);
        }
    for (; i < n; ++i)
        to[i] = palette[from[i]];
}

// Whether all four bytes of v are solid values, tested at once: a byte's top bit ends up set
// when it is at or above the usable colour count.
inline bool AllSolid(uint32_t v, const BlitContext& c)
{
    const uint32_t high = ((v & 0x7F7F7F7F) + c.solidAdd) & 0x80808080;
    return ((c.solidAbove128 ? high & v : high | (v & 0x80808080)) & 0x80808080) == 0;
}

// Whether a state draws solid values through the palette, four at once.
template <int S>
constexpr bool kCopiesSolidRuns = S == kOpaque || S == kSolidOnly || S == kSolidAndShade || S == kSolidAndTint;

// One group of n literals, all inside the source rectangle; d is where the first one lands.
template <int S, bool Mirror>
inline void Run(uint16_t* d, const uint8_t* p, int n, const BlitContext& c, uint16_t* memory, int phase)
{
    int k = 0;
    if constexpr (kCopiesSolidRuns<S> && std::endian::native == std::endian::little) {
        // Fours, the last one overlapping the one before: rewriting a pixel with the same
        // colour changes nothing.
        if (n >= 4 && (S == kOpaque || c.usable > 0)) {
            while (true) {
                const uint32_t v = Load4(p + k);
                if (S != kOpaque && c.usable < 256 && !AllSolid(v, c))
                    break;
                LookUp4<Mirror>(Mirror ? d - k - 3 : d + k, v, c.palette);
                if (k == n - 4)
                    return;
                k = std::min(k + 4, n - 4);
            }
        }
    }
    for (; k < n; ++k) {
        uint16_t* to = Mirror ? d - k : d + k;
        Apply<S>(*to, p[k], c, p + k - c.code, to - memory, phase);
    }
}

template <int S, bool Mirror>
void BlitRows(const BlitContext& c)
{
    uint16_t* const memory = reinterpret_cast<uint16_t*>(c.bits);
    const int rows = c.src.Height(), width = c.src.Width();
    const int left = c.src.left, right = c.src.right;
    for (int i = 0; i < rows; ++i) {
        const int64_t y = c.firstRow + int64_t{i} * c.rowStep;
        uint16_t* row = reinterpret_cast<uint16_t*>(c.bits + y * c.pitch);
        // The pixel that source column `left` lands on; mirrored rows run right to left.
        uint16_t* origin = Mirror ? row + c.dstLeft + width - 1 : row + c.dstLeft;
        const int phase = c.phase + i;
        const uint8_t* p = c.code + c.starts[c.src.top + i];
        const uint8_t* const end = c.code + c.starts[c.src.top + i + 1];
        int x = 0;
        while (p < end) {
            const unsigned control = *p++;
            x += static_cast<int>(control >> 4);
            if (x >= right)
                break;
            const int n = static_cast<int>(std::min<ptrdiff_t>(control & 15, end - p));
            // Groups cut by the source rectangle's edges lose their literals outside it.
            const int first = std::max(x, left), last = std::min(x + n, right);
            if (first < last)
                Run<S, Mirror>(Mirror ? origin - (first - left) : origin + (first - left), p + (first - x),
                               last - first, c, memory, phase);
            p += n;
            x += n;
        }
    }
}

#ifdef KES_SPREAD_ROWS

// Sixteen set bytes, then sixteen clear ones.
constexpr uint8_t kLeadingSet[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,    0,    0,
                                     0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

// One row's groups laid out by source column: `values[x]` is the literal of column x where
// `shown[x]` (`span` bytes on) is set. Each group moves sixteen bytes of both whatever its count,
// so that no branch hangs on run lengths, which vary too much to be guessed; the bytes past its
// count are marked hidden, or rewritten by the next group.
struct RowLayout {
    const uint8_t* p;
    const uint8_t* end;
    uint8_t* values;
    int x = 0;

    // The next group; false at the row's end.
    __attribute__((always_inline)) bool Step(const uint8_t* const codeEnd, const int right, const size_t span)
    {
        if (p >= end)
            return false;
        const unsigned control = *p++;
        x += static_cast<int>(control >> 4);
        if (x >= right)
            return false;
        const int n = static_cast<int>(std::min<ptrdiff_t>(control & 15, end - p));
        if (codeEnd - p >= 16)
            std::memcpy(values + x, p, 16);
        else
            std::memcpy(values + x, p, static_cast<size_t>(n));
        std::memcpy(values + span + x, kLeadingSet + 16 - n, 16);
        p += n;
        x += n;
        return true;
    }
};

// Two rows laid out at once, the columns [left, right) first hidden: each group's place hangs
// on the one before it, and two rows give the processor two such chains to overlap. Their
// arrays hold right + 16 bytes.
inline void LayOutRows(RowLayout a, RowLayout b, const uint8_t* const codeEnd, const int left, const int right,
                       const size_t span)
{
    std::memset(a.values + span + left, 0, static_cast<size_t>(right - left));
    std::memset(b.values + span + left, 0, static_cast<size_t>(right - left));
    bool moreA = true, moreB = true;
    while (moreA && moreB) {
        moreA = a.Step(codeEnd, right, span);
        moreB = b.Step(codeEnd, right, span);
    }
    while (moreA)
        moreA = a.Step(codeEnd, right, span);
    while (moreB)
        moreB = b.Step(codeEnd, right, span);
}

// The palette colours of the eight values at `v`, each put into its lane straight from the
// palette, in two halves that the processor can fill side by side.
__attribute__((always_inline)) inline __m128i Colours8(const uint8_t* v, const uint16_t* palette)
{
    __m128i low = _mm_cvtsi32_si128(palette[v[0]]), high = _mm_cvtsi32_si128(palette[v[4]]);
    low = _mm_insert_epi16(low, palette[v[1]], 1);
    high = _mm_insert_epi16(high, palette[v[5]], 1);
    low = _mm_insert_epi16(low, palette[v[2]], 2);
    high = _mm_insert_epi16(high, palette[v[6]], 2);
    low = _mm_insert_epi16(low, palette[v[3]], 3);
    high = _mm_insert_epi16(high, palette[v[7]], 3);
    return _mm_unpacklo_epi64(low, high);
}

// The eight 16-bit lanes in reverse order.
inline __m128i Reverse8(__m128i v)
{
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}

// The states that copy solid values through the palette, without the wide path: each row laid
// out by column first, then drawn eight columns at a time, the hidden columns keeping the
// destination and the values that are not solid shading it as the state says.
template <int S, bool Mirror>
void BlitSpreadRows(const BlitContext& c)
{
    constexpr bool kShades = S == kSolidAndShade || S == kSolidAndTint;
    const int rows = c.src.Height(), width = c.src.Width();
    const int left = c.src.left, right = c.src.right;
    static thread_local std::vector<uint8_t> scratch;
    const size_t span = static_cast<size_t>(right) + 16;
    if (scratch.size() < 4 * span)
        scratch.resize(4 * span);
    // A value is solid when it is at most `highest`; none is when nothing is usable.
    const bool anySolid = S == kOpaque || c.usable > 0;
    const __m128i highest = _mm_set1_epi8(static_cast<char>(std::clamp(c.usable - 1, 0, 255)));
    auto code = [&](int i) { return c.code + c.starts[c.src.top + i]; };
    for (int i = 0; i < rows; ++i) {
        // Rows are laid out two at a time, the second into the scratch's second half.
        uint8_t* const values = scratch.data() + (i & 1) * 2 * span;
        const uint8_t* const shown = values + span;
        if ((i & 1) == 0) {
            const bool pair = i + 1 < rows;
            LayOutRows(RowLayout{code(i), code(i + 1), values},
                       RowLayout{code(i + 1), pair ? code(i + 2) : code(i + 1), values + 2 * span}, c.codeEnd, left,
                       right, span);
        }
        const int64_t y = c.firstRow + int64_t{i} * c.rowStep;
        uint16_t* row = reinterpret_cast<uint16_t*>(c.bits + y * c.pitch);
        uint16_t* const origin = Mirror ? row + c.dstLeft + width - 1 : row + c.dstLeft;
        int x = left;
        for (; x + 8 <= right; x += 8) {
            const __m128i show = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(shown + x));
            if (_mm_movemask_epi8(show) == 0)
                continue;
            const uint8_t* const v = values + x;
            __m128i solid = show;
            if constexpr (S != kOpaque) {
                const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(v));
                solid = anySolid ? _mm_and_si128(show, _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest), bytes))
                                 : _mm_setzero_si128();
            }
            __m128i colours = Colours8(v, c.palette);
            uint16_t* const at = Mirror ? origin - (x - left) - 7 : origin + (x - left);
            if constexpr (Mirror)
                colours = Reverse8(colours);
            if (_mm_movemask_epi8(solid) == 0xFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at), colours);
                continue;
            }
            __m128i lanes = _mm_unpacklo_epi8(solid, solid);
            if constexpr (Mirror)
                lanes = Reverse8(lanes);
            const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                             _mm_or_si128(_mm_and_si128(lanes, colours), _mm_andnot_si128(lanes, under)));
            if constexpr (kShades) {
                for (unsigned rest = static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(solid, show))) & 0xFF;
                     rest; rest &= rest - 1) {
                    const int j = std::countr_zero(rest);
                    if (const ShadeTable* table = c.tables[v[j]]) {
                        uint16_t& d = Mirror ? origin[-(x - left + j)] : origin[x - left + j];
                        d = table->Shade(S == kSolidAndTint ? c.tint : d);
                    }
                }
            }
        }
        for (; x < right; ++x)
            if (shown[x])
                Apply<S>(Mirror ? origin[-(x - left)] : origin[x - left], values[x], c, 0, 0, 0);
    }
}

#endif

template <int S>
void BlitState(const BlitContext& c, bool mirror)
{
    if (mirror)
        BlitRows<S, true>(c);
    else
        BlitRows<S, false>(c);
}

// The states that copy solid values through the palette, on a wide path.
void BlitWide(int state, const BlitContext& c, bool mirror)
{
    WideRunLengthRows rows;
    rows.code = c.code;
    rows.starts = c.starts + c.src.top;
    rows.rows = c.src.Height();
    rows.left = c.src.left;
    rows.right = c.src.right;
    uint16_t* line = reinterpret_cast<uint16_t*>(c.bits + int64_t{c.firstRow} * c.pitch);
    rows.origin = mirror ? line + c.dstLeft + c.src.Width() - 1 : line + c.dstLeft;
    rows.pitch = c.rowStep * (c.pitch / 2);
    rows.mirror = mirror;
    rows.palette = c.palette;
    rows.usable = state == kOpaque ? 256 : c.usable;
    rows.tables = state == kSolidAndShade || state == kSolidAndTint ? c.tables : nullptr;
    rows.shadeTint = state == kSolidAndTint;
    rows.tint = c.tint;
    rows.Draw();
}

// A box whose every pixel is solid draws alike in every state that copies solid values: its
// kept values through the palette, row by row.
void BlitSolidBox(const BlitContext& c, const uint8_t* box, int boxWidth)
{
    const bool wide = WideBlitsOn();
    for (int i = 0; i < c.src.Height(); ++i) {
        const uint8_t* from = box + (int64_t{c.src.top} + i) * boxWidth + c.src.left;
        uint16_t* to =
            reinterpret_cast<uint16_t*>(c.bits + (c.firstRow + int64_t{i} * c.rowStep) * c.pitch) + c.dstLeft;
        LookUpRow(to, from, c.src.Width(), c.palette, wide);
    }
}

void Blit(int state, const BlitContext& c, bool mirror)
{
    if (ActiveBlitVectors() == BlitVectors::kAvx512 &&
        (state == kOpaque || state == kSolidOnly || state == kSolidAndShade || state == kSolidAndTint)) {
        BlitWide(state, c, mirror);
        return;
    }
#ifdef KES_SPREAD_ROWS
    switch (state) {
    case kOpaque: mirror ? BlitSpreadRows<kOpaque, true>(c) : BlitSpreadRows<kOpaque, false>(c); return;
    case kSolidOnly: mirror ? BlitSpreadRows<kSolidOnly, true>(c) : BlitSpreadRows<kSolidOnly, false>(c); return;
    case kSolidAndShade:
        mirror ? BlitSpreadRows<kSolidAndShade, true>(c) : BlitSpreadRows<kSolidAndShade, false>(c);
        return;
    case kSolidAndTint:
        mirror ? BlitSpreadRows<kSolidAndTint, true>(c) : BlitSpreadRows<kSolidAndTint, false>(c);
        return;
    default: break;
    }
#endif
    switch (state) {
    case kOpaque: BlitState<kOpaque>(c, mirror); break;
    case kShadeOnly: BlitState<kShadeOnly>(c, mirror); break;
    case kSolidAndShade: BlitState<kSolidAndShade>(c, mirror); break;
    case kSolidOnly: BlitState<kSolidOnly>(c, mirror); break;
    case kShadeNonSolid: BlitState<kShadeNonSolid>(c, mirror); break;
    case kEighth: BlitState<kEighth>(c, mirror); break;
    case kQuarter: BlitState<kQuarter>(c, mirror); break;
    case kHalf: BlitState<kHalf>(c, mirror); break;
    case kThreeQuarters: BlitState<kThreeQuarters>(c, mirror); break;
    case kSevenEighths: BlitState<kSevenEighths>(c, mirror); break;
    case kStippleSparse:
    case kStippleSparse2: BlitState<kStippleSparse>(c, mirror); break;
    case kCheckerboard: BlitState<kCheckerboard>(c, mirror); break;
    case kStippleDense:
    case kStippleDense2: BlitState<kStippleDense>(c, mirror); break;
    case kTintShade: BlitState<kTintShade>(c, mirror); break;
    case kSolidAndTint: BlitState<kSolidAndTint>(c, mirror); break;
    default: break;
    }
}

// The state of a mode for this sprite; -1 when the mode draws nothing.
int StateOfMode(int mode, int usable, bool noPixels, int stipple)
{
    const bool allSolid = usable >= 256;
    switch (mode) {
    case 3: return allSolid ? kOpaque : noPixels ? kShadeOnly : kSolidAndShade;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return (stipple ? kStippleSparse : kEighth) + mode - 4;
    case 9: return allSolid ? kOpaque : noPixels ? -1 : kSolidOnly;
    case 10: return noPixels ? kShadeOnly : allSolid ? -1 : kShadeNonSolid;
    case 11: return kCheckerboard;
    default: return -1;
    }
}

} // namespace

void Sprite::BlitFrame(Surface& target, const Rect& sourceRect, const Rect& destination, uint32_t flags,
                       const uint16_t* palette)
{
    const SpriteDrawState& drawing = g_spriteDrawState;
    PixelBuffer* memory = target.Buffer();
    if (!palette || !ValidFrame(drawing.frame) || !memory || memory->BytesPerPixel() != 2)
        return;
    const SpriteFrame& f = frames_[drawing.frame];
    const int w = std::abs(static_cast<int>(f.width)), h = std::abs(static_cast<int>(f.height));

    // One size for both rectangles, inside the frame's box and inside the target's memory:
    // nothing outside either is read or written, whatever the caller's rectangles say.
    Rect src = sourceRect, dst = destination;
    const int64_t width = std::min<int64_t>(int64_t{src.right} - src.left, int64_t{dst.right} - dst.left);
    const int64_t height = std::min<int64_t>(int64_t{src.bottom} - src.top, int64_t{dst.bottom} - dst.top);
    if (width <= 0 || height <= 0)
        return;
    src.right = SaturatingAdd(src.left, width);
    src.bottom = SaturatingAdd(src.top, height);
    dst.right = SaturatingAdd(dst.left, width);
    dst.bottom = SaturatingAdd(dst.top, height);
    CutAlike(src, dst, Rect{0, 0, w, h});
    CutAlike(dst, src, Rect{0, 0, memory->Width(), memory->Height()});
    if (src.IsEmpty() || dst.IsEmpty() || src.Width() != dst.Width() || src.Height() != dst.Height())
        return;

    int pitch = 0, bytes = 0;
    uint8_t* bits = target.Lock(&pitch, &bytes);
    if (!bits)
        return;
    const int64_t size = static_cast<int64_t>(pixels_.size());
    if (IsRaw()) {
        // Raw frames: an opaque copy through the palette, whatever the mode and mirroring.
        const bool wide = WideBlitsOn();
        for (int row = 0; row < src.Height(); ++row) {
            const int64_t start = f.offset + int64_t{src.top + row} * header_.frameWidth + src.left;
            if (start < 0 || start >= size)
                break;
            const int64_t n = std::min<int64_t>(src.Width(), size - start);
            const uint8_t* from = pixels_.data() + start;
            uint16_t* to = reinterpret_cast<uint16_t*>(bits + int64_t{dst.top + row} * pitch) + dst.left;
            LookUpRow(to, from, n, palette, wide);
        }
        target.Unlock();
        return;
    }

    int state = StateOfMode(BlitFlags::Mode(flags), usableColors_,
                            (header_.compileFlags & SpriteHeader::kNoPixels) != 0, drawing.stipple);
    const int32_t* starts = KeptRowStarts(drawing.frame);
    if (state < 0 || !starts) {
        target.Unlock();
        return;
    }
    if (tintOn_ && state == kShadeOnly)
        state = kTintShade;
    else if (tintOn_ && state == kSolidAndShade)
        state = kSolidAndTint;

    if (drawing.verticalMirror)
        src = Rect{src.left, h - src.bottom, src.right, h - src.top};
    if (drawing.horizontalMirror)
        src = Rect{w - src.right, src.top, w - src.left, src.bottom};

    BlitContext c;
    c.code = pixels_.data();
    c.codeEnd = pixels_.data() + pixels_.size();
    c.starts = starts;
    c.src = src;
    c.dstLeft = dst.left;
    c.bits = bits;
    c.pitch = pitch;
    c.firstRow = drawing.verticalMirror ? dst.bottom - 1 : dst.top;
    c.rowStep = drawing.verticalMirror ? -1 : 1;
    c.palette = palette;
    c.tables = g_shadeTables.indexTables;
    c.usable = usableColors_;
    if (c.usable > 0 && c.usable < 256) {
        c.solidAbove128 = c.usable > 128;
        c.solidAdd = static_cast<uint32_t>(c.solidAbove128 ? 256 - c.usable : 128 - c.usable) * 0x01010101u;
    }
    c.mask = LibraryPixelFormat() == kPixelFormat565 ? 0xF7DF : 0x7BDF;
    c.tint = tintColor_;
    c.phase = drawing.stippleParity + static_cast<int>((flags >> 12) & 1) + (c.firstRow & 1);
    const uint8_t* solidBox = SolidBox(drawing.frame);
    if (solidBox && !drawing.horizontalMirror &&
        (state == kOpaque || state == kSolidOnly || state == kSolidAndShade || state == kSolidAndTint))
        BlitSolidBox(c, solidBox, w);
    else
        Blit(state, c, drawing.horizontalMirror);
    target.Unlock();
}

} // namespace library
