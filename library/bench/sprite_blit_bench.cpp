// Drawing large sprite frames and finding the dominant colours of a large picture, each timed
// beside a baseline on the same data in the same run. The counter "ratio" is the drawing time
// over the baseline's: a copy of the destination rows with the C library's memcpy, or one plain
// pass over the picture's pixels. The raw frame and the run-length one without shades are also
// timed beside SDL2's software blit of the same frame ("sdl_ratio", where the benchmark was built
// with SDL2; the run-length frame's holes through SDL's colour key, its run-length acceleration
// on). The blits run on the widest path the processor has (argument 1: AVX-512, or as without
// it where it lacks it) and without it (0), as processors without AVX-512 draw.
#include "library/testing/library_baseline.h"
#include "library/bitmap_surface.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_blit_wide.h"
#include "library/testing/sprite_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#ifdef KES_BENCH_SDL2
#define SDL_MAIN_HANDLED
#include <SDL.h>
#endif

using namespace library;

namespace {

constexpr int kSide = 1024;

using Clock = std::chrono::steady_clock;

// One frame of kSide x kSide: raw, or run-length coded with a ring of transparent pixels and
// a speckled fill (about half transparent); `shades` of every 3 solid pixels take light and
// shadow values. `values` receives the frame's pixel values, 0 where it is transparent.
std::unique_ptr<Sprite> LargeFrame(bool raw, int shades, std::vector<uint8_t>& values)
{
    SpriteFixture f;
    f.frameWidth = f.frameHeight = kSide;
    f.rows = f.columns = 1;
    std::vector<uint8_t> box(static_cast<size_t>(kSide) * kSide, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double d = std::hypot(x - kSide / 2, y - kSide / 2);
            const bool hole = !raw &&
                (d > kSide / 2 - 8 || (d < kSide / 5 && (x * 13 + y * 7) % 11 == 0) || (x / 40 + y / 40) % 3 == 0);
            if (hole)
                continue;
            const int n = x * 7 + y * 3;
            box[static_cast<size_t>(y) * kSide + x] = static_cast<uint8_t>(n % 3 < shades ? 216 + n % 40 : 1 + n % 215);
        }
    if (raw) {
        f.compileFlags = 0x80;
        f.pixels = box;
        f.frames.push_back(SpriteFrame{0, 0, kSide, kSide, 0});
    } else {
        f.compileFlags = 0;
        f.frames.push_back(AddRleFrame(f.pixels, 0, 0, box, kSide, kSide));
    }
    values = box;
    return std::make_unique<Sprite>(f.Build(), false);
}

#ifdef KES_BENCH_SDL2
// SDL2's software blit of a frame: an 8-bit surface of the frame's values with the sprite's
// palette onto a 5-6-5 surface, through the colour table SDL builds at the first blit. With
// `keyed`, value 0 is SDL's colour key and the surface asks for SDL's run-length acceleration.
class SdlBlit {
public:
    SdlBlit(const Sprite& sprite, std::vector<uint8_t>& values, bool keyed)
    {
        from_ = SDL_CreateRGBSurfaceWithFormatFrom(values.data(), kSide, kSide, 8, kSide, SDL_PIXELFORMAT_INDEX8);
        to_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 16, SDL_PIXELFORMAT_RGB565);
        if (!from_ || !to_)
            return;
        std::array<uint32_t, 256> rgb;
        sprite.ExportPalette(rgb);
        std::array<SDL_Color, 256> colours;
        for (size_t i = 0; i < rgb.size(); ++i)
            colours[i] = SDL_Color{static_cast<uint8_t>(rgb[i] >> 16), static_cast<uint8_t>(rgb[i] >> 8),
                                   static_cast<uint8_t>(rgb[i]), 255};
        ok_ = SDL_SetPaletteColors(from_->format->palette, colours.data(), 0, 256) == 0 &&
            (!keyed || (SDL_SetColorKey(from_, SDL_TRUE, 0) == 0 && SDL_SetSurfaceRLE(from_, 1) == 0)) && Draw();
    }
    ~SdlBlit()
    {
        SDL_FreeSurface(from_);
        SDL_FreeSurface(to_);
    }
    SdlBlit(const SdlBlit&) = delete;
    SdlBlit& operator=(const SdlBlit&) = delete;

    bool Ok() const { return ok_; }
    bool Draw() { return SDL_BlitSurface(from_, nullptr, to_, nullptr) == 0; }
    // Whether SDL drew the same pixels as the sprite did into `memory`.
    bool Same(const PixelBuffer& memory) const
    {
        for (int y = 0; y < kSide; ++y)
            if (std::memcmp(static_cast<const uint8_t*>(to_->pixels) + int64_t{y} * to_->pitch, memory.Row(y),
                            kSide * sizeof(uint16_t)) != 0)
                return false;
        return true;
    }

private:
    SDL_Surface* from_ = nullptr;
    SDL_Surface* to_ = nullptr;
    bool ok_ = false;
};
#endif

