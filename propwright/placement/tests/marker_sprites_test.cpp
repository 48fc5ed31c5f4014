/*
 * Walks the marker ids and checks that each yields a one-frame sprite, is found as a program
 * resource and has pixels unlike the others. An unknown id gets the fallback sprite from Get but
 * an empty result from BuildMarkerSprite.
 */
#include "propwright/placement/marker_sprites.h"

#include "library/resource_module.h"
#include "library/sprite.h"

#include <gtest/gtest.h>

#include <set>

using namespace library;
using namespace propwright::placement;

TEST(MarkerSprites, EveryMarkerIsAProgramResourceWithAPictureOfItsOwn)
{
    MarkerSprites markers;
    // The set compares pixel data by value, so two markers with equal pictures would leave it
    // smaller than the list of ids.
    std::set<std::vector<uint8_t>> pictures;
    for (int id : kMarkerIds) {
        const Sprite* sprite = markers.Get(id);
        ASSERT_NE(sprite, nullptr) << id;
        EXPECT_EQ(sprite->FrameCount(), 1) << id;
        EXPECT_GT(sprite->Frames()[0].width, 0) << id;
        EXPECT_TRUE(markers.Holds(sprite));
        ASSERT_TRUE(ResourceModule::Program().Find("CFS", id).has_value()) << id;
        pictures.insert(sprite->PixelData());
    }
    EXPECT_EQ(pictures.size(), kMarkerIds.size());
    EXPECT_EQ(markers.Get(999), markers.Get(kMarkerFallback));
    EXPECT_TRUE(BuildMarkerSprite(999).empty());
}
