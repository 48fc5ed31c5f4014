// One repaint of the coordinate editor's 1,024 x 768 view of a full level (2,048 x 2,048 tiles of
// the sample floors, 100,000 level objects of the sample sprites in every layer, 500 objects of
// the level objects file shown by their markers), against the C library's memset of the same
// surface. The "ratio" counter is repaint time over memset time; the aim is at most 10.
#include "levels/level_file.h"
#include "levels/level_scene.h"
#include "library/testing/library_baseline.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/surface.h"
#include "propwright/placement/coordinate_placement.h"
#include "propwright/placement/coordinate_scene.h"
#include "propwright/placement/marker_sprites.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/sound_lio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace library;
using namespace levels;
using namespace propwright::records;
using namespace propwright::placement;

namespace {

namespace fs = std::filesystem;

constexpr int kViewWidth = 1024, kViewHeight = 768;
constexpr int kSide = LevelFile::kMaxSide;
constexpr int kObjects = 100000;
constexpr int kSetObjects = 500;
// KES_SOURCE_DIR is a macro the build must define as the source folder; the sprites are read from
// there at run time.
const fs::path kSampleFolder = fs::path(KES_SOURCE_DIR) / "samples" / "editor";

// Builds the level in memory with fixed seeds, so runs on the same standard library measure the
// same scene. The generator's sequence is fixed by the C++ standard, but the distribution's
// mapping is not, so positions can differ between libraries.
LevelContents FullLevel()
{
    LevelContents level;
    LevelHeader& h = level.header;
    h.version = LevelFile::kVersion;
    h.width = h.height = kSide;
    h.lights = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
    level.floorSprites = {{"f_ground.blo", "grass.cfs"},
                          {"f_ground.blo", "stone.cfs"},
                          {"f_ground.blo", "water.cfs"},
                          {"f_ground.blo", "sand.cfs"}};
    level.objectSprites = {{"o_props.blo", "tree.cfs"},
                           {"o_props.blo", "rock.cfs"},
                           {"o_props.blo", "crate.cfs"},
                           {"o_props.blo", "beacon.cfs"}};
    // The cast comes first so that the product is computed in size_t, not int. The new bytes start
    // at zero, and the loop below sets just the first byte of each tile.
    level.tiles.resize(static_cast<size_t>(kSide) * kSide * LevelFile::kTileBytes);
    // Lays the four floors in patches 7 tiles wide and 5 high. Column 20, row 12 gives 20 / 7 + 12
    // / 5 = 2 + 2 = 4, and 4 % 4 = 0, the grass.
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column)
            level.tiles[(static_cast<size_t>(row) * kSide + column) * LevelFile::kTileBytes] =
                static_cast<uint8_t>((column / 7 + row / 5) % 4);
    std::mt19937 rng(7);
    // With 2,048 tiles of 16 units the top value is 32767, the largest int16_t, so the casts below
    // lose nothing.
    std::uniform_int_distribution<int> coord(0, kSide * 16 - 1);
    // Bounds the animation row by sprite index: sprite 0 gets row 0 or 1, while sprite 1 gets
    // rng() % 1, which is row 0.
    const uint32_t rows[] = {2, 1, 2, 1};
    level.objects.resize(kObjects);
    for (LevelObjectRecord& r : level.objects) {
        r.SetX(static_cast<int16_t>(coord(rng)));
        r.SetY(static_cast<int16_t>(coord(rng)));
        const uint32_t sprite = rng() % 4;
        r.SetSpriteIndex(sprite);
        r.SetAnimationRow(rng() % rows[sprite]);
        r.SetDrawLayer(rng() % 8);
        r.SetShadingLevel(rng() % 96);
    }
    // The counts are set after the lists are filled and must equal their sizes.
    h.objectCount = kObjects;
    h.floorSpriteCount = static_cast<int32_t>(level.floorSprites.size());
    h.objectSpriteCount = static_cast<int32_t>(level.objectSprites.size());
    return level;
}

