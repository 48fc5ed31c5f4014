/*
 * Tests the two pages of a flag: one with its visibility combos and number fields, the other with
 * lines of sight, terrains and radii. Each test opens a local FlagLio, edits through the page's
 * controls and checks the store passes and the record. Two rules run through them. What the file
 * holds is kept until its own control is edited, even where the page has no line for it, while a
 * typed value must pass its field's range.
 */
#include <gtest/gtest.h>

#include "kind_page_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/flag_prop_page.h"
#include "propwright/flag_terrain_prop_page.h"
#include "propwright/records/flag_lio.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using platform::DataExchange;

using FlagPageTest = KindPageTest<FlagPropPage>;
using FlagTerrainPageTest = KindPageTest<FlagTerrainPropPage>;
using F = FlagPropPage;
using T = FlagTerrainPropPage;

TEST_F(FlagPageTest, VisibilityCombosShowTheStoredIndex)
{
    FlagLio flag;
    flag.friendlyVisibility = 3;
    flag.enemyVisibility = 0;
    flag.unownedVisibility = 7; // no line: shown as none and kept
    flag.spectatorOwnedVisibility = 2;
    flag.spectatorUnownedVisibility = -1;
    Open(flag);
    // The stored number is the line's index, so 3 shows the fourth line. Both 7 and -1 lie outside
    // 0 to 3 and leave their combos empty.
    EXPECT_EQ(Lines(F::kFriendlyCombo), (QStringList{"Never", "Actual", "Actual + Radar", "Actual + Radar + Map"}));
    EXPECT_EQ(Shown(F::kFriendlyCombo), "Actual + Radar + Map");
    EXPECT_EQ(Shown(F::kEnemyCombo), "Never");
    EXPECT_EQ(Shown(F::kUnownedCombo), "");
    EXPECT_EQ(Shown(F::kSpectatorOwnedCombo), "Actual + Radar");
    EXPECT_EQ(Shown(F::kSpectatorUnownedCombo), "");
    // An empty combo must not count as an edit, or merely opening the page would change the
    // record.
    EXPECT_EQ(Store(kStoreCompare), 0);
    Choose(F::kUnownedCombo, "Actual");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(flag.unownedVisibility, 1);
    // Writing the one edited combo leaves the other value without a line as it was.
    EXPECT_EQ(flag.spectatorUnownedVisibility, -1);
}

