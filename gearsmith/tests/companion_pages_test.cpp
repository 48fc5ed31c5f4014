/*
 * Tests the two pages that pick from a companion file: the Skill page with its slots and the
 * Vehicle page. SetUp opens the items and plants known slots in one skill item; a test then writes
 * the companion file, opens a page on a tree node, works its controls and calls Store to validate,
 * compare or write. The companion file has to be written before the page opens, since that is when
 * it is read. Where it is absent, the expected dialog and messages must be queued beforehand
 * instead.
 */
#include <gtest/gtest.h>

#include "companion_lines.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"
#include "item_page_fixture.h"
#include "library/skill_item.h"
#include "library/vehicle_maker_item.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "vehicles/vehicle_set.h"
#include "platform/ui/controls/file_text.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

const QStringList kTome{"Skill Items", "Skills", "Tome of Speed"};
const QStringList kRover{"Vehicle Maker Items", "Vehicles", "Rover Kit"};

// Compared as whole text, so a change of wording or line breaks in the program must be repeated
// here.
const QString kSkillStop = QStringLiteral("Since we couldn't open the skill file for some reason,\nno skill id's will "
                                          "appear in the drop down list box.\nYou might want to try and fix this "
                                          "before you continue.");
const QString kVehicleStop = QStringLiteral("Since we couldn't open the vehicle file for some reason,\nno vehicle "
                                            "id's will appear in the drop down list box.\nYou might want to try and "
                                            "fix this before you continue.");

using P = SkillItemPropPage;
using V = VehiclePropPage;

class CompanionPagesTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        ItemPageTest::SetUp();
        StartOnItems();
        auto& tome = Tome();
        // Emptied first so that only the slots set below matter. They cover three cases: id 12 is
        // in the sample file, 999 is not, and -5 is a negative id that the list does offer, as
        // "Strength".
        tome.skillIds = {};
        tome.skillLogics = {};
        tome.skillIds[0] = 12;
        tome.skillLogics[0] = "12&-5";
        tome.skillIds[1] = 999;
        tome.skillLogics[1] = "40";
        tome.skillIds[2] = -5;
    }

    // Looks the item up by id at every call, so the tests read what the set holds at that moment.
    // Id 80 must be a skill item for the cast to hold.
    SkillItem& Tome() { return static_cast<SkillItem&>(*Set()->FindById(80)); }
    VehicleMakerItem& Rover() { return static_cast<VehicleMakerItem&>(*Set()->FindById(30)); }
    // An empty string stands for no selection, which keeps GetLBText from being called with -1.
    QString Shown(int combo)
    {
        return Combo(combo)->GetCurSel() < 0 ? QString() : Combo(combo)->GetLBText(Combo(combo)->GetCurSel());
    }
    // Takes the index from 0 while the combo counts from 1: Slot(1) chooses "2" and shows
    // skillIds[1].
    void Slot(int index) { Choose(P::kSlotCombo, QString::number(index + 1)); }
};

TEST_F(CompanionPagesTest, SkillSlotsShowTheirSkillAndLogic)
{
    WriteFile("items.rpg", SkillLines(0, 3));
    auto* page = Open<P>(kTome, ItemPageKind::kSkill);
    ASSERT_TRUE(page);
    // "Rifle" is the first line of the sample yet stands after "Brute": the skills are sorted by
    // name, below the fixed first line.
    EXPECT_EQ(Lines(P::kSkillCombo), QStringList({"* None Selected", "Brute", "Rifle", "Strength"}));
    EXPECT_EQ(Text(P::kSkillCaption), "Skill Id's from items.rpg");
    EXPECT_EQ(Lines(P::kSlotCombo).size(), 16);
    EXPECT_EQ(Shown(P::kSlotCombo), "1");
    EXPECT_EQ(Shown(P::kSkillCombo), "Rifle");
    EXPECT_EQ(Text(P::kLogicEdit), "12&-5");

    // A skill the file lacks shows the first line and keeps its id.
    Slot(1);
    EXPECT_EQ(Shown(P::kSkillCombo), "* None Selected");
    EXPECT_EQ(Text(P::kLogicEdit), "40");
    Slot(2);
    EXPECT_EQ(Shown(P::kSkillCombo), "Strength");
    // All three slots have been shown by now, and the comparison proves that showing them changed
    // nothing, not even the 999 that appeared as "* None Selected".
    EXPECT_EQ(Store(kStoreCompare), 0);

    // "* None Selected" clears the id and keeps the logic.
    Slot(1);
    // The line was already the one shown, but only choosing it stores its id, 0, in place of 999.
    Choose(P::kSkillCombo, "* None Selected");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Tome().skillIds[1], 0);
    EXPECT_EQ(Tome().skillLogics[1], "40");
    EXPECT_EQ(Tome().skillIds[2], -5);

    // Another item and back: slot 1 again.
    Slot(2);
    // Coming back loads the record again, which resets the page to its first slot although slot 3
    // was the last one shown. The old page pointer still serves, as the sheet keeps its pages.
    Open(kBlaster, ItemPageKind::kGeneral);
    Open(kTome, ItemPageKind::kSkill);
    EXPECT_EQ(page->CurrentSlot(), 0);
    EXPECT_EQ(Shown(P::kSlotCombo), "1");
    EXPECT_EQ(Shown(P::kSkillCombo), "Rifle");
}

