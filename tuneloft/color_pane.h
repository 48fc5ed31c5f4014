#pragma once
// A colour, stored as the number of 0xRRGGBB; clicking the swatch chooses another.
#include <cstdint>

#include "editorui/color_swatch_field.h"
#include "tuneloft/parameter_pane.h"

namespace tuneloft {

class ColorPane : public ParameterPane {
public:
    ColorPane();
    // `value` is the key's text: hexadecimal after 0x, else decimal.
    void Load(std::string_view params, std::string_view value) override;
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;
    bool DoDataExchange(bool save) override;

    // The swatch's colour: red in the low byte, blue in bits 16 to 23.
    int32_t color = 0;

    // 0xRRGGBB and the swatch's order, each way.
    static int32_t Swapped(int32_t rgb);

private:
    editorui::ColorSwatchField swatch_;
};

} // namespace tuneloft
