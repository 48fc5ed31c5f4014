/*
 * Drives the coordinate dialog through modal runs and checks titles, pixels, scroll bars and the
 * values handed back. Each test first queues a script with services.modal.Expect and then starts
 * the dialog, since DoModal and EditCoordinates return only after the script's last key has closed
 * it. The fixture supplies a small generated level, from whose measures the expected numbers
 * follow; the last test uses the sample level instead. Titles give the object's centre in map
 * pixels, while the placement counts from the level's corner.
 */
#include <QScrollBar>
#include <QTest>

// Qt's keyword macro would rename the palette cache's table of slots.
#undef slots
#include "levels/level_scene.h"
#include "levels/testing/small_level_scene.h"
#include "library/blob_archive.h"
#include "library/display_device.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/window_display.h"
#include "platform/testing_core/test_dir.h"
#include "platform/testing/desktop.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/window_scroll_bars.h"
#include "propwright/coord/coordinate_dialog.h"
#include "propwright/coord/edit_coordinates.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"
#include "propwright/records/lio_set.h"

using namespace library;
using namespace levels;
using namespace propwright::records;
using namespace propwright::placement;
using namespace propwright::coord;

namespace {

using platform::testing_support::TempDir;
using namespace small_level;

// A 20 x 15 tile level of floor 1 whose used rectangle starts at map pixel (32, 48), and the
// edited door's 32 x 32 sprite.
class CoordinateDialogTest : public platform::testing_support::UiTest {
protected:
    // The level's corner is tile (2, 3) of the map, at 16 pixels to a tile. A 32 x 32 sprite has
    // its centre 16 in from its corner, so the leftmost and topmost centre is (48, 64).
    static constexpr int kOriginX = SmallLevelScene::kOriginX, kOriginY = SmallLevelScene::kOriginY;

    void SetUp() override
    {
        // The sprites take their colours in the display's format.
        InitShadeTables(DisplayDevice::DesktopMode().pixelFormat);
        LevelContents level = Level(20, 15, 0);
        level.objects = {Object(16, 16, 0, 2, 4)};
        made = std::make_unique<SmallLevelScene>(dir.path(), level);
        scene = made->scene.get();
        sprite = made->sprite.get();
        ASSERT_TRUE(scene->Loaded());
        auto door = std::make_unique<DoorLio>();
        door->id = 7;
        set.Add(std::move(door));
    }
    void TearDown() override
    {
        // The sprites go while the shade tables they took their colours from still exist, the
        // reverse of the order in SetUp.
        made.reset();
        FreeShadeTables();
        UiTest::TearDown();
    }

    CoordinateRequest Request(int x, int y, int width, int height)
    {
        CoordinateRequest r;
        r.scene = scene;
        r.set = &set;
        r.sprite = sprite;
        r.objectId = 7;
        r.x = x;
        r.y = y;
        r.width = width;
        r.height = height;
        r.windowSize = &windowSize;
        return r;
    }

    // Must match the format in the dialog's Repaint word for word, as the scripts are queued under
    // this title.
    static QString Title(int x, int y)
    {
        return QStringLiteral("Current objects coordinates - ( %1, %2 )").arg(x).arg(y);
    }

    TempDir dir;
    std::unique_ptr<SmallLevelScene> made;
    LevelScene* scene = nullptr;
    Sprite* sprite = nullptr;
    LioSet set;
    // Below the smallest client of 300 x 240, so the window has to grow as it opens.
    QSize windowSize{200, 200};
};

} // namespace

