#include "gearsmith/gearsmith_resources.h"

#include <QtGlobal>

#include "platform/ui/command_ids.h"
#include "platform/ui/resources.h"
#include "platform/ui/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitGearsmithQrc()
{
    Q_INIT_RESOURCE(gearsmith);
}

namespace gearsmith {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr platform::MenuEntry kOwnMenus[] = {
    Popup("&Edit"),
        Item(kChangeSkillFile, "Change Current Skill FIle..."),
        Item(kChangeVehicleFile, "Change Current Vehicle File..."),
        Separator(),
        Item(kChangeBlobDirectory, "Change Current Blob Directory..."),
    EndPopup(),
    Popup("&View"),
        Item(cmd::kViewToolBar, "&Toolbar"),
    EndPopup(),
    Popup("&Help"),
        Item(cmd::kAppAbout, "&About Gearsmith..."),
    EndPopup(),
};
constexpr auto kMainMenu = Join(kFileMenuHead, kFileMenuTail, kOwnMenus);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

constexpr platform::AccelEntry kKeys[] = {
    platform::Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew),
    platform::Accel(Qt::CTRL | Qt::Key_O, cmd::kFileOpen),
    platform::Accel(Qt::CTRL | Qt::Key_S, cmd::kFileSave),
};
constexpr platform::AccelResource kAccels[] = {{kMainResource, kKeys}};

constexpr platform::StringEntry kStrings[] = {
    {kMainResource, "Gearsmith\n\nGearsmith\nGearsmith Files (*.itm)\n.itm\nGearsmith.Document\nGearsmith Document"},
    {cmd::kAppTitleString, "Gearsmith"},
    {kBlankTabString, "N/A"},
    {kNestedTabString, "Nested"},
};

constexpr platform::ImageResource kImages[] = {{kMainResource, ":/gearsmith/toolbar.bmp"}};

} // namespace

const platform::ResourceSet& Resources()
{
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}};
    return set;
}

void InstallResources()
{
    InitGearsmithQrc();
    platform::Resources::Install(&Resources());
}

} // namespace gearsmith
