/*
 * Tests the editing and playing of a record's sound references, first on a property page and then
 * in a plain dialog with other control ids. A fake host supplies the archive lists and the sounds,
 * and a capturing audio sink takes the place of a device, so the tests compare the exact samples
 * that would be heard. Loading copies the references into working slots, the controls edit the
 * slot shown, and storing validates, compares or writes the slots back. The fixture ties output,
 * sounds, host and sheet together, and their order of declaration matters.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "editorui/display/sound_output.h"
#include "editorui/testing/slot_page_fixture.h"
#include "library/sound.h"
#include "library/testing/wave_image.h"
#include "platform/testing/capture_audio_sink.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/controls/file_text.h"

using namespace library;
using namespace editorui::display;
using namespace editorui;

namespace sound_prop_page_test {
namespace {

using namespace slot_page_fixture;
using platform::ControlText;
using platform::SetControlText;
using platform::testing_support::CaptureAudioSink;

// Unsigned 8-bit samples, for which 0x80 is silence. The two sounds differ in every byte and in
// length, four frames against two, so a few frames show which one is playing and where it ends.
const std::vector<uint8_t> kBoom{0xF0, 0x10, 0xE0, 0x20};
const std::vector<uint8_t> kClick{0xA0, 0x60};

class SoundPropPageTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        // The host holds plain pointers to sounds the fixture owns. The keys are lower case, yet
        // records that say "Sfx" find them.
        host.sounds[FakeHost::Key("sfx", "boom")] = &boom;
        host.sounds[FakeHost::Key("sfx", "click")] = &click;
    }

    // Creates a new sheet around the current record, so a test fills the record first. A second
    // call replaces the earlier sheet, and page then points into the new one. soundSlotsBound says
    // how many of the record's sound slots the sheet is given.
    void Open(int soundSlotsBound = 2)
    {
        sheet = std::make_unique<TestSheet>(&host, GraphicSlots::kItemStyle, soundSlotsBound);
        sheet->SetActivePage(1);
        sheet->Create(&view);
        view.show();
        sheet->LoadRecord(record);
        sheet->ShowWindow(true);
        page = sheet->sounds;
    }

    QWidget* Item(int id) { return page->Item(id); }
    QString Text(int id) { return ControlText(Item(id)); }
    // What the output plays next, `frames` frames of it: a centred sound, alike on both sides.
    std::vector<uint8_t> Heard(size_t frames)
    {
        const std::vector<std::vector<uint8_t>> sides = capture->PullChannels(frames);
        EXPECT_EQ(sides.size(), 2u);
        EXPECT_EQ(sides.front(), sides.back());
        return sides.front();
    }
    static std::vector<uint8_t> Silence(size_t n) { return std::vector<uint8_t>(n, 0x80); }

    // Borrowed from the sink, which SoundOutput owns. It must be declared before output: the
    // initializer of output sets it, and a later declaration would reset it to null.
    CaptureAudioSink* capture = nullptr;
    // The sounds are built on this output's device, so it is declared before them and destroyed
    // after them. Likewise the host and the sheet, declared later, are gone before the sounds they
    // use.
    std::unique_ptr<SoundOutput> output = [this] {
        auto sink = std::make_unique<CaptureAudioSink>();
        capture = sink.get();
        SoundDevice::Startup startup;
        // A clock that stands still and a sleep that returns at once keep real time out of the
        // startup.
        startup.centiseconds = [] { return 0; };
        startup.sleep = [](int) {};
        return std::make_unique<SoundOutput>(std::move(sink), 22050, 8, 1, false, true, startup);
    }();
    // The wave has the rate and sample size of the output, so its bytes come out as they went in.
    Sound boom{&output->Device(), wave_image::Simple(1, 22050, 8, kBoom)};
    Sound click{&output->Device(), wave_image::Simple(1, 22050, 8, kClick)};
    FakeHost host;
    TestRecord record;
    QWidget view;
    std::unique_ptr<TestSheet> sheet;
    SoundPropPage<TestRecord>* page = nullptr;
};

// Loading makes an empty or "0" archive name "None" / "None" in the working copy and the record.
TEST_F(SoundPropPageTest, LoadNormalisesEmptyReferences)
{
    struct Case {
        SoundRef stored;
        SoundRef working;
    };
    // Only the names are replaced: {"", "boom", 3} becomes {"None", "None", 3}, with its count of
    // 3 kept.
    const Case cases[] = {
        {SoundOf("", "boom", 3), SoundOf("None", "None", 3)},
        {SoundOf("0", "12", 2), SoundOf("None", "None", 2)},
        {SoundOf("None", "None"), SoundOf("None", "None")},
        {SoundOf("Sfx", "boom", 4), SoundOf("Sfx", "boom", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.blobName);
        record.sounds[0] = record.sounds[1] = c.stored;
        Open();
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_EQ(page->Slots().WorkingSlot(slot), c.working);
            EXPECT_EQ(record.sounds[slot], c.working);
        }
        EXPECT_EQ(Text(SoundSlots::kBlobCombo).toStdString(), c.working.blobName);
        EXPECT_EQ(Text(SoundSlots::kSimultaneous), QString::number(c.working.simultaneous));
        // Loading changed the record as well as the working copy, so the comparison finds no edit
        // to store.
        EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), 0);
    }
}

// Archive and member names holding bytes past ASCII, in the record or chosen from the lists,
// reach the record as the same bytes.
TEST_F(SoundPropPageTest, NamesOfHighBytesKeepTheirBytes)
{
    host.soundList.push_back({"Sf\xE9x", {"caf\xE9", "\x81\x8D\x8F\x90\x9D"}});
    record.sounds[0] = SoundOf("Sf\xE9x", "caf\xE9", 1);
    // This slot is not edited, so its names must come through the write of slot 0 unchanged.
    record.sounds[1] = SoundOf("Other\xFF", "\x80\x9F", 1);
    Open();
    EXPECT_EQ(platform::ToFileText(Text(SoundSlots::kSoundCombo)), "caf\xE9");
    EXPECT_EQ(sheet->StoreRecord(record, kStoreCompare), 0);
    Choose(Item(SoundSlots::kSoundCombo), platform::FromFileText("\x81\x8D\x8F\x90\x9D"));
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 1);
    EXPECT_EQ(record.sounds[0], SoundOf("Sf\xE9x", "\x81\x8D\x8F\x90\x9D", 1));
    EXPECT_EQ(record.sounds[1], SoundOf("Other\xFF", "\x80\x9F", 1));
}

// "Play Sound" plays the shown slot's sound once; with "Play sounds when selected?" ticked,
// choosing a slot or a sound plays it at once, and stops the one playing.
TEST_F(SoundPropPageTest, PlaysTheChosenSound)
{
    record.sounds[0] = SoundOf("Sfx", "boom", 2);
    record.sounds[1] = SoundOf("Sfx", "click", 1);
    Open();
    ShowAndGrab(view, "sounds_page");
    EXPECT_TRUE(Control<platform::CheckBox>(page->Window(), SoundSlots::kPlayWhenSelected)->isChecked());
    Control<QPushButton>(page->Window(), SoundSlots::kPlayButton)->click();
    // A single lookup after the click means that opening the page played nothing, although the box
    // starts ticked.
    ASSERT_EQ(host.soundLookups.size(), 1u);
    EXPECT_EQ(host.soundLookups[0].folder, "/blobs");
    // The number of voices comes from the simultaneous count of the slot shown.
    EXPECT_EQ(host.soundLookups[0].voices, 2);
    // Four frames of "boom" and then silence: the sound is not repeated.
    EXPECT_EQ(Heard(5), (std::vector<uint8_t>{0xF0, 0x10, 0xE0, 0x20, 0x80}));

    // Half-way through "boom", choosing the next slot stops it and plays "click".
    Control<QPushButton>(page->Window(), SoundSlots::kPlayButton)->click();
    // Only half of the sound is pulled, so 0xE0 and 0x20 are still to come when the slot changes.
    EXPECT_EQ(Heard(2), (std::vector<uint8_t>{0xF0, 0x10}));
    Choose(Item(SoundSlots::kSlotCombo), "Explosion");
    EXPECT_EQ(ControlText(Item(SoundSlots::kHelpLine)), "Played when it explodes.");
    // "click" starts from its first sample, with no remainder of "boom" before, in or after it.
    EXPECT_EQ(Heard(3), (std::vector<uint8_t>{0xA0, 0x60, 0x80}));
    Choose(Item(SoundSlots::kSoundCombo), "boom");
    EXPECT_EQ(Heard(4), kBoom);

    // Cleared: choosing plays nothing, the button still does.
    Control<platform::CheckBox>(page->Window(), SoundSlots::kPlayWhenSelected)->click();
    Choose(Item(SoundSlots::kSoundCombo), "click");
    // Goes back to slot 0, which still holds "boom"; the "click" just chosen belongs to the other
    // slot.
    Choose(Item(SoundSlots::kSlotCombo), "Firing");
    EXPECT_EQ(Heard(3), Silence(3));
    Control<QPushButton>(page->Window(), SoundSlots::kPlayButton)->click();
    EXPECT_EQ(Heard(2), (std::vector<uint8_t>{0xF0, 0x10}));
    // Hiding the sheet stops it.
    sheet->ShowWindow(false);
    // Without the stop, the next two frames would be 0xE0 and 0x20.
    EXPECT_EQ(Heard(2), Silence(2));
}

TEST_F(SoundPropPageTest, EditsReachTheRecordAndLetterCaseIsNoChange)
{
    record.sounds[0] = SoundOf("SFX", "BOOM", 1);
    record.sounds[1] = SoundOf("Sfx", "click", 1);
    Open();
    // The list shows its own spelling, but the record keeps "SFX", since names that differ only in
    // letter case count as equal.
    EXPECT_EQ(Text(SoundSlots::kBlobCombo), "Sfx");
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 0);
    EXPECT_EQ(record.sounds[0].blobName, "SFX");

    // One above the upper limit of 32767. Validation reports it and returns 0, where a valid page
    // returns 1.
    SetControlText(Item(SoundSlots::kSimultaneous), "32768");
    services.messages.Expect(platform::DataExchange::IntRangeMessage(0, 32767));
    EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), 0);
    services.Verify();
    SetControlText(Item(SoundSlots::kSimultaneous), "3");

    Control<platform::CheckBox>(page->Window(), SoundSlots::kPlayWhenSelected)->click();
    // Changing the slot takes the typed 3 into the working copy of slot 0, from where the write
    // below stores it.
    Choose(Item(SoundSlots::kSlotCombo), "Explosion");
    Choose(Item(SoundSlots::kBlobCombo), "None");
    EXPECT_EQ(Text(SoundSlots::kSoundCombo), "None");
    EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), 1);
    // Both slots have changed and the result is still 1, so it tells whether anything changed and
    // not how many slots did.
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 1);
    // The count is updated while the record's own spelling of the names stays.
    EXPECT_EQ(record.sounds[0], SoundOf("SFX", "BOOM", 3));
    EXPECT_EQ(record.sounds[1], SoundOf("None", "None", 1));

    // Another record starts on the first slot again.
    sheet->LoadRecord(record);
    EXPECT_EQ(page->Slots().CurrentSlot(), 0);
    EXPECT_EQ(Text(SoundSlots::kSlotCombo), "Firing");
}

// A slot the record has no reference for is never written.
TEST_F(SoundPropPageTest, SlotWithoutReferenceIsNeverWritten)
{
    record.sounds[1] = SoundOf("Sfx", "click", 1);
    Open(1);
    // With one slot bound, the page sees slot 1 as empty even though the record has a sound there.
    EXPECT_EQ(page->Slots().WorkingSlot(1), SoundOf("None", "None"));
    EXPECT_EQ(record.sounds[0], SoundOf("None", "None"));
    EXPECT_EQ(sheet->StoreRecord(record, kStoreValidate), 1);
    // The unbound slot differs from its working copy, but it is not compared, so nothing counts as
    // changed.
    EXPECT_EQ(sheet->StoreRecord(record, kStoreWrite), 0);
    EXPECT_EQ(record.sounds[1], SoundOf("Sfx", "click", 1));
}

} // namespace

namespace {

using namespace platform::dlg;

// The sound slots in a plain dialog with ids of its own, as a form of another program holds them.
constexpr platform::ControlSpec kFormControls[] = {
    Combo(11, "", kDropDownList),
    Combo(12, "Blob Name", kDropDownList | kSort),
    Combo(13, "ID", kDropDownList | kSort),
    Edit(14, "Simultaneous"),
    Button(15, "Play Sound"),
    Check(16, "Play sounds\nwhen selected?"),
    HelpLine(17),
};
// The slot list, id 11, is the only combo box here without kSort, so its lines stay in the order
// of the slots.
constexpr platform::DialogTemplate kFormTemplate{401, "Form", 300, 200, kChild, kFormControls};

// SoundSlots is a member and not a dialog itself. It works on the dialog passed to it, and the
// form hands on the events it needs: initialisation, and showing or hiding.
class SoundForm : public platform::Dialog {
public:
    explicit SoundForm(FakeHost* host) : Dialog(kFormTemplate), sounds(*this, host, SoundSlotNames(), Ids()) {}
    // Static, because the constructor calls it while the form is still being built. The ids must
    // match those in kFormControls.
    static SoundSlots::Controls Ids()
    {
        SoundSlots::Controls ids;
        ids.slotCombo = 11;
        ids.blobCombo = 12;
        ids.soundCombo = 13;
        ids.simultaneous = 14;
        ids.playButton = 15;
        ids.playWhenSelected = 16;
        ids.helpLine = 17;
        return ids;
    }
    SoundSlots sounds;

protected:
    void OnInitDialog() override
    {
        sounds.OnInitDialog();
        Dialog::OnInitDialog();
    }
    void OnShowWindow(bool shown) override { sounds.OnShowWindow(shown); }
};

TEST_F(SoundPropPageTest, SlotsWorkInAnyDialogWithTheirIds)
{
    SoundForm form(&host);
    SoundRef first = SoundOf("Sfx", "boom", 2);
    SoundRef second = SoundOf("None", "None");
    // The slots are loaded before the form has any controls. The working copies hold the values
    // until Create, after which the controls show them.
    form.sounds.LoadSlot(&first, 0);
    form.sounds.LoadSlot(&second, 1);
    form.Create(&view);
    form.ShowWindow(true);
    EXPECT_EQ(ControlText(form.Item(12)), "Sfx");
    EXPECT_EQ(ControlText(form.Item(13)), "boom");
    EXPECT_EQ(ControlText(form.Item(14)), "2");

    Choose(form.Item(11), "Explosion");
    EXPECT_EQ(ControlText(form.Item(17)), "Played when it explodes.");
    // The archive comes first, because the list of sounds depends on it.
    Choose(form.Item(12), "Sfx");
    Choose(form.Item(13), "click");
    SetControlText(form.Item(14), "3");
    // Slot 0 was shown but not edited, so writing it reports no change.
    EXPECT_EQ(form.sounds.StoreSlot(&first, 0, kStoreWrite), 0);
    // The 3 was typed with slot 1 still shown and no change of slot after it, so storing must pick
    // up the edit control's current text.
    EXPECT_EQ(form.sounds.StoreSlot(&second, 1, kStoreWrite), 1);
    EXPECT_EQ(first, SoundOf("Sfx", "boom", 2));
    EXPECT_EQ(second, SoundOf("Sfx", "click", 3));
}

} // namespace
} // namespace sound_prop_page_test
