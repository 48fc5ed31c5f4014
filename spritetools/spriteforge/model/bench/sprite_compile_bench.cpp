// Compiling a 2,048 x 2,048 sheet of 256 frames from its file to a sprite file, against reading
// the same BMP and writing as many bytes as the sprite holds. The counter "ratio" is compile
// time over that baseline.
#include "library/bmp_image.h"
#include "spritetools/spriteforge/model/sprite_compiler.h"
#include "spritetools/spriteforge/model/testing/sheet_fixture.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace library;
using namespace spriteforge::model;

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& p, const std::vector<uint8_t>& b)
{
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// 16 x 16 frames of 128 x 128: a ring with a speckled fill on a transparent ground.
spriteforge_test::Sheet LargeSheet()
{
    spriteforge_test::Sheet sheet(2048, 2048);
    for (int n = 0; n < 256; ++n) {
        const int cx = (n % 16) * 128, cy = (n / 16) * 128;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                const double d = std::hypot(x - 64 + n % 7, y - 64);
                if (d < 60 && (d > 20 || (x * 13 + y * 7 + n) % 11 != 0))
                    sheet.At(cx + x, cy + y) = static_cast<uint8_t>(1 + (x + y + n) % 215);
            }
    }
    return sheet;
}

void BM_CompileSheet(benchmark::State& state)
{
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "kes-bench-XXXXXX").string();
    const fs::path folder = mkdtemp(tmpl.data());
    const fs::path sheetPath = folder / "sheet.bmp";
    WriteAll(sheetPath, LargeSheet().Bmp());
    SpriteCompileSettings settings;
    settings.frameWidth = settings.frameHeight = 128;
    size_t spriteBytes = SpriteCompiler::Compile(ReadAll(sheetPath), settings).bytes.size();

    // The fastest round of each counts: the machine is shared, and noise only ever adds time.
    double compileSeconds = 1e9, baseSeconds = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            const std::vector<uint8_t> bmp = ReadAll(sheetPath);
            const auto image = BmpImage::Read(bmp, true);
            const std::vector<uint8_t> pixels = image->Indices();
            std::vector<uint8_t> out(pixels.begin(), pixels.begin() + static_cast<ptrdiff_t>(spriteBytes));
            WriteAll(folder / "copy.bin", out);
        }
        auto t1 = std::chrono::steady_clock::now();
        const auto r = SpriteCompiler::Compile(ReadAll(sheetPath), settings);
        WriteAll(folder / "sheet.cfs", r.bytes);
        auto t2 = std::chrono::steady_clock::now();
        baseSeconds = std::min(baseSeconds, std::chrono::duration<double>(t1 - t0).count());
        compileSeconds = std::min(compileSeconds, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = compileSeconds / baseSeconds;
    state.counters["sprite_bytes"] = static_cast<double>(spriteBytes);
    fs::remove_all(folder);
}
BENCHMARK(BM_CompileSheet)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
