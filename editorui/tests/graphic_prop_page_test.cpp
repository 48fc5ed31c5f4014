/*
 * Drives the graphics page through a real sheet: a record is loaded, controls are set by id, and
 * the outcome is read from the controls, the page's working slots and the record. Loading fills
 * one working copy per slot and may rewrite the record itself, and edits stay in the working
 * copies until a write. StoreRecord is used in three modes: validate answers 0 for input it
 * refuses, compare answers 1 while the working copies differ from the record, and write answers 1
 * if it changed the record. The fixture keeps host, record and view for the whole test, while Open
 * makes a new sheet and may be called several times.
 */
#include <gtest/gtest.h>

#include "editorui/display/testing/preview_fixture.h"
#include "editorui/testing/slot_page_fixture.h"
#include "library/testing/colour_fixture.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"

using namespace library;
using namespace editorui::display;
using namespace editorui;

namespace graphic_prop_page_test {
namespace {

using namespace slot_page_fixture;
using platform::ControlText;
using platform::SetControlText;

// Members are destroyed in reverse order, so the sheet goes before the view, the record, the host
// and the sprite that it works with. Keep that order when adding members.
class GraphicPropPageTest : public platform::testing_support::UiTest {
protected:
    // The host gets a bare pointer; the fixture's unique_ptr keeps ownership of the sprite. The
    // key is in lower case while the records say "Items", so a preview of "Items" / "hero" also
    // depends on letter case being ignored.
    void SetUp() override { host.sprites[FakeHost::Key("items", "hero")] = sprite.get(); }

    // The sheet embedded in a shown view, the graphics page active, the record loaded.
    void Open(const GraphicPageStyle& style = GraphicSlots::kVehicleStyle)
    {
        // The new sheet is complete before the assignment destroys the old one. From here until
        // the last line of Open, page still points into the sheet of the previous call.
        sheet = std::make_unique<TestSheet>(&host, style);
        sheet->Create(&view);
        view.show();
        // Loading takes the record by reference and may change it: empty references become "None"
        // / "None" here, before a test looks at the record.
        sheet->LoadRecord(record);
        sheet->ShowWindow(true);
        // Fetched again on each call, because the page belongs to the sheet that was just
        // replaced.
        page = sheet->graphics;
    }

    QWidget* Item(int id) { return page->Item(id); }
    QString Text(int id) { return ControlText(Item(id)); }

    // Declared ahead of the sprite and the sheet, so it is set up before them and released after
    // them. The preview test converts its expected colours with the same 565 format.
    ScopedShadeTables tables{kPixelFormat565};
    // Four frames with an animation time of 40, the number that the vehicle style is expected to
    // show as the file's own time.
    std::unique_ptr<Sprite> sprite = preview_fixture::MakeSprite(4, 40);
    FakeHost host;
    TestRecord record;
    QWidget view;
    std::unique_ptr<TestSheet> sheet;
    // Borrowed from the sheet and null until Open has run, so Item and Text may be called only
    // after it.
    GraphicPropPage<TestRecord>* page = nullptr;
};

// Loading makes an empty reference "None" / "None" in the working copy and in the record; an
// unedited record then stores back as unchanged.
TEST_F(GraphicPropPageTest, LoadNormalisesEmptyReferences)
{
    // The record and the working copy are checked apart, because loading can leave them different:
    // stored goes in, working is what the page holds, afterLoad is what the record holds then.
    struct Case {
        const char* what;
        GraphicRef stored;
        GraphicRef working;
        GraphicRef afterLoad;
    };
    // An empty blob name zeroes the working numbers but leaves the record's alone, so 3, 4, 5, 6
    // stay in the record only. A blob already called "None" keeps its 7 on both sides, and only
    // its graphic name "hero" is replaced.
    const Case cases[] = {
        {"empty", Graphic("", "", 3, 4, 5, 6), Graphic("None", "None"), Graphic("None", "None", 3, 4, 5, 6)},
        {"empty with a name", Graphic("", "hero"), Graphic("None", "None"), Graphic("None", "None")},
        {"None", Graphic("None", "hero", 7), Graphic("None", "None", 7), Graphic("None", "None", 7)},
        {"named", Graphic("Items", "hero", 7, -2, 0x00280A05, 40), Graphic("Items", "hero", 7, -2, 0x00280A05, 40),
         Graphic("Items", "hero", 7, -2, 0x00280A05, 40)},
    };
    for (const GraphicPageStyle* style : {&GraphicSlots::kItemStyle, &GraphicSlots::kVehicleStyle}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Filled again for each case, since the load before it rewrote the references. All
            // slots get the same value, so the combo checks below hold whichever slot is current.
            for (GraphicRef& ref : record.graphics) {
                ref = c.stored;
            }
            Open(*style);
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(page->Slots().WorkingSlot(slot), c.working) << slot;
                EXPECT_EQ(record.graphics[slot], c.afterLoad) << slot;
            }
            EXPECT_EQ(Text(GraphicSlots::kBlobCombo).toStdString(), c.working.blobName);
            EXPECT_EQ(Text(GraphicSlots::kGraphicCombo).toStdString(), c.working.graphicName);
            EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), 1);
            // With 3, 4, 5, 6 stored, the zeroed working copy differs and compare answers 1,
            // though nobody edited anything. In the second case the numbers are zero on both
            // sides, so the answer is 0.
            if (c.stored.blobName.empty()) {
                // The working copy's numbers are zero, the record's were not.
                EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), c.stored.lightPermutation != 0 ? 1 : 0);
            } else {
                EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), 0);
            }
        }
    }
}

