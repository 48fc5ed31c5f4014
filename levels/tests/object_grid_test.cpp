/*
 * Tests a grid index of level objects, mostly by comparing its answers with a plain scan of the
 * same records. MakeLevel and RandomRect draw random input from a seeded generator; CheckQuery
 * puts one query to the grid through Find and to each record through Matches, and a flag tells it
 * whether the two must agree exactly. Other tests place a few objects by hand to pin down touching
 * edges, cell counts, positions off the level, lifted objects and list growth. Answers are
 * compared as pointers into the grid's own record array, so each is used before the grid changes
 * again.
 */
#include "levels/object_grid.h"
#include "levels/testing/object_record_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <random>
#include <vector>

using namespace levels;

namespace {

// Sprites as tables of row boxes; a sprite with no rows stands for a missing sprite.
class FakeSprites : public ObjectSprites {
public:
    // Indexed by sprite, then by animation row; the inner lists may differ in length.
    std::vector<std::vector<SpriteRowBox>> rows;

    bool RowBox(uint32_t index, uint32_t row, SpriteRowBox& box) const override
    {
        // A sprite past the table and a row past its sprite both answer false, and box is then
        // left as the caller had it.
        if (index >= rows.size() || row >= rows[index].size())
            return false;
        box = rows[index][row];
        return true;
    }
};

// The answer of one query, checked to end with its null entry.
std::vector<const LevelObjectRecord*> Find(ObjectGrid& grid, const LevelRect& rect, ObjectTest test, int lowest = 0,
                                           int highest = 7)
{
    // No valid count is negative, so a query that forgets to set the count fails the first check
    // below.
    int32_t count = -1;
    LevelObjectRecord** list = grid.FindInRect(rect, test, count, lowest, highest);
    EXPECT_GE(count, 0);
    EXPECT_EQ(list[count], nullptr);
    // The pointers are copied out because the grid reuses its list for the next query. The null
    // entry at list[count] is left behind.
    return {list, list + count};
}

// The test written out from its definition, over every record.
bool Matches(const FakeSprites& sprites, const LevelObjectRecord& r, const LevelRect& rect, ObjectTest test, int lowest,
             int highest)
{
    // Filled by RowBox in the condition below; when that returns false the function has already
    // answered, so the box is never read unset.
    SpriteRowBox b;
    const int layer = static_cast<int>(r.DrawLayer());
    if (layer < lowest || layer > highest || !sprites.RowBox(r.SpriteIndex(), r.AnimationRow(), b))
        return false;
    // Box edges are offsets from the object's position: an object at x 100 with a box from -8 to 8
    // covers 92 to 108.
    const long x = r.X(), y = r.Y();
    if (test == ObjectTest::kInside)
        return x + b.left >= rect.left && y + b.top >= rect.top && x + b.right <= rect.right &&
            y + b.bottom <= rect.bottom;
    // Only the overlap test lifts the object, by seven tenths of its height rounded down: 105
    // gives 735 / 10 = 73 pixels. Without the flag the same field moves nothing.
    const long drawnY = y - (r.HeightFlag() ? static_cast<long>(r.HeightOrPause()) * 7 / 10 : 0);
    // The boxes meet unless one lies wholly to one side of the other. The comparisons are strict,
    // so boxes that share just an edge or a corner still meet.
    return !(x + b.left > rect.right || x + b.right < rect.left || drawnY + b.top > rect.bottom ||
             drawnY + b.bottom < rect.top);
}

// A level as drawn at random, with its records in the order they were made. The grid sorts its own
// by cell, so the two arrays match in content but not in order.
struct RandomLevel {
    FakeSprites sprites;
    std::vector<LevelObjectRecord> records;
    int32_t width = 0, height = 0;
};

// Boxes that stay within the search margin make the grid's answer exactly the brute-force one;
// wild boxes and raised objects may reach past it.
RandomLevel MakeLevel(std::mt19937& rng, int count, bool wild)
{
    // The same generator feeds the sizes, boxes and objects in turn, so adding or moving a draw
    // changes everything drawn after it, in later rounds too.
    RandomLevel level;
    level.width = std::uniform_int_distribution<int>(0, 9000)(rng);
    level.height = std::uniform_int_distribution<int>(0, 9000)(rng);
    // Positions run 600 past either end, so that some objects lie outside the level and have to be
    // filed in the edge cells.
    std::uniform_int_distribution<int> coord(-600, std::max(level.width, level.height) + 600);
    level.sprites.rows.resize(12);
    for (size_t s = 0; s + 1 < level.sprites.rows.size(); ++s) { // the last sprite is missing
        // Objects below ask for rows 0 to 4, while a sprite has at most rows 0 to 3. Row 4 is
        // therefore missing from every sprite, and lower rows may be.
        const int rows = std::uniform_int_distribution<int>(1, 4)(rng);
        for (int r = 0; r < rows; ++r) {
            SpriteRowBox b;
            if (wild) {
                // Such a box can start 500 before the object's position and end up to 1,000 after
                // it, so an object can meet a rectangle that its position is far away from.
                b.left = static_cast<int16_t>(std::uniform_int_distribution<int>(-500, 100)(rng));
                b.top = static_cast<int16_t>(std::uniform_int_distribution<int>(-500, 100)(rng));
                b.right = static_cast<int16_t>(b.left + std::uniform_int_distribution<int>(0, 900)(rng));
                b.bottom = static_cast<int16_t>(b.top + std::uniform_int_distribution<int>(0, 900)(rng));
            } else {
                // Both offsets stay within 0 to 320. An object that meets a rectangle then has its
                // x between left - 320 and right, and its y likewise between top - 320 and bottom,
                // which is what lets a search by position find it.
                b.left = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 60)(rng));
                b.top = static_cast<int16_t>(std::uniform_int_distribution<int>(0, 60)(rng));
                b.right = static_cast<int16_t>(b.left + std::uniform_int_distribution<int>(0, 320 - b.left)(rng));
                b.bottom = static_cast<int16_t>(b.top + std::uniform_int_distribution<int>(0, 320 - b.top)(rng));
            }
            level.sprites.rows[s].push_back(b);
        }
    }
    for (int i = 0; i < count; ++i) {
        // Index 11 is the sprite without rows, so about one object in twelve can never be found.
        LevelObjectRecord r = Object(coord(rng), coord(rng), std::uniform_int_distribution<uint32_t>(0, 11)(rng),
                                     std::uniform_int_distribution<uint32_t>(0, 4)(rng),
                                     std::uniform_int_distribution<uint32_t>(0, 7)(rng));
        // About a quarter of the wild objects are raised. The largest height, 8191, lifts an
        // object by 5,733 pixels, far from the cell that its position puts it in.
        if (wild && rng() % 4 == 0) {
            r.SetHeightFlag(true);
            r.SetHeightOrPause(std::uniform_int_distribution<uint32_t>(0, 8191)(rng));
        }
        level.records.push_back(r);
    }
    return level;
}

