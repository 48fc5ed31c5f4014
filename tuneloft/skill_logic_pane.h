#pragma once
// A skill-logic value: the numeric form the game reads beside the text form people edit, with
// the skill file's skills and attributes in a tree for insertion by double-click.
#include "editorui/skill_logic_controls.h"
#include "tuneloft/parameter_pane.h"

namespace library {
class SkillSet;
}

namespace tuneloft {

class SkillLogicPane : public ParameterPane {
public:
    static constexpr size_t kTableSize = 2000;

    SkillLogicPane();

    // The skill file's set (kept by the view) and path, before Load.
    void SetSkillSet(library::SkillSet* skills, const QString& path, bool changed);
    void Load(std::string_view params, std::string_view value) override;
    // The numeric form without blanks.
    bool Store(tuneloft::model::ConfigModel& model, const KeyName& name, const std::string& stored) override;

    std::string numericLogic;
    std::string textLogic;

protected:
    void OnInitDialog() override;

private:
    void ShowFieldHelp(const char* field);
    void ShowParameterHelp();

    editorui::SkillLogicControls controls_;
};

} // namespace tuneloft