// Each slot keeps its own values while another is shown; all of them reach the record on a write.
TEST_F(GraphicPropPageTest, EditedSlotsReachTheRecord)
{
    // The third slot is left as it was constructed; the load turns it into "None" / "None", which
    // the last checks expect.
    record.graphics[0] = Graphic("Items", "hero", 1);
    record.graphics[1] = Graphic("Weapons", "gun", 2);
    Open();
    EXPECT_EQ(Text(GraphicSlots::kSlotCombo), "Icon");
    EXPECT_EQ(Text(GraphicSlots::kLightPermutation), "1");
    SetControlText(Item(GraphicSlots::kLightPermutation), "12");
    SetControlText(Item(GraphicSlots::kHue), "40");
    SetControlText(Item(GraphicSlots::kSaturation), "-10");
    SetControlText(Item(GraphicSlots::kValue), "5");

    // Changing the slot has to take the typed values into the first slot's working copy before the
    // boxes are refilled; the return to "Icon" below finds 12 and -10 again.
    Choose(Item(GraphicSlots::kSlotCombo), "Projectile");
    EXPECT_EQ(ControlText(Item(GraphicSlots::kHelpLine)), "The projectile in flight.");
    EXPECT_EQ(Text(GraphicSlots::kLightPermutation), "2");
    EXPECT_EQ(Text(GraphicSlots::kBlobCombo), "Weapons");
    // A new blob resets the graphic, here from "gun" to "None", so the graphic has to be chosen
    // after the blob.
    Choose(Item(GraphicSlots::kBlobCombo), "Items");
    EXPECT_EQ(Text(GraphicSlots::kGraphicCombo), "None");
    Choose(Item(GraphicSlots::kGraphicCombo), "shot");
    // This box feeds the last number of the reference: the 25 comes back at the end of the second
    // slot's expected value.
    SetControlText(Item(1108), "25");

    Choose(Item(GraphicSlots::kSlotCombo), "Icon");
    EXPECT_EQ(Text(GraphicSlots::kLightPermutation), "12");
    EXPECT_EQ(Text(GraphicSlots::kSaturation), "-10");

    EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), 1);
    // Neither validate nor compare may touch the record: compare reports the difference, yet the
    // light permutation is still 1 afterwards. Only the write brings in the 12.
    EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), 1);
    EXPECT_EQ(record.graphics[0], Graphic("Items", "hero", 1));
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 1);
    // Hue 40, saturation -10, value 5: bytes 5, 246, 40, 0.
    EXPECT_EQ(record.graphics[0], Graphic("Items", "hero", 12, 0, 0x0028F605, 0));
    EXPECT_EQ(record.graphics[1], Graphic("Items", "shot", 2, 0, 0, 25));
    EXPECT_EQ(record.graphics[2], Graphic("None", "None"));
    EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), 0);
}