LevelRect RandomRect(std::mt19937& rng, const RandomLevel& level)
{
    // The range is 200 wider on each side than that of the objects, so some rectangles lie wholly
    // beyond every position.
    std::uniform_int_distribution<int> coord(-800, std::max(level.width, level.height) + 800);
    std::uniform_int_distribution<int> size(0, 1200);
    LevelRect rect;
    rect.left = coord(rng);
    rect.top = coord(rng);
    // A size of 0 is allowed; as both edges belong to the rectangle, it still covers one column or
    // row.
    rect.right = rect.left + size(rng);
    rect.bottom = rect.top + size(rng);
    // By Matches nothing is inside such a rectangle, but a tall box can still meet it: with top
    // 300 and bottom 200, a box from 150 to 350 passes both vertical comparisons.
    if (rng() % 16 == 0)
        std::swap(rect.top, rect.bottom); // upside down
    return rect;
}

// Checks one query against a scan of every record.
void CheckQuery(ObjectGrid& grid, const RandomLevel& level, const LevelRect& rect, ObjectTest test, int lowest,
                int highest, bool exact)
{
    // Expected pointers are gathered by walking the grid's own records, so they can be compared
    // with the answer by address, and twins with equal bytes stay distinct. A record the grid had
    // lost would go unnoticed here; callers compare the contents separately.
    auto found = Find(grid, rect, test, lowest, highest);
    std::vector<const LevelObjectRecord*> expected;
    for (const auto& r : grid.GetRecords())
        if (Matches(level.sprites, r, rect, test, lowest, highest))
            expected.push_back(&r);
    if (exact) {
        // Compares the order as well as the set. A failed ASSERT leaves only this helper, so the
        // calling test goes on with its next step.
        ASSERT_EQ(found, expected);
        return;
    }
    // Every answer is right, in record order, and every match whose position lies in the
    // searched area is among them.
    ASSERT_TRUE(std::includes(expected.begin(), expected.end(), found.begin(), found.end()));
    // A match outside the area may be missing from the answer, because the grid searches by
    // position. One inside it has no such excuse, so the first check alone, which an empty answer
    // would pass, is not enough.
    for (const LevelObjectRecord* r : expected) {
        const bool inArea = r->X() >= static_cast<long>(rect.left) - ObjectGrid::kSearchMargin &&
            r->X() <= rect.right && r->Y() >= static_cast<long>(rect.top) - ObjectGrid::kSearchMargin &&
            r->Y() <= rect.bottom;
        if (inArea) {
            EXPECT_NE(std::find(found.begin(), found.end(), r), found.end());
        }
    }
}

