/*
 * Builds a sheet around one page that it owns; both constructors end in the one that adds it.
 */
#include "editorui/blank_prop_sheet.h"

namespace editorui {

BlankPropSheet::BlankPropSheet(QString caption, int firstPage)
    : BlankPropSheet(std::move(caption), BlankPropPage::kTemplate, QStringLiteral("N/A"))
{
    // The delegated constructor has already added the page.
    SetActivePage(firstPage);
}

BlankPropSheet::BlankPropSheet(QString caption, const platform::DialogTemplate& pageTemplate, QString tabCaption)
    : PropertySheet(std::move(caption))
    , page_(std::make_unique<BlankPropPage>(pageTemplate, std::move(tabCaption)))
{
    AddPage(page_.get());
}

} // namespace editorui
