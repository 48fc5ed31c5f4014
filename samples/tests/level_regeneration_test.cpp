// The level editor's checked-in sample folder is exactly what the generator writes, and its map
// reads back with its floors, objects and flags.
#include "samples/sample_level.h"

#include "editor/model/map_data.h"
#include "editor/model/sprite_catalogue.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace levels;
using namespace editor::model;
using namespace samples;

namespace fs = std::filesystem;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

const fs::path kCheckedInEditor = fs::path(KES_SOURCE_DIR) / "samples" / "editor";

TEST(SampleLevelRegeneration, WritesTheCheckedInFilesByteForByte)
{
    // The generator writes into a subfolder that does not exist yet, so making the folder is
    // tested too.
    TempDir dir;
    std::ostringstream errors;
    ASSERT_TRUE(SampleLevel::Write(dir.path() / "editor", errors)) << errors.str();
    EXPECT_EQ(errors.str(), "");

    std::vector<std::string> written, checkedIn;
    for (const fs::directory_entry& e : fs::directory_iterator(dir.path() / "editor"))
        written.push_back(e.path().filename().string());
    for (const fs::directory_entry& e : fs::directory_iterator(kCheckedInEditor))
        checkedIn.push_back(e.path().filename().string());
    // Directory iteration has no set order, so both lists are sorted before the comparison.
    // FileNames has to answer in sorted order as well.
    std::sort(written.begin(), written.end());
    std::sort(checkedIn.begin(), checkedIn.end());
    EXPECT_EQ(written, SampleLevel::FileNames());
    EXPECT_EQ(checkedIn, SampleLevel::FileNames()) << "run samples/regenerate.sh";
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' contents; only the
    // name and the hint appear.
    for (const std::string& name : SampleLevel::FileNames())
        EXPECT_TRUE(ReadAll(dir.path() / "editor" / name) == ReadAll(kCheckedInEditor / name))
            << name << " differs: run samples/regenerate.sh";
}

TEST(SampleLevelRegeneration, TheMapHoldsFloorsObjectsOfSeveralRowsAndFlags)
{
    // The map is given a pointer to the catalogue, so the catalogue is declared first and
    // destroyed last.
    SpriteCatalogue catalogue(kCheckedInEditor);
    MapData map((kCheckedInEditor / SampleLevel::kMapFile).string(), &catalogue);
    int floors = 0, physics = 0, vision = 0;
    for (const MapTile& tile : map.Tiles()) {
        // Each comparison adds 0 or 1, so these are counts of tiles with a value, not sums of the
        // values.
        floors += tile.Floor() != 0;
        physics += tile.Physics() != 0;
        vision += tile.Vision() != 0;
    }
    EXPECT_GT(floors, 1000);
    EXPECT_GT(physics, 0);
    EXPECT_GT(vision, 0);
    bool secondRow = false;
    std::vector<uint32_t> sprites;
    for (const LevelObjectRecord& record : map.Objects().GetRecords()) {
        secondRow |= record.AnimationRow() == 1;
        sprites.push_back(record.SpriteIndex());
    }
    // std::unique drops only neighbouring repeats, hence the sort: 3, 1, 3 becomes 1, 3, 3 and
    // then 1, 3. What is left must be exactly four different sprites, however many objects use
    // them.
    std::sort(sprites.begin(), sprites.end());
    sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
    EXPECT_TRUE(secondRow);
    EXPECT_EQ(sprites.size(), 4u);
    EXPECT_FALSE(map.BadObjectReport().has_value());
}

} // namespace
