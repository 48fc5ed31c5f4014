#include "spritetools/cellweaver/settings_dialog.h"

#include <climits>

#include "platform/ui/services/resources.h"
#include "spritetools/cellweaver/cellweaver_resources.h"
#include "spritetools/cellweaver/cellweaver_templates.h"

namespace cellweaver {

SettingsDialog::SettingsDialog() : Dialog(TemplateFor<kSettingsDialog>())
{
    Bind().Int(kStartIndex, startIndex).Range(0, INT_MAX);
    // The only one of the three that takes a sign as typed.
    Bind().Int(kMaxFrames, maxFrames).Range(0, INT_MAX);
    Bind().Int(kColumns, columns).Range(0, INT_MAX);
}

} // namespace cellweaver
