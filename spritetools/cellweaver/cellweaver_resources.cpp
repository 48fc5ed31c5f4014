/*
 * Builds the resource set handed to the platform: strings, dialog templates and the program icon
 * in constant tables, with the Qt resource data registered before the set is first given out.
 */
#include "spritetools/cellweaver/cellweaver_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "spritetools/cellweaver/cellweaver_templates.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitCellweaverQrc()
{
    Q_INIT_RESOURCE(cellweaver);
}

namespace cellweaver {

namespace {

using namespace platform;
using namespace platform::dlg;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Cellweaver"},
    {cmd::kGenericNameString, "Frame Sheet Assembler"},
    {cmd::kCommentString, "Assemble numbered bitmap frames into one sprite sheet"},
};

constexpr ImageResource kImages[] = {{kProgramIcon, ":/cellweaver/icons/quillmarsh-cellweaver.svg"}};

constexpr ResourceSet kResources{kStrings, templates::kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& CellweaverResources()
{
    // A local static runs the registration once, on the first call, however often the set is asked
    // for.
    static const bool registered = (InitCellweaverQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace cellweaver
