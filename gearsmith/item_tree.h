#pragma once
// Gearsmith's record tree: a top folder per record kind (and "Unknown" for the rest), below it
// a folder per category text, below those the records by name.
#include <memory>
#include <string>

#include "editorui/record_tree_host.h"
#include "library/item_set.h"

namespace gearsmith {

class ItemTree : public editorui::RecordTreeHost<library::ItemSet> {
public:
    ItemTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);

protected:
    // By the absolute value of the id, up to the set's last id.
    library::ItemRecord* FindRecord(int id) const override;
    std::unique_ptr<library::ItemRecord> Copy(const library::ItemRecord& record) const override;
    std::string GroupOf(const library::ItemRecord& record) const override { return record.category; }
    void SetGroup(library::ItemRecord& record, const std::string& group) const override { record.category = group; }
};

} // namespace gearsmith
