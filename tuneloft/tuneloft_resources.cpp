/*
 * Gathers the program's strings, dialogs, menus, accelerators and icons into one set, built when
 * it is first asked for. The tables are constexpr, so the set is assembled from constants. The
 * compiled-in Qt resources are registered on the same first call.
 */
#include "tuneloft/tuneloft_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/standard_menus.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"

using namespace editorui;

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitTuneloftQrc()
{
    Q_INIT_RESOURCE(tuneloft);
}

namespace tuneloft {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr auto kHelp = HelpMenu("&About Tuneloft...");

// The main resource's string packs seven fields between newlines, and the second is empty. Its
// line break has to stay, or the later fields move up one place.
constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Tuneloft"},
    {cmd::kGenericNameString, "Configuration Editor"},
    {cmd::kCommentString, "Edit the configuration files of Kestrion, with the help of every key"},
    {cmd::kMimeParentString, "text/plain"},
    {cmd::kMimeGlobWeightString, "10"},
    {tl::kMainResource,
     "Kestrion Cfg Editor\n\nTuneloft\nTuneloft Files (*.cfg)\n.cfg\nTuneloft.Document\nTuneloft Document"},
};

constexpr MenuEntry kOwnMenus[] = {
    Popup("S&pecial"),
    Item(tl::kChangeHelpFile, "Change Help File..."),
    Item(tl::kChangeItemFile, "Change Item File..."),
    Item(tl::kChangeSkillFile, "Change Skill File..."),
    Item(tl::kChangeVehicleFile, "Change Vehicle File..."),
    EndPopup(),
};

constexpr auto kMainMenu = Join(kFilePopup, kFileOpenItem, kFileSaveItems, kFileMenuTail, kOwnMenus, kHelp);

// Menu, accelerators and document string share kMainResource, the id InitInstance gives the
// document template.
constexpr MenuResource kMenus[] = {{tl::kMainResource, kMainMenu}};

constexpr AccelResource kAccelerators[] = {{tl::kMainResource, kOpenSaveKeys}};

constexpr ImageResource kImages[] = {
    {kProgramIcon, ":/tuneloft/icons/quillmarsh-tuneloft.svg"},
    {kDocumentIcon, ":/tuneloft/icons/application-x-quillmarsh-tuneloft-document.svg"},
};

} // namespace

const ResourceSet& TuneloftResources()
{
    // The comma expression runs the registration for its effect and yields true. Being a function
    // static, it runs once, before the set is built.
    static const bool registered = (InitTuneloftQrc(), true);
    (void)registered;
    static const ResourceSet set{kStrings, templates::kDialogs, kMenus, kAccelerators, kImages, {}, {}};
    return set;
}

} // namespace tuneloft
