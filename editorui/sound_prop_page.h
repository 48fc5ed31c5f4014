#pragma once
// The sounds page of a record kind: edits the record's sound references, one slot at a time, and
// plays them (SoundSlots does the work). The sheet gives the slots' names and help sentences and
// the host's record binding, which finds a slot's SoundRef in the record:
//
//     AddRecordPage(std::make_unique<SoundPropPage<ItemRecord>>(
//         "Sounds", pageSlots, this, false, host, [](ItemRecord& r, int slot) { return ItemSoundRef(r, slot); }));
//
// A reference whose archive name is empty or "0" becomes "None" / "None" in the record itself
// when it is loaded or stored.
#include <QString>
#include <functional>
#include <vector>

#include "editorui/record_prop_page.h"
#include "editorui/sound_slots.h"

template <typename Record>
class SoundPropPage : public RecordPropPage<Record> {
public:
    // The slot's reference, or null when the record has none for it (then nothing is written).
    using RefOf = std::function<SoundRef*(Record& record, int slot)>;

    SoundPropPage(QString caption, std::vector<PageSlot> pageSlots, platform::PropertySheet* sheet, bool lastPage,
                  SlotPageHost* host, RefOf refOf)
        : RecordPropPage<Record>(SoundSlots::kTemplate, std::move(caption), sheet, lastPage),
          refOf_(std::move(refOf)),
          slots_(*this, host, std::move(pageSlots))
    {
    }

    int SlotCount() const override { return slots_.SlotCount(); }
    // The record is the caller's own: loading normalises an empty reference in it.
    void LoadSlot(const Record& record, int slot) override { slots_.LoadSlot(RefIn(const_cast<Record&>(record), slot), slot); }
    int StoreSlot(Record& record, int slot, int mode) override { return slots_.StoreSlot(RefIn(record, slot), slot, mode); }

    void RefreshBlobLists() override { slots_.RefreshBlobLists(); }
    void OnSheetHidden() override { slots_.StopSound(); }
    void StopSound() { slots_.StopSound(); }

    int OnWizardBack() override
    {
        slots_.OnWizardButton();
        return RecordPropPage<Record>::OnWizardBack();
    }
    int OnWizardNext() override
    {
        slots_.OnWizardButton();
        return RecordPropPage<Record>::OnWizardNext();
    }
    bool OnWizardFinish() override { return slots_.OnWizardButton(); }

    SoundSlots& Slots() { return slots_; }

protected:
    void OnInitDialog() override
    {
        RecordPropPage<Record>::OnInitDialog();
        slots_.OnInitDialog();
    }
    void OnShowWindow(bool shown) override { slots_.OnShowWindow(shown); }

private:
    SoundRef* RefIn(Record& record, int slot) { return refOf_ ? refOf_(record, slot) : nullptr; }

    RefOf refOf_;
    SoundSlots slots_;
};
