#pragma once
// The skill-logic controls of a dialog, in the logic editor's own dialog or hosted in a record
// form: the skill file's skills and attributes in a tree by category with the special cases,
// the operator buttons, the level box, and the text and numeric forms side by side, each
// converted into the other as it changes.
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "editorui/logic/skill_logic.h"
#include "platform/ui/layout/dialog_template.h"

class QTreeWidgetItem;
namespace library {
class SkillSet;
}

namespace platform {
class Dialog;
} // namespace platform

namespace editorui {

class SkillLogicControls {
public:
    static constexpr int kNumeric = 1001;
    static constexpr int kFirstOperator = 1003; // "& ", "| ", "! ", "( ", ") " in order
    static constexpr int kTree = 1014;
    static constexpr int kLevel = 1021;
    static constexpr int kText = 1002;

    // The operator buttons and the level box in one row from (x, y): 168 x 14 dialog units.
    static constexpr std::array<platform::ControlSpec, 6> OperatorRow(int x, int y)
    {
        using namespace platform::dlg;
        return {
            Button(kFirstOperator, "and (&&)").At(x, y, 36, 14),
            Button(kFirstOperator + 1, "or ( | )").At(x + 38, y, 32, 14),
            Button(kFirstOperator + 2, "not ( ! )").At(x + 72, y, 40, 14),
            Button(kFirstOperator + 3, "(").At(x + 114, y, 14, 14),
            Button(kFirstOperator + 4, ")").At(x + 130, y, 14, 14),
            Edit(kLevel, "").At(x + 146, y, 22, 14),
        };
    }

    struct Style {
        editorui::logic::SkillLogicRules rules;
        size_t tableSize; // tree leaves that can be inserted, the special cases included
        int idDigits;     // a leaf reads "%0<digits>d <name>"
    };

    // Binds the two forms to the members and handles the controls; `dialog` and the members
    // outlive this.
    SkillLogicControls(platform::Dialog& dialog, const Style& style, std::string& numeric, std::string& text);

    // The skills the tree offers and the conversions read; a skill with no category is given
    // "Unknown".
    void SetSkills(library::SkillSet* skills) { skills_ = skills; }
    // Empties the tree and fills it from the skills.
    void FillTree();
    void NumericToText();
    void TextToNumeric();

private:
    void InsertOperator(const char* text);
    void OnTreeDoubleClick();
    void Replace(const QString& text);

    platform::Dialog& dialog_;
    Style style_;
    std::string& numeric_;
    std::string& text_;
    library::SkillSet* skills_ = nullptr;
    std::vector<std::pair<QTreeWidgetItem*, int>> table_;
};

} // namespace editorui
