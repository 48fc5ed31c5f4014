/*
 * Builds the empty page from a dialog template; the default constructor passes its own, whose
 * caption also serves as the page's caption.
 */
#include "editorui/blank_prop_page.h"

namespace editorui {

const platform::DialogTemplate BlankPropPage::kTemplate{135, "N/A", 360, 341, platform::dlg::kChild, {}};

BlankPropPage::BlankPropPage() : BlankPropPage(kTemplate, QString::fromUtf8(kTemplate.caption))
{
}

BlankPropPage::BlankPropPage(const platform::DialogTemplate& dialogTemplate, QString caption)
    : PropertyPage(dialogTemplate, std::move(caption))
{
}

} // namespace editorui
