// The pages of the fired and used items: the conversions between what the record holds and what
// the page shows, the reference lists, and the values the fields cannot hold.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "gearsmith/damage_prop_page.h"
#include "gearsmith/nrg_cost_prop_page.h"
#include "gearsmith/projectile1_prop_page.h"
#include "gearsmith/projectile2_prop_page.h"
#include "gearsmith/use_item_prop_page.h"
#include "item_page_fixture.h"
#include "library/projectile_item.h"
#include "platform/ui/dialogs/data_exchange.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using platform::DataExchange;

class FiredItemPagesTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        ItemPageTest::SetUp();
        StartOnItems();
    }
    // Looks the record up by id on each call, so a test can set fields before Open and read
    // through the same call what a write left in the set. The file must be open by then, and id
    // 1000 must be a projectile item, as the cast is unchecked.
    ProjectileItem& Blaster() { return static_cast<ProjectileItem&>(*Set()->FindById(1000)); }

    // Types `typed` into the control of the open page: mode 1 fails with `message`, and the
    // page is put back as it was.
    void ExpectRefused(int control, const QString& typed, const QString& message)
    {
        SCOPED_TRACE(typed.toStdString());
        QString before = Text(control);
        Type(control, typed);
        // Queued before the validation that is to show it.
        services.messages.Expect(message);
        EXPECT_EQ(Store(kStoreValidate), 0);
        // The 0 alone could come from a refusal without a word; an empty queue proves that the
        // expected message was shown.
        EXPECT_EQ(services.messages.Pending(), 0u);
        // Keeps the refusals independent of each other and lets a later compare answer 0.
        Type(control, before);
    }
};

// The sign decides how a cost is read. From 0 up it is in thousandths and shown in units, so 2500
// shows as 2.5; a negative one is a code and shown as it is, so -500 stays -500.
TEST_F(FiredItemPagesTest, EnergyCostsShowUnitsAndKeepCodes)
{
    struct Case {
        int32_t stored;
        QString shown;
    };
    const Case cases[] = {{2500, "2.5"}, {0, "0"}, {-1, "-1"}, {-2, "-2"}, {-3, "-3"}, {-500, "-500"}, {7, "0.007"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Case i goes into cost i, which is shown in control kFirstEdit + i. The control ids
        // therefore have to run on without a gap, in the order of the array.
        Blaster().energyCosts[i] = cases[i].stored;
    }
    Open(kBlaster, ItemPageKind::kEnergyCosts);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Text(NrgCostPropPage::kFirstEdit + int(i)), cases[i].shown) << cases[i].stored;
    }
    EXPECT_EQ(Store(kStoreCompare), 0);

    struct Typed {
        QString typed;
        int32_t stored;
    };
    // The sign rule holds for typing too: 0.75 becomes 750, but -1 stays -1. What the field cannot
    // hold is dropped, so -2.4 becomes -2, and 0.0004, less than half a thousandth, becomes 0.
    const Typed typed[] = {{"0.75", 750}, {"-1", -1}, {"-2.4", -2}, {"12", 12000}, {"0.0004", 0}};
    for (const Typed& t : typed) {
        Type(NrgCostPropPage::kFirstEdit, t.typed);
        EXPECT_EQ(Store(kStoreValidate), 1);
        Store(kStoreWrite);
        EXPECT_EQ(Blaster().energyCosts[0], t.stored) << t.typed.toStdString();
    }

    // A value between -1 and 0 would come back as another amount.
    Deactivate();
    // Two ranges, one for codes and one for units. The upper end is the largest 32-bit value
    // divided by 1000, so 3000000 units, or 3000000000 thousandths, do not fit.
    const QString ranges = DataExchange::NumberRangesMessage(-2147483648.0, -1, 0, 2147483.647);
    ExpectRefused(NrgCostPropPage::kFirstEdit + 3, "-0.5", ranges);
    ExpectRefused(NrgCostPropPage::kFirstEdit + 3, "-0.001", ranges);
    ExpectRefused(NrgCostPropPage::kFirstEdit + 3, "3000000", ranges);
    // Cost 0 was written and cost 3 was put back after each refusal, so nothing is left that
    // differs.
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(FiredItemPagesTest, UseItemReferencesThrowModeAndFieldRanges)
{
    // Four values that the page cannot show as they are: 0 refers to no item, 4242 to an item the
    // file does not have, 5 is no throw mode with a line, and 5 in a flag is neither 0 nor 1.
    Blaster().useAmmoId = 0;
    Blaster().requiredItemId = 4242;
    Blaster().soccerThrowMode = 5;
    Blaster().movementCancelsPrefire = 5;
    auto* page = Open<UseItemPropPage>(kBlaster, ItemPageKind::kUseItem);
    ASSERT_TRUE(page);
    EXPECT_EQ(Combo(UseItemPropPage::kAmmoCombo)->Text(), "* None Selected");
    EXPECT_EQ(Combo(UseItemPropPage::kRequiredCombo)->Text(), "* 04242 Missing from current item file.");
    // Every item is offered, the item itself included.
    EXPECT_TRUE(Lines(UseItemPropPage::kAmmoCombo).contains("Blaster"));
    EXPECT_TRUE(Lines(UseItemPropPage::kRequiredCombo).contains("Blaster"));
    // The one line more than there are items is the line for no selection. The ammo reference is
    // 0, so this list gets no line for a missing item.
    EXPECT_EQ(Lines(UseItemPropPage::kAmmoCombo).size(), Set()->Count() + 1);
    // A throw mode no line stands for: no line, the first sentence alone, and no change.
    EXPECT_EQ(Combo(UseItemPropPage::kThrowModeCombo)->GetCurSel(), -1);
    EXPECT_EQ(page->ThrowModeHelp(), "Select a throw mode style.\n\nCurrent Mode: ");
    EXPECT_TRUE(page->ItemAs<QAbstractButton>(UseItemPropPage::kMovementCancelsCheck)->isChecked());
    EXPECT_EQ(Store(kStoreCompare), 0);

    Choose(UseItemPropPage::kThrowModeCombo, "Throw Carrying");
    EXPECT_EQ(page->ThrowModeHelp(),
              "Select a throw mode style.\n\nCurrent Mode: Fire weapon only if we are carrying "
              "soccer ball and allowed to.");
    // The list stores the id of the chosen item, 2000, and not the index of its line.
    Choose(UseItemPropPage::kAmmoCombo, "Blaster Cells");
    page->ItemAs<QAbstractButton>(UseItemPropPage::kMovementCancelsCheck)->setChecked(false);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Blaster().soccerThrowMode, 2);
    EXPECT_EQ(Blaster().useAmmoId, 2000);
    // The missing reference was not touched, so the write keeps the id instead of clearing it.
    EXPECT_EQ(Blaster().requiredItemId, 4242);
    // Unticking the box changes what the flag means, so here the 5 does give way to 0.
    EXPECT_EQ(Blaster().movementCancelsPrefire, 0);

    Deactivate();
    const QString int16Range = DataExchange::IntRangeMessage(-32768, 32767);
    // The limits follow the width of each field: 40000 and -32769 fall outside 16 bits, while the
    // fire delay has 32 bits and refuses only what lies beyond those.
    ExpectRefused(UseItemPropPage::kAmmoCapacityEdit, "40000", int16Range);
    ExpectRefused(UseItemPropPage::kBallFrictionEdit, "-32769", int16Range);
    ExpectRefused(UseItemPropPage::kFireDelayEdit, "3000000000",
                  DataExchange::IntRangeMessage(-2147483648LL, 2147483647));
}

