#pragma once
// Propwright's record tree: a folder per object kind holding its objects by name. A new object
// whose id is 0 or outside the index gets the lowest free id from 1.
#include <memory>

#include "editorui/record_set_traits.h"
#include "editorui/record_tree_host.h"
#include "propwright/records/lio_set.h"

namespace editorui {

template <>
struct RecordSetTraits<propwright::records::LioSet> {
    using LioSet = propwright::records::LioSet;
    using LioRecord = propwright::records::LioRecord;

    static int KindOf(const LioRecord& record) { return record.TypeCode(); }
    static constexpr int32_t kLastNewId = LioSet::kIdSlots - 1;
    static constexpr int32_t kLastKeptId = LioSet::kIdSlots - 1;
    static constexpr bool kKeepsNegativeIds = false;
    static LioRecord* FindHolder(LioSet& set, int32_t id) { return set.FindById(id); }
    static void IdsEdited(LioSet& set) { set.RebuildIndex(); }
    static constexpr bool kSharedIds = false;
    static void Remove(LioSet& set, LioRecord& record) { set.RemoveById(record.id); }
    static std::unique_ptr<LioRecord> Copy(const LioRecord& record) { return LioSet::CreateRecord(record.WriteLine()); }
};

} // namespace editorui

namespace propwright {

class LioTree : public editorui::RecordTreeHost<propwright::records::LioSet> {
public:
    LioTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);
};

} // namespace propwright
