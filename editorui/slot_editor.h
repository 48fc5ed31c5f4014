#pragma once
// What the graphics and sounds pages share: the slots a sheet names, the one shown (chosen in
// the slot combo, whose help sentence is that slot's), the archive and member combos' help, and
// the steps around reading the controls into the shown slot.
#include <string>
#include <vector>

#include "editorui/slot_page_host.h"

namespace platform {
class Dialog;
class ComboBox;
} // namespace platform

namespace editorui {

class SlotEditor {
public:
    // The combos of a page and the help sentences of the archive and member combos.
    struct Combos {
        int slot;
        int blob;
        int member;
        const char* blobHelp;
        const char* memberHelp;
    };

    virtual ~SlotEditor() = default;
    SlotEditor(const SlotEditor&) = delete;
    SlotEditor& operator=(const SlotEditor&) = delete;

    int SlotCount() const { return int(slots_.size()); }
    int CurrentSlot() const { return current_; }

    // Back, Next and Finish: controls into the members and the shown slot; false when a check
    // failed.
    bool OnWizardButton();
    // The blob directory again from the host; with a window, the archive and member combos
    // refilled.
    void RefreshBlobLists();

protected:
    // `page` (any dialog holding the combos) and `host` outlive this; `pageSlots` names the
    // record kind's slots in order.
    SlotEditor(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots, const Combos& combos);

    // The combos' selections and the members into the shown slot.
    virtual void SaveCurrentSlot() = 0;
    virtual void FillBlobCombo() = 0;
    virtual void FillMemberCombo() = 0;

    // The first step of storing a slot: slot 0 of a page with a window reads the controls (mode
    // 1 answers whether they passed) and saves the shown slot. Answers what to answer at once,
    // or -1 to go on comparing.
    int ReadForStore(int slot, int mode);
    // A choice in the slot combo: the help line cleared, the controls read, the shown slot saved;
    // then the chosen slot is shown, with its help sentence. False when none is chosen.
    bool EnterChosenSlot();
    void FillSlotCombo();
    platform::ComboBox* Combo(int id) const;

    platform::Dialog& page_;
    SlotPageHost* host_;
    std::vector<PageSlot> slots_;
    Combos combos_;
    int current_ = 0;
    std::string blobDirectory_;
};

} // namespace editorui
