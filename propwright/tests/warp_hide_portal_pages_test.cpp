/*
 * Drives the Warp, Hide and Portal pages through a common fixture. A test opens a record, types or
 * chooses in the controls, then asks the page to validate, compare or write and checks the reply,
 * the record or the text on screen. Messages have to be announced to services.messages before the
 * step that raises them, and Verify then settles them. The Hide tests also replace, mark unread or
 * drop the host's vehicle and item sets to steer what the page can list.
 */
#include <gtest/gtest.h>

#include "kind_page_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/hide_prop_page.h"
#include "propwright/portal_prop_page.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/warp_lio.h"
#include "propwright/unquoted_text.h"
#include "propwright/warp_prop_page.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using platform::DataExchange;
using W = WarpPropPage;
using H = HidePropPage;
using O = PortalPropPage;

using WarpPageTest = KindPageTest<WarpPropPage>;

// The mode number is the combo's line index: 3 shows the fourth line, Team Multiple. 4002 splits
// as 4*1000+2, but only the help speaks of the split; the edit shows the stored number.
TEST_F(WarpPageTest, TheModeSaysWhatItsParameterMeans)
{
    WarpLio warp;
    warp.warpMode = 3;
    warp.warpModeParameter = 4002; // multiple 4, id shift 2: the page keeps the number
    Open(warp);
    EXPECT_EQ(Shown(W::kModeCombo), "Team Multiple");
    EXPECT_EQ(Text(W::kParameterEdit), "4002");
    page().Item(W::kParameterEdit)->setFocus();
    EXPECT_EQ(Text(W::kHelpLine), "Warp Mode Parameter is (multiple*1000+idShift)");
    page().Item(W::kModeCombo)->setFocus();
    EXPECT_EQ(Text(W::kHelpLine),
              "If (teamFreq%multiple==idShift), then they qualify for this warp-point; Warp Mode "
              "Parameter is (multiple*1000+idShift)");
    // The help must change with the selection itself, while focus stays on the combo. The later
    // focus on the edit then shows that the page remembers the new mode and not the loaded 3.
    Choose(W::kModeCombo, "Unassigned");
    EXPECT_EQ(Text(W::kHelpLine),
              "Anybody who does not qualify for any other warp-point will qualify for this one; "
              "Warp Mode Parameter has no meaning");
    page().Item(W::kParameterEdit)->setFocus();
    EXPECT_EQ(Text(W::kHelpLine), "Warp Mode Parameter has no meaning");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(warp.warpMode, 1);
    EXPECT_EQ(warp.warpModeParameter, 4002);
}

TEST_F(WarpPageTest, ValuesAreCheckedAgainstTheirFields)
{
    WarpLio warp;
    Open(warp);
    // The page asks for wider ranges on its 16-bit fields, such as 0 to 65535 for the player
    // count, and the message shows what the field leaves of them: 0 to 32767. The parameter is a
    // plain int, so its 65535 stands.
    ExpectRefused({
        {W::kMinPlayersEdit, "40000", DataExchange::IntRangeMessage(0, 32767)},
        {W::kMinInAreaEdit, "-101", DataExchange::IntRangeMessage(-100, 10000)},
        {W::kGroupEdit, "-65535", DataExchange::IntRangeMessage(-32768, 32767)},
        {W::kParameterEdit, "65536", DataExchange::IntRangeMessage(0, 65535)},
        {W::kLogicEdit, QString(128, '1'), DataExchange::TooLongMessage(127)},
    });
    Type(W::kParameterEdit, "65535");
    Type(W::kLogicEdit, QString(127, '1'));
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(warp.warpModeParameter, 65535);
    EXPECT_EQ(warp.skillLogic, std::string(127, '1'));

    // A mode the combo has no line for is kept.
    warp.warpMode = 9;
    // Mode 9 lies past the five lines, so nothing is selected. The compare must still find no
    // difference, or merely viewing the record would count as an edit.
    Open(warp);
    EXPECT_EQ(Shown(W::kModeCombo), "");
    EXPECT_EQ(Store(kStoreCompare), 0);
}

