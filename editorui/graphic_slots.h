#pragma once
// What the graphics page does, for any record kind: the working copy of each graphic slot of a
// record, one slot shown at a time (chosen in the slot combo) with its archive, graphic, light
// permutation, palette offset, hue, saturation and value shift and animation time, and the live
// preview of its sprite. GraphicPropPage binds it to a record kind; the page hands it each slot's
// GraphicRef of the record.
//
// Two builds of the page exist: the item editor's (template 136) and the vehicle editor's
// (template 152); GraphicPageStyle says where they differ.
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "editorui/display/graphic_preview.h"
#include "editorui/slot_editor.h"
#include "editorui/slot_page_host.h"
#include "library/graphic_ref.h"
#include "platform/ui/layout/dialog_template.h"

namespace platform {
class Dialog;
class ComboBox;
} // namespace platform

namespace editorui {

struct GraphicPageStyle {
    const platform::DialogTemplate* dialog;
    int animationTimeEdit;
    int fileAnimationTimeEdit;
    // The vehicle editor checks the boxes' ranges; the item editor checks only what the fields hold.
    bool rangeChecks;
    // The item editor: loading slot 0 and showing the page go back to the first slot, and only
    // loading slot 0 refreshes the controls.
    bool backToFirstSlot;
    // The vehicle editor shows the sprite file's own animation time.
    bool showFileAnimationTime;
};

class GraphicSlots : public SlotEditor {
public:
    static constexpr int kSlotCombo = 1032;
    static constexpr int kBlobCombo = 1125;
    static constexpr int kGraphicCombo = 1126;
    static constexpr int kLightPermutation = 1007;
    static constexpr int kPaletteOffset = 1008;
    static constexpr int kHue = 1260;
    static constexpr int kSaturation = 1261;
    static constexpr int kValue = 1262;
    static constexpr int kHueSpin = 1264;
    static constexpr int kSaturationSpin = 1265;
    static constexpr int kValueSpin = 1266;
    static constexpr int kHelpLine = 1058;

    static const GraphicPageStyle kItemStyle;    // template 136, animation time 1278 and 1279
    static const GraphicPageStyle kVehicleStyle; // template 152, animation time 1108 and 1109
    // The modal dialog 136 of one reference, checked as the vehicle editor's page, with OK and Cancel.
    static const GraphicPageStyle kThumbStyle;

    // The ids of the controls in the dialog; those of templates 136 and 152 by default. The
    // animation time boxes are the style's.
    struct Controls {
        int slotCombo = kSlotCombo;
        int blobCombo = kBlobCombo;
        int graphicCombo = kGraphicCombo;
        int helpLine = kHelpLine;
        editorui::display::GraphicPreview::Controls preview;
    };

    // `page` (any dialog holding the controls) and `host` outlive this; `pageSlots` names the
    // record kind's graphic slots in order.
    GraphicSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots,
                 const GraphicPageStyle& style, const Controls& ids);
    GraphicSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots,
                 const GraphicPageStyle& style);
    ~GraphicSlots() override;

    // `ref` is the record's reference of the slot; null: the record has none (never written).
    void LoadSlot(library::GraphicRef* ref, int slot);
    int StoreSlot(library::GraphicRef* ref, int slot, int mode);

    void OnInitDialog();
    void OnShowWindow(bool shown);
    // Leaving the page stops the preview.
    void OnKillActive();
    void OnMouseMove(const QPoint& point) { preview_->OnMouseMove(point); }

    void EnablePreviewTimer(int on);
    void StopPreviewTimer();

    const library::GraphicRef& WorkingSlot(int slot) const { return working_.at(size_t(slot)); }
    editorui::display::GraphicPreview& Preview() { return *preview_; }

private:
    void Bind();
    void OnSlotChange();
    void OnBlobChange();
    void OnGraphicChange();
    void SaveCurrentSlot() override;
    void FillBlobCombo() override;
    void FillMemberCombo() override;
    void MembersFromSlot();
    void TakeFileAnimationTime();
    library::Sprite* CurrentSprite();
    library::GraphicRef& Current() { return working_[size_t(current_)]; }

    const GraphicPageStyle& style_;
    Controls ids_;
    std::vector<library::GraphicRef> working_;
    int lightPermutation_ = 0;
    int paletteOffset_ = 0;
    int hue_ = 0;
    int saturation_ = 0;
    int value_ = 0;
    int animationTime_ = 0;
    int fileAnimationTime_ = 0;
    editorui::display::GraphicDisplaySettings ownSettings_; // without a host
    std::unique_ptr<editorui::display::GraphicPreview> preview_;
};

} // namespace editorui
