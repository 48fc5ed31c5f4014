/*
 * Describes Gearsmith's menu, keys, strings and images as constant tables and hands them to the
 * platform layer. The tables refer to one another by the numbers of gearsmith_ids.h and the
 * platform's own commands. InstallResources registers the embedded Qt files and then installs the
 * set that Resources builds from the tables.
 */
#include "gearsmith/gearsmith_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitGearsmithQrc()
{
    // Embedded files that are linked in from a static library may not register themselves, and
    // this call makes sure they do before an icon path is used.
    Q_INIT_RESOURCE(gearsmith);
}

namespace gearsmith {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr auto kHelp = HelpMenu("&About Gearsmith...");

constexpr platform::MenuEntry kImportItem[] = {
    Separator(),
    Item(kImportItems, "Import Items..."),
};
// The table starts inside the Edit menu that kEditMenuHead leaves open, so its first EndPopup
// closes Edit and the View and Item menus follow as whole popups. The text after a tab is just the
// shortcut's label; the keys themselves come from kAccels.
constexpr platform::MenuEntry kOwnMenus[] = {
    Item(cmd::kEditFind, "Find Item...\tCtrl+F"),
    Item(kFindAgain, "Find Again\tCtrl+G"),
    Separator(),
    Item(kChangeSkillFile, "Change Current Skill FIle..."),
    Item(kChangeVehicleFile, "Change Current Vehicle File..."),
    Separator(),
    Item(kChangeBlobDirectory, "Change Current Blob Directory..."),
    EndPopup(),
    Popup("&View"),
    Item(cmd::kViewToolBar, "&Toolbar"),
    EndPopup(),
    Popup("Item"),
    Item(kAddProjectile, "Add Projectile Weapon"),
    Item(kAddVehicleMaker, "Add Vehicle Maker"),
    Item(kAddMultiUse, "Add Multi Use Item"),
    Item(kAddItemMaker, "Add Item Maker"),
    Item(kAddUtility, "Add Utility Item"),
    Item(kAddUpgrade, "Add Upgrade"),
    Item(kAddSkillItem, "Add Skill Item"),
    Item(kAddMultiItem, "Add Multi Item"),
    Item(kAddControl, "Add Control"),
    Item(kAddNested, "Add Nested"),
    Item(kAddRepair, "Add Repair"),
    Item(kAddAmmo, "Add Ammo"),
    Item(kAddWarp, "Add Warp"),
    EndPopup(),
};
// The order of the pieces is the order of the menu: the import entry sits between the head and the
// tail of the File menu.
constexpr auto kMainMenu = Join(kFileMenuHead, kImportItem, kFileMenuTail, kEditMenuHead, kOwnMenus, kHelp);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

constexpr platform::AccelResource kAccels[] = {{kMainResource, kRecordEditorKeys<kFindAgain>}};

// Newlines separate parts that are told apart by position, so none may be dropped: the main string
// has seven, and a command's string has a longer text followed by a short one.
constexpr platform::StringEntry kStrings[] = {
    {kMainResource, "Gearsmith\n\nGearsmith\nGearsmith Files (*.itm)\n.itm\nGearsmith.Document\nGearsmith Document"},
    {cmd::kAppTitleString, "Gearsmith"},
    {cmd::kGenericNameString, "Item Editor"},
    {cmd::kCommentString, "Edit the item files of Kestrion"},
    {cmd::kMimeParentString, "text/plain"},
    {kImportItems, "Import Items from a .itm file.\nImport"},
    {kFindAgain, "Find the next item with the specified name\\id.\nFind Again"},
    {cmd::kEditFind, "Find an item with the specified name\\id.\nFind"},
    {kBlankTabString, "N/A"},
    {kNestedTabString, "Nested"},
};

constexpr platform::ImageResource kImages[] = {
    {platform::kProgramIcon, ":/gearsmith/icons/quillmarsh-gearsmith.svg"},
    {platform::kDocumentIcon, ":/gearsmith/icons/application-x-quillmarsh-gearsmith-document.svg"},
};

constexpr platform::ButtonIcon kButtons[] = {{kFindAgain, "edit-find-next", ""}};

} // namespace

// The set is built on the first call and lives until the program ends, which lets InstallResources
// pass on its address. The arguments go by position, so the empty braces hold the places of kinds
// that Gearsmith does not supply.
const platform::ResourceSet& Resources()
{
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}, kButtons};
    return set;
}

void InstallResources()
{
    InitGearsmithQrc();
    platform::Resources::Install(&Resources());
}

} // namespace gearsmith
