#pragma once
// The sheet of a nested record: one page, which ends the wizard.
#include <memory>

#include "editorui/nested_prop_page.h"
#include "editorui/record_prop_sheet.h"

namespace editorui {

template <typename Nested>
class NestedPropSheet : public RecordPropSheet<Nested> {
public:
    NestedPropSheet(const NestedPageStyle& style, QString caption, int firstPage = 0)
        : RecordPropSheet<Nested>(std::move(caption))
        , page_(this->AddRecordPage(std::make_unique<NestedPropPage<Nested>>(style, this, true)))
    {
        this->SetActivePage(firstPage);
    }

    using RecordPropSheet<Nested>::StoreRecord;
    // As the page answers, as 0 or 1; `idChanged` as NestedPropPage::StoreRecord.
    int StoreRecord(Nested& record, int mode, int* idChanged)
    {
        return page_->StoreRecord(record, mode, idChanged) != 0 ? 1 : 0;
    }

    NestedPropPage<Nested>& Page() { return *page_; }

private:
    NestedPropPage<Nested>* page_;
};

} // namespace editorui
