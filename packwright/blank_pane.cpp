#include "packwright/blank_pane.h"

#include "packwright/packwright_ids.h"
#include "platform/ui/resources.h"

namespace packwright {

BlankPane::BlankPane() : Dialog(*platform::Resources::Dialog(pw::kBlankPaneDialog))
{
}

} // namespace packwright
