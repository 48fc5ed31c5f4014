#include "propwright/lio_prop_sheet.h"

using namespace editorui;

namespace propwright {

LioPropSheet::LioPropSheet(const LioSheetSpec& spec, QString caption, LioPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddRowPages(this, spec_, host, LioPageSpecOf);
    SetPreviewPage(LioPageKind::kLong);
    SetActivePage(firstPage);
}

} // namespace propwright
