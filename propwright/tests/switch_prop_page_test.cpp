/*
 * Checks the switch page, which splits the objects a switch can trigger into a triggered and an
 * available list. SetUp fills a host with doors, hides and items, and the tests change the one
 * switch record in place, open it, move lines between the lists and store the page back. The
 * switch mode decides what an id means: a door's id in mode 0, a turret group's number in mode 1.
 * A record has to be changed before it is loaded, and an expected message or dialog queued before
 * the step that brings it up.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "kind_page_fixture.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/dialog_result.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/switch_prop_page.h"
#include "platform/ui/controls/file_text.h"

using namespace library;
using namespace propwright::records;
using namespace editorui;

namespace propwright::switch_prop_page_test {

namespace {

using P = SwitchPropPage;

const QString kNoItemFile = QStringLiteral(
    "Since we couldn't open the item file for some reason,\nno use ammo id's will appear in the drop down list "
    "box.\nYou might want to try and fix this before you continue.");

class SwitchPropPageTest : public KindPageTest<SwitchPropPage> {
protected:
    void SetUp() override
    {
        host.AddLio<DoorLio>(1, "Gate");
        host.AddLio<DoorLio>(2, "Hatch");
        host.AddLio<DoorLio>(3, "Portcullis");
        // The tests keep this pointer while more objects are added to the host, so the record must
        // not move when the host grows.
        lever = &host.AddLio<SwitchLio>(4, "Lever");
        host.AddLio<HideLio>(5, "Turret A").hideTurretGroup = 7;
        host.AddLio<HideLio>(6, "Turret B").hideTurretGroup = 7;
        host.AddLio<HideLio>(7, "Crate").hideTurretGroup = 0;
        host.AddLio<HideLio>(8, "Turret C").hideTurretGroup = 4;
        host.AddLio<HideLio>(9, "Turret D").hideTurretGroup = 2000;
        host.AddItem(12, "Key");
        host.AddItem(30, "Cell");
    }
    // Clears the slots first, so no id of an earlier call stays behind and the unused slots hold
    // 0. The copy does not check its length: pass no more ids than the record has slots.
    void Ids(std::initializer_list<int16_t> ids)
    {
        lever->triggerIds = {};
        std::copy(ids.begin(), ids.end(), lever->triggerIds.begin());
    }
    std::vector<int16_t> Stored() const
    {
        return std::vector<int16_t>(lever->triggerIds.begin(), lever->triggerIds.end());
    }
    // Fills up with zeros to the full slot count, so Padded({2}) is a 2 followed by zeros.
    // Compared with Stored, it also catches an id left over in a later slot.
    static std::vector<int16_t> Padded(std::initializer_list<int16_t> ids)
    {
        std::vector<int16_t> all(ids);
        all.resize(P::kTriggerCount);
        return all;
    }
    // Selects these lines of the list (the others not).
    void Select(int list, const QStringList& lines)
    {
        for (int i = 0; i < List(list)->GetCount(); ++i) {
            List(list)->SetSel(i, lines.contains(List(list)->GetText(i)));
        }
    }
    SwitchLio* lever = nullptr;
};

TEST_F(SwitchPropPageTest, ListsShowTheTriggeredObjectsOfTheMode)
{
    struct Case {
        int mode;
        // The list's elements live as long as the cases array because Case is a plain aggregate
        // initialized with braces; a constructor taking the list would leave it dangling.
        std::initializer_list<int16_t> ids;
        QStringList triggered;
        QStringList available;
    };
    const Case cases[] = {
        {0, {2, 123}, {"* 123 Missing from current lio file.", "Hatch"}, {"Gate", "Portcullis"}},
        {0, {}, {}, {"Gate", "Hatch", "Portcullis"}},
        // Turret groups: one line per group some hide carries, none for 0 or 2000.
        {1, {7}, {"Turret Group     7"}, {"Turret Group     4"}},
        {1, {4, 3}, {"* 3 Missing from current lio file.", "Turret Group     4"}, {"Turret Group     7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        lever->switchMode = c.mode;
        Ids(c.ids);
        Open(*lever);
        EXPECT_EQ(Lines(P::kTriggeredList), c.triggered);
        EXPECT_EQ(Lines(P::kAvailableList), c.available);
        EXPECT_EQ(Shown(P::kModeCombo), c.mode == 0 ? "Door" : "Turret");
        // Loading alone must not count as a change, even where the record holds a missing id or,
        // as with {4, 3}, another order than the lines show.
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
}

// The ids of the record loaded are the lists' ids, whatever the page showed before: an edit of
// the list keeps every id it did not touch.
TEST_F(SwitchPropPageTest, AddAndDelKeepTheLoadedIds)
{
    // Opened first so that the page has shown turret groups and no ids before the lever is loaded;
    // ids left from it would spoil the edit below.
    SwitchLio turrets;
    turrets.id = 10;
    turrets.switchMode = 1;
    Open(turrets);
    lever->switchMode = 0;
    Ids({1, 3});
    Open(*lever);
    Select(P::kAvailableList, {"Hatch"});
    page().AddSelected();
    EXPECT_EQ(Lines(P::kTriggeredList), (QStringList{"Gate", "Hatch", "Portcullis"}));
    EXPECT_EQ(Lines(P::kAvailableList), QStringList());
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Stored(), Padded({1, 2, 3}));

    Select(P::kTriggeredList, {"Gate", "Portcullis"});
    // A double click works on the whole selection, as Del does: both Gate and Portcullis leave the
    // list and id 2 moves to the first slot.
    Notify(P::kTriggeredList, platform::Notification::kDoubleClicked);
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Gate", "Portcullis"}));
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Stored(), Padded({2}));
}

// A missing id is shown; any edit of the list drops it, and Del never offers it.
TEST_F(SwitchPropPageTest, MissingIdsGoWithTheFirstEdit)
{
    Ids({123, 1});
    Open(*lever);
    Select(P::kAvailableList, {"Hatch"});
    page().AddSelected();
    EXPECT_EQ(Store(kStoreWrite), 1);
    // The missing 123 leaves a 0 in the first slot and adding does not close the gap, while the
    // Del below gives 1 in the first slot.
    EXPECT_EQ(Stored(), Padded({0, 1, 2}));

    Ids({123, 1});
    Open(*lever);
    Select(P::kTriggeredList, {"* 123 Missing from current lio file."});
    page().DeleteSelected();
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Hatch", "Portcullis"}));
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(Stored(), Padded({1}));
}

TEST_F(SwitchPropPageTest, SixteenTriggeredObjectsTakeNoMore)
{
    // Sixteen doors, ids 11 to 26, clear of the ids SetUp gave out, fill the triggered list and
    // leave the three first doors available.
    for (int id = 11; id <= 26; ++id) {
        host.AddLio<DoorLio>(id, "Door " + std::to_string(id));
    }
    lever->triggerIds = {};
    for (int i = 0; i < 16; ++i) {
        lever->triggerIds[size_t(i)] = int16_t(11 + i);
    }
    Open(*lever);
    ASSERT_EQ(List(P::kTriggeredList)->GetCount(), 16);
    Select(P::kAvailableList, {"Gate", "Hatch"});
    page().AddSelected();
    EXPECT_EQ(List(P::kTriggeredList)->GetCount(), 16);
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Gate", "Hatch", "Portcullis"}));
    // The refused lines left the record's ids as they were, so the page still agrees with it.
    EXPECT_EQ(Store(kStoreCompare), 0);

    // With room for one, the first selected line goes.
    Select(P::kTriggeredList, {"Door 11"});
    // Leaves 15 lines, so of the two selected Gate takes the last place and Hatch stays available.
    page().DeleteSelected();
    Select(P::kAvailableList, {"Gate", "Hatch"});
    page().AddSelected();
    EXPECT_EQ(List(P::kTriggeredList)->GetCount(), 16);
    EXPECT_TRUE(Lines(P::kTriggeredList).contains("Gate"));
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Door 11", "Hatch", "Portcullis"}));
}

TEST_F(SwitchPropPageTest, ChangingTheModeDropsTheIds)
{
    Ids({1, 2});
    Open(*lever);
    // The ids 1 and 2 name doors and would mean turret groups in the new mode, so they cannot be
    // carried over.
    Choose(P::kModeCombo, "Turret");
    EXPECT_EQ(Lines(P::kTriggeredList), QStringList());
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Turret Group     4", "Turret Group     7"}));
    Choose(P::kModeCombo, "Door");
    EXPECT_EQ(Lines(P::kAvailableList), (QStringList{"Gate", "Hatch", "Portcullis"}));
    // The mode is back at Door, so the change reported here comes from the dropped ids.
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(lever->switchMode, 0);
    EXPECT_EQ(Stored(), Padded({}));
}

TEST_F(SwitchPropPageTest, TheTimerEnablesAddAndDel)
{
    Ids({1});
    Open(*lever);
    auto enabled = [this](int id) { return page().Item(id)->isEnabled(); };
    // The buttons are brought in line with the selections when the timer fires, so the test fires
    // it by hand before looking at them. Hiding the sheet must stop it.
    services.timers.Fire(P::kButtonTimer);
    EXPECT_FALSE(enabled(P::kAddButton));
    EXPECT_FALSE(enabled(P::kDelButton));
    Select(P::kAvailableList, {"Hatch"});
    Select(P::kTriggeredList, {"Gate"});
    services.timers.Fire(P::kButtonTimer);
    EXPECT_TRUE(enabled(P::kAddButton));
    EXPECT_TRUE(enabled(P::kDelButton));
    sheet.ShowWindow(false);
    EXPECT_EQ(services.timers.RunningCount(P::kButtonTimer), 0);
}

TEST_F(SwitchPropPageTest, AmmoPickerListsTheItemFile)
{
    lever->useAmmoId = 30;
    Open(*lever);
    EXPECT_EQ(Lines(P::kAmmoCombo), (QStringList{"* No use ammo", "Cell", "Key"}));
    EXPECT_EQ(Shown(P::kAmmoCombo), "Cell");
    Choose(P::kAmmoCombo, "Key");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(lever->useAmmoId, 12);

    // Without an item file the list stays as it was; an id it lacks shows as missing.
    host.items.reset();
    lever->useAmmoId = 99;
    services.messages.Expect({kNoItemFile, std::nullopt, platform::MessageIcon::kStop, platform::MessageButtons::kOk});
    // Loads into the sheet that is already open, so the lines read from the item file earlier are
    // still there. The unknown 99 gets a line of its own, padded to five digits, and is not
    // counted as a change.
    sheet.LoadRecord(*lever);
    services.Verify();
    EXPECT_EQ(Lines(P::kAmmoCombo),
              (QStringList{"* 00099 Missing from current item file.", "* No use ammo", "Cell", "Key"}));
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(SwitchPropPageTest, FrequencyAndLogicAreBoundedByTheirFields)
{
    Open(*lever);
    Type(P::kFrequencyEdit, "40000");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(-100, 32767));
    EXPECT_EQ(Store(kStoreValidate), 0);
    services.Verify();
    // Mends the frequency, with the lowest value taken, so that the next refusal can only be about
    // the logic, one character too long.
    Type(P::kFrequencyEdit, "-100");
    Type(P::kLogicEdit, QString(64, '1'));
    services.messages.Expect(platform::DataExchange::TooLongMessage(63));
    EXPECT_EQ(Store(kStoreValidate), 0);
    services.Verify();
    Type(P::kLogicEdit, "1&2");
    // The offset relies on the order of the control ids: the fifth after this one must stay the
    // field stored as logicOverridesFrequency.
    Type(P::kAmmoOverridesLogicEdit + 5, "-7");
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(lever->frequency, -100);
    EXPECT_EQ(lever->skillLogic, "1&2");
    EXPECT_EQ(lever->logicOverridesFrequency, -7);
}

// The editor's logic comes back cut to the field, without blanks.
TEST_F(SwitchPropPageTest, EditSkillLogicKeepsWhatTheFieldHolds)
{
    host.skills = std::make_unique<SkillSet>(KES_SOURCE_DIR "/library/tests/data/skills_v6.rpg");
    Open(*lever);
    QString logic = QStringLiteral("1 & ") + QString(76, '2');
    services.modal.Expect("Edit current lio's skill logic", [&](QDialog& d) {
        platform::SetControlText(platform::FindControl(&d, 1001), logic);
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
    });
    qobject_cast<QPushButton*>(page().Item(P::kEditLogicButton))->click();
    // The cut comes before the blanks go. The 80 characters typed are cut to 63, which is \"1 & \"
    // and 59 twos, and without blanks 61 remain; the other order would keep 63.
    QString kept = logic.left(63).remove(' ');
    EXPECT_EQ(Text(P::kLogicEdit), kept);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(lever->skillLogic, platform::ToFileText(kept));
}

} // namespace

} // namespace propwright::switch_prop_page_test
