#pragma once
// What the sounds page does, for any record kind: the working copy of each sound slot of a
// record, one slot shown at a time (chosen in the slot combo) with its archive, sound and
// simultaneous-play count, and playing the chosen sound. SoundPropPage binds it to a record
// kind; the page hands it each slot's SoundRef of the record.
#include <string>
#include <vector>

#include "editorui/slot_page_host.h"
#include "library/sound_ref.h"
#include "platform/ui/dialog_template.h"

namespace platform {
class PropertyPage;
class ComboBox;
} // namespace platform

class SoundSlots {
public:
    static const platform::DialogTemplate kTemplate;  // 137 "Sounds"
    static constexpr int kSlotCombo = 1033;
    static constexpr int kBlobCombo = 1037;
    static constexpr int kSoundCombo = 1038;
    static constexpr int kSimultaneous = 1011;
    static constexpr int kPlayButton = 1039;
    static constexpr int kPlayWhenSelected = 1040;
    static constexpr int kHelpLine = 1055;

    // `page` and `host` outlive this; `pageSlots` names the record kind's sound slots in order.
    SoundSlots(platform::PropertyPage& page, SlotPageHost* host, std::vector<PageSlot> pageSlots);

    int SlotCount() const { return int(slots_.size()); }

    // `ref` is the record's reference of the slot; null: the record has none (never written).
    void LoadSlot(SoundRef* ref, int slot);
    int StoreSlot(SoundRef* ref, int slot, int mode);

    void OnInitDialog();
    void OnShowWindow(bool shown);
    // Back, Next and Finish: controls into the members and the shown slot; false when a check
    // failed.
    bool OnWizardButton();

    // Stops every voice of the sound the page last started, and forgets it.
    void StopSound();
    void RefreshBlobLists();
    void Play();

    int CurrentSlot() const { return current_; }
    const SoundRef& WorkingSlot(int slot) const { return working_.at(size_t(slot)); }

private:
    void Bind();
    void OnSlotChange();
    void OnBlobChange();
    void OnSoundChange();
    void FillSlotCombo();
    void FillBlobCombo();
    void FillSoundCombo();
    void SaveCurrentSlot();
    platform::ComboBox* Combo(int id) const;
    SoundRef& Current() { return working_[size_t(current_)]; }

    platform::PropertyPage& page_;
    SlotPageHost* host_;
    std::vector<PageSlot> slots_;
    std::vector<SoundRef> working_;
    int current_ = 0;
    int simultaneous_ = 0;
    int playWhenSelected_ = 1;
    Sound* preview_ = nullptr;
    std::string blobDirectory_;
};