TEST(ObjectGrid, AHandleStaysWithItsObjectAndTwinsKeepTheirOwn)
{
    // All three objects share one sprite. The twins at 10, 10 have the same bytes and the same
    // cell, so nothing but the handle tells them apart.
    FakeSprites sprites;
    sprites.rows = {{SpriteRowBox{0, 0, 16, 16}}};
    ObjectGrid grid(&sprites, {Object(10, 10), Object(10, 10), Object(300, 10)}, 1024, 1024);
    const std::span<const ObjectGrid::Handle> loaded = grid.Handles();
    ASSERT_EQ(loaded.size(), 3u);
    // The handles are copied out of the span before the first change, since the span shows the
    // grid's current handles.
    const ObjectGrid::Handle first = loaded[0], twin = loaded[1], far = loaded[2];
    EXPECT_TRUE(first != twin && twin != far && first != far && first != ObjectGrid::kNoHandle);
    // Handles() runs parallel to GetRecords(): entry 1 of one belongs to entry 1 of the other.
    EXPECT_EQ(grid.HandleOf(&grid.GetRecords()[1]), twin);
    const LevelObjectRecord outside;
    // A record is recognised by its address in the grid's array, so one that lives elsewhere has
    // no handle, whatever its bytes are.
    EXPECT_EQ(grid.HandleOf(&outside), ObjectGrid::kNoHandle);

    // The second of two identical records is removed by its handle; the first stays itself.
    ASSERT_TRUE(grid.Remove(Object(10, 10), twin));
    EXPECT_EQ(grid.Find(twin), nullptr);
    ASSERT_NE(grid.Find(first), nullptr);
    // Moved into another cell, it comes back under the same handle.
    EXPECT_EQ(grid.Insert(Object(600, 600), twin), twin);
    // Records shift when others come and go, so the pointer is asked for again through the handle
    // after each change.
    ASSERT_NE(grid.Find(twin), nullptr);
    EXPECT_EQ(grid.Find(twin)->X(), 600);
    // A new record gets a handle no other holds.
    const ObjectGrid::Handle added = grid.Insert(Object(20, 20));
    EXPECT_TRUE(added != first && added != twin && added != far);
    // Without a handle the record is found by its bytes alone, which is enough here because no
    // other record equals it.
    ASSERT_TRUE(grid.Remove(Object(300, 10)));
    EXPECT_EQ(grid.Find(far), nullptr);
    EXPECT_EQ(grid.Find(twin)->X(), 600);
    EXPECT_EQ(grid.Find(added)->X(), 20);
    // Sorting a copy puts equal handles side by side, where adjacent_find sees them. The grid's
    // own order must stay as it is for the loop below.
    std::vector<ObjectGrid::Handle> all(grid.Handles().begin(), grid.Handles().end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // Goes from handle to record and back, which fails if the handles and records have shifted
    // against each other.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(grid.HandleOf(grid.Find(grid.Handles()[i])), grid.Handles()[i]);
}

} // namespace

