#include "packwright/packwright_resources.h"

#include <QtGlobal>

#include "packwright/packwright_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/standard_menus.h"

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

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Packwright"},
    {pw::kMainResource,
     "Packwright\n\nPackwright\nPackwright Files (*.blo)\n.blo\nPackwright.Document\nPackwright Document"},
    {pw::kAddFiles, "Add Files to current blob."},
    {pw::kRemoveFiles, "Remove files from current blob."},
    {pw::kExtractFiles, "Extract currently selected files from blob."},
};

constexpr ControlSpec kAboutControls[] = {
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 50, 14),
};

constexpr ControlSpec kListPaneControls[] = {
    ListView(pw::kMemberList, "", kReport | kMultiSelect | kSort | kEditLabels | kShowSelAlways | kBorder)
        .At(0, 0, pw::kListPaneWidth, 226),
    Button(pw::kAddButton, "Add File(s)").At(0, 234, 60, 14),
    Button(pw::kExtractButton, "Extract File(s)", kDisabled).At(65, 234, 60, 14),
    Button(pw::kRemoveButton, "Remove File(s)", kDisabled).At(130, 234, 60, 14),
};

constexpr ControlSpec kExtractControls[] = {
    DefButton(1, "Extract"),
    Button(2, "Cancel"),
    Edit(1007, "", kReadOnly | kAutoHScroll).At(7, 16, 181, 14),
    Label("Extract To:").At(7, 6, 181, 8),
};

constexpr ControlSpec kOverwriteControls[] = {
    Label("You are about to overwrite an existing file.\nDo you want to continue?").At(10, 8, 190, 20),
    DefButton(1, "Overwrite").At(45, 34, 55, 14),
    Button(2, "Cancel").At(110, 34, 55, 14),
};

constexpr ControlSpec kSoundControls[] = {
    Label("Volume").At(10, 10, 120, 8),
    Slider(pw::kVolumeSlider, "", kAutoTicks).At(10, 20, 120, 18),
    Label("Balance").At(10, 46, 120, 8),
    Slider(pw::kBalanceSlider, "", kAutoTicks).At(10, 56, 120, 18),
    Check(pw::kPlayOnSelect, "Play sounds when selected?").At(10, 84, 150, 10),
    Button(pw::kPlayButton, "Play").At(10, 102, 50, 14),
};

constexpr ControlSpec kGraphicControls[] = {
    Frame(pw::kPreviewFrame, kSunken).At(5, 5, 180, 160),
    Static(pw::kCoordinates, "Relative Coordinates ( xxxx, xxxx )").At(5, 168, 180, 8),
    Frame(pw::kWhiteSwatch, kSunken | kNotify).At(5, 180, 12, 12),
    Label("White Light").At(20, 182, 60, 8),
    Frame(pw::kRedSwatch, kSunken | kNotify).At(95, 180, 12, 12),
    Label("Red Light").At(110, 182, 60, 8),
    Frame(pw::kGreenSwatch, kSunken | kNotify).At(5, 196, 12, 12),
    Label("Green Light").At(20, 198, 60, 8),
    Frame(pw::kBlueSwatch, kSunken | kNotify).At(95, 196, 12, 12),
    Label("Blue Light").At(110, 198, 60, 8),
    Label("Red").At(192, 7, 28, 8),
    Slider(pw::kRedSlider).At(220, 4, 75, 14),
    Label("Green").At(192, 22, 28, 8),
    Slider(pw::kGreenSlider).At(220, 19, 75, 14),
    Label("Blue").At(192, 37, 28, 8),
    Slider(pw::kBlueSlider).At(220, 34, 75, 14),
    Check(pw::kLinkSliders, "Link Sliders?").At(192, 52, 100, 10),
    Check(pw::kDisplayGraphics, "Display Graphics?").At(192, 65, 100, 10),
    Check(pw::kStopAnimation, "Stop Animation?").At(192, 78, 100, 10),
    Check(pw::kDisplayOrigin, "Display Graphic Origin?").At(192, 91, 100, 10),
    Label("Current Frame").At(192, 108, 64, 8),
    Edit(pw::kFrameEdit).At(258, 106, 26, 12),
    Spin(pw::kFrameSpin).At(284, 106, 10, 12),
    Label("Hue").At(192, 123, 64, 8),
    Edit(pw::kHueEdit).At(258, 121, 26, 12),
    Spin(pw::kHueSpin).At(284, 121, 10, 12),
    Label("Saturation").At(192, 138, 64, 8),
    Edit(pw::kSaturationEdit).At(258, 136, 26, 12),
    Spin(pw::kSaturationSpin).At(284, 136, 10, 12),
    Label("Value").At(192, 153, 64, 8),
    Edit(pw::kValueEdit).At(258, 151, 26, 12),
    Spin(pw::kValueSpin).At(284, 151, 10, 12),
    Label("Light Permutation").At(192, 170, 64, 8),
    Edit(pw::kLightPermutation).At(258, 168, 36, 12),
    Label("Palette Shift").At(192, 185, 64, 8),
    Edit(pw::kPaletteShift).At(258, 183, 36, 12),
    Static(kNoControlId,
           "These parameters are for display purposes only.\nThe actual cfs inside the blob is unaffected by any "
           "changes you make here.")
        .At(5, 216, 290, 28),
};

constexpr ControlSpec kBlankControls[] = {
    Label("").At(0, 0, 1, 1),
};

constexpr DialogTemplate kDialogs[] = {
    {pw::kAboutDialog, "About Packwright", 235, 40, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kAboutControls},
    {pw::kBlobListPaneDialog, "", pw::kListPaneWidth, pw::kPaneHeight, kChild, kListPaneControls},
    {pw::kExtractDialog, "Extract Files From blob", 255, 180, kPopup | kCaption | kButtonsRight, kExtractControls},
    {pw::kOverwriteDialog, "Overwrite Warning", 210, 56, kPopup | kCaption | kModalFrame | kCentered,
     kOverwriteControls},
    {pw::kGraphicPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kGraphicControls},
    {pw::kSoundPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kSoundControls},
    {pw::kBlankPaneDialog, "", pw::kPreviewPaneWidth, pw::kPaneHeight, kChild, kBlankControls},
};

constexpr MenuEntry kArchiveItems[] = {
    Separator(),
    Item(pw::kAddFiles, "&Add File(s)..."),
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
    static const bool registered = (InitPackwrightQrc(), true);
    (void)registered;
    static const ResourceSet set{kStrings, kDialogs, kMenus, kAccelerators, kImages, {}, {}};
    return set;
}

} // namespace packwright
