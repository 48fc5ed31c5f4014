/*
 * Describes the program's menus, keys, strings and icons as compile-time tables and gives them to
 * the platform layer as one set. Shared File, clipboard and Help pieces are joined with the
 * program's own entries, and the main menu and its keys go under the same id, kMainResource. main
 * installs the set before it builds the application object.
 */
#include "knackworks/knackworks_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitKnackworksQrc()
{
    Q_INIT_RESOURCE(knackworks);
}

namespace knackworks {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr auto kHelp = HelpMenu("&About Knackworks...");

// A flat list: Popup opens the menu and EndPopup must close it. The text after a tab is the key
// label shown beside the item; the key itself has to be bound in an accelerator table.
constexpr platform::MenuEntry kOwnMenus[] = {
    Popup("&Edit"),
    Item(kNewSkill, "New Skill"),
    Separator(),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Item(kDeleteSkill, "Delete\tDel"),
    Separator(),
    Item(kChangeBlobDirectory, "Change Blob Directory..."),
    EndPopup(),
};
// The pieces appear in the order given, so the Edit menu stands between File and Help.
constexpr auto kMainMenu = Join(kFileMenuHead, kFileMenuTail, kOwnMenus, kHelp);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

// Delete has no key: the shown "Del" is only a label.
constexpr platform::AccelEntry kOwnKeys[] = {
    platform::Accel(Qt::CTRL | Qt::Key_Z, cmd::kEditUndo),
    platform::Accel(Qt::ALT | Qt::Key_Backspace, cmd::kEditUndo),
    platform::Accel(Qt::Key_F6, cmd::kNextPane),
    platform::Accel(Qt::SHIFT | Qt::Key_F6, cmd::kPrevPane),
};
constexpr auto kKeys = Join(kFileKeys, kClipboardKeys, kOwnKeys);
constexpr platform::AccelResource kAccels[] = {{kMainResource, kKeys}};

// In the two skill command strings a newline parts the long description from the short one.
constexpr platform::StringEntry kStrings[] = {
    {kMainResource, "Knackworks\n\nSkills\nSkills Files (*.rpg)\n.rpg\nKnackworks.Document\nSkills Document"},
    {cmd::kAppTitleString, "Knackworks"},
    {cmd::kGenericNameString, "Skill Editor"},
    {cmd::kCommentString, "Edit the skill files of Kestrion"},
    {cmd::kMimeParentString, "text/plain"},
    {kNewSkill, "Add a new skill to the skills file.\nAdd new skill"},
    {kDeleteSkill, "Delete selected skill from skills file.\nDelete current skill"},
};

constexpr platform::ImageResource kImages[] = {
    {platform::kProgramIcon, ":/knackworks/icons/quillmarsh-knackworks.svg"},
    {platform::kDocumentIcon, ":/knackworks/icons/application-x-quillmarsh-knackworks-document.svg"},
};

constexpr platform::ButtonIcon kButtons[] = {{kNewSkill, "list-add", ""}, {kDeleteSkill, "list-remove", ""}};

} // namespace

const platform::ResourceSet& Resources()
{
    // Static because Install is given its address: the set has to outlive the call.
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}, kButtons};
    return set;
}

void InstallResources()
{
    InitKnackworksQrc();
    platform::Resources::Install(&Resources());
}

} // namespace knackworks
