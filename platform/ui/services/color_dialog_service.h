#pragma once
// Choosing a colour; colours in and out as 0x00BBGGRR values.
#include <cstdint>
#include <optional>

class QWidget;

namespace platform {

class ColorDialogService {
public:
    virtual ~ColorDialogService() = default;
    // The chosen colour, or nothing when the user cancelled. `initial` is preselected.
    virtual std::optional<uint32_t> ChooseColor(QWidget* owner, uint32_t initial) = 0;
};

} // namespace platform
