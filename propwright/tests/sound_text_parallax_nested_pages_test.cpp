/*
 * Drives four level object pages as a user would: a record is loaded, controls are typed into or
 * chosen, and a store call sets the page against the record. A compare gives 0 while the two
 * agree, a validate gives 0 when a value is refused, and a write gives 1 and puts the values into
 * the record. An expected message has to be queued before the step that raises it.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "editorui/nested_prop_sheet.h"
#include "kind_page_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/nested_lio_style.h"
#include "propwright/parallax_prop_page.h"
#include "propwright/records/nested_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/sound_lio_prop_page.h"
#include "propwright/text_prop_page.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright::sound_text_parallax_nested_pages_test {

namespace {

using platform::DataExchange;
using S = SoundLioPropPage;
using T = TextPropPage;
using X = ParallaxPropPage;

using SoundPageTest = KindPageTest<SoundLioPropPage>;

// The refused numbers lie outside the range their message names, some by one: 16961 is just above
// 16960, -2 just below -1. Volume ends at -32767, so -32768 is refused although a signed 16-bit
// number could hold it.
TEST_F(SoundPageTest, ValuesAreCheckedAgainstTheirFields)
{
    SoundLio sound;
    Open(sound);
    EXPECT_EQ(Store(kStoreCompare), 0);
    ExpectRefused({
        {S::kTriggerDelayEdit, "16961", DataExchange::IntRangeMessage(-100, 16960)},
        {S::kFrequencyEdit, "-2", DataExchange::IntRangeMessage(-1, 32767)},
        {S::kPlayOddsEdit, "1001", DataExchange::IntRangeMessage(0, 1000)},
        {S::kVolumeEdit, "-32768", DataExchange::IntRangeMessage(-32767, 32767)},
        {S::kMinPlayersEdit, "40000", DataExchange::IntRangeMessage(0, 32767)},
        {S::kMaxPlayersEdit, "100000", DataExchange::IntRangeMessage(0, 32767)},
    });
    Type(S::kTriggerDelayEdit, "16960");
    Type(S::kInactiveFrameEdit, "10000");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(sound.triggerDelay, 16960);
    EXPECT_EQ(sound.inactiveFrame, 10000);
}

using TextPageTest = KindPageTest<TextPropPage>;

// The line quotes the message: a double quote typed is stored as a single one.
TEST_F(TextPageTest, MessageQuotesBecomeSingle)
{
    struct Case {
        QString typed;
        std::string stored;
    };
    const Case cases[] = {
        {"He said \"go\"", "He said 'go'"},
        {"It's fine", "It's fine"},
        {QString(255, 'm'), std::string(255, 'm')},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TextLio text;
        // An old text in the record shows that the empty message is really written over it.
        text.message = "old";
        Open(text);
        Type(T::kMessageEdit, c.typed);
        EXPECT_EQ(Store(kStoreWrite), 1);
        EXPECT_EQ(text.message, c.stored);
        // The record now holds single quotes where double ones were typed, yet the page must count
        // as unchanged right after the write.
        EXPECT_EQ(Store(kStoreCompare), 0);
    }
    TextLio text;
    Open(text);
    Type(T::kMessageEdit, QString(256, 'm'));
    services.messages.Expect(DataExchange::TooLongMessage(255));
    EXPECT_EQ(Store(kStoreValidate), 0);
}

TEST_F(TextPageTest, FontColorAndFrequency)
{
    TextLio text;
    // The record holds a number and the list shows a name: 14 appears as Black, and choosing Dark
    // Cyan stores 13.
    text.fontColor = 14;
    Open(text);
    EXPECT_EQ(Lines(T::kColorCombo).size(), 15);
    EXPECT_EQ(Lines(T::kColorCombo).front(), "Gray");
    EXPECT_EQ(Shown(T::kColorCombo), "Black");
    Choose(T::kColorCombo, "Dark Cyan");
    // Cut to sixteen bits, -65535 would turn into 1 and pass, so the range has to be checked on
    // the whole number typed.
    Type(T::kFrequencyEdit, "-65535");
    services.messages.Expect(DataExchange::IntRangeMessage(-32768, 32767));
    EXPECT_EQ(Store(kStoreValidate), 0);
    services.Verify();
    Type(T::kFrequencyEdit, "-1");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(text.fontColor, 13);
    EXPECT_EQ(text.frequency, -1);
}

using ParallaxPageTest = KindPageTest<ParallaxPropPage>;

TEST_F(ParallaxPageTest, DistancesAreSixteenBitsAndSayNothing)
{
    ParallaxLio layer;
    Open(layer);
    EXPECT_EQ(Text(X::kNearEdit), "20");
    EXPECT_EQ(Text(X::kFarEdit), "40");
    // The help line is filled first, because a line that was empty from the start would not show
    // that taking the focus clears it.
    page().SetHelpText("stale");
    page().Item(X::kFarEdit)->setFocus();
    EXPECT_EQ(Text(X::kHelpLine), "");
    Type(X::kQuantityEdit, "32768");
    services.messages.Expect(DataExchange::IntRangeMessage(-32768, 32767));
    EXPECT_EQ(Store(kStoreValidate), 0);
    services.Verify();
    Type(X::kQuantityEdit, "-3");
    Type(X::kNearEdit, "-32768");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(layer.quantity, -3);
    EXPECT_EQ(layer.nearDistance, -32768);
}

class NestedLioPageTest : public platform::testing_support::UiTest {
public:
    // The order of these members matters: page is bound to what sheet returns, so sheet must be
    // built before it, and view, declared first, outlives the sheet created on it.
    QWidget view;
    NestedPropSheet<NestedLio> sheet{NestedLioStyle(), "Nested"};
    NestedPropPage<NestedLio>& page = sheet.Page();
};

TEST_F(NestedLioPageTest, FileNamesIdsAndNames)
{
    NestedLio nested;
    nested.id = 5;
    nested.name = "Outer";
    sheet.Create(&view);
    sheet.LoadRecord(nested);
    EXPECT_EQ(page.ItemText(kNestedFileStatic), "None Selected");
    EXPECT_EQ(sheet.StoreRecord(nested, kStoreCompare), 0);

    // A name of 31 characters is taken, one of 32 refused with the message.
    services.fileDialogs.ExpectOpen(QStringLiteral("/levels/") + QString(27, 'n') + ".lio")
        .ExpectOpen(QStringLiteral("/levels/") + QString(28, 'n') + ".lio");
    // With its extension, 27 letters make 31 characters and 28 make 32; the folder is not counted,
    // as the name kept is the part after the last slash.
    services.messages.Expect({"Nested lio filenames are limited to 32 characters in length.\nThe file you selected "
                              "is being ignored.",
                              std::nullopt, platform::MessageIcon::kNone, platform::MessageButtons::kOk});
    auto* choose = qobject_cast<QPushButton*>(page.Item(kNestedChooseButton));
    // The clicks take the queued answers in order: the first sets the name, the second is refused
    // and must leave that name standing.
    choose->click();
    choose->click();
    services.Verify();
    const platform::FileDialogRequest& request = services.fileDialogs.Requests().front();
    EXPECT_EQ(request.title, "Select a lio file");
    EXPECT_EQ(request.filter, "Lio Files (*.lio)|*.lio||");
    EXPECT_EQ(request.defaultExtension, "lio");
    EXPECT_EQ(page.ItemText(kNestedFileStatic), QString(27, 'n') + ".lio");

    page.SetItemText(kNestedIdEdit, "2048");
    services.messages.Expect(DataExchange::IntRangeMessage(0, 2047));
    EXPECT_EQ(sheet.StoreRecord(nested, kStoreValidate), 0);
    services.Verify();
    page.SetItemText(kNestedIdEdit, "9");
    page.SetItemText(kNestedNameEdit, "The \"inner\" one");
    // Starts at 0 so that the 1 can come only from the store, which reports that the id went from
    // 5 to 9.
    int idChanged = 0;
    EXPECT_EQ(sheet.StoreRecord(nested, kStoreWrite, &idChanged), 1);
    EXPECT_EQ(idChanged, 1);
    EXPECT_EQ(nested.id, 9);
    EXPECT_EQ(nested.name, "The 'inner' one");
    EXPECT_EQ(nested.nestedFile, std::string(27, 'n') + ".lio");

    // No file: written empty.
    NestedLio none;
    none.nestedFile = "";
    sheet.LoadRecord(none);
    // Put in after the load, so the page knows nothing of it; the store has to write the empty
    // name over it and count that as a change.
    none.nestedFile = "stale.lio";
    EXPECT_EQ(sheet.StoreRecord(none, kStoreWrite), 1);
    EXPECT_EQ(none.nestedFile, "");
}

} // namespace

} // namespace propwright::sound_text_parallax_nested_pages_test