// Typed logic becomes the slot's when the controls are read: cut to what the record holds,
// without spaces; a slot change stores the shown slot first.
TEST_F(CompanionPagesTest, TypedSkillLogicBecomesTheSlotsLogic)
{
    WriteFile("items.rpg", SkillLines(0, 3));
    auto* page = Open<P>(kTome, ItemPageKind::kSkill);
    ASSERT_TRUE(page);
    struct Case {
        QString typed;
        std::string stored;
    };
    // The second text has 64 characters: the edit accepts it and the record's limit drops the
    // final 2. The third has 64 as well and loses its last 3 to the cut, then its space, which
    // leaves 62.
    const Case cases[] = {
        {"12 & -5 | 40", "12&-5|40"},
        {QString(63, '1') + "2", std::string(63, '1')},
        {"1 2" + QString(61, '3'), "12" + std::string(60, '3')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Slot(0);
        Type(P::kLogicEdit, c.typed);
        // Moving to another slot is what stores the text; any slot but the first would do.
        Slot(3);
        EXPECT_EQ(page->Working()[0].logic, c.stored);
        Slot(0);
        // Shown again, the edit holds the stored form and no longer what was typed.
        EXPECT_EQ(platform::ToFileText(Text(P::kLogicEdit)), c.stored);
    }
    Type(P::kLogicEdit, "12 | 40");
    // No slot change comes before this write, so it shows that storing reads the edit by itself.
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Tome().skillLogics[0], "12|40");

    // Longer than the edit's check: refused, the slot keeps its text.
    Deactivate();
    // One character more than the edit's limit of 64, so the check refuses it instead of cutting
    // it.
    Type(P::kLogicEdit, QString(65, '1'));
    services.messages.Expect(platform::DataExchange::TooLongMessage(64));
    EXPECT_EQ(Store(kStoreValidate), 0);
}

TEST_F(CompanionPagesTest, WithoutASkillFileTheSlotsKeepTheirIds)
{
    // The file dialog is cancelled, which brings the program's message first and then the page's
    // own stop message.
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect("You have to pick a skill file to be able to edit the skill logic.");
    services.messages.Expect(kSkillStop);
    ASSERT_TRUE(Open(kTome, ItemPageKind::kSkill));
    // Not even "* None Selected" is there, since no list was built.
    EXPECT_TRUE(Lines(P::kSkillCombo).isEmpty());
    EXPECT_EQ(Text(P::kSkillCaption), "Skill Id");
    EXPECT_EQ(Text(P::kLogicEdit), "12&-5");
    // With no line to select, the page must leave the ids alone; a stray write of 0 would show up
    // here.
    EXPECT_EQ(Store(kStoreCompare), 0);
}

// A new skill file refills the combo of the skill sheet without reading the file again.
TEST_F(CompanionPagesTest, ChangingTheSkillFileRefreshesTheList)
{
    WriteFile("items.rpg", SkillLines(0, 3));
    ASSERT_TRUE(Open(kTome, ItemPageKind::kSkill));
    // Left in the edit unsaved, to show that the refresh stores it before it refills the controls.
    Type(P::kLogicEdit, "12|40");
    const QString chosen = WriteFile("chosen.rpg", SkillLines(0, 1));
    services.fileDialogs.ExpectOpen(chosen);
    ASSERT_TRUE(frame->SendCommand(kChangeSkillFile));
    // The new file holds only the first sample line, which is the skill of the shown slot, so the
    // selection can be kept.
    EXPECT_EQ(Lines(P::kSkillCombo), QStringList({"* None Selected", "Rifle"}));
    EXPECT_EQ(Text(P::kSkillCaption), "Skill Id's from chosen.rpg");
    EXPECT_EQ(Shown(P::kSkillCombo), "Rifle");
    EXPECT_EQ(Text(P::kLogicEdit), "12|40");
    // The difference is the typed "12|40" against the record's "12&-5"; the refresh itself does
    // not write to the record.
    EXPECT_EQ(Store(kStoreCompare), 1);
}

