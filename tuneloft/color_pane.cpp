/*
 * Shows a colour key as a swatch and writes it back when the colour differs. Load parses the text
 * and swaps red and blue into `color`, which the swatch field shares with the pane; Store swaps
 * them back.
 */
#include "tuneloft/color_pane.h"

#include <string>

#include "library/record_line.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

namespace {

// The colour a key's text stands for, as the model reads it: the low 24 bits.
int32_t ReadRgb(std::string_view text)
{
    std::string copy(text);
    RecordLine line(copy);
    return ReadCsvInt(line) & 0xFFFFFF;
}

} // namespace

ColorPane::ColorPane() : ParameterPane(TemplateFor<tl::kColorPane>()), swatch_(*this, tl::kSwatch, color)
{
}

int32_t ColorPane::Swapped(int32_t rgb)
{
    // Red and blue trade places and green stays: 0x112233 becomes 0x332211, and a second call
    // restores it.
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

void ColorPane::Load(std::string_view, std::string_view value)
{
    color = Swapped(ReadRgb(value.empty() ? std::string_view("0x000000") : value));
}

bool ColorPane::DoDataExchange(bool save)
{
    const bool ok = ParameterPane::DoDataExchange(save);
    swatch_.Show();
    return ok;
}

bool ColorPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    const int32_t rgb = Swapped(color);
    // Colours are compared as numbers, so a key holding "255" is not rewritten as another spelling
    // of 0x0000FF.
    if (ReadRgb(stored) == rgb)
        return false;
    model.SetInt(name.section, name.key, rgb);
    return true;
}

} // namespace tuneloft
