#pragma once
// What the sounds page does, for any record kind: the working copy of each sound slot of a
// record, one slot shown at a time (chosen in the slot combo) with its archive, sound and
// simultaneous-play count, and playing the chosen sound. SoundPropPage binds it to a record
// kind; the page hands it each slot's SoundRef of the record.
#include <string>
#include <vector>

#include "editorui/slot_editor.h"
#include "editorui/slot_page_host.h"
#include "library/sound_ref.h"
#include "platform/ui/layout/dialog_template.h"

namespace platform {
class Dialog;
class ComboBox;
} // namespace platform

namespace editorui {

class SoundSlots : public SlotEditor {
public:
    static const platform::DialogTemplate kTemplate; // 137 "Sounds"
    static constexpr int kSlotCombo = 1033;
    static constexpr int kBlobCombo = 1037;
    static constexpr int kSoundCombo = 1038;
    static constexpr int kSimultaneous = 1011;
    static constexpr int kPlayButton = 1039;
    static constexpr int kPlayWhenSelected = 1040;
    static constexpr int kHelpLine = 1055;

    // The ids of the controls in the dialog; those of template 137 by default.
    struct Controls {
        int slotCombo = kSlotCombo;
        int blobCombo = kBlobCombo;
        int soundCombo = kSoundCombo;
        int simultaneous = kSimultaneous;
        int playButton = kPlayButton;
        int playWhenSelected = kPlayWhenSelected;
        int helpLine = kHelpLine;
    };

    // `page` (any dialog holding the controls) and `host` outlive this; `pageSlots` names the
    // record kind's sound slots in order.
    SoundSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots, const Controls& ids);
    SoundSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots);

    // `ref` is the record's reference of the slot; null: the record has none (never written).
    void LoadSlot(library::SoundRef* ref, int slot);
    int StoreSlot(library::SoundRef* ref, int slot, int mode);

    void OnInitDialog();
    void OnShowWindow(bool shown);

    // Stops every voice of the sound the page last started, and forgets it.
    void StopSound();
    void Play();

    const library::SoundRef& WorkingSlot(int slot) const { return working_.at(size_t(slot)); }

private:
    void Bind();
    void OnSlotChange();
    void OnBlobChange();
    void OnSoundChange();
    void SaveCurrentSlot() override;
    void FillBlobCombo() override;
    void FillMemberCombo() override;
    library::SoundRef& Current() { return working_[size_t(current_)]; }

    Controls ids_;
    std::vector<library::SoundRef> working_;
    int simultaneous_ = 0;
    int playWhenSelected_ = 1;
    library::Sound* preview_ = nullptr;
};

} // namespace editorui
