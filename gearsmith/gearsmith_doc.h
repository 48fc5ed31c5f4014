#pragma once
// Gearsmith's document: the item set of one item file.
#include "editorui/record_set_document.h"
#include "library/item_set.h"

namespace gearsmith {

class CGearsmithDoc : public editorui::RecordSetDocument<library::ItemSet> {
public:
    library::ItemSet* GetItemSet() const { return GetSet(); }
};

} // namespace gearsmith
