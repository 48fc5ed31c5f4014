#pragma once
#include "platform/ui/services/color_dialog_service.h"

namespace platform {

// Colour choice through QColorDialog.
class QtColorDialogService : public ColorDialogService {
public:
    std::optional<uint32_t> ChooseColor(QWidget* owner, uint32_t initial) override;
};

} // namespace platform
