/*
 * Ties a swatch control to a colour held elsewhere: a click runs the dialog, and a chosen colour
 * is written through the reference and shown.
 */
#include "editorui/color_swatch_field.h"

#include "platform/ui/services/color_dialog_service.h"
#include "platform/ui/controls/color_swatch.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/services/services.h"

namespace editorui {

ColorSwatchField::ColorSwatchField(platform::Dialog& page, int swatchId, int32_t& color)
    : page_(page)
    , swatchId_(swatchId)
    , color_(color)
{
    // The handler captures this, so the object must stay at its address while the page can send
    // clicks.
    page_.On(swatchId_, platform::Notification::kClicked, [this] { Choose(); });
}

void ColorSwatchField::Show()
{
    if (auto* swatch = page_.ItemAs<platform::ColorSwatch>(swatchId_)) {
        swatch->SetColor(uint32_t(color_));
    }
}

void ColorSwatchField::Choose()
{
    if (!page_.HasWindow()) {
        return;
    }
    if (std::optional<uint32_t> chosen =
            platform::Services::ColorDialogs().ChooseColor(page_.Window(), uint32_t(color_))) {
        color_ = int32_t(*chosen);
        Show();
    }
}

} // namespace editorui
