/*
 * Shows an integer key as a choice of two radio buttons and turns that choice back into an
 * integer.
 */
#include "tuneloft/yes_no_pane.h"

#include <cstdlib>
#include <string>

#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace tuneloft::model;

namespace tuneloft {

YesNoPane::YesNoPane() : ParameterPane(TemplateFor<tl::kYesNoPane>())
{
    Bind().Radio(tl::kYesRadio, radio);
}

void YesNoPane::Load(std::string_view, std::string_view value)
{
    loaded_ = std::atoi(std::string(value).c_str());
    radio = loaded_ != 0 ? 0 : 1;
}

bool YesNoPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // A loaded 5 goes back as 5, while a loaded 0 switched to Yes becomes 1.
    const int yes = loaded_ != 0 ? loaded_ : 1;
    return StoreInt(model, name, stored, radio == 0 ? yes : 0);
}

} // namespace tuneloft
