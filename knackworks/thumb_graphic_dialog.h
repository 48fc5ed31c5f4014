#pragma once
// The modal dialog that chooses and tunes a skill's thumbnail graphic: the graphics page's
// controls and live preview for one reference, written back to the caller's only on OK.
#include "editorui/graphic_slots.h"
#include "library/graphic_ref.h"
#include "platform/ui/dialogs/dialog.h"

namespace editorui {
class SlotPageHost;
}

namespace knackworks {

class ThumbGraphicDialog : public platform::Dialog {
public:
    // `host` (the frame: blob directory, display settings, sprites, archive list) may be null.
    explicit ThumbGraphicDialog(editorui::SlotPageHost* host);

    // Before the run: the dialog works on a copy of `ref`, which must outlive it. An empty or
    // "None" archive becomes "None" with graphic "None" in both.
    void Init(library::GraphicRef& ref);

    const library::GraphicRef& Working() const { return slots_.WorkingSlot(0); }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnMouseMove(const QPoint& point) override { slots_.OnMouseMove(point); }
    void OnOK() override;

private:
    editorui::GraphicSlots slots_;
    library::GraphicRef* caller_ = nullptr;
};

} // namespace knackworks
