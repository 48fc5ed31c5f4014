#pragma once
// Knackworks' skill tree: a root node per category (always "Unknown"), below each the skills as
// "%06d %s". A skill file may hold one id twice, so each node names its own record.
#include <QString>
#include <memory>
#include <string>

#include "editorui/record_tree_host.h"
#include "library/skill_set.h"

namespace knackworks {

class SkillTree : public editorui::RecordTreeHost<library::SkillSet> {
public:
    static constexpr const char* kUnknownCategory = "Unknown";

    SkillTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);

    static QString Label(const library::SkillRecord& record);
    // What the tree shows a record as, applied to the record itself: a numeric logic without
    // blanks and "Unknown" for an empty category.
    static void Tidy(library::SkillRecord& record);

protected:
    std::unique_ptr<library::SkillRecord> Copy(const library::SkillRecord& record) const override;
    QString NodeText(const library::SkillRecord& record) const override { return Label(record); }
    std::string GroupOf(const library::SkillRecord& record) const override { return record.category; }
    void SetGroup(library::SkillRecord& record, const std::string& group) const override { record.category = group; }
};

} // namespace knackworks
