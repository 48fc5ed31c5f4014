/*
 * Paints a small level with one object under edit and compares single pixels with the ink expected
 * there. The fixture builds the level, a record set around it and the sprite being edited; each
 * test makes a CoordinateScene from them, paints it for a CoordinatePlacement and then reads both
 * the surface and View(). Records and placements are given in map pixels, while the sampled points
 * are level or client pixels, so the level's origin has to be taken off when relating them. The
 * first test shows the whole level, the second a window that moves with the object.
 */
#include "propwright/placement/coordinate_scene.h"

#include "levels/level_scene.h"
#include "levels/testing/small_level_scene.h"
#include "library/blob_archive.h"
#include "library/pixel_format.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/surface_fixture.h"
#include "platform/testing_core/test_dir.h"
#include "propwright/placement/coordinate_placement.h"
#include "propwright/placement/marker_sprites.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/lio_set.h"
#include "propwright/records/sound_lio.h"

#include <gtest/gtest.h>

#include <memory>

using namespace library;
using namespace levels;
using namespace propwright::records;
using namespace propwright::placement;

using platform::testing_support::TempDir;
using namespace small_level;

namespace {

template <class Kind>
Kind& AddObject(LioSet& set, int32_t id, int mapX, int mapY, int width = 0, int height = 0)
{
    // The four coordinates narrow to 16 bits, so test positions must fit that range. The reference
    // is taken before the move because record is empty afterwards, while the object itself stays
    // at its address for as long as the set keeps it.
    auto record = std::make_unique<Kind>();
    record->id = id;
    record->x = static_cast<int16_t>(mapX);
    record->y = static_cast<int16_t>(mapY);
    record->width = static_cast<int16_t>(width);
    record->height = static_cast<int16_t>(height);
    Kind& kept = *record;
    EXPECT_EQ(set.Add(std::move(record)), LioSet::AddResult::kAdded);
    return kept;
}

// A 20 x 15 tile level of floor 1 whose used rectangle starts at map pixel (32, 48), with level
// objects in layers 0, 4, 5 and 6, and the objects of a level objects file around it.
class CoordinateSceneTest : public ::testing::Test {
protected:
    static constexpr int kOriginX = SmallLevelScene::kOriginX, kOriginY = SmallLevelScene::kOriginY;

    void SetUp() override
    {
        // The fifth number of each object is the layer the pixel cases speak of, and the fourth
        // picks its ink: the object at x 96 has 2 and 4, and is expected as ink 12 in layer 4.
        LevelContents level = Level(20, 15, 0);
        level.objects = {Object(32, 32, 0, 0, 0), Object(64, 32, 0, 1, 6), Object(96, 32, 0, 2, 4),
                         Object(128, 32, 0, 3, 5), Object(160, 32, 0, 4, 7)};
        made = std::make_unique<SmallLevelScene>(dir.path(), level);
        scene = made->scene.get();
        edited = made->sprite.get();
        // A fatal failure here keeps the test body from running, so the tests use scene and edited
        // without checks of their own.
        ASSERT_TRUE(scene->Loaded());
        post = std::make_unique<Sprite>(made->archive.get(), "post.cfs", false);

        // The edited door as the file holds it: not drawn from there.
        DoorLio& self = AddObject<DoorLio>(set, 5, kOriginX + 32 + 16, kOriginY + 160 + 16);
        // The missing graphic makes a wrong drawing visible: if record 5 were painted from the
        // set, the fallback marker would appear at its stored place, where the first test expects
        // plain floor.
        self.graphic.blobName = "gone";
        // A hide point of an item, a door with its own graphic, a door whose graphic is missing, a
        // sound.
        AddObject<HideLio>(set, 2, kOriginX + 96 + 16, kOriginY + 96 + 16, 40, 40).hideId = 3;
        AddObject<DoorLio>(set, 3, kOriginX + 224 + 8, kOriginY + 96 + 8).graphic.blobName = "things";
        AddObject<DoorLio>(set, 4, kOriginX + 256 + 16, kOriginY + 160 + 16).graphic.blobName = "gone";
        AddObject<SoundLio>(set, 6, kOriginX + 32 + 16, kOriginY + 192 + 16);
    }

    // A null answer stands for a graphic that can't be found. The scene then shows the fallback
    // marker, as door 4 does.
    Sprite* Lookup(const GraphicRef& ref) { return ref.blobName == "things" ? post.get() : nullptr; }

    // Members are destroyed in reverse order, so post goes before the level whose archive it was
    // opened from, and the level goes before its directory.
    TempDir dir;
    std::unique_ptr<SmallLevelScene> made;
    LevelScene* scene = nullptr;
    Sprite* edited = nullptr;
    std::unique_ptr<Sprite> post;
    LioSet set;
    MarkerSprites markers;
};

} // namespace

