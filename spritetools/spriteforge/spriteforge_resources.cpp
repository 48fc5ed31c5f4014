/*
 * Gathers the program's strings, icon and dialog templates into one constant resource set and
 * registers the compiled-in Qt resources when the set is first asked for.
 */
#include "spritetools/spriteforge/spriteforge_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "spritetools/spriteforge/spriteforge_templates.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitSpriteforgeQrc()
{
    Q_INIT_RESOURCE(spriteforge);
}

namespace spriteforge {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace spriteforge::ids;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Spriteforge"},
    {cmd::kGenericNameString, "Sprite Compiler"},
    {cmd::kCommentString, "Compile bitmap sheets into the sprite files of Kestrion and edit their headers"},
};

// The ":/" path resolves once the Qt resources are registered.
constexpr ImageResource kImages[] = {{kProgramIcon, ":/spriteforge/icons/quillmarsh-spriteforge.svg"}};

constexpr ResourceSet kResources{kStrings, templates::kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& SpriteforgeResources()
{
    // The comma expression runs the registration and yields true; being a static's initializer, it
    // runs once, on the first call.
    static const bool registered = (InitSpriteforgeQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace spriteforge
