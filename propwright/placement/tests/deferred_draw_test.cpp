/*
 * Checks the order in which overlapping sprites are drawn, first through CompareDeferredItems on
 * pairs and then through DrawDeferred on a painted surface. A positive result means that the first
 * item is drawn later and so lies on top, a negative one that it is drawn earlier, and zero that
 * the pair has no order of its own. Sprites differ in ink, so a single pixel tells which one was
 * drawn last, and in sort transform, which decides how key and centre are combined.
 */
#include "propwright/placement/deferred_draw.h"

#include "levels/testing/small_level.h"
#include "library/pixel_format.h"
#include "library/sprite_draw_state.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace small_level;
using namespace library;
using namespace propwright::placement;

namespace {

// A 16 x 16 sprite of one ink with the sort transform given.
std::unique_ptr<Sprite> SortingSprite(uint8_t ink, uint8_t transform)
{
    // The transform is not part of the generated bytes: the header is copied out, changed and set
    // back on the finished sprite.
    const std::string bytes = SolidSprite("s", 16, 1, ink);
    auto sprite =
        std::make_unique<Sprite>(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), false);
    SpriteHeader header = sprite->Header();
    header.sortTransform = transform;
    sprite->SetDescription(header);
    return sprite;
}

SpriteDrawItem Item(Sprite& sprite, int x, int y, int sortKey)
{
    SpriteDrawItem item;
    item.sprite = &sprite;
    item.flags = 3;
    item.x = static_cast<int16_t>(x);
    item.y = static_cast<int16_t>(y);
    item.sortKey = static_cast<int16_t>(sortKey);
    item.box = Rect{x, y, x + 16, y + 16};
    return item;
}

} // namespace

TEST(DeferredDraw, ComparesOverlappingItemsByTheirSprites)
{
    auto plain = SortingSprite(1, 0), first = SortingSprite(2, 1), second = SortingSprite(3, 2),
         flat = SortingSprite(4, 5), flat2 = SortingSprite(5, 5);
    // Boxes that share just an edge still count as overlapping: 0 to 16 against 16 to 32 gives an
    // order, while 40 to 56 gives none. In the last case both sums are 28 (20 + 8 and 16 + 12), so
    // the larger key, 20, decides.
    const struct {
        const char* what;
        SpriteDrawItem a, b;
        int sign;
    } cases[] = {
        {"lower is later", Item(*plain, 0, 0, 20), Item(*plain, 4, 4, 10), 1},
        {"higher is earlier", Item(*plain, 0, 0, 10), Item(*plain, 4, 4, 20), -1},
        {"a tie goes by the centre", Item(*plain, 8, 0, 10), Item(*plain, 0, 0, 10), 1},
        {"boxes apart", Item(*plain, 0, 0, 20), Item(*plain, 40, 0, 10), 0},
        {"boxes touching", Item(*plain, 0, 0, 20), Item(*plain, 16, 0, 10), 1},
        {"both flat", Item(*flat, 0, 0, 20), Item(*flat2, 4, 4, 10), 0},
        {"both sorting", Item(*flat, 0, 0, 20), Item(*first, 4, 4, 10), 1},
        // Transform 1: key - centre; a (20 - 8) against b (18 - 12).
        {"along one diagonal", Item(*first, 0, 0, 20), Item(*plain, 4, 4, 18), 1},
        {"along it, nearer", Item(*first, 0, 0, 20), Item(*plain, 8, 4, 30), -1},
        // Transform 2: key + centre; a (20 + 8) against b (18 + 12).
        {"along the other", Item(*plain, 0, 0, 20), Item(*second, 4, 4, 18), -1},
        {"on the diagonal, by key", Item(*second, 0, 0, 20), Item(*plain, 4, 4, 16), 1},
    };
    for (const auto& c : cases) {
        // The result is reduced to its sign, so the comparison is free to return any magnitude.
        const int got = CompareDeferredItems(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.what;
    }
}

TEST(DeferredDraw, DrawsTheLowerOfOverlappingItemsLastAndFlatOnesInTheirOrder)
{
    ScopedShadeTables tables(kPixelFormat565);
    auto near = SortingSprite(1, 0), far = SortingSprite(2, 0), flat = SortingSprite(4, 5), flat2 = SortingSprite(5, 5);
    TestSurface t(64, 32, kPixelFormat565);
    // Collected nearest first: drawn after the one above it. The flat pair keeps its order, the
    // later one on top.
    const std::vector<SpriteDrawItem> items = {Item(*near, 0, 8, 30), Item(*far, 8, 0, 20), Item(*flat, 32, 0, 30),
                                               Item(*flat2, 40, 8, 20)};
    DrawDeferred(items, t.surface);
    EXPECT_EQ(t.At(10, 10), InkOf(*near, 1));
    EXPECT_EQ(t.At(10, 2), InkOf(*far, 2));
    EXPECT_EQ(t.At(44, 10), InkOf(*flat2, 5));
    EXPECT_EQ(t.At(34, 2), InkOf(*flat, 4));
}
