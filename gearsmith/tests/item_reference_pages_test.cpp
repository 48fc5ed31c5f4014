/*
 * Checks the pages whose combos name other items by id: cash prizes, the item maker's product and
 * the translations of an upgrade. Each test puts ids into records of the set, opens the item's
 * page, picks lines by their text and compares the ids that a store writes back. The prize and
 * translation pages show one slot at a time and keep the others in a working copy, so the tests
 * also move between slots before storing. Records are prepared before their item is opened, since
 * opening loads them into the page.
 */
#include <gtest/gtest.h>

#include "gearsmith/cash_prop_page.h"
#include "gearsmith/item_maker_prop_page.h"
#include "gearsmith/upgrade_prop_page.h"
#include "item_page_fixture.h"
#include "library/cash_item.h"
#include "library/item_maker_item.h"
#include "library/upgrade_item.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/up_down.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

// Tree paths of the three items under test, whose ids in the fixture are 1, 60 and 70 in this
// order.
const QStringList kCoins{"Multi Items", "Cash", "Gold Coins"};
const QStringList kForge{"Item Maker Items", "Makers", "Forge"};
const QStringList kPlating{"Upgrade Items", "Upgrades", "Armor Plating"};

class ItemReferencePagesTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        ItemPageTest::SetUp();
        StartOnItems();
    }

    // The cast is unchecked, so id 1 has to remain the cash item of the fixture.
    CashItem& Coins() { return static_cast<CashItem&>(*Set()->FindById(1)); }
    // Reads the text through the selected index, so a line must be selected; tests that expect no
    // selection look at GetCurSel instead.
    QString Shown(int combo) { return Combo(combo)->GetLBText(Combo(combo)->GetCurSel()); }
    // Works on the active page, which must be the Cash page. A step of 1 goes to the next slot and
    // -1 to the one before.
    void Step(int direction)
    {
        sheet->GetActivePage()->ItemAs<platform::UpDown>(CashPropPage::kSlotSpin)->Step(direction);
    }
};

