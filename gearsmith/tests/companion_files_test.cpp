#include <gtest/gtest.h>

#include <QFile>

#include "companion_lines.h"
#include "gearsmith_fixture.h"
#include "platform/ui/services/command_ids.h"
#include "library/skill_set.h"
#include "vehicles/vehicle_set.h"

using namespace library;
using namespace editorui;

namespace gearsmith {
namespace {

using CompanionFilesTest = GearsmithTest;

const QString kSkillPick = QStringLiteral("You have to pick a skill file to be able to edit the skill logic.");

// The skill file beside the item file is read at every request; without one a file is asked for.
TEST_F(CompanionFilesTest, SkillFileBesideTheItemFileIsReadAtEveryRequest)
{
    StartOnItems();
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect(kSkillPick);
    EXPECT_EQ(view->GetSkillSet(), 0);
    EXPECT_EQ(view->Skills(), nullptr);

    const QString rpg = WriteFile("items.rpg", SkillLines(0, 3));
    ASSERT_EQ(view->GetSkillSet(), 1);
    const size_t first = view->Skills()->Count();
    EXPECT_GT(first, 0u);
    WriteFile("items.rpg", SkillLines(0, 1));
    ASSERT_EQ(view->GetSkillSet(), 1);
    EXPECT_LT(view->Skills()->Count(), first);

    // A new document forgets the file.
    ASSERT_TRUE(frame->SendCommand(platform::cmd::kFileNew));
    EXPECT_EQ(view->Skills(), nullptr);
}

// The change command replaces the file; Cancel keeps the one there is.
TEST_F(CompanionFilesTest, ChangeCurrentSkillFile)
{
    StartOnItems();
    const QString chosen = WriteFile("chosen.rpg", SkillLines(0, 2));
    services.fileDialogs.ExpectOpen(chosen);
    ASSERT_TRUE(frame->SendCommand(32796));
    ASSERT_NE(view->Skills(), nullptr);
    const SkillSet* set = view->Skills();

    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect("The current skill file will not be changed.");
    ASSERT_TRUE(frame->SendCommand(32796));
    EXPECT_EQ(view->Skills(), set);
    EXPECT_EQ(services.fileDialogs.Requests().back().title, "Select the skill file (.rpg) to open");
    EXPECT_EQ(services.fileDialogs.Requests().back().filter, "Skill Files (*.rpg)|*.rpg||");
    // The chosen file stays the one requests read.
    ASSERT_EQ(view->GetSkillSet(), 1);
}

// A vehicle file naming a nested vehicle file: the set holds the records of both.
TEST_F(CompanionFilesTest, VehicleFileWithItsNestedFiles)
{
    StartOnItems();
    WriteFile("items.veh", VehicleLine('4') + "6,v53,900,\"More\",\"more.veh\"\r\n");
    WriteFile("more.veh", VehicleLine('2'));
    ASSERT_EQ(view->GetVehicleSet(), 1);
    ASSERT_NE(view->Vehicles(), nullptr);
    EXPECT_EQ(view->Vehicles()->Count(), 3);
    EXPECT_NE(view->Vehicles()->FindById(900), nullptr);
    EXPECT_NE(view->Vehicles()->FindById(181), nullptr);
}

// An untitled document looks in the working folder for a file named after its title.
TEST_F(CompanionFilesTest, UntitledDocumentLooksInTheWorkingFolder)
{
    ASSERT_TRUE(Start({"-b:" + blobs}));
    EXPECT_EQ(CompanionFile::DefaultPath(*Doc(), ".veh"), QDir::currentPath() + "/" + Doc()->Title() + ".veh");
    EXPECT_EQ(CompanionFile::DefaultName(*Doc(), ".veh"), Doc()->Title() + ".veh");
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect("You have to pick a vehicle file to be able to edit the vehicle Id.");
    EXPECT_EQ(view->GetVehicleSet(), 0);
}

} // namespace
} // namespace gearsmith
