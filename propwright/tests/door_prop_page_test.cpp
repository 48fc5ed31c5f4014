/*
 * Tests the door page against a fake host that holds three doors and a switch. Each test opens a
 * door on the page, and most then type or choose a value and run the page's store passes. Compare
 * answers 0 while nothing differs from the record, validate answers 1 for values it takes and 0
 * after a refusal message, and write answers 1 when it changed the record. The link tests also
 * depend on which ids and names SetUp gives the host's objects.
 */
#include <gtest/gtest.h>

#include "kind_page_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/door_prop_page.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/switch_lio.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using P = DoorPropPage;
using platform::DataExchange;

class DoorPropPageTest : public KindPageTest<DoorPropPage> {
protected:
    void SetUp() override
    {
        // The host's set owns this door; gate only points at it, so the tests can set its link and
        // read back what was written. The switch and the two doors of one name are there for the
        // picker tests.
        gate = &host.AddLio<DoorLio>(1, "Gate");
        host.AddLio<SwitchLio>(2, "Lever");
        host.AddLio<DoorLio>(3, "Hatch");
        host.AddLio<DoorLio>(4, "Hatch");
    }
    DoorLio* gate = nullptr;
};

// Every value goes to its field; the 16-bit fields refuse what they cannot hold.
TEST_F(DoorPropPageTest, ValuesAreCheckedAgainstTheirFields)
{
    // The member pointer lets one loop check different fields. A row with a refusal never reaches
    // the check of stored.
    struct Case {
        int edit;
        QString typed;
        QString refusal; // empty: taken
        int16_t DoorLio::*field;
        int16_t stored;
    };
    const Case cases[] = {
        {P::kPhysicsXEdit, "40000", DataExchange::IntRangeMessage(-32768, 32767), &DoorLio::physicsX, 0},
        {P::kPhysicsXEdit, "-32768", {}, &DoorLio::physicsX, -32768},
        {P::kPhysicsYEdit, "-1000000", DataExchange::IntRangeMessage(-32768, 32767), &DoorLio::physicsY, 0},
        {P::kPhysicsWidthEdit, "32767", {}, &DoorLio::physicsWidth, 32767},
        {P::kPhysicsHeightEdit, "12", {}, &DoorLio::physicsHeight, 12},
        {P::kOpenOddsEdit, "65535", DataExchange::IntRangeMessage(0, 32767), &DoorLio::openOdds, 0},
        {P::kOpenOddsEdit, "-1", DataExchange::IntRangeMessage(0, 32767), &DoorLio::openOdds, 0},
        {P::kOpenOddsEdit, "1000", {}, &DoorLio::openOdds, 1000},
        {P::kInitialStateEdit, "40000", DataExchange::IntRangeMessage(-32768, 32767), &DoorLio::initialState, 0},
        {P::kInverseStateEdit, "-5", {}, &DoorLio::inverseState, -5},
    };
    // Each row gets a new door, so no value carries over from the row before and a nonzero stored
    // value counts as a change.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        DoorLio door;
        door.id = 9;
        Open(door);
        EXPECT_EQ(Store(kStoreCompare), 0);
        Type(c.edit, c.typed);
        if (!c.refusal.isEmpty()) {
            // The message comes up during the validate pass, so it has to be expected before Store
            // runs. 40000, for one, would wrap to -25536 in a signed 16-bit field.
            services.messages.Expect(c.refusal);
            EXPECT_EQ(Store(kStoreValidate), 0);
            services.Verify();
            continue;
        }
        EXPECT_EQ(Store(kStoreValidate), 1);
        EXPECT_EQ(Store(kStoreWrite), c.stored != 0 ? 1 : 0);
        EXPECT_EQ(door.*c.field, c.stored);
    }
}

TEST_F(DoorPropPageTest, LinkedDoorPickerListsTheOtherDoors)
{
    gate->linkedId = 3;
    Open(*gate);
    // Neither Gate itself nor the switch Lever is offered, which leaves the no-link line and the
    // two hatches.
    EXPECT_EQ(Lines(P::kLinkedCombo), (QStringList{"* No link", "Hatch", "Hatch"}));
    EXPECT_EQ(Shown(P::kLinkedCombo), "Hatch");
    EXPECT_EQ(Store(kStoreCompare), 0);
    Choose(P::kLinkedCombo, "* No link");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(gate->linkedId, 0);

    // Two doors of one name keep their own ids.
    gate->linkedId = 4;
    Open(*gate);
    EXPECT_EQ(Store(kStoreCompare), 0);
    Combo(P::kLinkedCombo)->SetCurSel(Combo(P::kLinkedCombo)->GetCurSel() == 1 ? 2 : 1);
    Notify(P::kLinkedCombo, platform::Notification::kSelChange);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(gate->linkedId, 3);
}

TEST_F(DoorPropPageTest, ALinkToNoDoorShowsTheMissingLine)
{
    struct Case {
        int16_t linked;
        QString shown;
    };
    // 123 is the id of no object at all. The message pads ids to five digits, so 2 reads 00002.
    for (const Case& c :
         {Case{123, "* 00123 Missing from current lio file."}, Case{2, "* 00002 Missing from current lio file."},
          Case{1, "* 00001 Missing from current lio file."}}) {
        SCOPED_TRACE(c.linked);
        // A switch is no door, and a door never follows itself.
        gate->linkedId = c.linked;
        Open(*gate);
        EXPECT_EQ(Shown(P::kLinkedCombo), c.shown);
        EXPECT_EQ(Store(kStoreCompare), 0);
        // Going to a hatch and back must compare equal: the missing line stands for the stored id,
        // not for no link, so a user who returns to it loses nothing.
        Choose(P::kLinkedCombo, "Hatch");
        Choose(P::kLinkedCombo, c.shown);
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
}

TEST_F(DoorPropPageTest, FocusShowsTheHelpSentence)
{
    Open(*gate);
    page().Item(P::kOpenOddsEdit)->setFocus();
    EXPECT_EQ(Text(P::kHelpLine),
              "Odds of opening percentage. ( 1000 = always opens, 0 = never opens / server "
              "controlled, 500 = 50% change of opening )");
    // Moving the focus on shows that the sentence follows the focused field.
    page().Item(P::kInitialStateEdit)->setFocus();
    EXPECT_EQ(Text(P::kHelpLine), "initial door state: 0=closed, 1=open");
}

} // namespace

} // namespace propwright