// What each field can hold bounds its check; the one-byte fields are signed.
TEST_F(FlagPageTest, ValuesAreCheckedAgainstTheirFields)
{
    FlagLio flag;
    Open(flag);
    // Most rows sit just past a limit: -2 under -1, 128 over 127, 64 characters over 63. In a
    // signed byte 200 would turn into -56, hence the refusal.
    ExpectRefused({
        {F::kGraphicRowEdit, "101", DataExchange::IntRangeMessage(0, 100)},
        {F::kOddsEdit, "40000", DataExchange::IntRangeMessage(0, 32767)},
        {F::kDropRadiusEdit, "65535", DataExchange::IntRangeMessage(0, 32767)},
        {F::kCarriableEdit, "200", DataExchange::IntRangeMessage(-128, 127)},
        {F::kOwnedCarriedEdit, "-129", DataExchange::IntRangeMessage(-128, 127)},
        {F::kOwnedDroppedEdit, "128", DataExchange::IntRangeMessage(-128, 127)},
        {F::kRelativeIdEdit, "-2", DataExchange::IntRangeMessage(-1, 32767)},
        {F::kPointsEdit, "65536", DataExchange::IntRangeMessage(-65535, 65535)},
        {F::kLogicEdit, QString(64, '1'), DataExchange::TooLongMessage(63)},
    });
    Type(F::kCarriableEdit, "127");
    Type(F::kOwnedCarriedEdit, "-128");
    Type(F::kPickupDelayEdit, "65535");
    Type(F::kCashEdit, "-65535");
    // Four fields were edited, yet the answer is 1: it tells that the record changed, not how many
    // fields did.
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(flag.carriable, 127);
    EXPECT_EQ(flag.ownedWhenCarried, -128);
    EXPECT_EQ(flag.pickupDelay, 65535);
    EXPECT_EQ(flag.cash, -65535);
    // A byte shows as the file holds it and compares equal unedited.
    flag.ownedWhenDropped = -1;
    // The byte was set behind the page's back, so the flag is opened again to show it. Read as
    // unsigned, -128 and -1 would show as 128 and 255.
    Open(flag);
    EXPECT_EQ(Text(F::kOwnedCarriedEdit), "-128");
    EXPECT_EQ(Text(F::kOwnedDroppedEdit), "-1");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(FlagTerrainPageTest, LineOfSightIsAYesOrNoAndTerrainsAreSignedBytes)
{
    FlagLio flag;
    flag.enemyLineOfSight = 5;    // as the file holds it: kept until edited
    flag.unownedLineOfSight = -1; // likewise
    flag.terrainDrops[3] = -1;
    Open(flag);
    // Controls are reached by offset, so their ids must stay consecutive: sight plus 1 is the
    // enemy's, plus 2 the unowned one, and terrain plus i edits terrainDrops[i], with i from 0 to
    // 15.
    EXPECT_EQ(Text(T::kFriendlySightEdit + 1), "5");
    EXPECT_EQ(Text(T::kFriendlySightEdit + 2), "-1");
    EXPECT_EQ(Text(T::kFirstTerrainEdit + 3), "-1");
    EXPECT_EQ(Store(kStoreCompare), 0);

    // -5 passes the signed byte's range and is then stored as 1, and the edit is rewritten to
    // match. The 5 and -1 from the file were not edited and stay.
    Type(T::kFriendlySightEdit, "-5");
    Type(T::kFirstTerrainEdit, "-56");
    Type(T::kFirstTerrainEdit + 15, "0");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(flag.friendlyLineOfSight, 1);
    EXPECT_EQ(Text(T::kFriendlySightEdit), "1");
    EXPECT_EQ(flag.enemyLineOfSight, 5);
    EXPECT_EQ(flag.unownedLineOfSight, -1);
    EXPECT_EQ(flag.terrainDrops[0], int8_t(-56));
    EXPECT_EQ(flag.terrainDrops[3], -1);
    EXPECT_EQ(flag.terrainDrops[15], 0);
    // Holds only because the edit now reads 1 like the record; had it kept -5, the page would
    // still look edited.
    EXPECT_EQ(Store(kStoreCompare), 0);

    ExpectRefused({
        {T::kFirstTerrainEdit + 7, "200", DataExchange::IntRangeMessage(-128, 127)},
        {T::kFriendlySightEdit + 2, "-129", DataExchange::IntRangeMessage(-128, 127)},
        {T::kOwnerRadiusEdit, "10001", DataExchange::IntRangeMessage(-10000, 10000)},
        {T::kNonOwnerRadiusEdit + 4, "-10001", DataExchange::IntRangeMessage(-10000, 10000)},
    });
    // The limit itself is taken, one step inside the -10001 just refused.
    Type(T::kNonOwnerRadiusEdit + 4, "-10000");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(flag.nonOwnerShieldPercent, -10000);
}

TEST_F(FlagTerrainPageTest, EveryTerrainSaysTheSame)
{
    FlagLio flag;
    Open(flag);
    // The first and last terrain stand for the whole row.
    for (int i : {0, 15}) {
        page().Item(T::kFirstTerrainEdit + i)->setFocus();
        EXPECT_EQ(Text(T::kHelpLine), "Whether the flag will drop on this terrain type. ( 0 = no, 1 = yes )");
    }
    page().Item(T::kOwnerRadiusEdit)->setFocus();
    EXPECT_EQ(Text(T::kHelpLine), "Radius of influence for the flag special effects. ( -1 = carrier only )");
}

} // namespace

} // namespace propwright
