#pragma once
// The graphics page of a record kind: edits the record's graphic references, one slot at a time,
// with a live preview (GraphicSlots does the work). The sheet gives the slots' names and help
// sentences and a function that finds a slot's GraphicRef in the record:
//
//     AddRecordPage(std::make_unique<GraphicPropPage<ProjectileItem>>(
//         GraphicSlots::kItemStyle, "Graphics", slots, this, false, host,
//         [](ProjectileItem& r, int slot) { return slot == 0 ? &r.icon : &r.projectile; }));
//
// Loading a slot whose reference has an empty archive name makes that reference "None" / "None"
// in the record itself.
#include "editorui/graphic_slots.h"
#include "editorui/slot_prop_page.h"

namespace editorui {

template <typename Record>
class GraphicPropPage : public SlotPropPage<Record, library::GraphicRef, GraphicSlots> {
    using Base = SlotPropPage<Record, library::GraphicRef, GraphicSlots>;

public:
    GraphicPropPage(const GraphicPageStyle& style, QString caption, std::vector<PageSlot> pageSlots,
                    platform::PropertySheet* sheet, bool lastPage, SlotPageHost* host, typename Base::RefOf refOf)
        : Base(*style.dialog, std::move(caption), sheet, lastPage, std::move(refOf), host, std::move(pageSlots), style)
    {
    }

    void EnablePreviewTimer(int on) override { this->slots_.EnablePreviewTimer(on); }
    void StopPreviewTimer() { this->slots_.StopPreviewTimer(); }
    void OnSheetHidden() override { this->slots_.StopPreviewTimer(); }

    bool OnKillActive() override
    {
        this->slots_.OnKillActive();
        return Base::OnKillActive();
    }

protected:
    void OnMouseMove(const QPoint& point) override { this->slots_.OnMouseMove(point); }
};

} // namespace editorui
