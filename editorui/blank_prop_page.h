#pragma once
// The empty page that stands in the sheet area while the selection is not a record. It has no
// members and no controls and asks for no wizard buttons.
#include <QString>

#include "platform/ui/dialogs/property_page.h"

namespace editorui {

class BlankPropPage : public platform::PropertyPage {
public:
    // Template 135: an empty child page captioned "N/A".
    static const platform::DialogTemplate kTemplate;

    BlankPropPage();
    BlankPropPage(const platform::DialogTemplate& dialogTemplate, QString caption);
};

} // namespace editorui
