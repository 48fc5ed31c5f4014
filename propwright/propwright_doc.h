#pragma once
// Propwright's document: the level objects of one ".lio" file.
#include "editorui/record_set_document.h"
#include "propwright/records/lio_set.h"

namespace propwright {

class CPropwrightDoc : public editorui::RecordSetDocument<propwright::records::LioSet> {
public:
    propwright::records::LioSet* GetLioSet() const { return GetSet(); }
};

} // namespace propwright