TEST_F(CoordinateSceneTest, DrawsFloorsLevelObjectsTheFilesObjectsAndTheFrames)
{
    // The tables are set up for the same pixel format as the surface painted below, and stay in
    // scope until the last colour has been compared.
    ScopedShadeTables tables(kPixelFormat565);
    GraphicRef graphic;
    CoordinateScene view(*scene, set, *edited, 5, graphic, markers, [this](const GraphicRef& r) { return Lookup(r); });
    // The edited object's centre at level pixel (176, 112), extent 24 x 20.
    const CoordinatePlacement placement(scene->Header(), 32, 32, kOriginX + 176, kOriginY + 112, 24, 20);
    TestSurface t(320, 240, kPixelFormat565);
    view.Paint(t.surface, placement);
    EXPECT_EQ(view.View(), (Rect{0, 0, 320, 240})) << "the whole level fits";

    const Sprite& floor = *scene->FloorSprite(0);
    const Sprite& fallback = *markers.Get(kMarkerFallback);
    const Sprite& hide = *markers.Get(kMarkerHideItem);
    const Sprite& sound = *markers.Get(kMarkerSound);
    // Extents reach their full width to each side of the centre. The edited object's centre is x
    // 176 with extent 24, so its frame is sampled at 152; the hide point at 112 with 40 is sampled
    // at 72. The 32-pixel sprite starts at 160, which puts its outline at 159.
    const struct {
        const char* what;
        int x, y;
        uint32_t colour;
    } cases[] = {
        {"floor", 200, 220, InkOf(floor, 1)},
        {"layer 0", 40, 40, InkOf(*scene->ObjectSprite(0), 10)},
        {"layer 6 is not shown", 72, 40, InkOf(floor, 1)},
        {"layer 4", 104, 40, InkOf(*scene->ObjectSprite(0), 12)},
        {"layer 5", 136, 40, InkOf(*scene->ObjectSprite(0), 13)},
        {"layer 7 is not shown", 168, 40, InkOf(floor, 1)},
        {"the edited object", 170, 110, InkOf(*edited, 30)},
        {"its outline", 159, 110, 0x7E0},
        {"its extent", 152, 110, 0xF800},
        {"a hide point's marker", 96 + 10, 96 + 12, InkOf(hide, 4)},
        {"its extent", 72, 112, 0xFFE0},
        {"a door's own graphic", 230, 100, InkOf(*post, 10)},
        {"a missing graphic's marker", 256 + 15, 160 + 5, InkOf(fallback, 3)},
        {"a sound's marker", 32 + 10, 192 + 16, InkOf(sound, 5)},
        {"the edited object's stored place", 32 + 15, 160 + 5, InkOf(floor, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.At(c.x, c.y), c.colour) << c.what << " at " << c.x << "," << c.y;
}

TEST_F(CoordinateSceneTest, AViewOverPartOfTheLevelFollowsTheObject)
{
    ScopedShadeTables tables(kPixelFormat555);
    GraphicRef graphic;
    CoordinateScene view(*scene, set, *edited, 5, graphic, markers, [this](const GraphicRef& r) { return Lookup(r); });
    // A 64 x 64 client: the view is centred on the object at level pixel (96, 96).
    CoordinatePlacement placement(scene->Header(), 32, 32, kOriginX + 112, kOriginY + 112, 0, 0);
    TestSurface t(64, 64, kPixelFormat555);
    view.Paint(t.surface, placement);
    // The centre is level pixel 112 on both axes and half the client is 32, giving 80 to 144. The
    // sprite starts at level pixel 96, so at client pixel 16, with its outline at 15.
    EXPECT_EQ(view.View(), (Rect{80, 80, 144, 144}));
    // The edited object covers the hide point's marker; no extent is framed.
    EXPECT_EQ(t.At(16 + 10, 16 + 12), InkOf(*edited, 30));
    EXPECT_EQ(t.At(15, 30), 0x3E0u) << "the green outline on a 5-5-5 target";
    EXPECT_EQ(t.Count(0x7C00), 0);

    // One key press moves the centre 16 pixels right, from 112 to 128. The view is compared after
    // another Paint, which shifts it by the same 16 pixels and leaves its vertical range alone.
    placement.OnKey(CoordinatePlacement::Key::kRight, false, 64, 64);
    view.Paint(t.surface, placement);
    EXPECT_EQ(view.View(), (Rect{96, 80, 160, 144}));
    EXPECT_EQ(placement.CentreX(), kOriginX + 128);
}
