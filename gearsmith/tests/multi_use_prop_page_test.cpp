/*
 * Opens the multi-use page on item 3000 of the loaded set and checks how the slot selector, the
 * child combo and the offset edit act on its list of children. The page edits a working copy:
 * Choose and Type go through the controls, Working() shows the copy and Ids() reads the record
 * itself. Store then validates, compares or writes back. A test that alters the record by hand
 * calls LoadRecord before it looks at the page again.
 */
#include <gtest/gtest.h>

#include "gearsmith/multi_use_prop_page.h"
#include "item_page_fixture.h"
#include "library/multi_use_item.h"
#include "platform/ui/dialogs/data_exchange.h"

using namespace library;
using namespace editorui;

namespace gearsmith::multi_use_prop_page_test {

namespace {

const QStringList kMedkit{"Multi-Use Items", "Unknown", "Medkit"};
using P = MultiUsePropPage;

MultiUseChild Child(int16_t id, int16_t dx = 0)
{
    MultiUseChild c;
    c.childItemId = id;
    c.deltaX = dx;
    return c;
}

class MultiUsePropPageTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        // The order matters: the set must be loaded before Medkit() can look into it, and the
        // children must be in place before Open shows them.
        ItemPageTest::SetUp();
        StartOnItems();
        // Blaster, Arc Cannon and Mortar, then the end of the list.
        Medkit().children = {};
        // The offsets 1, 2 and 3 differ so that a test can tell which child ended up in which
        // slot.
        Medkit().children[0] = Child(1000, 1);
        Medkit().children[1] = Child(1001, 2);
        Medkit().children[2] = Child(1002, 3);
        page = Open<P>(kMedkit, ItemPageKind::kMultiUse);
        ASSERT_TRUE(page);
    }
    // Item 3000 must exist and be a multi-use item; neither the lookup nor the cast is checked.
    MultiUseItem& Medkit() { return static_cast<MultiUseItem&>(*Set()->FindById(3000)); }
    void DropDownSlots()
    {
        platform::NotifyEvent event;
        event.id = P::kSlotCombo;
        event.code = platform::Notification::kDropDown;
        page->OnNotify(event);
    }
    // Only trailing zeros are cut, so a gap stays visible: 1000, 0, 1002, 0 reads as 1000, 0,
    // 1002.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const MultiUseChild& c : static_cast<MultiUseItem&>(*Set()->FindById(3000)).children) {
            ids.push_back(c.childItemId);
        }
        while (!ids.empty() && ids.back() == 0) {
            ids.pop_back();
        }
        return ids;
    }

    P* page = nullptr;
};

TEST_F(MultiUsePropPageTest, SlotsEndWithANewEmptyOne)
{
    EXPECT_EQ(Lines(P::kSlotCombo), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(Combo(P::kChildCombo)->Text(), "Blaster");
    EXPECT_EQ(Text(P::kDeltaXEdit), "1");
    EXPECT_EQ(Store(kStoreCompare), 0);

    Choose(P::kSlotCombo, "4");
    EXPECT_EQ(Combo(P::kChildCombo)->Text(), "* None Selected");
    Choose(P::kChildCombo, "Shells");
    DropDownSlots();
    EXPECT_EQ(Lines(P::kSlotCombo), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 1001, 1002, 2001}));
}

TEST_F(MultiUsePropPageTest, AnEmptiedSlotIsCompactedAway)
{
    Choose(P::kSlotCombo, "2");
    Choose(P::kChildCombo, "* None Selected");
    DropDownSlots();
    // The selector ends at the emptied slot; the slots after it stay in the working list.
    EXPECT_EQ(Lines(P::kSlotCombo), QStringList({"1", "2"}));
    // Slot 3 is index 2; until the store, the emptied slot still lies in front of it.
    EXPECT_EQ(page->Working()[2].childItemId, 1002);
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 1002}));
    // Offset 3 came along with child 1002, so the whole entry moved up and not just its id.
    EXPECT_EQ(Medkit().children[1].deltaX, 3);

    sheet->LoadRecord(*record);
    EXPECT_EQ(Lines(P::kSlotCombo), QStringList({"1", "2", "3"}));
}

TEST_F(MultiUsePropPageTest, EmptyingTheLastChildShortensTheList)
{
    Choose(P::kSlotCombo, "3");
    Choose(P::kChildCombo, "* None Selected");
    EXPECT_EQ(Store(kStoreCompare), 1);
    Store(kStoreWrite);
    EXPECT_EQ(Ids(), (std::vector<int>{1000, 1001}));
}

// Every child of 0 or less is empty: one after an unresolved entry moves up, not away.
TEST_F(MultiUsePropPageTest, CompactionTable)
{
    struct Case {
        std::vector<int16_t> ids;
        std::vector<int16_t> compacted;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3}}, {{1, 0, 3}, {1, 3}}, {{1, -1, 3}, {1, 3}}, {{0, -5, 7}, {7}}, {{}, {}},
    };
    for (const Case& c : cases) {
        P::Children working{};
        for (size_t i = 0; i < c.ids.size(); ++i) {
            working[i] = Child(c.ids[i], int16_t(i));
        }
        P::Children compacted = P::Compact(working);
        // Goes through the whole array, so the tail behind the kept entries must read 0 too: 0,
        // -5, 7 becomes 7 followed by zeros.
        for (size_t i = 0; i < compacted.size(); ++i) {
            EXPECT_EQ(compacted[i].childItemId, i < c.compacted.size() ? c.compacted[i] : 0) << i;
        }
    }
}

TEST_F(MultiUsePropPageTest, OwnItemAndMissingChildren)
{
    // The medkit is offered as its own child only while the shown slot already holds it, as slot 1
    // does below.
    EXPECT_FALSE(Lines(P::kChildCombo).contains("Medkit"));
    Medkit().children[0] = Child(3000);
    Medkit().children[1] = Child(4321);
    sheet->LoadRecord(*record);
    EXPECT_EQ(Combo(P::kChildCombo)->Text(), "Medkit");
    Choose(P::kSlotCombo, "2");
    EXPECT_EQ(Combo(P::kChildCombo)->Text(), "* 04321 Missing from current item file");
    EXPECT_FALSE(Lines(P::kChildCombo).contains("Medkit"));
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(MultiUsePropPageTest, AMalformedOffsetStillSwitchesSlots)
{
    Deactivate();
    Type(P::kDeltaXEdit, "4x");
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    Choose(P::kSlotCombo, "2");
    EXPECT_EQ(page->CurrentSlot(), 1);
    EXPECT_EQ(Text(P::kDeltaXEdit), "2");
    // The refused "4x" is not read as 4; slot 1 keeps its offset of 1.
    EXPECT_EQ(page->Working()[0].deltaX, 1);
}

TEST_F(MultiUsePropPageTest, AllThirtyThreeChildrenAreKept)
{
    for (size_t i = 0; i < Medkit().children.size(); ++i) {
        Medkit().children[i] = Child(1000, int16_t(i));
    }
    sheet->LoadRecord(*record);
    // With each slot filled there is no room for a new empty one, so the selector stops at the
    // maximum.
    EXPECT_EQ(Lines(P::kSlotCombo).size(), MultiUseItem::kMaxChildren);
    EXPECT_EQ(Store(kStoreCompare), 0);
}

} // namespace

} // namespace gearsmith::multi_use_prop_page_test
