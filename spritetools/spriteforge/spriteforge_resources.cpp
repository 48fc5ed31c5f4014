#include "spritetools/spriteforge/spriteforge_resources.h"

#include <QtGlobal>

#include "platform/ui/command_ids.h"
#include "spritetools/spriteforge/spriteforge_ids.h"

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
};

constexpr ControlSpec kCompileControls[] = {
    Label("Frame Width").At(7, 9, 118, 8),
    Edit(kFrameWidth, "", kNumber).At(128, 7, 70, 12),
    Label("Frame Height").At(7, 25, 118, 8),
    Edit(kFrameHeight, "", kNumber).At(128, 23, 70, 12),
    Label("Frame Count (-1 = auto-calculate)").At(7, 41, 118, 8),
    Edit(kFrameCount).At(128, 39, 70, 12),
    Label("Animation Time (in hundredths)").At(7, 57, 118, 8),
    Edit(kAnimationTime, "", kNumber).At(128, 55, 70, 12),
    Label("Extra Data Bytes in Header").At(7, 73, 118, 8),
    Edit(kExtraData, "", kNumber).At(128, 71, 70, 12),
    Label("Y Sort Adjust").At(7, 89, 118, 8),
    Edit(kSortAdjust).At(128, 87, 70, 12),
    Label("Name/Category (15 letters)").At(7, 105, 118, 8),
    Edit(kName).At(128, 103, 70, 12),
    Label("Info String (47 letters)").At(7, 121, 118, 8),
    Edit(kInfo).At(128, 119, 70, 12),
    Label("Blit Mode Recommendation").At(7, 137, 118, 8),
    Combo(kBlitMode).At(128, 135, 70, 12),
    Label("User Palette Start").At(7, 153, 118, 8),
    Edit(kPaletteStart).At(128, 151, 70, 12),
    Label("User Palette Length").At(7, 169, 118, 8),
    Edit(kPaletteLength).At(128, 167, 70, 12),
    Label("Special Sort Transformation").At(7, 185, 118, 8),
    Combo(kSortTransform).At(128, 183, 70, 12),
    Label("Special Row Meaning").At(7, 201, 118, 8),
    Combo(kRowMeaning).At(128, 199, 70, 12),
    Static(kSheetSize, "BMP Size (Unknown)").At(7, 217, 190, 8),
    Check(kLights, "Lights used").At(206, 7, 204, 20),
    Check(kShadows, "Shadows used").At(206, 29, 204, 20),
    Check(1010, "Dupe each row flipping frame vertically").At(206, 51, 204, 20),
    Check(1011, "Dupe each row flipping frame horizontally").At(206, 73, 204, 20),
    Check(1012, "Columns are half rotation, mirror columns to other half (source = 12am to 6am)").At(206, 95, 204, 20),
    Check(1013, "Columns are quarter rotation, mirror columns to other quadrants (source = 12am to 3am)")
        .At(206, 117, 204, 20),
    Check(1014, "No Pixels (ie. lights/shadows only)").At(206, 139, 204, 20),
    Check(1015, "Rows are half rotation, mirror rows to other half (source = 12am to 6am)").At(206, 161, 204, 20),
    Check(1016, "Rows are quarter rotation, mirror rows to other quadrants (source = 12am to 3am)")
        .At(206, 183, 204, 20),
    Check(kRawFlag, "No Transparent Pixels (image will not be compressed)").At(206, 205, 204, 20),
    DefButton(1, "OK").At(300, 280, 50, 14),
    Button(2, "Cancel").At(357, 280, 50, 14),
};

constexpr ControlSpec kHeaderControls[] = {
    Frame(kEdPreview, kSunken).At(7, 7, 200, 200),
    Static(kEdMouse, "(0, 0)").At(7, 210, 100, 8),
    Label("Frame").At(7, 224, 30, 8),
    Edit(kEdFrame, "", kNumber).At(40, 222, 40, 12),
    Spin(kEdFrameSpin, kWrap).At(80, 222, 10, 12),
    Check(kEdShowPalette, "Show Palette").At(100, 223, 60, 10),
    Button(kEdBackground, "Background Color").At(7, 240, 80, 14),
    Button(kEdDecompile, "Decompile").At(92, 240, 60, 14),
    Button(kEdPrevious, "Previous File").At(7, 260, 145, 14),
    Button(kEdNext, "Next File").At(157, 260, 145, 14),
    Label("AnimationTime:").At(215, 7, 70, 8),
    Edit(kEdAnimationTime, "", kNumber).At(290, 5, 60, 12),
    Label("Y Sort Adjust:").At(215, 22, 70, 8),
    Edit(kEdSortAdjust).At(290, 20, 60, 12),
    Label("Name/Category:").At(215, 37, 70, 8),
    Edit(kEdName).At(290, 35, 60, 12),
    Label("Blit Mode:").At(215, 52, 70, 8),
    Combo(kEdBlitMode).At(290, 50, 60, 12),
    Label("Row Meaning:").At(215, 67, 70, 8),
    Combo(kEdRowMeaning).At(290, 65, 60, 12),
    Label("Sort Transform:").At(215, 82, 70, 8),
    Combo(kEdSortTransform).At(290, 80, 60, 12),
    Label("User Palette Start:").At(215, 97, 70, 8),
    Edit(kEdPaletteStart, "", kNumber).At(290, 95, 60, 12),
    Label("User Palette Length:").At(215, 112, 70, 8),
    Edit(kEdPaletteLength, "", kNumber).At(290, 110, 60, 12),
    Label("Info String:").At(215, 127, 70, 8),
    Edit(kEdInfo).At(215, 137, 135, 12),
    Static(kEdPath, "").At(215, 155, 135, 16),
    Static(kEdFrames, "").At(215, 173, 135, 8),
    Static(kEdRowsColumns, "").At(215, 183, 135, 8),
    Static(kEdFrameSize, "").At(215, 193, 135, 8),
    Static(kEdMaxSolid, "").At(215, 203, 135, 8),
    Static(kEdEmpty, "").At(215, 213, 135, 8),
    DefButton(1, "OK").At(240, 240, 50, 14),
    Button(2, "Cancel").At(300, 240, 50, 14),
};

constexpr DialogTemplate kDialogs[] = {
    {kCompileDialog, "File Characteristics", 414, 302, kPopup | kCaption | kSysMenu | kCentered, kCompileControls},
    {kHeaderDialog, "Edit CFS Header", 359, 282, kPopup | kCaption | kSysMenu | kCentered, kHeaderControls},
};

constexpr ImageResource kImages[] = {{kProgramIcon, ":/spriteforge/icons/quillmarsh-spriteforge.svg"}};

constexpr ResourceSet kResources{kStrings, kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& SpriteforgeResources()
{
    static const bool registered = (InitSpriteforgeQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace spriteforge
