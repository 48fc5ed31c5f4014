/*
 * Edits a floating-point key within limits that come from the type's parameters. Load sets the
 * limits anew for each key, and Store writes only when the number differs.
 */
#include "tuneloft/float_pane.h"

#include <string>

#include "library/record_line.h"
#include "platform/core/c_locale.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

FloatPane::FloatPane() : ParameterPane(TemplateFor<tl::kFloatPane>())
{
    // The binding is kept because Load must replace its range for each key.
    binding_ = &Bind().Double(tl::kFloatEdit, value).Range(minimum, maximum).Places(6);
}

void FloatPane::Load(std::string_view params, std::string_view text)
{
    if (!params.empty()) {
        std::string copy(params);
        RecordLine line(copy);
        minimum = platform::ParseLeadingDouble(line.TakeField());
        maximum = platform::ParseLeadingDouble(line.TakeField());
    } else {
        // Without parameters the limits go back to the defaults, so the previous key's range does
        // not linger.
        minimum = -kLimit;
        maximum = kLimit;
    }
    binding_->Range(minimum, maximum);
    value = platform::ParseLeadingDouble(text);
}

bool FloatPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // Comparing numbers leaves "1.5" alone when the value is 1.500000.
    if (platform::ParseLeadingDouble(stored) == value)
        return false;
    model.SetFloat(name.section, name.key, value);
    return true;
}

} // namespace tuneloft
