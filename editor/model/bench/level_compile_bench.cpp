// Compiling a full map (every one of the 2,048 x 2,048 tiles with a floor, 100,000 objects)
// with its radar image built from nothing, against reading every floor pixel of the map once
// (2 GiB, the least the radar's tile averages need) at the C library's copy speed. The "ratio"
// counter is compile time over read time; the aim is at most 4.
#include "editor/model/level_compiler.h"
#include "editor/model/map_renderer.h"
#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/testing/catalogue_folder.h"
#include "library/testing/library_baseline.h"
#include "library/display_device.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

constexpr int kObjects = 100000;

// Every pixel of a map of 16 x 16-pixel floors, read from one block of 256 x 256 pixels (a
// block of the radar's) once per block of the map, 16 rows at a time.
void ReadEveryFloorPixel(const PixelBuffer& block, std::vector<uint8_t>& scratch)
{
    const size_t bytes = static_cast<size_t>(block.Pitch()) * block.Height();
    for (int blockRow = 0; blockRow < kMapSide / 16; ++blockRow)
        for (int blockColumn = 0; blockColumn < kMapSide / 16; ++blockColumn)
            LibraryRead(block.Bits(), bytes, scratch.data(), scratch.size());
}

void BM_CompileFullMapAgainstReadingItsFloors(benchmark::State& state)
{
    DisplayDevice::SetDesktopMode(DisplayMode{1600, 1200, kPixelFormat565});
    InitShadeTables(kPixelFormat565);
    {
        CatalogueFolder folder;
        SpriteCatalogue catalogue(folder.Path());
        MapData map("", &catalogue);
        MapRenderer renderer(map, nullptr, folder.Path());
        for (int row = 0; row < kMapSide; ++row)
            for (int column = 0; column < kMapSide; ++column) {
                MapTile& tile = map.Tile(column, row);
                tile.SetFloor(static_cast<uint16_t>(1 + (column / 7 + row / 5) % 3));
                tile.SetPhysics(static_cast<uint8_t>((column * 3 + row) % 32));
            }
        std::mt19937 random(7);
        for (int i = 0; i < kObjects; ++i) {
            LevelObjectRecord r;
            r.SetX(static_cast<int16_t>(random() % 32700));
            r.SetY(static_cast<int16_t>(random() % 32700));
            const uint32_t sprite = 1 + random() % 2;
            r.SetSpriteIndex(sprite);
            r.SetAnimationRow(sprite == 1 ? random() % 3 : 0);
            r.SetDrawLayer(random() % 8);
            map.Objects().Insert(r);
        }
        PixelBuffer block(256, 256, kPixelFormat565);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                block.WritePixel(x, y, static_cast<uint32_t>(x * 31 + y * 17) & 0xFFFF);
        std::vector<uint8_t> scratch(static_cast<size_t>(block.Pitch()) * 16);
        const std::string target = (folder.Path() / "full.map").string();

        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double compileSeconds = 1e9, readSeconds = 1e9;
        for (auto _ : state) {
            map.MarkTilesChanged(0, 0, kMapSide, kMapSide);
            auto t0 = std::chrono::steady_clock::now();
            const LevelCompileResult result = LevelCompiler(map, renderer).Compile(target, "", nullptr);
            auto t1 = std::chrono::steady_clock::now();
            ReadEveryFloorPixel(block, scratch);
            auto t2 = std::chrono::steady_clock::now();
            if (!result.levelWritten)
                state.SkipWithError(result.error.c_str());
            compileSeconds = std::min(compileSeconds, std::chrono::duration<double>(t1 - t0).count());
            readSeconds = std::min(readSeconds, std::chrono::duration<double>(t2 - t1).count());
        }
        state.counters["compile_ms"] = compileSeconds * 1e3;
        state.counters["read_ms"] = readSeconds * 1e3;
        state.counters["ratio"] = compileSeconds / readSeconds;
    }
    FreeShadeTables();
}
BENCHMARK(BM_CompileFullMapAgainstReadingItsFloors)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
