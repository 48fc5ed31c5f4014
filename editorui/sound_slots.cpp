/*
 * Edits a record's sound references through copies in `working_`, so a choice made in the controls
 * reaches the record only when StoreSlot runs in write mode. LoadSlot fills the copies, the combo
 * handlers change the one at `current_`, and SaveCurrentSlot gathers the controls back into it
 * before the page is hidden. The count travels through `simultaneous_`, which UpdateData exchanges
 * with the edit field, so it must be set before UpdateData(false) and read after UpdateData(true).
 * `preview_` remembers the last sound started so that it can be stopped.
 */
#include "editorui/sound_slots.h"

#include "editorui/blob_member_combo.h"
#include "editorui/record_prop_page.h"
#include "library/sound.h"
#include "platform/core/path_resolver.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

using namespace platform::dlg;
using namespace library;

namespace editorui {

namespace {

constexpr const char* kNone = "None";
// A name field holds 23 characters and its terminator.
constexpr size_t kNameChars = SoundRef::kNameWidth - 1;

constexpr platform::ControlSpec kControls[] = {
    Group("Select Sound:"),
    Combo(SoundSlots::kSlotCombo, "", kDropDownList),
    EndGroup(),
    Combo(SoundSlots::kBlobCombo, "Blob Name", kDropDownList | kSort),
    Combo(SoundSlots::kSoundCombo, "ID", kDropDownList | kSort),
    Edit(SoundSlots::kSimultaneous, "Simultaneous"),
    Button(SoundSlots::kPlayButton, "Play Sound"),
    Check(SoundSlots::kPlayWhenSelected, "Play sounds\nwhen selected?"),
    HelpLine(SoundSlots::kHelpLine),
};

// Sets both names together, so no sound name is left under an archive of "None"; the count stays
// as it was.
void MakeNone(SoundRef& ref)
{
    ref.blobName = kNone;
    ref.soundName = kNone;
}

} // namespace

const platform::DialogTemplate SoundSlots::kTemplate{137, "Sounds", 360, 341, kChild, kControls};

// `working_` takes its size from the base's `slots_` because `pageSlots` has already been moved
// from by then.
SoundSlots::SoundSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots, const Controls& ids)
    : SlotEditor(page, host, std::move(pageSlots),
                 {ids.slotCombo, ids.blobCombo, ids.soundCombo,
                  "Select the name of the sound dll you want to use. This list is generated from the names of the "
                  "sound blob files in your current directory.",
                  "Select the id of the sound you want to use. This list of id numbers is generated from the "
                  "currently selected dll file. Only ids found in that file are listed here."})
    , ids_(ids)
    , working_(slots_.size())
{
    Bind();
}

SoundSlots::SoundSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots)
    : SoundSlots(page, host, std::move(pageSlots), Controls{})
{
}

// The handlers capture `this`, so the object must stay at its address for as long as the page can
// notify it.
void SoundSlots::Bind()
{
    using platform::Notification;
    // The count is stored in 16 bits.
    page_.Bind().Int(ids_.simultaneous, simultaneous_).Range(0, 32767);
    page_.Bind().Check(ids_.playWhenSelected, playWhenSelected_);

    page_.SetHelpLine(ids_.helpLine);
    page_.Help(ids_.simultaneous, "Number of times sound can play simultaneously.");
    // After the focus-loss check, the count also goes into the shown slot.
    page_.On(ids_.simultaneous, Notification::kKillFocus,
             [this] { Current().simultaneous = static_cast<int16_t>(simultaneous_); });

    page_.On(ids_.slotCombo, Notification::kSelChange, [this] { OnSlotChange(); });
    page_.On(ids_.blobCombo, Notification::kSelChange, [this] { OnBlobChange(); });
    page_.On(ids_.soundCombo, Notification::kSelChange, [this] { OnSoundChange(); });
    page_.On(ids_.playButton, Notification::kClicked, [this] { Play(); });
    page_.On(ids_.playWhenSelected, Notification::kClicked,
             [this] { playWhenSelected_ = page_.ItemChecked(ids_.playWhenSelected) ? 1 : 0; });
}

// Without a window only the working copy is filled, and OnShowWindow brings the controls up to
// date later.
void SoundSlots::LoadSlot(SoundRef* ref, int slot)
{
    if (slot < 0 || slot >= SlotCount()) {
        return;
    }
    const bool window = page_.HasWindow();
    if (window) {
        // Goes back to the first slot on each call, so the refresh made for slot 0 below shows the
        // slot that is current.
        current_ = 0;
        FillSlotCombo();
    }
    SoundRef& work = working_[size_t(slot)];
    if (!ref) {
        MakeNone(work);
        work.simultaneous = 0;
    } else {
        if (!ref->blobName.empty()) {
            work.blobName = ref->blobName;
            work.soundName = ref->soundName;
        } else {
            MakeNone(work);
            MakeNone(*ref);
        }
        // Older editors wrote "0" for no sound.
        if (ref->blobName == "0") {
            // The "0" names were copied into the working slot above, so both sides are replaced
            // here.
            MakeNone(work);
            MakeNone(*ref);
        }
        work.simultaneous = ref->simultaneous;
    }
    // The controls show one slot only, so they are refreshed once per record, when its first slot
    // arrives.
    if (slot == 0 && window) {
        // Comes before the member list, since it turns an empty archive name into "None" and the
        // member list is filled by that name.
        FillBlobCombo();
        FillMemberCombo();
        simultaneous_ = working_[0].simultaneous;
        StopSound();
        page_.UpdateData(false);
    }
}