// Does all the loading outside the timed loop, then times three things per round: a full repaint,
// a memset of the same memory and the floors alone.
void BM_CoordinateRepaintAgainstMemset(benchmark::State& state)
{
    // The tables must be ready before anything is drawn. The block below ends before the final
    // FreeShadeTables, so the scene and pictures are gone by then.
    InitShadeTables(kPixelFormat565);
    {
        // The process id keeps two runs at the same time from writing the same file.
        const fs::path path = fs::temp_directory_path() / ("kes-full-level-" + std::to_string(::getpid()) + ".lvl");
        {
            // The inner block frees the serialized bytes before measuring. The stream is a
            // temporary that closes at the end of its statement, so the file is complete when
            // LevelScene opens it.
            const std::vector<uint8_t> bytes = LevelFile::Write(FullLevel());
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        LevelScene scene(path, kSampleFolder);
        // Removed before the check, so a failed load leaves no file behind either.
        fs::remove(path);
        if (!scene.Loaded()) {
            state.SkipWithError("the level was not read");
            // The early return skips the call at the end of the function, so the tables are freed
            // here.
            FreeShadeTables();
            return;
        }
        LioSet set;
        std::mt19937 rng(11);
        // At most 32000, so a 48 wide object ends at 32048, still within int16_t.
        std::uniform_int_distribution<int> coord(0, 32000);
        for (int i = 0; i < kSetObjects; ++i) {
            std::unique_ptr<LioRecord> record;
            if (i % 2 == 0)
                record = std::make_unique<HideLio>();
            else
                record = std::make_unique<SoundLio>();
            // Ids run from 1 to 500, unique and never 0. The fields are set before Add, since the
            // move leaves `record` empty.
            record->id = i + 1;
            record->x = static_cast<int16_t>(coord(rng));
            record->y = static_cast<int16_t>(coord(rng));
            record->width = record->height = 48;
            set.Add(std::move(record));
        }
        MarkerSprites markers;
        Sprite& edited = *markers.Get(kMarkerFallback);
        // Declared after the scene, set and markers it is built from, so it is destroyed before
        // them.
        CoordinateScene picture(scene, set, edited, 0, GraphicRef{}, markers, {});
        PixelBuffer memory(kViewWidth, kViewHeight, kPixelFormat565);
        Surface target(&memory);
        target.SetClip(0, 0, -1, -1);

        // The fastest round of each counts: the machine is shared, and noise only ever adds time.
        double drawSeconds = 1e9, setSeconds = 1e9, floorSeconds = 1e9;
        int view = 0;
        for (auto _ : state) {
            // Moves the object to a new place each round, so no round repeats the view before it.
            // Both stay within 1000 to 30999: view 0 gives (1000, 1000), view 1 gives (4701,
            // 6303), and view 9 gives x = 1000 + 33309 % 30000 = 4309.
            const int x = 1000 + (view * 3701) % 30000, y = 1000 + (view * 5303) % 30000;
            ++view;
            // Built before the first clock reading, so its cost is not counted as repaint time.
            const CoordinatePlacement placement(scene.Header(), 32, 32, x, y, 64, 64);
            auto t0 = std::chrono::steady_clock::now();
            picture.Paint(target, placement);
            auto t1 = std::chrono::steady_clock::now();
            // Pitch times height covers whole rows, including any padding, and the fill value
            // changes with the round.
            LibrarySet(memory.Bits(), view & 0xFF, static_cast<size_t>(memory.Pitch()) * kViewHeight);
            auto t2 = std::chrono::steady_clock::now();
            const Rect& shown = picture.View();
            // Read after Paint, so the floors are drawn for the same view as the repaint just
            // timed.
            scene.DrawFloors(target, shown.left, shown.top, &shown);
            auto t3 = std::chrono::steady_clock::now();
            // The three minimums are kept separately and may come from different rounds; 1e9
            // seconds is a start value that the first round replaces.
            drawSeconds = std::min(drawSeconds, std::chrono::duration<double>(t1 - t0).count());
            setSeconds = std::min(setSeconds, std::chrono::duration<double>(t2 - t1).count());
            floorSeconds = std::min(floorSeconds, std::chrono::duration<double>(t3 - t2).count());
        }
        state.counters["draw_ms"] = drawSeconds * 1e3;
        state.counters["memset_ms"] = setSeconds * 1e3;
        // Of a repaint, the floors alone.
        state.counters["floors_ms"] = floorSeconds * 1e3;
        // A best repaint of 2 ms over a best memset of 0.25 ms would give 8, within the aim of 10.
        state.counters["ratio"] = drawSeconds / setSeconds;
        // Counted once in a fixed view-sized rectangle, not averaged over the rounds. With 100,000
        // positions spread evenly over 32,768 x 32,768, about 73 are expected to fall inside 1,024
        // x 768.
        int32_t shown = 0;
        scene.Grid()->FindInRect(LevelRect{16000, 16000, 16000 + kViewWidth, 16000 + kViewHeight}, ObjectTest::kMeets,
                                 shown, 0, 7);
        state.counters["objects_in_view"] = shown;
    }
    FreeShadeTables();
}
// The round count is fixed at 100 rather than chosen by the library. The library's own time covers
// the whole loop body, memset and floors included, so the repaint is to be read from the counters.
BENCHMARK(BM_CoordinateRepaintAgainstMemset)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace
