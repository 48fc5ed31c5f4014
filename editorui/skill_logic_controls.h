#pragma once
// The working parts of a skill-logic editor on any dialog: the skill file's skills and
// attributes in a tree by category with the special cases, the operator buttons 1003 to 1007,
// the level box, and the text (1002) and numeric (1001) forms, each converted into the other as
// it changes or loses the focus. The modal editor and a configuration pane both use it.
#include "editorui/logic/skill_logic.h"
#include "platform/ui/notification.h"

#include <QString>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Dialog;
}

class SkillLogicControls {
public:
    static constexpr int kNumeric = 1001;
    static constexpr int kText = 1002;
    static constexpr int kTree = 1014;
    static constexpr int kLevel = 1021;
    static constexpr int kMaxAttributeLevel = 999;

    // `numeric` and `text` are the dialog's members bound to the two boxes; `tableSize` counts
    // the tree leaves that can be inserted, the special cases included. Registers the handlers.
    SkillLogicControls(platform::Dialog& dialog, std::string& numeric, std::string& text, SkillLogicRules rules,
                       size_t tableSize);

    // The set the tree and the conversions use; it must outlive its use. A skill with no
    // category is given "Unknown".
    void SetSkills(SkillSet* skills) { skills_ = skills; }
    // Empties the tree and fills it from the set.
    void FillSkillTree();
    void TextToNumeric();
    void NumericToText();

private:
    void InsertOperator(const char* text);
    void OnTreeDoubleClick();
    void Replace(const QString& text);

    platform::Dialog& dialog_;
    std::string& numeric_;
    std::string& text_;
    SkillLogicRules rules_;
    size_t tableSize_;
    SkillSet* skills_ = nullptr;
    std::vector<std::pair<platform::TreeItem*, int>> table_;
};
