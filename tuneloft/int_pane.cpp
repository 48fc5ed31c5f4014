/*
 * Edits one integer: the constructor ties the edit control to `value`, Load takes the range from
 * the type's parameters and the number from the key's text, and Store hands the number on for the
 * model.
 */
#include "tuneloft/int_pane.h"

#include <cstdlib>
#include <string>

#include "library/record_line.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

IntPane::IntPane() : ParameterPane(TemplateFor<tl::kIntPane>())
{
    binding_ = &Bind().Int(tl::kIntEdit, value).Range(minimum, maximum);
}

void IntPane::Load(std::string_view params, std::string_view text)
{
    std::string copy(params);
    if (!copy.empty()) {
        RecordLine line(copy);
        // The order matters: from "0,100" the first read gives minimum 0, the second maximum 100.
        minimum = ReadCsvInt(line);
        maximum = ReadCsvInt(line);
    } else {
        minimum = -kLimit;
        maximum = kLimit;
    }
    // Replaces the range bound in the constructor.
    binding_->Range(minimum, maximum);
    value = std::atoi(std::string(text).c_str());
}

bool IntPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    return StoreInt(model, name, stored, value);
}

} // namespace tuneloft
