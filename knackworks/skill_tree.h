#pragma once
// Knackworks' skill tree: a root node per category (always "Unknown"), below each the skills as
// "%06d %s". A skill file may hold one id twice, so each node names its own record.
#include <QString>
#include <climits>
#include <memory>
#include <string>

#include "editorui/record_set_traits.h"
#include "editorui/record_tree_host.h"
#include "library/skill_set.h"

namespace editorui {

template <>
struct RecordSetTraits<library::SkillSet> {
    // Skills are of one kind.
    static int KindOf(const library::SkillRecord&) { return 0; }
    // The form's id check ends here.
    static constexpr int32_t kLastNewId = 1000000;
    static constexpr int32_t kLastKeptId = INT_MAX;
    static constexpr bool kKeepsNegativeIds = true;
    static library::SkillRecord* FindHolder(library::SkillSet& set, int32_t id) { return set.FindById(id); }
    // Skills stay in file order, and a lookup walks them.
    static void IdsEdited(library::SkillSet&) {}
    static constexpr bool kSharedIds = true;
    static void Remove(library::SkillSet& set, library::SkillRecord& record) { set.Remove(&record); }
    static std::unique_ptr<library::SkillRecord> Copy(const library::SkillRecord& record)
    {
        return std::make_unique<library::SkillRecord>(record);
    }
};

} // namespace editorui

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
    QString NodeText(const library::SkillRecord& record) const override { return Label(record); }
    std::string GroupOf(const library::SkillRecord& record) const override { return record.category; }
    void SetGroup(library::SkillRecord& record, const std::string& group) const override { record.category = group; }
};

} // namespace knackworks
