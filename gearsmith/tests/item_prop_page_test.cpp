/*
 * Drives the General page of an item's sheet through its controls and checks both what the page
 * shows and what a store puts into the record. A typical test changes the record in the set, opens
 * the item so that the page loads it, edits controls, then stores with the validate, compare or
 * write mode. Validate answers 1 when the values are accepted, compare answers 0 when page and
 * record agree, and write answers 1 when it changed the record. Messages and dialogs are expected
 * before the call that raises them, because that call runs them to their end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>

#include "gearsmith/item_prop_page.h"
#include "platform/testing_core/comma_decimal_locale.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/layout/dialog_result.h"
#include "item_page_fixture.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/controls/notification.h"

using namespace editorui;

namespace gearsmith {

namespace {

// A second item of category "Guns" under another top-level node, so a test can leave the Blaster
// and still know which category to expect.
const QStringList kCells{"Ammo Items", "Guns", "Blaster Cells"};

class ItemPropPageTest : public ItemPageTest {
protected:
    void SetUp() override
    {
        ItemPageTest::SetUp();
        StartOnItems();
    }
};

TEST_F(ItemPropPageTest, ShowsTheRecordAndAnUneditedRecordIsUnchanged)
{
    // Weights are held in thousandths, so 4007 must show as "4.007". The record is changed before
    // Open because selecting the item is what loads it into the page.
    Set()->FindById(1000)->weight = 4007;
    ItemPropPage* page = Open<ItemPropPage>(kBlaster, ItemPageKind::kGeneral);
    ASSERT_TRUE(page);
    EXPECT_EQ(Text(ItemPropPage::kIdEdit), "1000");
    EXPECT_EQ(Text(ItemPropPage::kNameEdit), "Blaster");
    EXPECT_EQ(Combo(ItemPropPage::kCategoryCombo)->Text(), "Guns");
    EXPECT_EQ(Combo(ItemPropPage::kCategoryCombo)->GetLBText(Combo(ItemPropPage::kCategoryCombo)->GetCurSel()), "Guns");
    EXPECT_EQ(Text(ItemPropPage::kWeightEdit), "4.007");
    EXPECT_EQ(
        Lines(ItemPropPage::kPickupModeCombo),
        QStringList({"Manual", "Manual Auto All", "Manual Auto Need", "Auto All", "Auto Need", "Auto Have None"}));
    EXPECT_EQ(Store(kStoreValidate), 1);
    // A display that lost digits, such as "4.01" for 4007, would make this 1 and mark an item as
    // changed merely for being viewed.
    EXPECT_EQ(Store(kStoreCompare), 0);

    // Fewer than three decimals still scale by 1000: "0.01" becomes 10.
    Type(ItemPropPage::kWeightEdit, "0.01");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->weight, 10);
}

TEST_F(ItemPropPageTest, ThousandthsKeepTheirDecimalPointUnderACommaLocale)
{
    // Must outlive the steps below, since both the showing and the parsing of the number are
    // checked under this locale.
    CommaDecimalLocale german;
    if (!german.Active())
        GTEST_SKIP() << "no locale with a decimal comma";
    Set()->FindById(1000)->weight = 4007;
    Open(kBlaster, ItemPageKind::kGeneral);
    EXPECT_EQ(Text(ItemPropPage::kWeightEdit), "4.007");
    Type(ItemPropPage::kWeightEdit, "2.5");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->weight, 2500);
    // A comma is no decimal point in these files.
    Deactivate();
    Type(ItemPropPage::kWeightEdit, "2,5");
    services.messages.Expect(platform::DataExchange::MalformedNumberMessage());
    EXPECT_EQ(Store(kStoreValidate), 0);
}

TEST_F(ItemPropPageTest, AnEmptyCategoryBecomesUnknownWithoutAChange)
{
    // The page names the empty category in the record itself while loading. That is why compare
    // finds no difference afterwards and the document stays unmodified.
    Set()->FindById(1000)->category.clear();
    Open(kBlaster, ItemPageKind::kGeneral);
    EXPECT_EQ(record->category, "Unknown");
    EXPECT_EQ(Combo(ItemPropPage::kCategoryCombo)->Text(), "Unknown");
    EXPECT_EQ(Store(kStoreCompare), 0);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(ItemPropPageTest, ATypedCategoryJoinsTheListAtTheNextStore)
{
    Open(kBlaster, ItemPageKind::kGeneral);
    EXPECT_FALSE(Lines(ItemPropPage::kCategoryCombo).contains("Lasers"));
    Combo(ItemPropPage::kCategoryCombo)->SetText("Lasers");
    // Validating is enough to add the typed category to the view's list, at its front. The record
    // still holds "Guns" at this point, so the compare that follows answers 1.
    EXPECT_EQ(Store(kStoreValidate), 1);
    EXPECT_EQ(Store(kStoreCompare), 1);
    EXPECT_EQ(view->CategoryList().front(), "Lasers");

    // Another record's combo offers it; its own category is still selected.
    Store(kStoreWrite);
    Open(kCells, ItemPageKind::kGeneral);
    EXPECT_TRUE(Lines(ItemPropPage::kCategoryCombo).contains("Lasers"));
    EXPECT_EQ(Combo(ItemPropPage::kCategoryCombo)->Text(), "Guns");
}

// A value the record's field cannot hold is refused, not cut; texts are limited to their field.
TEST_F(ItemPropPageTest, ValuesTheFieldsCannotHoldAreRefused)
{
    struct Case {
        int control;
        QString typed;
        QString message;
    };
    // The limits follow the fields: the counts take 16 signed bits, ids end at 5100, and a text of
    // 32 or 64 characters is one longer than its field takes. The weight is checked after scaling:
    // 3000000 would be 3000000000 thousandths, above the 32-bit limit of 2147483647, hence the
    // limit shown as 2147483.647.
    const Case cases[] = {
        {ItemPropPage::kMaxAllowedEdit, "70000", platform::DataExchange::IntRangeMessage(-32768, 32767)},
        {ItemPropPage::kRecommendedEdit, "-40000", platform::DataExchange::IntRangeMessage(-32768, 32767)},
        {ItemPropPage::kIdEdit, "5101", platform::DataExchange::IntRangeMessage(0, 5100)},
        {ItemPropPage::kWeightEdit, "3000000", platform::DataExchange::NumberRangeMessage(-2147483.648, 2147483.647)},
        {ItemPropPage::kBuyPriceEdit, "12x", platform::DataExchange::MalformedIntMessage()},
        {ItemPropPage::kNameEdit, QString(32, 'n'), platform::DataExchange::TooLongMessage(31)},
        {ItemPropPage::kSkillLogicEdit, QString(64, '1'), platform::DataExchange::TooLongMessage(63)},
    };
    Open(kBlaster, ItemPageKind::kGeneral);
    Deactivate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString before = Text(c.control);
        Type(c.control, c.typed);
        services.messages.Expect(c.message);
        EXPECT_EQ(Store(kStoreValidate), 0);
        // Nothing pending means this case's message did appear; otherwise it could be taken by the
        // next case.
        EXPECT_EQ(services.messages.Pending(), 0u);
        // Puts the valid text back so that the next case has one bad field alone, and so that the
        // compare after the loop can find the record unchanged.
        Type(c.control, before);
    }
    EXPECT_EQ(Store(kStoreCompare), 0);
}

TEST_F(ItemPropPageTest, TextsAreStoredAsTheLineHoldsThem)
{
    Open(kBlaster, ItemPageKind::kGeneral);
    // A record's text may hold neither double quotes nor line breaks: the store turns the quotes
    // into single ones and the break into a blank.
    Type(ItemPropPage::kNameEdit, "The \"Big\" One");
    Type(ItemPropPage::kDescriptionEdit, "Line one\nline \"two\"");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->name, "The 'Big' One");
    EXPECT_EQ(record->description, "Line one line 'two'");
}

TEST_F(ItemPropPageTest, LeavingRecommendedValidatesWhateverTheActiveFlag)
{
    ItemPropPage* page = Open<ItemPropPage>(kBlaster, ItemPageKind::kGeneral);
    Deactivate();
    ASSERT_EQ(page->ActiveFlag(), 0);
    // Hands the focus-loss notification straight to the page. No real focus moves, so the outcome
    // depends on the control's id and the active flag alone.
    auto leave = [&](int id) {
        platform::NotifyEvent event;
        event.id = id;
        event.code = platform::Notification::kKillFocus;
        page->OnNotify(event);
    };
    // The bad text sits in the buy price, not in Recommended. Leaving the buy price with the flag
    // at 0 stays silent, while leaving Recommended checks the whole page and so reports the buy
    // price.
    Type(ItemPropPage::kBuyPriceEdit, "x");
    leave(ItemPropPage::kBuyPriceEdit); // no message
    services.messages.Expect(platform::DataExchange::MalformedIntMessage());
    leave(ItemPropPage::kRecommendedEdit);
}

// By the keys alone: Tab reaches the swatch from the field before it, Space runs the chooser
// (Cancel changes nothing) and Return again (the colour chosen).
TEST_F(ItemPropPageTest, TheRadarSwatchChoosesTheColour)
{
    ItemPropPage* page = Open<ItemPropPage>(kBlaster, ItemPageKind::kGeneral);
    int32_t before = record->radarColor;
    ShowActive(*frame);
    page->Item(ItemPropPage::kPruneOddsEdit)->setFocus();
    TypeKey(frame, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->Item(ItemPropPage::kRadarSwatch));
    // An empty answer stands for Cancel; the compare after it shows that the page kept its colour.
    services.colorDialogs.Expect(std::nullopt);
    TypeKey(frame, Qt::Key_Space);
    EXPECT_EQ(Store(kStoreCompare), 0);
    services.colorDialogs.Expect(0x123456u);
    TypeKey(frame, Qt::Key_Return);
    // The chosen colour waits in the page, and the record keeps the old one until the write.
    EXPECT_EQ(record->radarColor, before);
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->radarColor, 0x123456);
}

TEST_F(ItemPropPageTest, APickupModeNoLineStandsForSurvivesAStore)
{
    // The combo has six lines, at indexes 0 to 5, so 9 selects none. The page must keep the 9
    // rather than store the missing selection of -1; once a line is chosen its index is stored,
    // which makes "Auto Need" 4.
    Set()->FindById(1000)->pickupMode = 9;
    Open(kBlaster, ItemPageKind::kGeneral);
    EXPECT_EQ(Combo(ItemPropPage::kPickupModeCombo)->GetCurSel(), -1);
    EXPECT_EQ(Store(kStoreCompare), 0);
    Choose(ItemPropPage::kPickupModeCombo, "Auto Need");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->pickupMode, 4);
}

// The skill-logic editor runs over the skill file named like the item file; its numeric logic
// comes back without blanks, and Cancel leaves the typed logic.
TEST_F(ItemPropPageTest, TheSkillLogicEditorTakesTheNumericLogic)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KES_SOURCE_DIR "/library/tests/data/skills_v6.rpg"),
                            dir.filePath(QStringLiteral("items.rpg"))));
    ItemPropPage* page = Open<ItemPropPage>(kBlaster, ItemPageKind::kGeneral);
    Type(ItemPropPage::kSkillLogicEdit, "7");
    services.modal.ExpectClose("Editing item 'Blaster' skill logic", platform::kIdCancel);
    page->OnEditSkillLogic();
    EXPECT_EQ(Text(ItemPropPage::kSkillLogicEdit), "7");

    // The dialog runs inside OnEditSkillLogic, so its handler has to be in place first. Finding
    // "7" in it shows that the editor starts from the text typed on the page, which has not been
    // stored yet.
    services.modal.Expect("Editing item 'Blaster' skill logic", [](QDialog& d) {
        EXPECT_EQ(platform::ControlText(platform::FindControl(&d, 1001)), "7");
        platform::SetControlText(platform::FindControl(&d, 1001), " 1 & 2 ");
        qobject_cast<QPushButton*>(platform::FindControl(&d, platform::kIdOk))->click();
    });
    page->OnEditSkillLogic();
    // The result goes into the page's edit, and the record gets it with the write below.
    EXPECT_EQ(Text(ItemPropPage::kSkillLogicEdit), "1&2");
    EXPECT_EQ(Store(kStoreWrite), 1);
    EXPECT_EQ(record->skillLogic, "1&2");
}

} // namespace

} // namespace gearsmith
