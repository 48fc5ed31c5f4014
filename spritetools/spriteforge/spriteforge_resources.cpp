#include "spritetools/spriteforge/spriteforge_resources.h"

#include "platform/ui/command_ids.h"
#include "spritetools/spriteforge/spriteforge_ids.h"

namespace spriteforge {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace spriteforge::ids;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Spriteforge"},
};

constexpr ControlSpec kCompileControls[] = {
    Group("Frames"),
    Edit(kFrameWidth, "Frame Width", kNumber),
    Edit(kFrameHeight, "Frame Height", kNumber),
    Edit(kFrameCount, "Frame Count (-1 = auto-calculate)"),
    Edit(kAnimationTime, "Animation Time (in hundredths)", kNumber),
    Edit(kExtraData, "Extra Data Bytes in Header", kNumber),
    Edit(kSortAdjust, "Y Sort Adjust"),
    Static(kSheetSize, "BMP Size (Unknown)"),
    EndGroup(),
    Group("Description"),
    Edit(kName, "Name/Category (15 letters)"),
    Edit(kInfo, "Info String (47 letters)"),
    Combo(kBlitMode, "Blit Mode Recommendation"),
    Edit(kPaletteStart, "User Palette Start"),
    Edit(kPaletteLength, "User Palette Length"),
    Combo(kSortTransform, "Special Sort Transformation"),
    Combo(kRowMeaning, "Special Row Meaning"),
    EndGroup(),
    ColumnBreak(),
    Group("Options"),
    Check(kLights, "Lights used"),
    Check(kShadows, "Shadows used"),
    Check(1010, "Dupe each row flipping frame vertically"),
    Check(1011, "Dupe each row flipping frame horizontally"),
    Check(1012, "Columns are half rotation, mirror columns to other half (source = 12am to 6am)"),
    Check(1013, "Columns are quarter rotation, mirror columns to other quadrants (source = 12am to 3am)"),
    Check(1014, "No Pixels (ie. lights/shadows only)"),
    Check(1015, "Rows are half rotation, mirror rows to other half (source = 12am to 6am)"),
    Check(1016, "Rows are quarter rotation, mirror rows to other quadrants (source = 12am to 3am)"),
    Check(kRawFlag, "No Transparent Pixels (image will not be compressed)"),
    EndGroup(),
    DefButton(1, "OK"),
    Button(2, "Cancel"),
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

constexpr ResourceSet kResources{kStrings, kDialogs, {}, {}, {}, {}};

} // namespace

const ResourceSet& SpriteforgeResources()
{
    return kResources;
}

} // namespace spriteforge
