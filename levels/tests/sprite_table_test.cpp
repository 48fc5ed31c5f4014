/*
 * Checks that a table of sprites gives, for a sprite and a row, the smallest box around all frames
 * of that row, and that an object grid can search with those boxes. MakeSprite builds real sprites
 * from a list of frame boxes, the table holds pointers to them, and the grid in turn asks the
 * table. Null entries and indices past the end must answer as not found.
 */
#include "levels/object_grid.h"
#include "levels/sprite_table.h"
#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/sprite_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace library;
using namespace levels;

namespace {

std::unique_ptr<Sprite> MakeSprite(int16_t rows, int16_t columns, const std::vector<SpriteFrame>& boxes)
{
    SpriteFixture f;
    f.rows = rows;
    f.columns = columns;
    f.frameWidth = f.frameHeight = 32;
    for (const SpriteFrame& b : boxes) {
        // A negative size marks a mirrored frame. The pixels are made with the magnitude, and the
        // signed size is put back into the frame afterwards.
        const int w = b.width < 0 ? -b.width : b.width;
        const int h = b.height < 0 ? -b.height : b.height;
        SpriteFrame frame = AddRleFrame(f.pixels, b.x, b.y, std::vector<uint8_t>(static_cast<size_t>(w * h), 1), w, h);
        frame.width = b.width;
        frame.height = b.height;
        f.frames.push_back(frame);
    }
    auto sprite = std::make_unique<Sprite>(f.Build(), false);
    EXPECT_EQ(sprite->FrameCount(), static_cast<int>(boxes.size()));
    return sprite;
}

} // namespace

TEST(SpriteTable, AnswersEachSpritesRowBounds)
{
    // Declared first, so the tables outlive the sprites made below.
    ScopedShadeTables tables(kPixelFormat565);
    // Two rows of two frames; the second row's last frame is mirrored, its size the magnitude.
    auto walker = MakeSprite(2, 2, {{1, 0, 6, 5, 0}, {0, 1, 8, 4, 0}, {2, 3, 4, 4, 0}, {5, 2, -3, 2, 0}});
    auto lamp = MakeSprite(1, 1, {{10, 20, 5, 5, 0}});
    std::vector<Sprite*> sprites = {walker.get(), nullptr, lamp.get()};
    SpriteTable table(sprites);

    // In row 0 the frames cover 1..7 x 0..5 and 0..8 x 1..5, together 0..8 x 0..5. In row 1 the
    // mirrored frame covers 5..8 x 2..4, which with 2..6 x 3..7 gives 2..8 x 2..7.
    struct Case {
        uint32_t index, row;
        bool found;
        SpriteRowBox box;
    } cases[] = {
        {0, 0, true, {0, 0, 8, 5}},
        {0, 1, true, {2, 2, 8, 7}},
        {0, 2, false, {}}, // past the sprite's rows
        {1, 0, false, {}}, // a null entry
        {2, 0, true, {10, 20, 15, 25}},
        {3, 0, false, {}}, // past the table
        {8191, 127, false, {}},
    };
    for (const auto& c : cases) {
        // No expected edge is -1, so an answer of true that leaves the box unwritten fails.
        SpriteRowBox box{-1, -1, -1, -1};
        EXPECT_EQ(table.RowBox(c.index, c.row, box), c.found) << c.index << "," << c.row;
        if (c.found) {
            EXPECT_EQ(box.left, c.box.left) << c.index << "," << c.row;
            EXPECT_EQ(box.top, c.box.top);
            EXPECT_EQ(box.right, c.box.right);
            EXPECT_EQ(box.bottom, c.box.bottom);
        }
    }
    EXPECT_EQ(table.At(2), lamp.get());
    EXPECT_EQ(table.At(3), nullptr);

    // The index finds objects by the boxes of their sprites' rows.
    LevelObjectRecord onLamp, onMissing;
    onLamp.SetX(100);
    onLamp.SetY(100);
    onLamp.SetSpriteIndex(2);
    onMissing = onLamp;
    onMissing.SetSpriteIndex(1);
    ObjectGrid grid(&table, {onLamp, onMissing}, 1024, 1024);
    int32_t count = -1;
    // The lamp's box at 100, 100 is 110..115 x 120..125, so a left edge of 114 meets it and 116
    // misses. The second object's sprite is null and never counts.
    grid.FindInRect({114, 124, 200, 200}, ObjectTest::kMeets, count, 0, 7);
    EXPECT_EQ(count, 1);
    grid.FindInRect({116, 124, 200, 200}, ObjectTest::kMeets, count, 0, 7);
    EXPECT_EQ(count, 0);
}
