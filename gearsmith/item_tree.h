#pragma once
// Gearsmith's record tree: a top folder per record kind (and "Unknown" for the rest), below it
// a folder per category text, below those the records by name.
#include <climits>
#include <memory>
#include <string>

#include "editorui/record_set_traits.h"
#include "editorui/record_tree_host.h"
#include "library/item_set.h"

namespace editorui {

template <>
struct RecordSetTraits<library::ItemSet> {
    static int KindOf(const library::ItemRecord& record) { return record.TypeCode(); }
    static constexpr int32_t kLastNewId = 5099;
    static constexpr int32_t kLastKeptId = INT_MAX;
    static constexpr bool kKeepsNegativeIds = true;
    // By the absolute value of the id, up to the set's last id.
    static library::ItemRecord* FindHolder(library::ItemSet& set, int32_t id);
    static void IdsEdited(library::ItemSet& set) { set.RebuildIndex(); }
    static constexpr bool kSharedIds = false;
    static void Remove(library::ItemSet& set, library::ItemRecord& record) { set.RemoveById(record.id); }
    static std::unique_ptr<library::ItemRecord> Copy(const library::ItemRecord& record);
};

} // namespace editorui

namespace gearsmith {

class ItemTree : public editorui::RecordTreeHost<library::ItemSet> {
public:
    ItemTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);

protected:
    std::string GroupOf(const library::ItemRecord& record) const override { return record.category; }
    void SetGroup(library::ItemRecord& record, const std::string& group) const override { record.category = group; }
};

} // namespace gearsmith