// Draws the frame with `flags` into a kSide x kSide surface, and copies as many rows with memcpy;
// with `sdlToo` SDL2 also blits the frame where the benchmark has it (transparent pixels through
// its colour key).
void DrawAgainstCopy(benchmark::State& state, bool raw, int shades, uint32_t flags, bool tint = false,
                     bool sdlToo = false)
{
    InitShadeTables(kPixelFormat565);
    LimitBlitVectors(static_cast<BlitVectors>(state.range(0)));
    {
        std::vector<uint8_t> values;
        auto sprite = LargeFrame(raw, shades, values);
        sprite->SetTint(tint, 0x4080C0);
        PixelBuffer memory(kSide, kSide, kPixelFormat565), from(kSide, kSide, kPixelFormat565);
        std::memset(from.Bits(), 0x5A, static_cast<size_t>(from.Pitch()) * kSide);
        Surface target(&memory);
        target.SetClip(0, 0, -1, -1);
#ifdef KES_BENCH_SDL2
        std::unique_ptr<SdlBlit> sdl;
        if (sdlToo) {
            sdl = std::make_unique<SdlBlit>(*sprite, values, !raw);
            sprite->Draw(0, target, 0, 0, flags);
            // A skipped benchmark runs no round; the tables are still freed below.
            if (!sdl->Ok() || !sdl->Same(memory))
                state.SkipWithError("SDL2's blit did not draw the same frame");
        }
#else
        (void)sdlToo;
#endif
        double drawSeconds = 0, copySeconds = 0, sdlSeconds = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            sprite->Draw(0, target, 0, 0, flags);
            benchmark::DoNotOptimize(memory.Bits());
            benchmark::ClobberMemory();
            const auto t1 = Clock::now();
            for (int y = 0; y < kSide; ++y)
                LibraryCopy(memory.Row(y), from.Row(y), kSide * sizeof(uint16_t));
            const auto t2 = Clock::now();
            drawSeconds += std::chrono::duration<double>(t1 - t0).count();
            copySeconds += std::chrono::duration<double>(t2 - t1).count();
#ifdef KES_BENCH_SDL2
            if (sdl) {
                sdl->Draw();
                benchmark::ClobberMemory();
                sdlSeconds += std::chrono::duration<double>(Clock::now() - t2).count();
            }
#endif
        }
        state.counters["ratio"] = copySeconds > 0 ? drawSeconds / copySeconds : 0;
        if (sdlSeconds > 0)
            state.counters["sdl_ratio"] = drawSeconds / sdlSeconds;
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kSide * kSide);
    }
    SetWideBlits(true);
    FreeShadeTables();
}

void BM_OpaqueRawBlit(benchmark::State& state)
{
    DrawAgainstCopy(state, true, 0, 3, false, true);
}

void BM_TransparentRunLengthBlit(benchmark::State& state)
{
    DrawAgainstCopy(state, false, 0, 3, false, true);
}

void BM_LightAndShadowBlit(benchmark::State& state)
{
    DrawAgainstCopy(state, false, 1, 3);
}

void BM_HalfTranslucentBlit(benchmark::State& state)
{
    DrawAgainstCopy(state, false, 0, 6);
}

void BM_MirroredTintedBlit(benchmark::State& state)
{
    DrawAgainstCopy(state, false, 1, 3 | 0x600 | 20 << 16, true);
}

// The 2,048 x 2,048 picture: smooth colour fields with noise, a few thousand colours.
void BM_DominantColors(benchmark::State& state)
{
    constexpr int kPicture = 2048;
    BitmapSurface picture(nullptr, kPicture, kPicture, true);
    PixelBuffer& b = *picture.Buffer();
    for (int y = 0; y < kPicture; ++y)
        for (int x = 0; x < kPicture; ++x) {
            const int noise = (x * 7919 + y * 104729) % 5;
            b.WritePixel(
                x, y,
                PackRgb(kPixelFormat565, (x / 8 + noise) & 0xFF, (y / 8 + noise) & 0xFF, (x + y) / 64 * 16 & 0xFF));
        }
    std::vector<uint32_t> colours(static_cast<size_t>(state.range(0)));
    const Rect all{0, 0, kPicture, kPicture};
    double findSeconds = 0, passSeconds = 0;
    int found = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        found = picture.DominantColors(all, colours);
        benchmark::DoNotOptimize(colours.data());
        const auto t1 = Clock::now();
        uint64_t sum = 0;
        for (int y = 0; y < kPicture; ++y) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(b.Row(y));
            for (int x = 0; x < kPicture; ++x)
                sum += row[x];
        }
        benchmark::DoNotOptimize(sum);
        const auto t2 = Clock::now();
        findSeconds += std::chrono::duration<double>(t1 - t0).count();
        passSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = passSeconds > 0 ? findSeconds / passSeconds : 0;
    state.counters["colours"] = found;
}

} // namespace

BENCHMARK(BM_OpaqueRawBlit)->ArgName("vectors")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransparentRunLengthBlit)->ArgName("vectors")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightAndShadowBlit)->ArgName("vectors")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HalfTranslucentBlit)->ArgName("vectors")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MirroredTintedBlit)->ArgName("vectors")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DominantColors)->Arg(16)->Arg(512)->Unit(benchmark::kMillisecond);
