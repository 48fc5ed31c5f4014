/*
 * Types into the controls of the control, repair, utility and warp pages and checks what reaches
 * the item record. A test opens an item by its tree path on one page, then calls Store in up to
 * three modes: compare answers 0 while page and record agree, validate answers 0 with a message
 * for a value it refuses, and write puts the page into the record. Values set directly in a record
 * have to be there before Open, since the page is expected to show them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gearsmith/control_prop_page.h"
#include "gearsmith/repair_prop_page.h"
#include "gearsmith/utility_prop_page.h"
#include "gearsmith/warp_prop_page.h"
#include "item_page_fixture.h"
#include "library/control_item.h"
#include "library/repair_item.h"
#include "library/utility_item.h"
#include "library/warp_item.h"
#include "platform/ui/dialogs/data_exchange.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

const QStringList kRemote{"Control Items", "Gadgets", "Remote"};
const QStringList kPatchKit{"Repair Items", "Repairs", "Patch Kit"};
const QStringList kBooster{"Utility Items", "Gadgets", "Radar Booster"};
const QStringList kGate{"Warp Items", "Travel", "Gate Stone"};

class FieldPagesTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        ItemPageTest::SetUp();
        StartOnItems();
    }
};

// Turns a pointer to a member into a reader that the case table can hold. Kind is deduced from the
// pointer, and the result is widened to long long so that fields of different types share one
// column. The cast is unchecked: the item named in the case must really be a Kind.
template <typename Kind>
std::function<long long(const ItemRecord&)> Of(auto Kind::*field)
{
    return [field](const ItemRecord& r) { return static_cast<long long>(static_cast<const Kind&>(r).*field); };
}

// Does for an armour entry what Of does for a plain field, since a pointer to a member cannot name
// one element of an array. The two values differ in scale: ignoreDamage is kept in thousandths, so
// a typed 2.5 is stored as 2500, while a percent of 1000 is stored as 1000.
std::function<long long(const ItemRecord&)> Armor(size_t type, bool percent)
{
    return [type, percent](const ItemRecord& r) {
        const UtilityArmor& armor = static_cast<const UtilityItem&>(r).armor[type];
        return percent ? (long long)armor.percent : (long long)armor.ignoreDamage;
    };
}

// What is typed into a box is what the record takes, converted where the page converts.
TEST_F(FieldPagesTest, TypedValuesAreStoredInTheirFields)
{
    // The typed text and the stored number are separate because some pages convert: 5 typed for
    // the inherited speed is stored as the flag 1, and 0.001 of armour as 1.
    struct Case {
        QStringList item;
        ItemPageKind page;
        int control;
        QString typed;
        std::function<long long(const ItemRecord&)> field;
        long long stored;
    };
    const Case cases[] = {
        {kRemote, ItemPageKind::kControl, ControlPropPage::kDistanceEdit, "-5", Of(&ControlItem::controlDistance), -5},
        {kRemote, ItemPageKind::kControl, ControlPropPage::kTimeEdit, "0", Of(&ControlItem::controlTime), 0},
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kTypeEdit, "3", Of(&RepairItem::repairType), 3},
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kDistanceEdit, "-200", Of(&RepairItem::repairDistance),
         -200},
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kAmountEdit, "-7", Of(&RepairItem::repairAmount), -7},
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kSelfEdit, "1", Of(&RepairItem::repairSelf), 1},
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kKillPotentialEdit, "1", Of(&RepairItem::killPotential), 1},
        {kGate, ItemPageKind::kWarp, WarpPropPage::kInheritSpeedEdit, "5", Of(&WarpItem::inheritTargetSpeed), 1},
        {kGate, ItemPageKind::kWarp, WarpPropPage::kGroupEdit, "-1", Of(&WarpItem::warpGroup), -1},
        {kGate, ItemPageKind::kWarp, WarpPropPage::kPortalTimeEdit, "100000", Of(&WarpItem::portalTime), 100000},
        {kBooster, ItemPageKind::kUtility, 1202, "2.5", Armor(0, false), 2500},
        {kBooster, ItemPageKind::kUtility, 1212, "0.001", Armor(5, false), 1},
        {kBooster, ItemPageKind::kUtility, 1213, "1000", Armor(5, true), 1000},
        {kBooster, ItemPageKind::kUtility, 1133, "-1", Of(&UtilityItem::losDistance), -1},
        {kBooster, ItemPageKind::kUtility, 1198, "-1", Of(&UtilityItem::stealthDistance), -1},
        {kBooster, ItemPageKind::kUtility, 1144, "-70000", Of(&UtilityItem::reverseThrustAdjust), -70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " into " + std::to_string(c.control));
        ASSERT_TRUE(Open(c.item, c.page));
        // Opening a page must not count as a change. Without this check, the 1 that the write
        // answers below could come from a field other than the one typed into.
        EXPECT_EQ(Store(kStoreCompare), 0);
        Type(c.control, c.typed);
        EXPECT_EQ(Store(kStoreValidate), 1);
        EXPECT_EQ(Store(kStoreWrite), 1);
        EXPECT_EQ(c.field(*record), c.stored);
        // The page and the record agree again after the write, so the converted value is not taken
        // for a further edit.
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
}

// A value a 16-bit field cannot hold is refused, not cut.
TEST_F(FieldPagesTest, SixteenBitFieldsRefuseWiderValues)
{
    // The table needs no expected value, as the record must stay as it was. Cut to 16 bits, 40000
    // would become 40000 - 65536 = -25536.
    struct Case {
        QStringList item;
        ItemPageKind page;
        int control;
    };
    const Case cases[] = {
        {kPatchKit, ItemPageKind::kRepair, RepairPropPage::kTypeEdit},
        {kGate, ItemPageKind::kWarp, WarpPropPage::kAccuracyEdit},
        {kBooster, ItemPageKind::kUtility, 1220},
        {kBooster, ItemPageKind::kUtility, 1203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(Open(c.item, c.page));
        Deactivate();
        QString before = Text(c.control);
        Type(c.control, "40000");
        // The message is announced before Store, which shows it during validation.
        services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
        EXPECT_EQ(Store(kStoreValidate), 0);
        // With the old text back, a compare of 0 proves that the refused value did not reach the
        // record. It also leaves no bad value on the page when the next case opens its item.
        Type(c.control, before);
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
    // Text that is no number at all gets a message of its own, not the one about the range.
    ASSERT_TRUE(Open(kRemote, ItemPageKind::kControl));
    Deactivate();
    Type(ControlPropPage::kTimeEdit, "soon");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    EXPECT_EQ(Store(kStoreValidate), 0);
}

// Stored thousandths are shown as units, 4007 as 4.007 and 1 as 0.001. The compare then needs the
// shown text to turn back into exactly the same integers, or merely viewing an item would change
// it.
TEST_F(FieldPagesTest, ArmourIsShownInUnitsAndUneditedNotRewritten)
{
    auto& booster = static_cast<UtilityItem&>(*Set()->FindById(20));
    booster.armor[1].ignoreDamage = 4007;
    booster.armor[2].ignoreDamage = 1;
    ASSERT_TRUE(Open(kBooster, ItemPageKind::kUtility));
    EXPECT_EQ(Text(UtilityPropPage::kArmorControls[1].ignoreDamage), "4.007");
    EXPECT_EQ(Text(UtilityPropPage::kArmorControls[2].ignoreDamage), "0.001");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

// A mode no line stands for shows no line and survives a store until a line is chosen.
TEST_F(FieldPagesTest, ModesOutsideTheirLinesSurviveUntilChosen)
{
    // Both values lie one past the last line: the warp modes have seven lines, 0 to 6, and the
    // start modes three, 0 to 2.
    static_cast<WarpItem&>(*Set()->FindById(90)).warpMode = 7;
    static_cast<UtilityItem&>(*Set()->FindById(20)).startMode = 3;
    ASSERT_TRUE(Open(kGate, ItemPageKind::kWarp));
    // The order of the lines matters as much as their words: Lio, the last one, has index 6 and is
    // stored as 6.
    EXPECT_EQ(
        Lines(WarpPropPage::kModeCombo),
        QStringList({"Random Warp", "Warp Team", "Warp Anyone", "Summon Team", "Summon Anyone", "Portal", "Lio"}));
    EXPECT_EQ(Combo(WarpPropPage::kModeCombo)->GetCurSel(), -1);
    // An empty selection has to mean that the record keeps its mode. Were the -1 taken as a value,
    // it would differ from 7 and count as a change.
    EXPECT_EQ(Store(kStoreCompare), 0);
    Choose(WarpPropPage::kModeCombo, "Lio");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(static_cast<WarpItem&>(*record).warpMode, 6);

    ASSERT_TRUE(Open(kBooster, ItemPageKind::kUtility));
    EXPECT_EQ(Lines(UtilityPropPage::kStartModeCombo), QStringList({"Start Off", "Start On", "Start Always On"}));
    EXPECT_EQ(Combo(UtilityPropPage::kStartModeCombo)->GetCurSel(), -1);
    EXPECT_EQ(Store(kStoreCompare), 0);
    // Choosing a line replaces the unknown mode: the third line has index 2, and 2 takes the place
    // of 3.
    Choose(UtilityPropPage::kStartModeCombo, "Start Always On");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(static_cast<UtilityItem&>(*record).startMode, 2);
}

} // namespace

} // namespace gearsmith