// Names compare ignoring case; a name the lists lack is offered and kept as it is.
TEST_F(GraphicPropPageTest, LetterCaseAndMissingNamesAreNoChange)
{
    record.graphics[0] = Graphic("ITEMS", "HERO");
    record.graphics[1] = Graphic("Gone", "ghost");
    Open();
    EXPECT_EQ(Text(GraphicSlots::kBlobCombo), "Items");
    EXPECT_EQ(Text(GraphicSlots::kGraphicCombo), "hero");
    Choose(Item(GraphicSlots::kSlotCombo), "Projectile");
    EXPECT_EQ(Text(GraphicSlots::kBlobCombo), "Gone");
    EXPECT_EQ(Text(GraphicSlots::kGraphicCombo), "ghost");
    // The combos show the list's spelling, but that alone is no edit: the write answers 0 and the
    // record keeps "ITEMS" instead of the shown "Items".
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 0);
    EXPECT_EQ(record.graphics[0].blobName, "ITEMS");
    EXPECT_EQ(record.graphics[1].graphicName, "ghost");
}

// The vehicle style refuses what lies outside a box's own range, such as 32566 against 32565 or a
// hue of 101 against 100. The item style accepts both and refuses only what the field cannot hold:
// 101 fits a signed byte, -129 does not.
TEST_F(GraphicPropPageTest, RangesAreTheBoxesAndTheFields)
{
    struct Case {
        const GraphicPageStyle* style;
        int box;
        const char* text;
        long long lower, upper; // the message's bounds; lower > upper: accepted
    };
    const Case cases[] = {
        {&GraphicSlots::kVehicleStyle, GraphicSlots::kLightPermutation, "32566", -32565, 32565},
        {&GraphicSlots::kVehicleStyle, GraphicSlots::kPaletteOffset, "-32565", 1, 0},
        {&GraphicSlots::kVehicleStyle, GraphicSlots::kHue, "101", 0, 100},
        {&GraphicSlots::kVehicleStyle, 1108, "40000", 0, 32767}, // the field holds 16 bits
        {&GraphicSlots::kItemStyle, GraphicSlots::kLightPermutation, "32566", 1, 0},
        {&GraphicSlots::kItemStyle, GraphicSlots::kLightPermutation, "40000", -32768, 32767},
        {&GraphicSlots::kItemStyle, GraphicSlots::kHue, "101", 1, 0},
        {&GraphicSlots::kItemStyle, GraphicSlots::kValue, "-129", -128, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.text);
        // A new sheet per case drops the text typed in the case before. The record carries nothing
        // over either, as the cases only validate.
        Open(*c.style);
        SetControlText(Item(c.box), c.text);
        // The pair 1, 0 marks an accepted value: 1 <= 0 is false, so no message is expected and
        // validation has to answer 1.
        const bool refused = c.lower <= c.upper;
        if (refused) {
            services.messages.Expect(platform::DataExchange::IntRangeMessage(c.lower, c.upper));
        }
        EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), refused ? 0 : 1);
        // Verified inside the loop, so that a missing message is reported under the case that
        // expected it.
        services.Verify();
    }
}

// The item editor's page goes back to its first slot on every record and never shows the file's
// own animation time; the vehicle editor's keeps the slot and shows it.
TEST_F(GraphicPropPageTest, StylesDifferInSlotAndFileTime)
{
    // With the same sprite in all slots, an empty file time can come only from the style, not from
    // the slot that happens to be current.
    for (GraphicRef& ref : record.graphics) {
        ref = Graphic("Items", "hero");
    }
    struct Case {
        const GraphicPageStyle* style;
        int fileTimeBox;
        int slotAfterReload;
        const char* fileTime;
    };
    // "Explosion" is the slot with index 2, so a kept slot reads 2 and a reset one 0. The two
    // styles have the file time in boxes with different ids.
    for (const Case& c :
         {Case{&GraphicSlots::kItemStyle, 1279, 0, ""}, Case{&GraphicSlots::kVehicleStyle, 1109, 2, "40"}}) {
        Open(*c.style);
        Choose(Item(GraphicSlots::kSlotCombo), "Explosion");
        sheet->LoadRecord(record);
        EXPECT_EQ(page->Slots().CurrentSlot(), c.slotAfterReload);
        EXPECT_EQ(Text(c.fileTimeBox), c.fileTime);
    }
}