TEST_F(FiredItemPagesTest, ProjectileOneConversions)
{
    Blaster().triggerWeight = 1500;
    Blaster().damageEventString = "hit";
    Open(kBlaster, ItemPageKind::kProjectile1);
    EXPECT_EQ(Text(Projectile1PropPage::kTriggerWeightEdit), "1.5");
    EXPECT_EQ(Store(kStoreCompare), 0);

    // Unlike an energy cost, a negative weight is scaled as well: -2.25 is stored as -2250.
    Type(Projectile1PropPage::kTriggerWeightEdit, "-2.25");
    Type(Projectile1PropPage::kMuzzleVelocityEdit, "5000");
    // More than 16 bits can hold, and accepted here; the trail delay below refuses the same
    // number.
    Type(Projectile1PropPage::kAliveTimeEdit, "40000");
    // Double quotes pass the validation and are stored as single ones, so the record differs from
    // what was typed.
    Type(Projectile1PropPage::kEventStringEdit, "say \"ouch\"");
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Blaster().triggerWeight, -2250);
    EXPECT_EQ(Blaster().muzzleVelocity, 5000);
    EXPECT_EQ(Blaster().aliveTime, 40000);
    EXPECT_EQ(Blaster().damageEventString, "say 'ouch'");

    Deactivate();
    ExpectRefused(Projectile1PropPage::kTrailDelayEdit, "40000", DataExchange::IntRangeMessage(-32768, 32767));
    // One character more than the 127 that are allowed.
    ExpectRefused(Projectile1PropPage::kEventStringEdit, QString(128, 'e'), DataExchange::TooLongMessage(127));
}