TEST_F(CompanionPagesTest, TheVehiclePageStandsFirstAndPicksAVehicle)
{
    WriteFile("items.veh", VehicleLine('4') + VehicleLine('2'));
    // An id the file lacks, an empty category and a weight in thousandths, so that the page has
    // something to stand in for, fill in and convert.
    Rover().vehicleId = 42;
    Rover().category.clear();
    Rover().weight = 4007;
    ASSERT_TRUE(Open<V>(kRover, ItemPageKind::kVehicle));
    EXPECT_EQ(sheet->GetPage(0), sheet->Page(ItemPageKind::kVehicle));
    EXPECT_EQ(sheet->GetPage(0)->Caption(), "General - 1");
    EXPECT_EQ(sheet->Page(ItemPageKind::kGeneral), nullptr);
    EXPECT_EQ(Text(V::kVehicleCaption), "Vehicle's from items.veh");
    ASSERT_NE(view->Vehicles(), nullptr);
    QString first = platform::FromFileText(view->Vehicles()->At(0)->name);
    EXPECT_TRUE(Lines(V::kVehicleCombo).contains(first));
    EXPECT_TRUE(Lines(V::kVehicleCombo).contains("* None Selected"));
    // Unlike the skill combo, this one gives a missing id a line of its own, with the number
    // padded to five digits.
    EXPECT_EQ(Shown(V::kVehicleCombo), "* 00042 Missing from current vehicle file.");
    // Opening the page has put "Unknown" into the record itself, which is why the comparison below
    // finds no difference.
    EXPECT_EQ(record->category, "Unknown");
    EXPECT_EQ(Combo(V::kCategoryCombo)->Text(), "Unknown");
    EXPECT_EQ(Text(V::kWeightEdit), "4.007");
    EXPECT_EQ(Store(kStoreCompare), 0);

    Choose(V::kVehicleCombo, first);
    EXPECT_EQ(Store(kStoreCompare), 1);
    // The line for the missing vehicle still carries 42, so choosing it takes the change back.
    Choose(V::kVehicleCombo, "* 00042 Missing from current vehicle file.");
    EXPECT_EQ(Store(kStoreCompare), 0);
    Choose(V::kVehicleCombo, first);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Rover().vehicleId, view->Vehicles()->At(0)->id);
}

TEST_F(CompanionPagesTest, VehicleWeightsAndDescriptions)
{
    WriteFile("items.veh", VehicleLine('4'));
    Rover().description = std::string(9000, 'd');
    ASSERT_TRUE(Open(kRover, ItemPageKind::kVehicle));
    EXPECT_EQ(Text(V::kDescriptionEdit).size(), 8191);
    // The record gives way to what the page shows at its next write.
    EXPECT_EQ(Store(kStoreCompare), 1);
    struct Case {
        QString typed;
        int32_t stored;
    };
    // Weights are stored in thousandths and rounded: 0.0016 is 1.6 and becomes 2, where cutting
    // would give 1, and 0.0014 becomes 1. Successive values differ, so each write has a change to
    // report.
    const Case cases[] = {{"0.0016", 2}, {"0.0014", 1}, {"2.5", 2500}, {"-0.001", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Type(V::kWeightEdit, c.typed);
        EXPECT_EQ(Store(kStoreWrite), 1);
        EXPECT_EQ(Rover().weight, c.stored);
    }
    // The weight writes stored the shortened description along with the weight.
    EXPECT_EQ(Rover().description.size(), 8191u);
    Type(V::kDescriptionEdit, "Six \"wheels\"");
    // One above the largest id allowed. The description typed just before stays in its edit while
    // the check fails, and is written once the id is valid.
    Type(V::kIdEdit, "5101");
    Deactivate();
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 5100));
    EXPECT_EQ(Store(kStoreValidate), 0);
    // The item's own id, so it is in range and clashes with no other item.
    Type(V::kIdEdit, "30");
    EXPECT_EQ(Store(kStoreWrite), 1);
    // Double quotes become single ones; item lines enclose their texts in double quotes.
    EXPECT_EQ(Rover().description, "Six 'wheels'");
}

TEST_F(CompanionPagesTest, WithoutAVehicleFileTheIdIsKept)
{
    Rover().vehicleId = 153;
    services.fileDialogs.ExpectOpen(std::nullopt);
    services.messages.Expect("You have to pick a vehicle file to be able to edit the vehicle Id.");
    services.messages.Expect(kVehicleStop);
    ASSERT_TRUE(Open(kRover, ItemPageKind::kVehicle));
    // The sole line stands for the id the record holds, which keeps 153 selected without a file.
    EXPECT_EQ(Lines(V::kVehicleCombo), QStringList({"* 00153 Missing from current vehicle file."}));
    EXPECT_EQ(Store(kStoreCompare), 0);

    // A vehicle file chosen while the sheet is shown refills its combo.
    const QString chosen = WriteFile("chosen.veh", VehicleLine('4'));
    services.fileDialogs.ExpectOpen(chosen);
    ASSERT_TRUE(frame->SendCommand(kChangeVehicleFile));
    EXPECT_EQ(Text(V::kVehicleCaption), "Vehicle's from chosen.veh");
    // The chosen file knows id 153, so its name replaces the missing line; the id itself has not
    // changed, and the comparison stays 0.
    EXPECT_EQ(Shown(V::kVehicleCombo), platform::FromFileText(view->Vehicles()->At(0)->name));
    EXPECT_EQ(Store(kStoreCompare), 0);
}

} // namespace

} // namespace gearsmith
