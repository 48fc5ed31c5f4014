#pragma once
// The skill-logic controls of a dialog, in the logic editor's own dialog or hosted in a record
// form: the skill file's skills and attributes in a tree by category with the special cases,
// the operator buttons, the level box, and the text and numeric forms side by side, each
// converted into the other as it changes.
#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "editorui/logic/skill_logic.h"

class QTreeWidgetItem;
class SkillSet;

namespace platform {
class Dialog;
} // namespace platform

class SkillLogicControls {
public:
    static constexpr int kNumeric = 1001;
    static constexpr int kFirstOperator = 1003; // "& ", "| ", "! ", "( ", ") " in order
    static constexpr int kTree = 1014;
    static constexpr int kLevel = 1021;
    static constexpr int kText = 1002;

    struct Style {
        SkillLogicRules rules;
        size_t tableSize; // tree leaves that can be inserted, the special cases included
        int idDigits;     // a leaf reads "%0<digits>d <name>"
    };

    // Binds the two forms to the members and handles the controls; `dialog` and the members
    // outlive this.
    SkillLogicControls(platform::Dialog& dialog, const Style& style, std::string& numeric, std::string& text);

    // The skills the tree offers and the conversions read; a skill with no category is given
    // "Unknown".
    void SetSkills(SkillSet* skills) { skills_ = skills; }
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
    SkillSet* skills_ = nullptr;
    std::vector<std::pair<QTreeWidgetItem*, int>> table_;
};
