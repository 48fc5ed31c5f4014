#include "platform/ui/services/qt_color_dialog_service.h"

#include <QColorDialog>

#include "platform/ui/services/chooser_history.h"
#include "platform/ui/services/color_ref.h"
#include "platform/ui/services/modal_focus_return.h"

namespace platform {

std::optional<uint32_t> QtColorDialogService::ChooseColor(QWidget* owner, uint32_t initial)
{
    // Qt reads the choosers' history as the chooser is made.
    ChooserHistory::BeforeChooser();
    QColorDialog dialog(ToQColor(initial), owner);
    if (ModalFocusReturn::Exec(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

} // namespace platform
