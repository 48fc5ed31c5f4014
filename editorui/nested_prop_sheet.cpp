/*
 * Builds a sheet around one page and leaves storing the record to that page.
 */
#include "editorui/nested_prop_sheet.h"

NestedPropSheet::NestedPropSheet(QString caption, int firstPage)
    : RecordPropSheet(std::move(caption))
    , page_(AddRecordPage(std::make_unique<NestedPropPage>(NestedPropPage::kTemplate, QStringLiteral("Nested"), this, true)))
{
    SetActivePage(firstPage);
}

int NestedPropSheet::StoreRecord(NestedItem& record, int mode, int* idChanged)
{
    // Callers get exactly 0 or 1, whatever nonzero value comes back.
    return page_->StoreRecord(record, mode, idChanged) != 0 ? 1 : 0;
}
