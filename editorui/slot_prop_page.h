#pragma once
// A slot page bound to a record kind: the sheet loads and stores it once per slot, and a function
// of the sheet's finds the slot's reference (`Ref`) in the record. `Editor` (GraphicSlots,
// SoundSlots) does the page's work; it is made from the page, the host, the slots and `args`.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "editorui/record_prop_page.h"
#include "editorui/slot_page_host.h"

namespace editorui {

template <typename Record, typename Ref, typename Editor>
class SlotPropPage : public RecordPropPage<Record> {
public:
    // The slot's reference, or null when the record has none for it (then nothing is written).
    using RefOf = std::function<Ref*(Record& record, int slot)>;

    template <typename... EditorArgs>
    SlotPropPage(const platform::DialogTemplate& dialogTemplate, QString caption, platform::PropertySheet* sheet,
                 bool lastPage, RefOf refOf, SlotPageHost* host, std::vector<PageSlot> pageSlots, EditorArgs&&... args)
        : RecordPropPage<Record>(dialogTemplate, std::move(caption), sheet, lastPage)
        , slots_(*this, host, std::move(pageSlots), std::forward<EditorArgs>(args)...)
        , refOf_(std::move(refOf))
    {
    }

    int SlotCount() const override { return slots_.SlotCount(); }
    // The record is the caller's own: loading normalises an empty reference in it.
    void LoadSlot(const Record& record, int slot) override
    {
        slots_.LoadSlot(RefIn(const_cast<Record&>(record), slot), slot);
    }
    int StoreSlot(Record& record, int slot, int mode) override
    {
        return slots_.StoreSlot(RefIn(record, slot), slot, mode);
    }
    void RefreshBlobLists() override { slots_.RefreshBlobLists(); }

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

    Editor& Slots() { return slots_; }

protected:
    void OnInitDialog() override
    {
        RecordPropPage<Record>::OnInitDialog();
        slots_.OnInitDialog();
    }
    void OnShowWindow(bool shown) override { slots_.OnShowWindow(shown); }

    Editor slots_;

private:
    Ref* RefIn(Record& record, int slot) { return refOf_ ? refOf_(record, slot) : nullptr; }

    RefOf refOf_;
};

} // namespace editorui
