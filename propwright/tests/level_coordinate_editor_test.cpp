/*
 * Runs the coordinate editor on a small level and blob archives written to a temporary directory,
 * with fakes standing in for the frame and the page host. SetUp writes the files and fills the
 * object set, and Edit builds a request that points at them. A test queues its keys for the modal
 * dialog before the call, because the call returns only once the dialog has closed. The new place
 * and size come back in the request itself, and the slot host's list tells which graphics were
 * looked up.
 */
#include <QTest>

// Qt's keyword macro would rename the palette cache's table of slots.
#undef slots
#include "editorui/slot_page_host.h"
#include "levels/testing/small_level.h"
#include "library/display_device.h"
#include "library/shade_tables.h"
#include "library/sprite_library.h"
#include "platform/testing_core/test_dir.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/services/file_path.h"
#include "propwright/coordinate_editing.h"
#include "propwright/level_coordinate_editor.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"

using namespace library;
using namespace propwright::records;
using namespace editorui::display;
using namespace editorui;
using namespace vehicles;

namespace propwright {
namespace {

using platform::testing_support::TempDir;
using namespace small_level;

// The frame's part: the blob directory and the sprites found there.
class FakeSlotHost : public SlotPageHost {
public:
    GraphicDisplaySettings& DisplaySettings() override { return settings; }
    std::string BlobDirectory() const override { return folder; }
    Sprite* GetSprite(const std::string& blobDirectory, const std::string& blobName,
                      const std::string& graphicName) override
    {
        // Noted before the search, so a name is listed even when no sprite is found for it.
        asked.push_back(blobName + "/" + graphicName);
        return sprites.Find(blobDirectory, blobName, graphicName);
    }
    Sound* GetSound(const std::string&, const std::string&, const std::string&, int, bool) override { return nullptr; }
    const BlobMemberList* GraphicBlobList() override { return nullptr; }
    const BlobMemberList* SoundBlobList() override { return nullptr; }

    GraphicDisplaySettings settings;
    std::string folder;
    SpriteLibrary sprites;
    std::vector<std::string> asked;
};

class FakePageHost : public LioPageHost {
public:
    const LioSet* PageSet() const override { return &set; }
    ItemSet* RequestItems(QString&) override { return nullptr; }
    VehicleSet* RequestVehicles(QString&) override { return nullptr; }
    SkillSet* RequestSkills(QString&) override { return nullptr; }
    // The level comes from the request's levelPath, so the host has none to offer.
    QString RequestLevelFile() override { return {}; }
    void RejectLevelFile() override {}
    SlotPageHost* PageSlotHost() override { return &slots; }

    LioSet set;
    FakeSlotHost slots;
};

class LevelCoordinateEditorTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        // The tables are shared state outside the fixture, so TearDown has to free them again.
        InitShadeTables(DisplayDevice::DesktopMode().pixelFormat);
        WriteArchives(dir.path() / "blobs");
        host.slots.folder = (dir.path() / "blobs").string();
        level = WriteLevel(dir.path() / "levels", Level(20, 15, 0));
        // Has the id that Edit asks for but another graphic, "post" instead of "big", so a lookup
        // shows whether the name came from the set or from the request.
        auto door = std::make_unique<DoorLio>();
        door->id = 3;
        door->graphic.blobName = "things";
        door->graphic.graphicName = "post";
        host.set.Add(std::move(door));
    }
    void TearDown() override
    {
        FreeShadeTables();
        UiTest::TearDown();
    }

    CoordinateEdit Edit(bool marker)
    {
        CoordinateEdit edit;
        // The request points into the fixture and must not outlive the test.
        edit.host = &host;
        edit.set = &host.set;
        edit.levelPath = platform::FromFilePath(level);
        edit.id = 3;
        edit.graphic.blobName = "things";
        edit.graphic.graphicName = "big";
        edit.marker = marker;
        // Level pixel (64, 48) of a level whose corner is at map pixel (32, 48).
        edit.x = 32 + 64 + 16;
        // Both sums come to 112, the pair the tests expect in the dialog's caption.
        edit.y = 48 + 48 + 16;
        edit.width = 32;
        edit.height = 32;
        return edit;
    }

    // Declared before the host, so it is destroyed after the host and its sprite library.
    TempDir dir;
    FakePageHost host;
    std::filesystem::path level;
};

} // namespace

TEST_F(LevelCoordinateEditorTest, PlacesTheObjectWithItsGraphicOrTheMarkerOnTheChosenLevel)
{
    // Right moves the object one step of 16, from x 112 to 128. Shift with Down resizes instead:
    // the height goes from 32 to 16 while y stays 112. Return accepts both.
    services.modal.Expect("Current objects coordinates - ( 112, 112 )", [](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Right);
        QTest::keyClick(&d, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    CoordinateEdit edit = Edit(false);
    ASSERT_TRUE(EditLevelCoordinates(edit));
    EXPECT_EQ(edit.x, 128);
    EXPECT_EQ(edit.y, 112);
    EXPECT_EQ(edit.width, 32);
    EXPECT_EQ(edit.height, 16);
    EXPECT_EQ(host.slots.asked.front(), "things/big") << "the object's own graphic, from the blob directory";

    // The marker is 32 x 32 as well; no graphic is looked up for it.
    host.slots.asked.clear();
    services.modal.Expect("Current objects coordinates - ( 112, 112 )",
                          [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    CoordinateEdit marked = Edit(true);
    // True although Escape cancelled the dialog: the result does not tell whether anything was
    // changed, so the unchanged x is checked as well.
    ASSERT_TRUE(EditLevelCoordinates(marked));
    EXPECT_EQ(marked.x, 112);
    // Only this name must be absent, since the editor may look up graphics for the objects of the
    // set. Without the clearing above, the entry from the first run would still be found.
    EXPECT_TRUE(std::find(host.slots.asked.begin(), host.slots.asked.end(), "things/big") == host.slots.asked.end());
}

TEST_F(LevelCoordinateEditorTest, ADamagedLevelChangesNothing)
{
    const std::string bytes = platform::testing_support::ReadAll(level);
    // Cut to its first 5000 bytes, the file still exists and opens, so the failure has to come
    // from reading its content.
    const std::filesystem::path damaged = dir.Write("damaged.lvl", bytes.substr(0, 5000));
    CoordinateEdit edit = Edit(false);
    edit.levelPath = platform::FromFilePath(damaged);
    // No dialog is queued here, as the editor is expected to give up before showing one.
    EXPECT_FALSE(EditLevelCoordinates(edit));
    EXPECT_EQ(edit.x, 32 + 64 + 16);
    EXPECT_EQ(edit.width, 32);
}

} // namespace propwright