TEST_F(ItemReferencePagesTest, CashPrizesCompactOnStore)
{
    struct Case {
        std::array<int16_t, 3> loaded;
        int noneSlot; // set to "* None Selected" before the store; -1: none
        std::array<int16_t, 3> written;
    };
    // Storing closes the gaps and keeps the order. In the first row slot 1 is cleared, which
    // leaves 1000, 0, 1002 and is written as 1000, 1002, 0. In the last row clearing slot 0 drops
    // the unknown id 4242, and 1001 moves from slot 2 to slot 0.
    const Case cases[] = {
        {{1000, 1001, 1002}, 1, {1000, 1002, 0}},
        {{1000, 0, 1001}, -1, {1000, 1001, 0}},
        {{0, 0, 1002}, -1, {1002, 0, 0}},
        {{4242, 0, 1001}, 0, {1001, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noneSlot);
        // Leaving the item commits it: the record is set up while another one is shown.
        Open(kBlaster, ItemPageKind::kGeneral);
        // Clears all the slots, so that nothing from the row before lies behind the three ids
        // copied in.
        Coins().prizeItemIds = {};
        std::copy(c.loaded.begin(), c.loaded.end(), Coins().prizeItemIds.begin());
        auto* page = Open<CashPropPage>(kCoins, ItemPageKind::kCash);
        ASSERT_TRUE(page);
        // A record loaded with a gap differs from its compacted form, so compare reports a change
        // although no control was touched.
        bool gaps = c.loaded != c.written;
        if (c.noneSlot >= 0) {
            // The page opens at slot 0, so as many steps as the slot's number reach it.
            for (int i = 0; i < c.noneSlot; ++i) {
                Step(1);
            }
            ASSERT_EQ(page->CurrentSlot(), c.noneSlot);
            Choose(CashPropPage::kPrizeCombo, "* None Selected");
        } else {
            EXPECT_EQ(Store(kStoreCompare), gaps ? 1 : 0);
        }
        EXPECT_EQ(Store(kStoreWrite), 1);
        EXPECT_TRUE(std::equal(c.written.begin(), c.written.end(), Coins().prizeItemIds.begin()));
        // The slot behind the three checked ones must stay empty, so compacting may not leave a
        // moved id there.
        EXPECT_EQ(Coins().prizeItemIds[3], 0);
    }
}

TEST_F(ItemReferencePagesTest, CashSlotsWrapAndShowTheirPrizes)
{
    Coins().prizeItemIds = {};
    Coins().prizeItemIds[0] = 1000;
    // Slot 15 is the last one, so a single step down from 0 has to land on it and a step up has to
    // return to 0.
    Coins().prizeItemIds[15] = 2000;
    auto* page = Open<CashPropPage>(kCoins, ItemPageKind::kCash);
    ASSERT_TRUE(page);
    EXPECT_TRUE(sheet->GetActivePage()->ItemAs<platform::EditBox>(CashPropPage::kSlotEdit)->isReadOnly());
    EXPECT_EQ(Text(CashPropPage::kSlotEdit), "0");
    EXPECT_EQ(Shown(CashPropPage::kPrizeCombo), "Blaster");
    Step(-1);
    EXPECT_EQ(page->CurrentSlot(), 15);
    EXPECT_EQ(Text(CashPropPage::kSlotEdit), "15");
    EXPECT_EQ(Shown(CashPropPage::kPrizeCombo), "Blaster Cells");
    Step(1);
    EXPECT_EQ(page->CurrentSlot(), 0);
    EXPECT_EQ(Shown(CashPropPage::kPrizeCombo), "Blaster");
    // The item itself is never offered; "* None Selected" always is.
    EXPECT_FALSE(Lines(CashPropPage::kPrizeCombo).contains("Gold Coins"));
    EXPECT_TRUE(Lines(CashPropPage::kPrizeCombo).contains("* None Selected"));
}

// A Missing line carries the id it shows: choosing it again restores that id.
TEST_F(ItemReferencePagesTest, MissingLinesKeepTheirIds)
{
    Coins().prizeItemIds = {};
    Coins().prizeItemIds[0] = 895;
    static_cast<ItemMakerItem&>(*Set()->FindById(60)).makeItemId = 42;
    // A translation is a pair of input id and output id. The input 4242 is in no item of the file,
    // while the output 1000 is the Blaster.
    static_cast<UpgradeItem&>(*Set()->FindById(70)).translations[0] = {4242, 1000};

    Open(kCoins, ItemPageKind::kCash);
    EXPECT_EQ(Shown(CashPropPage::kPrizeCombo), "* 00895 Missing from current item file.");
    // Moves off the Missing line first, so that choosing it again really has to bring the id back.
    // The line shows 895 padded to five digits, and the id must return as 895.
    Choose(CashPropPage::kPrizeCombo, "Mortar");
    Choose(CashPropPage::kPrizeCombo, "* 00895 Missing from current item file.");
    EXPECT_EQ(Store(kStoreCompare), 0);

    Open(kForge, ItemPageKind::kItemMaker);
    EXPECT_EQ(Shown(ItemMakerPropPage::kItemCombo), "* 00042 Missing from current item file.");
    Choose(ItemMakerPropPage::kItemCombo, "Mortar");
    EXPECT_EQ(Store(kStoreCompare), 1);
    Choose(ItemMakerPropPage::kItemCombo, "* 00042 Missing from current item file.");
    EXPECT_EQ(Store(kStoreCompare), 0);

    // Switching the translation keeps what the combos of the one left show.
    auto* upgrade = Open<UpgradePropPage>(kPlating, ItemPageKind::kUpgrade);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(Shown(UpgradePropPage::kInputCombo), "* 04242 Missing from current item file");
    // Leaving translation 0 saves its combos into the working copy, and coming back shows them
    // again. The input has to be saved as 4242 from its Missing line, not as 0.
    Choose(UpgradePropPage::kTranslationCombo, "3");
    Choose(UpgradePropPage::kTranslationCombo, "0");
    EXPECT_EQ(upgrade->Working()[0].inputItemId, 4242);
    EXPECT_EQ(upgrade->Working()[0].outputItemId, 1000);
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(ItemReferencePagesTest, ItemMakerNeverOffersItselfAndKeepsNegativeQuantities)
{
    Open(kForge, ItemPageKind::kItemMaker);
    EXPECT_FALSE(Lines(ItemMakerPropPage::kItemCombo).contains("Forge"));
    EXPECT_TRUE(Lines(ItemMakerPropPage::kItemCombo).contains("* None Selected"));
    Choose(ItemMakerPropPage::kItemCombo, "Shells");
    Type(ItemMakerPropPage::kQuantityEdit, "-3");
    EXPECT_EQ(Store(kStoreWrite), 1);
    auto& forge = static_cast<ItemMakerItem&>(*record);
    EXPECT_EQ(forge.makeItemId, 2001);
    EXPECT_EQ(forge.quantity, -3);

    // A new item (id 0) is offered no "* None Selected" and selects no line; its id stays 0.
    ItemMakerItem fresh;
    // Loads a record that is in neither the set nor the tree. The fixture's record still points at
    // the forge, so the store below names the new item itself.
    sheet->LoadRecord(fresh);
    EXPECT_FALSE(Lines(ItemMakerPropPage::kItemCombo).contains("* None Selected"));
    EXPECT_EQ(Combo(ItemMakerPropPage::kItemCombo)->GetCurSel(), -1);
    // With no line selected nothing is written, so the answer is 0 for an unchanged record.
    EXPECT_EQ(sheet->StoreRecord(fresh, kStoreWrite), 0);
    EXPECT_EQ(fresh.makeItemId, 0);
}

TEST_F(ItemReferencePagesTest, UpgradeTranslations)
{
    auto& plating = static_cast<UpgradeItem&>(*Set()->FindById(70));
    plating.translations = {};
    // Only translation 2 is filled, so the edits made to translation 0 can be told apart from what
    // was loaded.
    plating.translations[2] = {1000, 1001};
    auto* page = Open<UpgradePropPage>(kPlating, ItemPageKind::kUpgrade);
    ASSERT_TRUE(page);
    EXPECT_EQ(Lines(UpgradePropPage::kTranslationCombo).size(), 16);
    EXPECT_EQ(Lines(UpgradePropPage::kTranslationCombo).front(), "0");
    // The item itself is offered: an upgrade may name itself.
    EXPECT_TRUE(Lines(UpgradePropPage::kInputCombo).contains("Armor Plating"));
    Choose(UpgradePropPage::kInputCombo, "* None Selected");
    Choose(UpgradePropPage::kOutputCombo, "Armor Plating");
    // Moves away from translation 0 before the store. The write must therefore save the edited
    // pair from the working copy as well as the pair on show.
    Choose(UpgradePropPage::kTranslationCombo, "2");
    EXPECT_EQ(Shown(UpgradePropPage::kInputCombo), "Blaster");
    EXPECT_EQ(Shown(UpgradePropPage::kOutputCombo), "Arc Cannon");
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(plating.translations[0].inputItemId, 0);
    // 70 is the plating's own id, kept as its output.
    EXPECT_EQ(plating.translations[0].outputItemId, 70);
    EXPECT_EQ(plating.translations[2].inputItemId, 1000);

    // Another item and back: the page starts at translation 0 again.
    Open(kBlaster, ItemPageKind::kGeneral);
    Open(kPlating, ItemPageKind::kUpgrade);
    // The page was left at translation 2. The pointer from the first Open still serves, because
    // coming back to the item shows the same page object again.
    EXPECT_EQ(page->CurrentTranslation(), 0);
    EXPECT_EQ(Shown(UpgradePropPage::kTranslationCombo), "0");
    EXPECT_EQ(Shown(UpgradePropPage::kOutputCombo), "Armor Plating");
}

TEST_F(ItemReferencePagesTest, CashValuesAndTheirChecks)
{
    Open(kCoins, ItemPageKind::kCash);
    Type(CashPropPage::kCashEdit, "-500");
    // Experience takes values far beyond 16 bits, whereas repair, at its lowest value here, and
    // health are held to -32768 to 32767.
    Type(CashPropPage::kExperienceEdit, "3000000");
    Type(CashPropPage::kRepairEdit, "-32768");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Coins().cash, -500);
    EXPECT_EQ(Coins().experience, 3000000);
    EXPECT_EQ(Coins().repair, -32768);
    Deactivate();
    // One value out of range is enough for validate to answer 0 for the whole page.
    Type(CashPropPage::kHealthEdit, "40000");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-32768, 32767));
    EXPECT_EQ(Store(kStoreValidate), 0);
}

} // namespace

} // namespace gearsmith
