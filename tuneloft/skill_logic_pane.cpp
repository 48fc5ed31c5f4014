/*
 * Edits one skill-logic value held in two forms, numeric and text, through a shared set of
 * controls. Load puts the stored value into the numeric form and has the text form worked out from
 * it; Store writes back the numeric form alone. The skill set comes in separately and fills the
 * tree. One static serves for all help: it shows a field's own help while that field has the
 * focus, and the key's help otherwise.
 */
#include "tuneloft/skill_logic_pane.h"

#include <algorithm>

#include "platform/ui/services/resources.h"
#include "platform/ui/controls/path_text.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace library;
using namespace editorui::logic;
using namespace editorui;
using namespace tuneloft::model;

namespace tuneloft {

namespace {

using platform::Notification;

constexpr const char* kTreeHelp =
    "Double-Click on a skill to insert it at the current cursor location in the Text Logic Display.\n\n"
    "Parameter Help:\n";
constexpr const char* kNumericHelp =
    "This is advanced don't use it unless you know what you are doing. (id&id!id|id)\n\nParameter Help:\n";
constexpr const char* kTextHelp =
    "Enter the skill logic here. You can type or just press buttons to enter this. (double-clicking on an already "
    "existing skill in the tree control will insert that skill at the current cursor location.)\n\n"
    "Parameter Help:\n";

} // namespace

// The base gets help id 0 because this pane composes its help text itself. Both logic strings are
// declared before controls_, so they are already constructed when its constructor receives them.
SkillLogicPane::SkillLogicPane()
    : ParameterPane(TemplateFor<tl::kSkillLogicPane>(), 0)
    , controls_(*this, SkillLogicControls::Style{SkillLogicRules::ConfigEditor(), kTableSize, 5}, numericLogic,
                textLogic)
{
    const std::pair<int, const char*> fields[] = {{SkillLogicControls::kTree, kTreeHelp},
                                                  {SkillLogicControls::kNumeric, kNumericHelp},
                                                  {SkillLogicControls::kText, kTextHelp}};
    for (const auto& [id, text] : fields) {
        // The lambda keeps a copy of the pointer. It points to a string literal, so it stays valid
        // after this local table is gone.
        On(id, Notification::kSetFocus, [this, text = text] { ShowFieldHelp(text); });
        On(id, Notification::kKillFocus, [this] { ShowParameterHelp(); });
    }
    ToolTip(SkillLogicControls::kLevel, "Default attribute level inserted in Text Logic Display");
}

void SkillLogicPane::OnInitDialog()
{
    ParameterPane::OnInitDialog();
    SetItemText(SkillLogicControls::kLevel, QStringLiteral("10"));
}

void SkillLogicPane::SetSkillSet(SkillSet* skills, const QString& path, bool changed)
{
    controls_.SetSkills(skills);
    controls_.FillTree();
    platform::ShowPathText(Item(tl::kSkillFileLabel),
                           changed ? QStringLiteral("Available skills/attributes in file -- ")
                                   : QStringLiteral("Available skills/attributes in file:\n"),
                           path);
}

void SkillLogicPane::Load(std::string_view, std::string_view value)
{
    numericLogic = value;
    // The order matters: the numeric form must reach its control before the text form is derived
    // from it. The parameter text is not used here.
    UpdateData(false);
    controls_.NumericToText();
}

bool SkillLogicPane::Store(ConfigModel& model, const KeyName& name, const std::string& stored)
{
    // Strips the spaces from the member itself before the comparison, so "12 & 7" becomes "12&7".
    // Other white space stays.
    numericLogic.erase(std::remove(numericLogic.begin(), numericLogic.end(), ' '), numericLogic.end());
    return StoreText(model, name, stored, numericLogic);
}

void SkillLogicPane::ShowFieldHelp(const char* field)
{
    SetItemText(tl::kSkillLogicHelp, QStringLiteral("Field Help:\n") + QString::fromLatin1(field) + help);
}

void SkillLogicPane::ShowParameterHelp()
{
    SetItemText(tl::kSkillLogicHelp, QStringLiteral("Parameter Help:\n") + help);
}

} // namespace tuneloft
