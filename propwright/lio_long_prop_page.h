#pragma once
// The general page of the kinds with graphics (door, switch, flag, portal, sound, parallax): the
// common fields, and the kind's graphic slots with a live preview that runs only while the page
// is shown and the program active. A portal without a graphic stands in the coordinate editor as
// the marker; the other kinds need their graphic there.
#include <vector>

#include "editorui/graphic_slots.h"
#include "editorui/slot_table.h"
#include "propwright/lio_general_page.h"

namespace propwright {

class LioLongPropPage : public LioGeneralPage {
public:
    static const platform::DialogTemplate kTemplate; // 162 "General"
    // Checks only what the fields hold, so that every object of a file can be stored as read.
    static const editorui::GraphicPageStyle kStyle;
    static constexpr int kIdEdit = 1109;
    static constexpr int kNameEdit = 1110;
    static constexpr int kXEdit = 1111;
    static constexpr int kYEdit = 1112;
    static constexpr int kWidthEdit = 1003;
    static constexpr int kHeightEdit = 1004;
    static constexpr int kRelativeIdEdit = 1126;
    static constexpr int kHuntFrequencyEdit = 1127;
    static constexpr int kHelpLine = 1123;
    static constexpr int kPreviewTimer = 2000;

    using GraphicSlotSpecs =
        std::span<const editorui::RecordSlotSpec<propwright::records::LioRecord, library::GraphicRef>>;

    LioLongPropPage(QString caption, GraphicSlotSpecs graphicSlots, platform::PropertySheet* sheet, bool lastPage,
                    LioPageHost* host);

    void LoadRecord(const propwright::records::LioRecord& record) override;
    int StoreRecord(propwright::records::LioRecord& record, int mode) override;

    void EnablePreviewTimer(int on) override { slots_.EnablePreviewTimer(on); }
    void RefreshBlobLists() override { slots_.RefreshBlobLists(); }
    void OnSheetHidden() override { slots_.StopPreviewTimer(); }
    bool OnKillActive() override;
    int OnWizardBack() override;
    int OnWizardNext() override;
    bool OnWizardFinish() override { return slots_.OnWizardButton(); }

    editorui::GraphicSlots& Slots() { return slots_; }
    // The coordinate button's state and message for the shown slot, as every tick sets them.
    void UpdateCoordinateButton();

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnMouseMove(const QPoint& point) override { slots_.OnMouseMove(point); }
    void TakeControlsForCoordinates() override { slots_.OnWizardButton(); }
    library::GraphicRef CoordinateGraphic(bool& marker) const override;
    void ShowCoordinates() override;

private:
    // The shown slot names a graphic and its sprite is found.
    bool HasSprite() const;
    bool SlotNamed() const;

    GraphicSlotSpecs specs_;
    editorui::GraphicSlots slots_;
};

} // namespace propwright
