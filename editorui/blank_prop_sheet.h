#pragma once
// The sheet of one blank page, shown in place of the record sheets when the selection is a
// folder or nothing. It takes part in no record load or store.
#include <QString>
#include <memory>

#include "editorui/blank_prop_page.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace editorui {

class BlankPropSheet : public platform::PropertySheet {
public:
    // The page on template 135 with the tab "N/A".
    explicit BlankPropSheet(QString caption, int firstPage = 0);
    // A program's own blank page template and tab caption.
    BlankPropSheet(QString caption, const platform::DialogTemplate& pageTemplate, QString tabCaption);

    BlankPropPage& Page() { return *page_; }

private:
    std::unique_ptr<BlankPropPage> page_;
};

} // namespace editorui
