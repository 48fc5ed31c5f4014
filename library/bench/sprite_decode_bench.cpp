// Decoding every frame of a large run-length sprite, against copying as many 16-bit pixels as
// the frames' cells hold. The counter "ratio" is decode time over copy time.
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/testing/sprite_fixture.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

using namespace library;

namespace {

// 8 rows of 16 frames of 128 x 128: a ring with a speckled fill, about a third transparent.
std::vector<uint8_t> LargeSprite()
{
    // The sprite is built in memory from fixed formulas in x, y and the frame number, so each run
    // decodes the same data.
    SpriteFixture f;
    f.frameWidth = f.frameHeight = 128;
    f.rows = 8;
    f.columns = 16;
    for (int n = 0; n < f.rows * f.columns; ++n) {
        std::vector<uint8_t> box(128 * 128, 0);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // The centre lies at x = 64 - n % 7, so it shifts by up to 6 pixels between
                // frames; frame 3 is centred on x = 61. Beyond 20 pixels from it the ring is
                // solid, and within 20 one pixel in 11 or so stays 0.
                const double d = std::hypot(x - 64 + n % 7, y - 64);
                // Colours run from 1 to 215 and never reach 0, the value of a pixel left out. At x
                // = y = 64 in frame 0 the sum is 128, which stores 129.
                if (d < 60 && (d > 20 || (x * 13 + y * 7 + n) % 11 != 0))
                    box[y * 128 + x] = static_cast<uint8_t>(1 + (x + y + n) % 215);
            }
        f.frames.push_back(AddRleFrame(f.pixels, 0, 0, box, 128, 128));
    }
    return f.Build();
}

void BM_DecodeEveryFrame(benchmark::State& state)
{
    InitShadeTables(kPixelFormat565);
    {
        // The inner block destroys the sprite before FreeShadeTables runs.
        Sprite sprite(LargeSprite(), false);
        const size_t cell = 128 * 128;
        const size_t pixels = cell * sprite.FrameCount();
        std::vector<uint8_t> buffer(cell);
        // Both vectors are filled here, so their memory has been written once before the clock
        // starts.
        std::vector<uint16_t> from(pixels, 0x1234), to(pixels);
        double decodeSeconds = 0, copySeconds = 0;
        using Clock = std::chrono::steady_clock;
        for (auto _ : state) {
            auto t0 = Clock::now();
            for (int f = 0; f < sprite.FrameCount(); ++f) {
                // The clear sits between the two clock readings, so it counts as decode time.
                std::memset(buffer.data(), 0, cell);
                sprite.DecodeFrame(buffer, f);
                benchmark::DoNotOptimize(buffer.data());
            }
            auto t1 = Clock::now();
            std::memcpy(to.data(), from.data(), pixels * sizeof(uint16_t));
            benchmark::DoNotOptimize(to.data());
            // Makes the compiler treat the copied pixels as used before the clock is read again.
            benchmark::ClobberMemory();
            auto t2 = Clock::now();
            decodeSeconds += std::chrono::duration<double>(t1 - t0).count();
            copySeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        state.counters["ratio"] = copySeconds > 0 ? decodeSeconds / copySeconds : 0;
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(pixels));
    }
    FreeShadeTables();
}

} // namespace

BENCHMARK(BM_DecodeEveryFrame)->Unit(benchmark::kMillisecond);