TEST(ObjectGrid, QueriesAgreeWithAScanOfEveryRecord)
{
    std::mt19937 rng(20240601);
    for (int round = 0; round < 60; ++round) {
        // Odd rounds are wild and get the weaker check; even rounds must match the scan exactly.
        const bool wild = round % 2 == 1;
        // A count of 0 and a width or height of 0 can both be drawn, so empty grids and levels of
        // a single cell are covered too.
        RandomLevel level = MakeLevel(rng, std::uniform_int_distribution<int>(0, 600)(rng), wild);
        ObjectGrid grid(&level.sprites, level.records, level.width, level.height);
        ASSERT_EQ(grid.GetRecords().size(), level.records.size());
        for (int q = 0; q < 40; ++q) {
            const LevelRect rect = RandomRect(rng, level);
            const auto test = q % 2 ? ObjectTest::kMeets : ObjectTest::kInside;
            // The bounds may lie one outside the layers 0 to 7 that objects use. A range of -1 to
            // -1 or 8 to 8 must find nothing.
            const int lowest = std::uniform_int_distribution<int>(-1, 7)(rng);
            const int highest = std::uniform_int_distribution<int>(lowest, 8)(rng);
            CheckQuery(grid, level, rect, test, lowest, highest, !wild);
        }
    }
}

TEST(ObjectGrid, InsertAndRemoveKeepTheIndexRight)
{
    std::mt19937 rng(77);
    RandomLevel level = MakeLevel(rng, 300, false);
    // Positions were drawn for the old size, which may reach 9,000, so many records can lie past
    // the new edge. RandomRect reads the new size as well.
    level.width = level.height = 4000;
    ObjectGrid grid(&level.sprites, level.records, level.width, level.height);
    // A plain list that goes through the same changes as the grid and says what it should hold.
    std::vector<LevelObjectRecord> pool = level.records;
    for (int step = 0; step < 400; ++step) {
        if (rng() % 2 || pool.empty()) {
            // Only the record is kept from this small level. Its sprite index and row are looked
            // up in the first level's sprites, which have the same number of entries.
            LevelObjectRecord r = MakeLevel(rng, 1, false).records[0];
            grid.Insert(r);
            pool.push_back(r);
        } else {
            const size_t i = rng() % pool.size();
            // Equal records are interchangeable here: whichever twin the grid drops, the pool
            // loses one with the same bytes, and the contents still agree.
            ASSERT_TRUE(grid.Remove(pool[i]));
            pool.erase(pool.begin() + static_cast<long>(i));
        }
        ASSERT_EQ(grid.GetRecords().size(), pool.size());
        // Records stay in cell order.
        auto records = grid.GetRecords();
        // Neighbours may share a cell but never step back to a lower one. A cell's records are
        // thus one unbroken run of the array.
        for (size_t k = 1; k < records.size(); ++k)
            ASSERT_LE(grid.CellIndex(records[k - 1]), grid.CellIndex(records[k]));
        CheckQuery(grid, level, RandomRect(rng, level), ObjectTest::kMeets, 0, 7, true);
    }
    // What is left is what was put in.
    std::vector<LevelObjectRecord> left(grid.GetRecords().begin(), grid.GetRecords().end());
    // The pool is in order of insertion and the grid in cell order, so both are sorted by content
    // before they are compared. Twins must occur equally often in both.
    auto byBytes = [](const auto& a, const auto& b) { return a.bytes < b.bytes; };
    std::sort(left.begin(), left.end(), byBytes);
    std::sort(pool.begin(), pool.end(), byBytes);
    EXPECT_EQ(left, pool);
}

