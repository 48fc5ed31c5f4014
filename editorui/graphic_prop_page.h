#pragma once
// The graphics page of a record kind: edits the record's graphic references, one slot at a time,
// with a live preview (GraphicSlots does the work). The sheet gives the slots' names and help
// sentences and a function that finds a slot's GraphicRef in the record:
//
//     AddRecordPage(std::make_unique<GraphicPropPage<ProjectileItem>>(
//         GraphicSlots::kItemStyle, "Graphics", pageSlots, this, false, host,
//         [](ProjectileItem& r, int slot) { return slot == 0 ? &r.icon : &r.projectile; }));
//
// Loading a slot whose reference has an empty archive name makes that reference "None" / "None"
// in the record itself, as storing does.
#include <QString>
#include <functional>
#include <vector>

#include "editorui/graphic_slots.h"
#include "editorui/record_prop_page.h"

template <typename Record>
class GraphicPropPage : public RecordPropPage<Record> {
public:
    // The slot's reference, or null when the record has none for it (then nothing is written).
    using RefOf = std::function<GraphicRef*(Record& record, int slot)>;

    GraphicPropPage(const GraphicPageStyle& style, QString caption, std::vector<PageSlot> pageSlots,
                    platform::PropertySheet* sheet, bool lastPage, SlotPageHost* host, RefOf refOf)
        : RecordPropPage<Record>(*style.dialog, std::move(caption), sheet, lastPage),
          refOf_(std::move(refOf)),
          slots_(*this, host, std::move(pageSlots), style)
    {
    }

    int SlotCount() const override { return slots_.SlotCount(); }
    // The record is the caller's own: loading normalises an empty reference in it.
    void LoadSlot(const Record& record, int slot) override { slots_.LoadSlot(RefIn(const_cast<Record&>(record), slot), slot); }
    int StoreSlot(Record& record, int slot, int mode) override { return slots_.StoreSlot(RefIn(record, slot), slot, mode); }

    void EnablePreviewTimer(int on) override { slots_.EnablePreviewTimer(on); }
    void StopPreviewTimer() { slots_.StopPreviewTimer(); }
    void RefreshBlobLists() override { slots_.RefreshBlobLists(); }
    void OnSheetHidden() override { slots_.StopPreviewTimer(); }

    bool OnKillActive() override
    {
        slots_.OnKillActive();
        return RecordPropPage<Record>::OnKillActive();
    }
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

    GraphicSlots& Slots() { return slots_; }

protected:
    void OnInitDialog() override
    {
        RecordPropPage<Record>::OnInitDialog();
        slots_.OnInitDialog();
    }
    void OnShowWindow(bool shown) override { slots_.OnShowWindow(shown); }
    void OnMouseMove(const QPoint& point) override { slots_.OnMouseMove(point); }

private:
    GraphicRef* RefIn(Record& record, int slot) { return refOf_ ? refOf_(record, slot) : nullptr; }

    RefOf refOf_;
    GraphicSlots slots_;
};
