/*
 * Asks for a color in a modal dialog that starts at `initial`; anything but accepting it answers
 * nullopt.
 */
#include "platform/ui/qt_color_dialog_service.h"

#include <QColorDialog>

#include "platform/ui/color_ref.h"

namespace platform {

std::optional<uint32_t> QtColorDialogService::ChooseColor(QWidget* owner, uint32_t initial)
{
    QColorDialog dialog(ToQColor(initial), owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return FromQColor(dialog.selectedColor());
}

} // namespace platform
