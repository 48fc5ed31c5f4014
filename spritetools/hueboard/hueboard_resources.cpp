/*
 * Gathers the program's strings, dialog templates and icon into one constant set, and registers
 * the embedded Qt data behind the icon's path before handing that set out.
 */
#include "spritetools/hueboard/hueboard_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "spritetools/hueboard/hueboard_templates.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitHueboardQrc()
{
    Q_INIT_RESOURCE(hueboard);
}

namespace hueboard {

namespace {

using namespace platform;
using namespace platform::dlg;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Hueboard"},
    {cmd::kGenericNameString, "Palette Editor"},
    {cmd::kCommentString, "Edit colour palettes"},
};

constexpr ImageResource kImages[] = {{kProgramIcon, ":/hueboard/icons/quillmarsh-hueboard.svg"}};

constexpr ResourceSet kResources{kStrings, templates::kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& HueboardResources()
{
    // The comma expression turns the void call into a value, so the static's initialiser runs it
    // once, on the first call.
    static const bool registered = (InitHueboardQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace hueboard
