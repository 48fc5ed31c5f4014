/*
 * Runs a page's data exchange as it is entered, left or loses the focus; OnKillActive answers with
 * the result of UpdateData(true).
 */
#include "platform/ui/property_page.h"

#include "platform/ui/property_sheet.h"

namespace platform {

PropertyPage::PropertyPage(const DialogTemplate& dialogTemplate, QString caption, PropertySheet* sheet)
    : Dialog(dialogTemplate)
    , caption_(std::move(caption))
    , sheet_(sheet)
{
}

void PropertyPage::OnSetActive()
{
    // The first activation finds the controls just filled by OnInitDialog.
    if (activatedBefore_) {
        UpdateData(false);
    }
    activatedBefore_ = true;
}

bool PropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void PropertyPage::ValidateOnFocusLoss()
{
    // While a message is up, a focus loss starts no second check.
    if (activeFlag_ != 0 && HasWindow() && !DataExchange::MessageUp()) {
        UpdateData(true);
    }
}

void PropertyPage::TakeWindowActivation()
{
    if (Window()) {
        activeFlag_ = Window()->isActiveWindow() ? 1 : 0;
    }
}

} // namespace platform
