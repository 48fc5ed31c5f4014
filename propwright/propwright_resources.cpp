/*
 * Holds the menus, keys, strings and images of the program as constant tables and installs them as
 * one resource set. Shared pieces of the standard menus and keys are joined with Propwright's own
 * at compile time. The main menu, the accelerators and the document string share kMainResource,
 * and command ids link menu items to their strings. InstallResources first initialises the Qt
 * resources that the image paths point into, then hands over the set.
 */
#include "propwright/propwright_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitPropwrightQrc()
{
    Q_INIT_RESOURCE(propwright);
}

namespace propwright {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

// The table starts inside a popup that the piece joined before it has left open: the first item
// lands in that popup and the first EndPopup closes it.
constexpr platform::MenuEntry kOwnMenus[] = {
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
};
constexpr auto kHelp = HelpMenu("&About Propwright...");
// The order matters, because kOwnMenus continues what kEditMenuHead has begun.
constexpr auto kMainMenu = Join(kFileMenuHead, kFileMenuTail, kEditMenuHead, kOwnMenus, kHelp);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

// The standard keys; undo and the pane keys have no command to reach.
constexpr platform::AccelEntry kOwnKeys[] = {
    platform::Accel(Qt::CTRL | Qt::Key_Z, cmd::kEditUndo),
    platform::Accel(Qt::ALT | Qt::Key_Backspace, cmd::kEditUndo),
    platform::Accel(Qt::Key_F6, cmd::kNextPane),
    platform::Accel(Qt::SHIFT | Qt::Key_F6, cmd::kPrevPane),
};
constexpr auto kKeys = Join(kFileKeys, kClipboardKeys, kOwnKeys);
constexpr platform::AccelResource kAccels[] = {{kMainResource, kKeys}};

// Line breaks separate the parts of a string, and a part is known by its position; the empty
// second part of the document string must therefore stay. A command's string has its long
// description first and its short name second.
constexpr platform::StringEntry kStrings[] = {
    {kMainResource,
     "Propwright\n\nPropwright\nPropwright Files (*.lio)\n.lio\nPropwright.Document\nPropwright Document"},
    {cmd::kAppTitleString, "Propwright"},
    {cmd::kGenericNameString, "Level Object Editor"},
    {cmd::kCommentString, "Edit the level object files of Kestrion"},
    {cmd::kMimeParentString, "text/plain"},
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

// Paths that begin with a colon are looked up in Qt's resource system, not on disk.
constexpr platform::ImageResource kImages[] = {
    {platform::kProgramIcon, ":/propwright/icons/quillmarsh-propwright.svg"},
    {platform::kDocumentIcon, ":/propwright/icons/application-x-quillmarsh-propwright-document.svg"},
};

} // namespace

const platform::ResourceSet& Resources()
{
    // A function-local static is built once, on the first call, and keeps its address until the
    // program ends, so the pointer passed to Install stays good.
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}, {}};
    return set;
}

void InstallResources()
{
    InitPropwrightQrc();
    platform::Resources::Install(&Resources());
}

} // namespace propwright
