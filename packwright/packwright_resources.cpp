/*
 * Gathers the program's strings, dialogs, menu, keys and images into one constant set, built on
 * the first call and shared by later ones. The tables are keyed by the ids of packwright_ids.h,
 * with kMainResource joining the document string, the menu and the accelerators.
 */
#include "packwright/packwright_resources.h"

#include <QtGlobal>

#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitPackwrightQrc()
{
    Q_INIT_RESOURCE(packwright);
}

namespace packwright {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace platform::menu;
namespace cmd = platform::cmd;

// The kMainResource text packs seven fields parted by line breaks. The second is empty, so the two
// breaks in a row must stay.
constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Packwright"},
    {cmd::kGenericNameString, "Archive Editor"},
    {cmd::kCommentString, "Build and unpack the blob archives of Kestrion"},
    {pw::kMainResource,
     "Packwright\n\nPackwright\nPackwright Files (*.blo)\n.blo\nPackwright.Document\nPackwright Document"},
    {pw::kAddFiles, "Add Files to current blob."},
    {pw::kRemoveFiles, "Remove files from current blob."},
    {pw::kExtractFiles, "Extract currently selected files from blob."},
};

// Spliced in behind the head of the File menu, hence the leading separator.
constexpr MenuEntry kArchiveItems[] = {
    Separator(),
    Item(pw::kAddFiles, "A&dd File(s)..."),
    Item(pw::kExtractFiles, "&Extract File(s)..."),
    Item(pw::kRemoveFiles, "&Remove File(s)..."),
};
constexpr auto kHelpMenu = HelpMenu("&About Packwright...");
constexpr auto kMainMenu = Join(kFileMenuHead, kArchiveItems, kFileMenuTail, kHelpMenu);

constexpr MenuResource kMenus[] = {{pw::kMainResource, kMainMenu}};

// The edit keys are left to the label editor: no command of the program answers them.
constexpr AccelResource kAccelerators[] = {{pw::kMainResource, kFileKeys}};

constexpr ImageResource kImages[] = {
    {kProgramIcon, ":/packwright/icons/quillmarsh-packwright.svg"},
    {kDocumentIcon, ":/packwright/icons/application-x-quillmarsh-packwright-document.svg"},
};

} // namespace

const ResourceSet& PackwrightResources()
{
    // A static initializer runs once; the comma expression gives it a value. The image paths start
    // with ":/" and resolve only after this registration.
    static const bool registered = (InitPackwrightQrc(), true);
    (void)registered;
    static const ResourceSet set{kStrings, templates::kDialogs, kMenus, kAccelerators, kImages, {}, {}};
    return set;
}

} // namespace packwright