const QString kNoVehicleFile = QStringLiteral(
    "Since we couldn't open the vehicle file for some reason,\nno vehicle id's will appear in the drop down list "
    "box.\nYou might want to try and fix this before you continue.");
const QString kNoItemFile = QStringLiteral(
    "Since we couldn't open the item file for some reason,\nno hide id's will appear in the drop down list "
    "box.\nYou might want to try and fix this before you continue.");

class HidePageTest : public KindPageTest<HidePropPage> {
protected:
    void SetUp() override
    {
        // Rover and Blaster share id 12, so only the sign of a hide id can tell them apart.
        host.AddVehicle(12, "Rover");
        host.AddVehicle(3, "Tank");
        host.AddItem(12, "Blaster");
    }
    void ExpectStop(const QString& text)
    {
        services.messages.Expect({text, std::nullopt, platform::MessageIcon::kStop, platform::MessageButtons::kOk});
    }
};

// Vehicles are picked under their negated ids, items under their own.
TEST_F(HidePageTest, HideIdsNameVehiclesAndItems)
{
    struct Case {
        int hideId;
        QString shown;
    };
    // The number is padded to five places and a minus sign takes one of them: 123 gives 00123, -7
    // gives -0007. 0 names neither kind and has its own line.
    const Case cases[] = {
        {-12, "V Rover"},
        {12, "I Blaster"},
        {0, "* None Selected"},
        {123, "* 00123 Missing from current hide id files."},
        {-7, "* -0007 Missing from current hide id files."},
    };
    HideLio hide;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hideId);
        hide.hideId = c.hideId;
        Open(hide);
        EXPECT_EQ(Shown(H::kHideIdCombo), c.shown);
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
    // The list was last built for -7, whose missing line stands first; mid(1) skips it and leaves
    // the lines that do not depend on the record.
    EXPECT_EQ(Lines(H::kHideIdCombo).mid(1), (QStringList{"* None Selected", "I Blaster", "V Rover", "V Tank"}));
    Choose(H::kHideIdCombo, "V Tank");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(hide.hideId, -3);
}

// A file that is there but could not be read lists nothing, and says so of an id it cannot name:
// the id is not known to be missing from it.
TEST_F(HidePageTest, AnIdOfAFileNotReadIsNotCalledMissing)
{
    // Each unread row pairs the set with an id of its own kind, negative for vehicles and positive
    // for items. In the last row both sets count as read and are empty, so the id is reported
    // missing.
    const struct {
        const char* notRead;
        bool vehicles, items;
        int hideId;
        const char* shown;
    } rows[] = {
        {"vehicles", true, false, -7, "* -0007 Current hide id files not read."},
        {"items", false, true, 123, "* 00123 Current hide id files not read."},
        {"none", false, false, 123, "* 00123 Missing from current hide id files."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.notRead);
        // Fresh empty sets for each row drop the fixture's entries and the unread mark of the row
        // before.
        host.vehicles = std::make_unique<vehicles::VehicleSet>();
        host.items = std::make_unique<library::ItemSet>();
        if (r.vehicles) {
            host.vehicles->MarkUnread();
        }
        if (r.items) {
            host.items->MarkUnread();
        }
        HideLio hide;
        hide.hideId = r.hideId;
        Open(hide);
        services.Verify();
        EXPECT_EQ(Shown(H::kHideIdCombo), r.shown);
    }
}

