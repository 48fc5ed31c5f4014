#pragma once
// The sheet of a nested item record: one page, which ends the wizard.
#include "editorui/nested_prop_page.h"
#include "editorui/record_prop_sheet.h"

class NestedPropSheet : public RecordPropSheet<NestedItem> {
public:
    explicit NestedPropSheet(QString caption, int firstPage = 0);

    using RecordPropSheet::StoreRecord;
    // As the page answers, as 0 or 1; `idChanged` as NestedPropPage::StoreRecord.
    int StoreRecord(NestedItem& record, int mode, int* idChanged);

    NestedPropPage& Page() { return *page_; }

private:
    NestedPropPage* page_;
};
