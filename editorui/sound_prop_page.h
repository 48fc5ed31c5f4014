#pragma once
// The sounds page of a record kind: edits the record's sound references, one slot at a time, and
// plays them (SoundSlots does the work). The sheet gives the slots' names and help sentences and
// the program's record binding, which finds a slot's SoundRef in the record:
//
//     AddRecordPage(std::make_unique<SoundPropPage<ItemRecord>>(
//         "Sounds", slots, this, false, host, [](ItemRecord& r, int slot) { return ItemSoundRef(r, slot); }));
//
// A reference whose archive name is empty or "0" becomes "None" / "None" in the record itself
// when it is loaded or stored.
#include "editorui/slot_prop_page.h"
#include "editorui/sound_slots.h"

namespace editorui {

template <typename Record>
class SoundPropPage : public SlotPropPage<Record, library::SoundRef, SoundSlots> {
    using Base = SlotPropPage<Record, library::SoundRef, SoundSlots>;

public:
    SoundPropPage(QString caption, std::vector<PageSlot> pageSlots, platform::PropertySheet* sheet, bool lastPage,
                  SlotPageHost* host, typename Base::RefOf refOf)
        : Base(SoundSlots::kTemplate, std::move(caption), sheet, lastPage, std::move(refOf), host, std::move(pageSlots))
    {
    }

    void OnSheetHidden() override { this->slots_.StopSound(); }
    void StopSound() { this->slots_.StopSound(); }
};

} // namespace editorui
