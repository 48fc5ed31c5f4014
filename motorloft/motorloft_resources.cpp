/*
 * Gathers the menu, keys, strings and images into one static resource set and installs it for the
 * running program. The menu is assembled at compile time from shared fragments and the editor's
 * own. kMainResource keys the menu, accelerators and document string alike, so the three must keep
 * the same number.
 */
#include "motorloft/motorloft_resources.h"

#include <QtGlobal>

#include "platform/ui/services/command_ids.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitMotorloftQrc()
{
    // Registers the compiled-in files explicitly, which Qt needs when they are linked from a
    // static library; the ":/motorloft" icon paths resolve through them.
    Q_INIT_RESOURCE(motorloft);
}

namespace motorloft {

namespace {

using namespace platform::menu;
namespace cmd = platform::cmd;

// Spliced between the head and tail of the File menu, so it opens no popup and closes none.
constexpr platform::MenuEntry kImportEntry[] = {
    Separator(),
    Item(kImportVehicles, "Import Vehicles..."),
};
// Starts inside the Edit popup that kEditMenuHead leaves open, so the first EndPopup closes Edit
// and the second closes Vehicle.
constexpr platform::MenuEntry kOwnMenus[] = {
    Item(cmd::kEditFind, "Find...\tCtrl+F"),
    Item(kFindAgain, "Find Again\tCtrl+G"),
    Separator(),
    Item(kChangeBlobDirectory, "Change Current Blob Directory..."),
    EndPopup(),
    Popup("Vehicle"),
    Item(kAddCar, "Add Car"),
    Item(kAddDependent, "Add Dependent"),
    Item(kAddSpectator, "Add Spectator"),
    Item(kAddComputer, "Add Computer"),
    Item(kAddNested, "Add Nested File"),
    EndPopup(),
};
constexpr auto kHelp = HelpMenu("&About Motorloft...");
constexpr auto kMainMenu = Join(kFileMenuHead, kImportEntry, kFileMenuTail, kEditMenuHead, kOwnMenus, kHelp);
constexpr platform::MenuResource kMenus[] = {{kMainResource, kMainMenu}};

constexpr platform::AccelResource kAccels[] = {{kMainResource, kRecordEditorKeys<kFindAgain>}};

constexpr platform::StringEntry kStrings[] = {
    {kMainResource, "Motorloft\n\nMotorloft\nMotorloft Files (*.veh)\n.veh\nMotorloft.Document\nMotorloft Document"},
    {cmd::kAppTitleString, "Motorloft"},
    {cmd::kGenericNameString, "Vehicle Editor"},
    {cmd::kCommentString, "Edit the vehicle files of Kestrion"},
    {cmd::kMimeParentString, "text/plain"},
    {kFindAgain, "Find the next vehicle with the specified name\\id.\nFind Again"},
    {cmd::kEditFind, "Find a matching vehicle.\nFind"},
};

constexpr platform::ImageResource kImages[] = {
    {platform::kProgramIcon, ":/motorloft/icons/quillmarsh-motorloft.svg"},
    {platform::kDocumentIcon, ":/motorloft/icons/application-x-quillmarsh-motorloft-document.svg"},
};

constexpr platform::ButtonIcon kButtons[] = {{kFindAgain, "edit-find-next", ""}};

} // namespace

const platform::ResourceSet& Resources()
{
    // The set is static because Install is given its address.
    static const platform::ResourceSet set{kStrings, {}, kMenus, kAccels, kImages, {}, kButtons};
    return set;
}

void InstallResources()
{
    InitMotorloftQrc();
    platform::Resources::Install(&Resources());
}

} // namespace motorloft