TEST_F(CoordinateDialogTest, ScriptedKeysMoveAndSizeTheObjectAndThePlaceIsWrittenBack)
{
    // Stored at map pixel (32 + 112 + 5, 48 + 96 + 3): opens snapped to level pixel (96, 80).
    const int x0 = kOriginX + 96 + 16, y0 = kOriginY + 80 + 16;
    // The request's centre puts the sprite's corner at level pixel (101, 83), which snaps down to
    // (96, 80); x0 and y0 are the centre after that, (144, 144).
    services.modal.Expect(Title(x0, y0), [&](QDialog& d) {
        // dx and dy count from the opening place, not from the step before, so Down after Right
        // still has dx 16. width and height are the whole extent after the key, starting from 32 x
        // 16.
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            int dx, dy, width, height;
        } steps[] = {
            {Qt::Key_Right, Qt::NoModifier, 16, 0, 32, 16},
            {Qt::Key_Down, Qt::NoModifier, 16, 16, 32, 16},
            {Qt::Key_Left, Qt::ShiftModifier, 16, 16, 16, 16},
            {Qt::Key_Right, Qt::ShiftModifier, 16, 16, 32, 16},
            {Qt::Key_Up, Qt::ShiftModifier, 16, 16, 32, 32},
            {Qt::Key_Down, Qt::ShiftModifier, 16, 16, 32, 16},
            {Qt::Key_Plus, Qt::KeypadModifier, 16, 16, 48, 32},
            {Qt::Key_Minus, Qt::KeypadModifier, 16, 16, 32, 16},
            {Qt::Key_Minus, Qt::NoModifier, 16, 16, 32, 16}, // the main keyboard's minus
            {Qt::Key_Minus, Qt::KeypadModifier, 16, 16, 16, 0},
            {Qt::Key_Minus, Qt::KeypadModifier, 16, 16, 0, 0}, // never below 0
            {Qt::Key_Up, Qt::NoModifier, 16, 0, 0, 0},
        };
        for (const auto& s : steps) {
            QTest::keyClick(&d, static_cast<Qt::Key>(s.key), s.modifiers);
            EXPECT_EQ(d.windowTitle(), Title(x0 + s.dx, y0 + s.dy)) << s.key;
        }
        // Page Up with Shift goes left by up to a client's width: to the level's left edge.
        QTest::keyClick(&d, Qt::Key_PageUp, Qt::ShiftModifier);
        // The sprite is 32 wide, so its centre is 16 in when it touches the left edge. y stays at
        // y0, as Shift turns the page move sideways.
        EXPECT_EQ(d.windowTitle(), Title(kOriginX + 16, y0));
        // The sprite's top goes from 80 to 240 - 32 = 208, less than a client's height away, and
        // its centre ends at 224.
        QTest::keyClick(&d, Qt::Key_PageDown, Qt::NoModifier);
        // As far as fits: the sprite's bottom at the level's.
        EXPECT_EQ(d.windowTitle(), Title(kOriginX + 16, kOriginY + 240 - 16));
        // Escape, not Enter: the place is handed back all the same.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    const CoordinateResult r = EditCoordinates(Request(x0 + 5, y0 + 3, 32, 16), nullptr);
    EXPECT_EQ(r.x, kOriginX + 16);
    EXPECT_EQ(r.y, kOriginY + 240 - 16);
    EXPECT_EQ(r.width, 0) << "an extent that ended at 0 stores 0 for both";
    EXPECT_EQ(r.height, 0);
}

TEST_F(CoordinateDialogTest, OpensAtTheLevelsCornerAndClosingUnmovedWritesTheSnappedPlace)
{
    // The first place lies before the level's corner and is held at it. In the second the sprite's
    // corner is at level pixel (40, 20), which snaps to (32, 16).
    const struct {
        int x, y;
        int expectX, expectY;
    } cases[] = {
        {0, 0, kOriginX + 16, kOriginY + 16},
        {kOriginX + 16 + 40, kOriginY + 16 + 20, kOriginX + 16 + 32, kOriginY + 16 + 16},
    };
    for (const auto& c : cases) {
        services.modal.Expect(Title(c.expectX, c.expectY), [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
        const CoordinateResult r = EditCoordinates(Request(c.x, c.y, 48, 64), nullptr);
        EXPECT_EQ(r.x, c.expectX);
        EXPECT_EQ(r.y, c.expectY);
        EXPECT_EQ(r.width, 48);
        EXPECT_EQ(r.height, 64);
    }
}

TEST_F(CoordinateDialogTest, DrawsTheLevelAndTheObjectAndKeepsTheWindowSize)
{
    QSize size(200, 200), closing;
    CoordinateDialog dialog(*scene, set, *sprite, 7, GraphicRef{}, kOriginX + 160, kOriginY + 112, 24, 16, {}, size);
    services.modal.Expect(Title(kOriginX + 160, kOriginY + 112), [&](QDialog& d) {
        // The level is 320 x 240: the window holds no less than 300 x 240 of it, and no more than all.
        const QRect client = dialog.ClientRect();
        EXPECT_EQ(client.width(), 300);
        EXPECT_EQ(client.height(), 240);
        d.resize(d.size() + QSize(100, 100));
        EXPECT_EQ(dialog.ClientRect().size(), QSize(320, 240));

        const Rect& view = dialog.View();
        // With the whole level in view, level pixels and picture pixels are the same, so the reads
        // below need no offset.
        EXPECT_EQ(view, (Rect{0, 0, 320, 240}));
        const PixelBuffer& picture = *dialog.Display()->Buffer();
        const CoordinatePlacement& p = dialog.Placement();
        EXPECT_EQ(picture.ReadPixel(p.X() + 10, p.Y() + 10), InkOf(*sprite, 30)) << "the object";
        // Full green and full red have other bits in the two formats: green is 0x3E0 with 5 bits
        // and 0x7E0 with 6, which pushes red one bit higher.
        const bool is555 = dialog.Display()->PixelFormat() == kPixelFormat555;
        EXPECT_EQ(picture.ReadPixel(p.X() - 1, p.Y() + 10), is555 ? 0x3E0u : 0x7E0u) << "its outline";
        // The extent reaches 24 from the centre at (160, 112), not 12, so its left edge is at x
        // 136.
        EXPECT_EQ(picture.ReadPixel(p.X() + 16 - 24, p.Y() + 16), is555 ? 0x7C00u : 0xF800u) << "its extent";
        EXPECT_EQ(picture.ReadPixel(16 + 5, 16 + 5), InkOf(*scene->ObjectSprite(0), 12)) << "a level object";
        EXPECT_EQ(picture.ReadPixel(300, 200), InkOf(*scene->FloorSprite(0), 1)) << "the floor";
        // A width of 310 lies between the limits of 300 and 320 and is kept, giving a closing size
        // unlike both the opening one and the greatest.
        d.resize(d.size() - QSize(10, 0));
        EXPECT_EQ(dialog.ClientRect().size(), QSize(310, 240));
        // Taken before Escape and from the whole window, bars included, which is what the dialog
        // writes back.
        closing = d.size();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    dialog.DoModal(nullptr);
    EXPECT_EQ(size, closing) << "the size it closed at, for the next opening";
}

TEST_F(CoordinateDialogTest, TheScrollBarsMoveTheObjectATileAtATime)
{
    QSize size(200, 200);
    CoordinateDialog dialog(*scene, set, *sprite, 7, GraphicRef{}, kOriginX + 160, kOriginY + 112, 0, 0, {}, size);
    services.modal.Expect(Title(kOriginX + 160, kOriginY + 112), [&](QDialog& d) {
        QScrollBar* across = dialog.ScrollBars()->Bar(Qt::Horizontal);
        QScrollBar* down = dialog.ScrollBars()->Bar(Qt::Vertical);
        ASSERT_NE(across, nullptr);
        ASSERT_NE(down, nullptr);
        // Range: (client - sprite) / 16 + level tiles - 1 with a page of the client's tiles.
        EXPECT_EQ(across->value(), 9);
        EXPECT_EQ(down->value(), 6);
        EXPECT_EQ(down->pageStep(), 240 / 16);
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(d.windowTitle(), Title(kOriginX + 176, kOriginY + 112));
        EXPECT_EQ(across->value(), 10);
        down->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(d.windowTitle(), Title(kOriginX + 176, kOriginY + 96));
        // A page is 15 tiles but the object is only 5 from the top, so it stops at 0.
        down->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(d.windowTitle(), Title(kOriginX + 176, kOriginY + 16)) << "as far as the level's top";
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(nullptr), platform::kIdOk);
}

// The editor over the sample level, with objects of several kinds around the edited one. With
// KES_GRAB_DIR set, the window is saved there as coordinate_editor.png.
TEST_F(CoordinateDialogTest, OverTheSampleLevel)
{
    const std::filesystem::path folder = std::filesystem::path(KES_SOURCE_DIR) / "samples" / "editor";
    LevelScene sample(folder / "sample.lvl", folder);
    ASSERT_TRUE(sample.Loaded());
    // The header counts the level's corner in tiles; times 16 it is in map pixels, and the places
    // below are offsets from it.
    const int left = sample.Header().left * 16, top = sample.Header().top * 16;
    LioSet objects;
    const auto place = [&](std::unique_ptr<LioRecord> record, int id, int x, int y, int extent) {
        record->id = id;
        record->x = static_cast<int16_t>(left + x);
        record->y = static_cast<int16_t>(top + y);
        record->width = record->height = static_cast<int16_t>(extent);
        objects.Add(std::move(record));
    };
    auto hide = std::make_unique<HideLio>();
    hide->hideId = 12;
    place(std::move(hide), 1, 640, 560, 48);
    place(std::make_unique<SoundLio>(), 2, 840, 520, 64);
    place(std::make_unique<WarpLio>(), 3, 620, 660, 32);
    place(std::make_unique<TextLio>(), 4, 900, 640, 0);
    place(std::make_unique<ParallaxLio>(), 5, 560, 480, 0);
    place(std::make_unique<PortalLio>(), 6, 780, 680, 0);
    MarkerSprites markers;
    QSize size(640, 480);
    // The edited object's id, 99, is none of the ids 1 to 6 placed above, so all six records are
    // other objects.
    CoordinateDialog dialog(sample, objects, *markers.Get(kMarkerFallback), 99, GraphicRef{}, left + 736, top + 600, 40,
                            32, {}, size);
    // 736 is 46 * 16 and stays; 600 lies halfway between the steps 592 and 608 and snaps down.
    services.modal.Expect(Title(left + 736, top + 592), [&](QDialog& d) {
        const PixelBuffer& picture = *dialog.Display()->Buffer();
        int black = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                black += picture.ReadPixel(x, y) == 0;
        EXPECT_LT(black, picture.Width() * picture.Height() / 10) << "the level fills the window";
        const QString folder = qEnvironmentVariable("KES_GRAB_DIR");
        if (!folder.isEmpty()) {
            // A window that is not yet exposed may be grabbed before it has drawn, so the grab
            // waits for that and for things to settle.
            d.show();
            EXPECT_TRUE(platform::testing_support::TurnUntil(
                [&] { return d.windowHandle() && d.windowHandle()->isExposed(); }));
            EXPECT_TRUE(platform::testing_support::Settle());
            EXPECT_TRUE(d.grab().save(folder + "/coordinate_editor.png"));
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    dialog.DoModal(nullptr);
}
