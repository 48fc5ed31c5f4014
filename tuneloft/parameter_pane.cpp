/*
 * Gives the panes their shared steps: filling a combo, comparing a value with the stored text
 * before writing it, and joining an archive with its member. The store helpers answer true only
 * after they have written to the model.
 */
#include "tuneloft/parameter_pane.h"

#include <cstdlib>
#include <strings.h>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/file_text.h"
#include "tuneloft/model/config_model.h"
#include "tuneloft/tuneloft_ids.h"

using namespace tuneloft::model;

namespace tuneloft {

ParameterPane::ParameterPane(const platform::DialogTemplate& dialogTemplate, int helpId) : Dialog(dialogTemplate)
{
    if (helpId != 0)
        Bind().Text(helpId, help);
    // Enter, Escape and Ctrl+Break never act on a pane.
    SwallowDialogKeys();
}

bool ParameterPane::FillRows(int id, const std::vector<std::string>& rows)
{
    auto* combo = ItemAs<platform::ComboBox>(id);
    if (!combo)
        return false;
    combo->ResetContent();
    for (const std::string& row : rows)
        combo->AddString(platform::FromFileText(row));
    return true;
}

bool ParameterPane::StoreInt(ConfigModel& model, const KeyName& name, const std::string& stored, int value)
{
    // Compares numbers, not spelling, so a stored "007" stays as it is when the value is 7. Text
    // that does not begin with a number reads as 0, so an empty stored text already matches 0.
    if (std::atoi(stored.c_str()) == value)
        return false;
    model.SetInt(name.section, name.key, value);
    return true;
}

bool ParameterPane::StoreText(ConfigModel& model, const KeyName& name, const std::string& stored,
                              const std::string& value)
{
    if (strcasecmp(stored.c_str(), value.c_str()) == 0)
        return false;
    model.SetString(name.section, name.key, value);
    return true;
}

std::string ParameterPane::ArchiveMemberText(const std::string& archive, const std::string& member)
{
    // "items" with "coin" gives "items,coin", and "items" with "none" gives "items". "None" in
    // both gives an empty text.
    if (!member.empty() && strcasecmp(member.c_str(), "None") != 0)
        return archive + "," + member;
    return strcasecmp(archive.c_str(), "None") == 0 ? std::string() : archive;
}

} // namespace tuneloft
