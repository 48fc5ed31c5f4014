#include "propwright/propwright_resources.h"

#include <QtGlobal>

#include "platform/ui/command_ids.h"
#include "platform/ui/resources.h"
#include "platform/ui/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitPropwrightQrc()
{
    Q_INIT_RESOURCE(propwright);
}

namespace propwright {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr platform::MenuEntry kOwnMenus[] = {
    Popup("&Edit"),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Separator(),
    Item(kChangeBlobDirectory, "Change Current Blob Directory..."),
    EndPopup(),
    Popup("&View"),
    Item(cmd::kViewToolBar, "&Toolbar"),
    EndPopup(),
    Popup("Lio"),
    Item(kAddParallax, "Add Parallax"),
    Item(kAddSound, "Add Sound"),
    Item(kAddSwitch, "Add Switch"),
    Item(kAddPortal, "Add Portal"),
    Item(kAddWarp, "Add Warp"),
    Item(kAddDoor, "Add Door"),
    Item(kAddFlag, "Add Flag"),
    Item(kAddHide, "Add Hide"),
    Item(kAddText, "Add Text"),
    Item(kAddNested, "Add Nested"),
    EndPopup(),
    Popup("&Help"),
    Item(cmd::kAppAbout, "&About Propwright..."),
    EndPopup(),
};
constexpr auto kMainMenu = Join(kFileMenuHead, kFileMenuTail, kOwnMenus);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

// The standard keys; undo and the pane keys have no command to reach.
constexpr platform::AccelEntry kKeys[] = {
    platform::Accel(Qt::CTRL | Qt::Key_N, cmd::kFileNew),
    platform::Accel(Qt::CTRL | Qt::Key_O, cmd::kFileOpen),
    platform::Accel(Qt::CTRL | Qt::Key_S, cmd::kFileSave),
    platform::Accel(Qt::CTRL | Qt::Key_X, cmd::kEditCut),
    platform::Accel(Qt::CTRL | Qt::Key_C, cmd::kEditCopy),
    platform::Accel(Qt::CTRL | Qt::Key_V, cmd::kEditPaste),
    platform::Accel(Qt::CTRL | Qt::Key_Z, cmd::kEditUndo),
    platform::Accel(Qt::ALT | Qt::Key_Backspace, cmd::kEditUndo),
    platform::Accel(Qt::SHIFT | Qt::Key_Delete, cmd::kEditCut),
    platform::Accel(Qt::CTRL | Qt::Key_Insert, cmd::kEditCopy),
    platform::Accel(Qt::SHIFT | Qt::Key_Insert, cmd::kEditPaste),
    platform::Accel(Qt::Key_F6, cmd::kNextPane),
    platform::Accel(Qt::SHIFT | Qt::Key_F6, cmd::kPrevPane),
};
constexpr platform::AccelResource kAccels[] = {{kMainResource, kKeys}};

constexpr platform::StringEntry kStrings[] = {
    {kMainResource,
     "Propwright\n\nPropwright\nPropwright Files (*.lio)\n.lio\nPropwright.Document\nPropwright Document"},
    {cmd::kAppTitleString, "Propwright"},
    {kAddDoor, "Add a new door to the file.\nAdd Door"},
    {kAddSwitch, "Add a new switch to the file.\nAdd Switch"},
    {kAddFlag, "Add a new flag to the file.\nAdd Flag"},
    {kAddWarp, "Add a new warp to the file.\nAdd Warp"},
    {kAddHide, "Add a new hide to the file.\nAdd Hide"},
    {kAddPortal, "Add a new portal to the file.\nAdd Portal"},
    {kAddSound, "Add a new sound to the file.\nAdd Sound"},
    {kAddText, "Add a new text to the file.\nAdd Text"},
    {kAddParallax, "Add a new parallax to the file.\nAdd Parallax"},
    {kAddNested, "Add a new nested file to the file.\nAdd Nested"},
};

constexpr platform::ImageResource kImages[] = {{kMainResource, ":/propwright/toolbar.bmp"}};

} // namespace

const platform::ResourceSet& Resources()
{
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}};
    return set;
}

void InstallResources()
{
    InitPropwrightQrc();
    platform::Resources::Install(&Resources());
}

} // namespace propwright