TEST_F(HidePageTest, AFileThatCannotBeHadKeepsThePreviousList)
{
    HideLio hide;
    hide.hideId = -12;
    Open(hide);
    // A null set, unlike an unread one, raises the stop message and leaves the list as last built,
    // so -12 still finds Rover.
    host.vehicles.reset();
    ExpectStop(kNoVehicleFile);
    sheet.LoadRecord(hide);
    services.Verify();
    EXPECT_EQ(Shown(H::kHideIdCombo), "V Rover");

    host.AddVehicle(40, "Jeep");
    // Vehicles can be had again but items cannot, and one absent set is enough to keep the whole
    // old list: Jeep must not appear.
    host.items.reset();
    ExpectStop(kNoItemFile);
    sheet.LoadRecord(hide);
    services.Verify();
    EXPECT_FALSE(Lines(H::kHideIdCombo).contains("V Jeep"));

    // With no list ever built, -12 is missing.
    HideLio other;
    other.hideId = -12;
    KindPageTest<HidePropPage>::Sheet fresh(&host);
    // The items were already dropped above, so both sets are absent, yet only the vehicle message
    // is expected: the page does not go on to report the items.
    host.vehicles.reset();
    // Once as the page is shown (said once its building has ended), once as the record is loaded.
    ExpectStop(kNoVehicleFile);
    fresh.Create(&view);
    RunPosted();
    services.Verify();
    ExpectStop(kNoVehicleFile);
    fresh.LoadRecord(other);
    services.Verify();
    EXPECT_EQ(fresh.page->ItemText(H::kHideIdCombo), "* -0012 Missing from current hide id files.");
}

TEST_F(HidePageTest, TheAnnounceMessageHoldsNoCommaAndIsCut)
{
    HideLio hide;
    Open(hide);
    struct Case {
        QString typed;
        QString refusal;
    };
    for (const Case& c : {Case{QString(128, 'a'), DataExchange::TooLongMessage(127)},
                          Case{"Take it, now", QString(kUnquotedRefusal)}}) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        Type(H::kMessageEdit, c.typed);
        services.messages.Expect(c.refusal);
        EXPECT_EQ(Store(kStoreValidate), 0);
        services.Verify();
    }
    // 126 letters and the quote make 127 characters, the longest text taken. The quote is stored
    // as a single one, which keeps the length.
    Type(H::kMessageEdit, QString(126, 'a') + "\"");
    EXPECT_EQ(Store(kStoreWrite), 1);
    // Built by appending: gcc 12 warns of an overlapping copy (a false positive) on string + "'".
    std::string cut(126, 'a');
    cut += '\'';
    EXPECT_EQ(hide.announceMessage, cut);
}

TEST_F(HidePageTest, ValuesAreCheckedAgainstTheirFields)
{
    HideLio hide;
    Open(hide);
    ExpectRefused({
        {H::kInitialCountEdit, "65535", DataExchange::IntRangeMessage(0, 32767)},
        {H::kAttemptDelayEdit, "100001", DataExchange::IntRangeMessage(0, 100000)},
        {H::kMaxInLevelEdit, "40000", DataExchange::IntRangeMessage(-100, 32767)},
        {H::kTurretGroupEdit, "2001", DataExchange::IntRangeMessage(0, 2000)},
        {H::kClumpRadiusEdit, "32768", DataExchange::IntRangeMessage(-32768, 32767)},
    });
    Type(H::kAttemptDelayEdit, "100000");
    Type(H::kRtsStateEdit, "-1");
    Type(H::kTurretGroupEdit, "2000");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(hide.attemptDelay, 100000);
    EXPECT_EQ(hide.hideTurretGroup, 2000);
}

using PortalPageTest = KindPageTest<PortalPropPage>;

TEST_F(PortalPageTest, TheLogicHoldsNoCommaAndValuesFitTheirFields)
{
    PortalLio portal;
    Open(portal);
    // "1,2" is well within the length limit, so it is the comma that gets it refused.
    ExpectRefused({
        {O::kLogicEdit, "1,2", QString(kUnquotedRefusal)},
        {O::kLogicEdit, QString(128, '1'), DataExchange::TooLongMessage(127)},
        {O::kFrequencyEdit, "65535", DataExchange::IntRangeMessage(-100, 32767)},
        {O::kReuseDelayEdit, "100000", DataExchange::IntRangeMessage(-100, 32767)},
        {O::kWarpGroupEdit, "-65535", DataExchange::IntRangeMessage(-32768, 32767)},
        {O::kGravityEdit, "10001", DataExchange::IntRangeMessage(-10000, 10000)},
    });
    Type(O::kLogicEdit, QString(127, '1'));
    Type(O::kDamageIgnoreEdit, "32767");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(portal.skillLogic, std::string(127, '1'));
    EXPECT_EQ(portal.damageIgnoreTime, 32767);
}

} // namespace

} // namespace propwright
