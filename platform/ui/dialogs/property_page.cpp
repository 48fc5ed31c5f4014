#include "platform/ui/dialogs/property_page.h"

#include <QApplication>

#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/focus_tracker.h"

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
    // The focus going to Cancel checks nothing: a refused value must not keep the user from
    // leaving (the message would take the button's click).
    QWidget* now = ControlOf(QApplication::focusWidget());
    if (now && ControlIdOf(now) == kIdCancel) {
        return;
    }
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