TEST_F(FiredItemPagesTest, ProjectileTwoListsFlagsAndRanges)
{
    Blaster().explodeItemId = 40; // a repair item: not in the explode list
    // The same id stands in both references to show that each list takes only its own kinds of
    // item: 40 is missing from the explode list and is Patch Kit in the repair list.
    Blaster().repairItemId = 40;
    Blaster().damageMode = 9;
    Blaster().recoilWeaponAbsolute = 5;
    Blaster().recoilVehicleAbsolute = 0;
    Open(kBlaster, ItemPageKind::kProjectile2);
    EXPECT_EQ(Combo(Projectile2PropPage::kExplodeCombo)->Text(), "* 00040 Missing from current item file.");
    EXPECT_EQ(Combo(Projectile2PropPage::kRepairCombo)->Text(), "Patch Kit");
    QStringList explode = Lines(Projectile2PropPage::kExplodeCombo);
    // Sorted because only the contents are checked, not the order in which the page lists them.
    explode.sort();
    EXPECT_EQ(explode,
              QStringList({"* 00040 Missing from current item file.", "* None Selected", "Arc Cannon", "Blaster",
                           "Medkit", "Mortar"}));
    QStringList repair = Lines(Projectile2PropPage::kRepairCombo);
    repair.sort();
    EXPECT_EQ(repair, QStringList({"* None Selected", "Patch Kit"}));
    EXPECT_EQ(Combo(Projectile2PropPage::kDamageModeCombo)->GetCurSel(), -1);
    EXPECT_EQ(Text(Projectile2PropPage::kWeaponAbsoluteEdit), "1");
    // Shown as 1, a flag of 5 keeps its meaning and its value.
    EXPECT_EQ(Store(kStoreCompare), 0);

    Choose(Projectile2PropPage::kExplodeCombo, "Blaster");
    Choose(Projectile2PropPage::kTeamHsvCombo, "Shadow & Trail");
    // A 5 typed over a 0 is stored as 1, whereas the 5 that was already in the weapon flag stays,
    // because shown as 1 it means the same.
    Type(Projectile2PropPage::kVehicleAbsoluteEdit, "5");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Blaster().explodeItemId, 1000);
    EXPECT_EQ(Blaster().useTeamHsv, 6);
    EXPECT_EQ(Blaster().recoilVehicleAbsolute, 1);
    EXPECT_EQ(Blaster().recoilWeaponAbsolute, 5);
    // A mode without a line also survives a write that changes other fields of the page.
    EXPECT_EQ(Blaster().damageMode, 9);

    Deactivate();
    // The range starts at 0 although the upper end is that of a signed 16-bit number, so -1 is
    // refused as well.
    ExpectRefused(Projectile2PropPage::kWeaponDurationEdit, "1000000", DataExchange::IntRangeMessage(0, 32767));
    ExpectRefused(Projectile2PropPage::kWeaponDurationEdit, "-1", DataExchange::IntRangeMessage(0, 32767));
}

TEST_F(FiredItemPagesTest, DamageInThousandthsAndModes)
{
    // The second and third values are the inner and outer damage in thousandths, shown as 1.25 and
    // 0.5; the last is the mode, where 1 is Bypass. The mode 3 given to type 5 has no line.
    Blaster().damageTypes[0] = {10, 1250, 500, 1};
    Blaster().damageTypes[5] = {0, 0, 0, 3};
    Open(kBlaster, ItemPageKind::kDamage);
    const DamagePropPage::TypeControls& kinetic = DamagePropPage::kTypeControls[0];
    EXPECT_EQ(Text(kinetic.innerDamage), "1.25");
    EXPECT_EQ(Text(kinetic.outerDamage), "0.5");
    EXPECT_EQ(Combo(kinetic.mode)->Text(), "Bypass");
    EXPECT_EQ(Combo(DamagePropPage::kTypeControls[5].mode)->GetCurSel(), -1);
    EXPECT_EQ(Store(kStoreCompare), 0);

    Type(kinetic.innerDamage, "0.5");
    // Negative damage is scaled like positive damage, to -2000; there are no codes here as there
    // are among the energy costs.
    Type(kinetic.outerDamage, "-2");
    Choose(DamagePropPage::kTypeControls[2].mode, "Energy");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Blaster().damageTypes[0].innerDamage, 500);
    EXPECT_EQ(Blaster().damageTypes[0].outerDamage, -2000);
    EXPECT_EQ(Blaster().damageTypes[2].damageTypeMode, 2);
    // Type 5 was not edited, so its unknown mode is still there after the other types were
    // written.
    EXPECT_EQ(Blaster().damageTypes[5].damageTypeMode, 3);
}

} // namespace

} // namespace gearsmith
