#include "propwright/lio_prop_sheet.h"

namespace propwright {

LioPropSheet::LioPropSheet(const LioSheetSpec& spec, QString caption, LioPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddTablePages(
        spec.pages, [](LioPageKind kind) { return LioPageSpecOf(kind).make != nullptr; },
        [this, host](LioPageKind kind, bool last) {
            const LioPageSpec& page = LioPageSpecOf(kind);
            return page.make({QString::fromUtf8(page.caption), this, last, host, &spec_});
        });
    SetPreviewPage(LioPageKind::kLong);
    SetActivePage(firstPage);
}

} // namespace propwright