TEST(ObjectGrid, InsertedRecordLeadsItsCellAndRemovingItRestoresTheArray)
{
    FakeSprites sprites;
    sprites.rows = {{{0, 0, 16, 16}}};
    ObjectGrid grid(&sprites, {Object(10, 10), Object(300, 10), Object(20, 20), Object(600, 600)}, 1024, 1024);
    // A copy, because the span would follow the changes made below.
    const std::vector<LevelObjectRecord> before(grid.GetRecords().begin(), grid.GetRecords().end());
    // Stable: records of one cell keep their order.
    EXPECT_EQ(before[0].X(), 10);
    // Loaded third, but 20, 20 shares the first cell with 10, 10, so it moves ahead of 300, 10,
    // which lies in the next cell across.
    EXPECT_EQ(before[1].X(), 20);
    EXPECT_EQ(before[2].X(), 300);

    const LevelObjectRecord added = Object(30, 30, 0, 0, 5);
    grid.Insert(added);
    // The new record goes in front of 10, 10 and 20, 20, which were in the cell before it.
    EXPECT_EQ(grid.GetRecords()[0], added);
    EXPECT_FALSE(grid.Remove(Object(31, 30, 0, 0, 5))); // no record has these bytes
    EXPECT_EQ(grid.GetRecords().size(), 5u);
    EXPECT_TRUE(grid.Remove(added));
    // The form with four iterators compares the lengths too, so a record left over at the end
    // would fail.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), grid.GetRecords().begin(), grid.GetRecords().end()));
}

TEST(ObjectGrid, CellsOfSmallAndOddLevels)
{
    // A cell is 256 pixels wide. Counts round up, so 256 gives 1 and 257 gives 2, and are held
    // between 1 and 128: -5 gives 1, and 70000, which would need 274, gives 128.
    struct Case {
        int32_t width, height, across, down;
    } cases[] = {
        {0, 0, 1, 1},        {255, 100, 1, 1},         {256, 257, 1, 2},
        {-5, 70000, 1, 128}, {32767, 32767, 128, 128}, {1 << 30, 512, 128, 2},
    };
    for (const auto& c : cases) {
        // With no records there is no sprite to ask about, so the grid is built and queried here
        // with a null sprite source.
        ObjectGrid grid(nullptr, {}, c.width, c.height);
        EXPECT_EQ(grid.CellsAcross(), c.across) << c.width;
        EXPECT_EQ(grid.CellsDown(), c.down) << c.height;
        EXPECT_TRUE(Find(grid, {0, 0, 100000, 100000}, ObjectTest::kMeets).empty());
    }
}

TEST(ObjectGrid, PositionsOutsideTheLevelFallIntoEdgeCells)
{
    FakeSprites sprites;
    sprites.rows = {{{0, 0, 8, 8}}};
    // The level has two cells each way. A position past an edge is filed in the nearest cell: x
    // 5000 goes in the last column and y 32000 in the last row.
    ObjectGrid grid(&sprites, {Object(-700, -700), Object(5000, 300), Object(100, 32000)}, 512, 512);
    EXPECT_EQ(grid.CellIndex(grid.GetRecords()[0]), 0);
    // The edge cells are searched for any rectangle whose search covers them.
    auto found = Find(grid, {-710, -710, -690, -690}, ObjectTest::kMeets);
    ASSERT_EQ(found.size(), 1u);
    // The record keeps its true position; only the choice of cell is held to the level.
    EXPECT_EQ(found[0]->X(), -700);
    found = Find(grid, {4990, 290, 5010, 310}, ObjectTest::kMeets);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->X(), 5000);
    found = Find(grid, {0, 31990, 200, 32010}, ObjectTest::kInside);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Y(), 32000);
}

