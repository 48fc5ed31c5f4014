/*
 * Wires one GraphicSlots slot into a modal dialog. Init keeps the address of the caller's
 * reference and loads slot 0 from it, window events are forwarded to the slots, and OnOK stores
 * slot 0 back through that address.
 */
#include "knackworks/thumb_graphic_dialog.h"

#include "editorui/record_prop_page.h"

using namespace library;
using namespace editorui;

namespace knackworks {

ThumbGraphicDialog::ThumbGraphicDialog(SlotPageHost* host)
    : Dialog(*GraphicSlots::kThumbStyle.dialog)
    , slots_(*this, host, {PageSlot{"Thumb Graphic", ""}}, GraphicSlots::kThumbStyle)
{
    SwallowDialogKeys();
}

void ThumbGraphicDialog::Init(GraphicRef& ref)
{
    caller_ = &ref;
    slots_.LoadSlot(&ref, 0);
}

void ThumbGraphicDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    slots_.OnInitDialog();
}

void ThumbGraphicDialog::OnShowWindow(bool shown)
{
    slots_.OnShowWindow(shown);
}

void ThumbGraphicDialog::OnOK()
{
    // A field that fails its check keeps the dialog open and writes nothing.
    if (!UpdateData(true)) {
        return;
    }
    // Null when Init was not called; OK then closes without storing.
    if (caller_) {
        slots_.StoreSlot(caller_, 0, kStoreWrite);
    }
    EndDialog(1);
}

} // namespace knackworks
