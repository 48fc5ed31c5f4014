/*
 * Builds the pane from its dialog template alone, with no handlers or state of its own.
 */
#include "packwright/blank_pane.h"

#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/services/resources.h"

namespace packwright {

BlankPane::BlankPane() : Dialog(TemplateFor<pw::kBlankPaneDialog>())
{
}

} // namespace packwright
