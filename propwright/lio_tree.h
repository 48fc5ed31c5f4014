#pragma once
// Propwright's record tree: a folder per object kind holding its objects by name. A new object
// whose id is 0 or outside the index gets the lowest free id from 1.
#include <memory>

#include "editorui/record_tree_host.h"
#include "propwright/records/lio_set.h"

namespace propwright {

class LioTree : public editorui::RecordTreeHost<propwright::records::LioSet> {
public:
    LioTree(platform::TreeControl& tree, editorui::EmbeddedSheets& sheets);

protected:
    std::unique_ptr<propwright::records::LioRecord> Copy(const propwright::records::LioRecord& record) const override;
};

} // namespace propwright
