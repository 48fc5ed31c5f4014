/*
 * Splits the type's parameters into option names, shows them as combo rows and stores the index of
 * the chosen one, so a stored number depends on the order of the names.
 */
#include "tuneloft/choice_pane.h"

#include <cstdlib>

#include "library/record_line.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

ChoicePane::ChoicePane() : ParameterPane(TemplateFor<tl::kChoicePane>())
{
    Bind().ComboIndex(tl::kChoiceCombo, selected);
}

void ChoicePane::Load(std::string_view params, std::string_view value)
{
    // Empty parameters keep the options of the previous Load.
    if (!params.empty()) {
        options.clear();
        std::string copy(params);
        RecordLine line(copy);
        std::string field;
        while (static_cast<int>(options.size()) < kMaxOptions) {
            ReadCsvField(field, line);
            // An empty field ends the list, whether the line has run out or two commas meet:
            // "Low,,High" offers just "Low".
            if (field.empty())
                break;
            options.push_back(field.substr(0, 99));
        }
    }
    // Text that is empty or not a number reads as 0, which selects the first option.
    selected = std::atoi(std::string(value).c_str());
    FillCombo();
}

void ChoicePane::FillCombo()
{
    if (FillRows(tl::kChoiceCombo, options))
        ItemAs<platform::ComboBox>(tl::kChoiceCombo)->SetCurSel(selected);
}

bool ChoicePane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // Viewing never changes a key: no row chosen keeps what is stored.
    if (selected < 0)
        return false;
    return StoreInt(model, name, stored, selected);
}

} // namespace tuneloft
