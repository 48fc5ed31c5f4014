/*
 * Edits a text value whose length limit comes from the type's parameter text. Load sets the member
 * and the edit's limit, and Store compares the bound member with the stored text.
 */
#include "tuneloft/string_pane.h"

#include "library/record_line.h"
#include "platform/ui/controls/multi_line_edit.h"
#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace tuneloft::model;

namespace tuneloft {

StringPane::StringPane() : ParameterPane(TemplateFor<tl::kStringPane>())
{
    Bind().Text(tl::kStringEdit, value);
}

void StringPane::Load(std::string_view params, std::string_view text)
{
    std::string copy(params);
    RecordLine line(copy);
    maxLength = params.empty() ? kDefaultLength : ReadCsvInt(line);
    value = text;
    // A limit of 0 or less stays in maxLength, but the edit then gets 4096.
    if (auto* edit = ItemAs<platform::MultiLineEdit>(tl::kStringEdit))
        edit->SetLimitText(maxLength > 0 ? maxLength : kDefaultLength);
}

bool StringPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    return StoreText(model, name, stored, value);
}

} // namespace tuneloft