// The preview shows the current slot's sprite while the page is shown, and stops when the page
// or its sheet is hidden.
TEST_F(GraphicPropPageTest, PreviewRunsWhileThePageIsShown)
{
    host.settings.backRed = 0x20;
    record.graphics[0] = Graphic("Items", "hero");
    Open();
    GraphicPreview& preview = page->Slots().Preview();
    ASSERT_TRUE(preview.IsTicking());
    SetControlText(Item(1108), "40");
    // The clock is set before the timer fires, so that the tick sees 250. Four frames in 40
    // centiseconds last 100 ms each, which puts 250 ms in the third one, frame 2.
    services.clock.Set(250);
    services.timers.Fire(3000);
    ShowAndGrab(view, "graphics_page");
    QImage shown = preview_fixture::Grab(preview.Picture());
    const int w = preview.Picture()->width(), h = preview.Picture()->height();
    // This point falls inside the 8 x 8 box of the sprite, while the point 2, 2 in the corner lies
    // outside it and shows the background.
    EXPECT_EQ(preview_fixture::Shown16(shown, w / 2 - 2, h / 3 * 2 - 3),
              RgbToPixel(kPixelFormat565, preview_fixture::FrameColor(2)));
    EXPECT_EQ(preview_fixture::Shown16(shown, 2, 2), RgbToPixel(kPixelFormat565, 0x200000));
    EXPECT_EQ(host.spriteLookups.back().folder, "/blobs");

    // Another slot without a sprite shows the background only.
    Choose(Item(GraphicSlots::kSlotCombo), "Projectile");
    shown = preview_fixture::Grab(preview.Picture());
    EXPECT_EQ(preview_fixture::Shown16(shown, w / 2 - 2, h / 3 * 2 - 3), RgbToPixel(kPixelFormat565, 0x200000));

    // Each condition is switched off and on again before the next one is tried, so every stop
    // below has a single cause.
    sheet->SetActivePage(1);
    EXPECT_FALSE(preview.IsTicking());
    sheet->SetActivePage(0);
    EXPECT_TRUE(preview.IsTicking());
    sheet->ShowWindow(false);
    EXPECT_FALSE(preview.IsTicking());
    // A record loaded while the sheet is hidden starts its preview when the sheet is shown.
    sheet->LoadRecord(record);
    EXPECT_FALSE(preview.IsTicking());
    sheet->ShowWindow(true);
    EXPECT_TRUE(preview.IsTicking());
    services.activation.SetActive(false);
    EXPECT_FALSE(preview.IsTicking());
    // Activation is given back first, so that the restart at the end depends on EnablePreviewTimer
    // alone.
    services.activation.SetActive(true);
    sheet->EnablePreviewTimer(0);
    EXPECT_FALSE(preview.IsTicking());
    sheet->EnablePreviewTimer(1);
    EXPECT_TRUE(preview.IsTicking());
}

// A page never shown answers from its working copies.
TEST_F(GraphicPropPageTest, PageWithoutWindowStoresItsWorkingCopies)
{
    // Create is not called, so there are no controls to read, and both store modes have to work
    // from the slots alone.
    TestSheet hidden(&host, GraphicSlots::kItemStyle);
    record.graphics[1] = Graphic("", "", 9);
    hidden.LoadRecord(record);
    EXPECT_EQ(record.graphics[1], Graphic("None", "None", 9));
    EXPECT_EQ(hidden.StoreRecord(record, kStoreValidate), 1);
    EXPECT_EQ(hidden.StoreRecord(record, kStoreWrite), 1);
    // The 9 survived the load, which rewrote only the names in the record. The write replaces it
    // with the working copy's zero.
    EXPECT_EQ(record.graphics[1], Graphic("None", "None"));
}

} // namespace
} // namespace graphic_prop_page_test