// Returns 1 when the slot differs from the record and 0 when it doesn't; only kStoreWrite copies
// the differences. With a record holding "Fire" and count 2 against a working "fire" and count 3,
// the archive name is left alone, the count becomes 3 and the result is 1.
int SoundSlots::StoreSlot(SoundRef* ref, int slot, int mode)
{
    // An answer of zero or more ends the store at once; a negative one lets it go on.
    if (const int answer = ReadForStore(slot, mode); answer >= 0) {
        return answer;
    }
    if (!ref || slot < 0 || slot >= SlotCount()) {
        return 0;
    }
    // Done in every mode, so an untouched slot, loaded as "None", doesn't count as a change
    // against an empty reference.
    if (ref->blobName.empty()) {
        MakeNone(*ref);
    }
    const SoundRef& work = working_[size_t(slot)];
    const bool write = mode == kStoreWrite;
    bool changed = false;
    if (!platform::EqualsNoCase(ref->blobName, work.blobName)) {
        changed = true;
        if (write) {
            ref->blobName = work.blobName;
        }
    }
    if (!platform::EqualsNoCase(ref->soundName, work.soundName)) {
        changed = true;
        if (write) {
            ref->soundName = work.soundName;
        }
    }
    if (ref->simultaneous != work.simultaneous) {
        changed = true;
        if (write) {
            ref->simultaneous = work.simultaneous;
        }
    }
    return changed ? 1 : 0;
}

void SoundSlots::OnInitDialog()
{
    page_.CheckItem(ids_.playWhenSelected, playWhenSelected_ != 0);
}

void SoundSlots::OnShowWindow(bool shown)
{
    if (!page_.HasWindow()) {
        if (!shown) {
            StopSound();
        }
        return;
    }
    if (shown) {
        current_ = 0;
        FillSlotCombo();
        simultaneous_ = working_.empty() ? 0 : working_[0].simultaneous;
        FillBlobCombo();
        FillMemberCombo();
        page_.UpdateData(false);
    } else {
        // Must precede SaveCurrentSlot, which takes the count from `simultaneous_` and not from
        // the edit field.
        page_.UpdateData(true);
        StopSound();
        SaveCurrentSlot();
    }
}

void SoundSlots::StopSound()
{
    if (preview_) {
        preview_->Stop(-1);
        // Only the pointer is dropped, as the host's library keeps the sound.
        preview_ = nullptr;
    }
}

void SoundSlots::Play()
{
    if (!host_ || current_ < 0 || current_ >= SlotCount()) {
        return;
    }
    // Plays from the working copy, so a choice is heard before it is stored.
    const SoundRef& slot = Current();
    // A sound held before is replaced, not stopped: it plays to its end.
    preview_ = host_->GetSound(blobDirectory_, slot.blobName, slot.soundName, slot.simultaneous, false);
    if (preview_) {
        preview_->Play(0, 0, false, 0);
    }
}

void SoundSlots::FillBlobCombo()
{
    if (working_.empty()) {
        return;
    }
    if (Current().blobName.empty()) {
        MakeNone(Current());
    }
    FillArchiveCombo(Combo(ids_.blobCombo), host_ ? host_->SoundBlobList() : nullptr, Current().blobName);
}

void SoundSlots::FillMemberCombo()
{
    if (working_.empty()) {
        return;
    }
    // The qualified name is needed: inside the class, the member of the same name would hide the
    // free function.
    editorui::FillMemberCombo(Combo(ids_.soundCombo), host_ ? host_->SoundBlobList() : nullptr, Current().blobName,
                              Current().soundName);
}

void SoundSlots::SaveCurrentSlot()
{
    if (current_ < 0 || current_ >= SlotCount()) {
        return;
    }
    SoundRef& slot = Current();
    // Cuts the text to what a name field can hold: of a 30-character name the first 23 are kept.
    slot.blobName = SelectedText(Combo(ids_.blobCombo), slot.blobName).substr(0, kNameChars);
    slot.soundName = SelectedText(Combo(ids_.soundCombo), slot.soundName).substr(0, kNameChars);
    slot.simultaneous = static_cast<int16_t>(simultaneous_);
}

void SoundSlots::OnSlotChange()
{
    if (!EnterChosenSlot()) {
        return;
    }
    // From here on Current() is the newly chosen slot, and its values replace those shown for the
    // previous one.
    simultaneous_ = Current().simultaneous;
    if (Current().blobName.empty()) {
        MakeNone(Current());
    }
    SelectOrAdd(Combo(ids_.blobCombo), Current().blobName);
    FillMemberCombo();
    // Stops the old sound before Play overwrites `preview_`, after which StopSound could no longer
    // reach it.
    StopSound();
    if (playWhenSelected_) {
        Play();
    }
    if (page_.HasWindow()) {
        page_.UpdateData(false);
    }
}

void SoundSlots::OnBlobChange()
{
    Current().blobName = SelectedText(Combo(ids_.blobCombo), Current().blobName).substr(0, kNameChars);
    // The old sound was chosen from the previous archive, so the choice starts again at "None" and
    // nothing is played until a sound is picked.
    Current().soundName = kNone;
    FillMemberCombo();
}

void SoundSlots::OnSoundChange()
{
    Current().soundName = SelectedText(Combo(ids_.soundCombo), Current().soundName).substr(0, kNameChars);
    StopSound();
    if (playWhenSelected_) {
        Play();
    }
}

} // namespace editorui