TEST(ObjectGrid, EdgesLayersAndMissingSprites)
{
    FakeSprites sprites;
    // Sprite 0 has row 0 alone and sprite 1 has no rows. Of the four objects, the second asks for
    // a missing row and the third for a missing sprite, so at most the first and the fourth are
    // found.
    sprites.rows = {{{-8, -8, 8, 8}}, {}};
    // Box of the first object: 92..108 x 92..108.
    ObjectGrid grid(&sprites,
                    {Object(100, 100), Object(100, 100, 0, 1), Object(100, 100, 1), Object(100, 100, 0, 0, 6)}, 1000,
                    1000);
    struct Case {
        LevelRect rect;
        ObjectTest test;
        int lowest, highest, count;
    } cases[] = {
        {{108, 108, 200, 200}, ObjectTest::kMeets, 0, 7, 2}, // touching a corner meets
        {{109, 50, 200, 200}, ObjectTest::kMeets, 0, 7, 0},  // one pixel off does not
        {{92, 92, 108, 108}, ObjectTest::kInside, 0, 7, 2},  // inclusive edges hold the box
        {{93, 92, 108, 108}, ObjectTest::kInside, 0, 7, 0},  // a box crossing the edge is not inside
        {{0, 0, 999, 999}, ObjectTest::kMeets, 6, 6, 1},     // layer bounds are inclusive
        {{0, 0, 999, 999}, ObjectTest::kMeets, 1, 5, 0},
        {{0, 999, 999, 0}, ObjectTest::kMeets, 0, 7, 0}, // top below bottom
        {{999, 0, 0, 999}, ObjectTest::kMeets, 0, 7, 0}, // left right of right
    };
    for (const auto& c : cases) {
        auto found = Find(grid, c.rect, c.test, c.lowest, c.highest);
        EXPECT_EQ(found.size(), static_cast<size_t>(c.count)) << c.rect.left << "," << c.rect.top;
        // The row the sprite lacks and the missing sprite are never found.
        for (const auto* r : found)
            EXPECT_TRUE(r->SpriteIndex() == 0 && r->AnimationRow() == 0);
    }
}

TEST(ObjectGrid, RaisedObjectsAreFoundWhereTheyAreDrawn)
{
    FakeSprites sprites;
    sprites.rows = {{{0, 0, 10, 10}}};
    LevelObjectRecord raised = Object(500, 500);
    raised.SetHeightFlag(true);
    // 105 * 7 / 10 is 73 in whole numbers, and 500 - 73 is 427.
    raised.SetHeightOrPause(105); // drawn 73 pixels higher: box 427..437
    LevelObjectRecord pausing = raised;
    pausing.SetHeightFlag(false); // the same bits as a pause lift nothing
    ObjectGrid grid(&sprites, {raised}, 1000, 1000);
    ObjectGrid flat(&sprites, {pausing}, 1000, 1000);
    EXPECT_EQ(Find(grid, {500, 420, 510, 430}, ObjectTest::kMeets).size(), 1u);
    // This rectangle lies between the drawn box, which ends at 437, and the position at 500, so it
    // meets neither.
    EXPECT_EQ(Find(grid, {500, 438, 510, 499}, ObjectTest::kMeets).size(), 0u);
    EXPECT_EQ(Find(flat, {500, 420, 510, 430}, ObjectTest::kMeets).size(), 0u);
    // Wholly inside is tested at the position, without the lift.
    EXPECT_EQ(Find(grid, {500, 500, 510, 510}, ObjectTest::kInside).size(), 1u);
}

TEST(ObjectGrid, ResultListGrowsInStepsAndEndsWithNull)
{
    FakeSprites sprites;
    sprites.rows = {{{0, 0, 1, 1}}};
    std::vector<LevelObjectRecord> many;
    // Gives 3,000 different positions, x from 0 to 49 and y from 0 to 59, all in the single cell
    // of this level.
    for (int i = 0; i < 3000; ++i)
        many.push_back(Object(i % 50, i / 50));
    ObjectGrid grid(&sprites, many, 256, 256);
    EXPECT_EQ(grid.ResultCapacity(), 2048);
    int32_t count = 0;
    LevelObjectRecord** list = grid.FindInRect({0, 0, 100, 100}, ObjectTest::kMeets, count, 0, 7);
    EXPECT_EQ(count, 3000);
    // The null needs a place as well: 3,001 entries do not fit in 2048 + 512 = 2560, but do fit in
    // 3072.
    EXPECT_EQ(grid.ResultCapacity(), 2048 + 2 * 512);
    EXPECT_EQ(list[3000], nullptr);
    // A smaller answer reuses the list.
    list = grid.FindInRect({0, 0, 0, 0}, ObjectTest::kMeets, count, 0, 7);
    // Both edges count, so the empty-looking rectangle still meets the object at 0, 0; the next
    // object starts at 1 and is left out.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list[1], nullptr);
    // The capacity does not shrink after a smaller answer.
    EXPECT_EQ(grid.ResultCapacity(), 3072);

    // 2,048 answers and their null need the first step already.
    many.resize(2048);
    ObjectGrid exact(&sprites, many, 256, 256);
    list = exact.FindInRect({0, 0, 100, 100}, ObjectTest::kMeets, count, 0, 7);
    EXPECT_EQ(count, 2048);
    // 2,049 entries are one more than the first capacity holds.
    EXPECT_EQ(exact.ResultCapacity(), 2560);
    EXPECT_EQ(list[2048], nullptr);
}

