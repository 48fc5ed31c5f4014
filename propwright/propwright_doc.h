#pragma once
// Propwright's document: the level objects of one ".lio" file.
#include "editorui/record_set_document.h"
#include "propwright/records/lio_set.h"

namespace propwright {

class CPropwrightDoc : public RecordSetDocument<LioSet> {
public:
    LioSet* GetLioSet() const { return GetSet(); }
};

} // namespace propwright
