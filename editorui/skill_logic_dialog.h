#pragma once
// The modal editor of one skill-logic expression: the skill file's skills and attributes in a
// tree by category, operator buttons, and the text and numeric forms side by side, each
// converted into the other as it changes. Each program opens its own variant.
#include "editorui/logic/skill_logic.h"
#include "editorui/skill_logic_controls.h"
#include "platform/ui/dialogs/dialog.h"

#include <QString>
#include <cstddef>
#include <string>

namespace editorui {

struct SkillLogicVariant {
    const platform::DialogTemplate* dialog;
    editorui::logic::SkillLogicRules rules;
    size_t tableSize;   // tree leaves that can be inserted, the special cases included
    bool titleFromItem; // "Editing item '%s' skill logic"

    static SkillLogicVariant Gearsmith();
    static SkillLogicVariant Motorloft();
    static SkillLogicVariant Propwright();
};

class SkillLogicDialog : public platform::Dialog {
public:
    // `skills` must outlive the dialog; a skill with no category is given "Unknown".
    SkillLogicDialog(const QString& skillFileName, library::SkillSet& skills, const SkillLogicVariant& variant);

    QString itemName;
    std::string numericLogic;
    std::string textLogic;

protected:
    void OnInitDialog() override;

private:
    QString skillFileName_;
    SkillLogicVariant variant_;
    SkillLogicControls logic_;
};

} // namespace editorui