TEST(ObjectGrid, InsertAllLeavesWhatInsertingOneByOneLeaves)
{
    std::mt19937 rng(4242);
    struct Case {
        const char* name;
        int before, added;
        bool oneCell;
    } cases[] = {
        {"into an empty grid, one cell", 0, 500, true},
        {"into an empty grid, spread", 0, 500, false},
        {"behind records of the same cell", 40, 300, true},
        {"among records of every cell", 300, 300, false},
        {"nothing added", 50, 0, false},
    };
    for (const auto& c : cases) {
        // One level supplies both parts: the first c.before records are loaded with the grid, and
        // the rest are added afterwards.
        RandomLevel level = MakeLevel(rng, c.before + c.added, false);
        level.width = level.height = 4000;
        if (c.oneCell)
            for (auto& r : level.records) {
                // Keeping the low eight bits brings any position into 0 to 255, negative ones too:
                // -600 becomes 168. All records then share the first cell.
                r.SetX(static_cast<int16_t>(r.X() & 0xFF));
                r.SetY(static_cast<int16_t>(r.Y() & 0xFF));
            }
        const std::vector<LevelObjectRecord> old(level.records.begin(), level.records.begin() + c.before);
        const std::span<const LevelObjectRecord> added(level.records.data() + c.before, c.added);
        // Both grids start from the same records. As each single insert goes to the front of its
        // cell, adding a and then b to a cell holding p leaves b, a, p, and InsertAll has to
        // produce that same order.
        ObjectGrid one(&level.sprites, old, level.width, level.height);
        ObjectGrid all(&level.sprites, old, level.width, level.height);
        for (const auto& r : added)
            one.Insert(r);
        all.InsertAll(added);
        EXPECT_TRUE(std::ranges::equal(one.GetRecords(), all.GetRecords())) << c.name;
        // Equal arrays could still be divided into cells differently, so the run of each cell is
        // compared too.
        for (int32_t cell = 0; cell < all.CellsAcross() * all.CellsDown(); ++cell)
            EXPECT_TRUE(std::ranges::equal(one.CellRecords(cell), all.CellRecords(cell))) << c.name << " " << cell;
        CheckQuery(all, level, RandomRect(rng, level), ObjectTest::kMeets, 0, 7, true);
    }
}

TEST(ObjectGrid, RemoveIfDropsEveryMatchAndKeepsTheRestInOrder)
{
    std::mt19937 rng(99);
    RandomLevel level = MakeLevel(rng, 400, false);
    level.width = level.height = 4000;
    // The twin has the same sprite index as its original, so the predicate matches both and
    // neither may remain.
    level.records.push_back(level.records[3]); // twins go together
    ObjectGrid grid(&level.sprites, level.records, level.width, level.height);
    const uint32_t dropped = level.records[3].SpriteIndex();
    auto bySprite = [dropped](const LevelObjectRecord& r) { return r.SpriteIndex() == dropped; };
    // Taken from the grid before the removal, in cell order, so that the later comparison checks
    // the order of the survivors as well.
    std::vector<LevelObjectRecord> expected;
    std::ranges::copy_if(grid.GetRecords(), std::back_inserter(expected), std::not_fn(bySprite));

    EXPECT_EQ(grid.RemoveIf(bySprite), level.records.size() - expected.size());
    EXPECT_TRUE(std::ranges::equal(grid.GetRecords(), expected));
    // The survivors have moved up in the array. These queries fail if the cells still point at the
    // old places.
    for (int q = 0; q < 20; ++q)
        CheckQuery(grid, level, RandomRect(rng, level), ObjectTest::kMeets, 0, 7, true);
    // A second pass finds nothing left to drop and must report 0.
    EXPECT_EQ(grid.RemoveIf(bySprite), 0u);
}
