/*
 * Lays out the compile dialog and the header editor as constant tables that are checked and looked
 * up at compile time. Each control array lists its controls with position and size, and kDialogs
 * joins the arrays to an id, a title, a size and style flags. The ids come from spriteforge_ids.h
 * and the drop-down lines from sprite_texts.h, so both dialogs offer the same choices in the same
 * order.
 */
#pragma once
// Spriteforge's dialog templates, one table that its resource set lists; a dialog takes its own
// by id with TemplateFor<ids::kHeaderDialog>().
#include "spritetools/spriteforge/spriteforge_ids.h"
#include "spritetools/spriteforge/sprite_texts.h"
#include "platform/ui/layout/template_table.h"

namespace spriteforge {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;

using namespace platform::dlg;
using namespace spriteforge::ids;

// Labels start at 7 and fields at 128, ending at 202; the check boxes fill 206 to 410 of the
// dialog's 414 units. Rows are 16 apart, with a field 2 units above its label, except for the info
// string, which takes two lines. Frame count and sort adjust have no kNumber because they accept
// negative values such as -1. The check boxes 1010 to 1016 must stay within kFirstFlag to
// kLastFlag, as their ids stand for flag bits.
inline constexpr ControlSpec kCompileControls[] = {
    Label("Frame Width").At(7, 9, 118, 8),
    Edit(kFrameWidth, "", kNumber).At(128, 7, 74, 12),
    Label("Frame Height").At(7, 25, 118, 8),
    Edit(kFrameHeight, "", kNumber).At(128, 23, 74, 12),
    Label("Frame Count (-1 = auto-calculate)").At(7, 41, 118, 8),
    Edit(kFrameCount).At(128, 39, 74, 12),
    Label("Animation Time (in hundredths)").At(7, 57, 118, 8),
    Edit(kAnimationTime, "", kNumber).At(128, 55, 74, 12),
    Label("Extra Data Bytes in Header").At(7, 73, 118, 8),
    Edit(kExtraData, "", kNumber).At(128, 71, 74, 12),
    Label("Y Sort Adjust").At(7, 89, 118, 8),
    Edit(kSortAdjust).At(128, 87, 74, 12),
    Label("Name/Category (15 letters)").At(7, 105, 118, 8),
    Edit(kName).At(128, 103, 74, 12),
    // Above its field, which takes the column's width: its 47 letters show whole on a small screen too.
    Label("Info String (47 letters)").At(7, 121, 195, 8),
    Edit(kInfo).At(7, 131, 195, 12),
    Label("Blit Mode Recommendation").At(7, 149, 118, 8),
    Combo(kBlitMode).Lines(kBlitModes).At(128, 147, 74, 12),
    Label("User Palette Start").At(7, 165, 118, 8),
    Edit(kPaletteStart).At(128, 163, 74, 12),
    Label("User Palette Length").At(7, 181, 118, 8),
    Edit(kPaletteLength).At(128, 179, 74, 12),
    Label("Special Sort Transformation").At(7, 197, 118, 8),
    Combo(kSortTransform).Lines(kSortTransforms).At(128, 195, 74, 12),
    Label("Special Row Meaning").At(7, 213, 118, 8),
    Combo(kRowMeaning).Lines(kRowMeanings).At(128, 211, 74, 12),
    Static(kSheetSize, "BMP Size (Unknown)").At(7, 229, 190, 8),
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

// The order of the entries is the tab order, so a new control belongs where it is read, not at the
// end. The preview covers 7 to 207, and the column beside it runs from 210 to 354 with its fields
// 15 units apart. The statics with empty text have nothing to show until they are filled at run
// time. The spin control starts at 80, exactly where the frame field of width 40 at 40 ends, so
// the two look like one control.
inline constexpr ControlSpec kHeaderControls[] = {
    // Tab goes in reading order: the fields beside the preview, then the rows under it.
    Frame(kEdPreview, kSunken).At(7, 7, 200, 200),
    Static(kEdMouse, "(0, 0)").At(7, 210, 100, 8),
    Label("AnimationTime:").At(210, 7, 70, 8),
    Edit(kEdAnimationTime, "", kNumber).At(282, 5, 72, 12),
    Label("Y Sort Adjust:").At(210, 22, 70, 8),
    Edit(kEdSortAdjust).At(282, 20, 72, 12),
    Label("Name/Category:").At(210, 37, 70, 8),
    Edit(kEdName).At(282, 35, 72, 12),
    Label("Blit Mode:").At(210, 52, 70, 8),
    Combo(kEdBlitMode).Lines(kBlitModes).At(282, 50, 72, 12),
    Label("Row Meaning:").At(210, 67, 70, 8),
    Combo(kEdRowMeaning).Lines(kRowMeanings).At(282, 65, 72, 12),
    Label("Sort Transform:").At(210, 82, 70, 8),
    Combo(kEdSortTransform).Lines(kSortTransforms).At(282, 80, 72, 12),
    Label("User Palette Start:").At(210, 97, 70, 8),
    Edit(kEdPaletteStart, "", kNumber).At(282, 95, 72, 12),
    Label("User Palette Length:").At(210, 112, 70, 8),
    Edit(kEdPaletteLength, "", kNumber).At(282, 110, 72, 12),
    Label("Info String:").At(210, 127, 70, 8),
    Edit(kEdInfo).At(210, 137, 144, 12),
    Static(kEdPath, "").At(210, 155, 144, 16),
    Static(kEdFrames, "").At(210, 173, 144, 8),
    Static(kEdRowsColumns, "").At(210, 183, 144, 8),
    Static(kEdFrameSize, "").At(210, 193, 144, 8),
    Static(kEdMaxSolid, "").At(210, 203, 144, 8),
    Static(kEdEmpty, "").At(210, 213, 144, 8),
    Label("Frame").At(7, 224, 30, 8),
    Edit(kEdFrame, "", kNumber).At(40, 222, 40, 12),
    Spin(kEdFrameSpin, kWrap).At(80, 222, 10, 12),
    Check(kEdShowPalette, "Show Palette").At(100, 223, 60, 10),
    Button(kEdBackground, "Background Color").At(7, 240, 80, 14),
    Button(kEdDecompile, "Decompile").At(92, 240, 60, 14),
    DefButton(1, "OK").At(240, 240, 50, 14),
    Button(2, "Cancel").At(300, 240, 50, 14),
    Button(kEdPrevious, "Previous File").At(7, 260, 145, 14),
    Button(kEdNext, "Next File").At(157, 260, 145, 14),
};

// Each size must hold its controls: the check boxes reach 410 of 414, and the header fields 354 of
// 359. A dialog added here can be fetched with TemplateFor and is also part of the program's
// resource set.
inline constexpr DialogTemplate kDialogs[] = {
    {kCompileDialog, "File Characteristics", 414, 302, kPopup | kCaption | kSysMenu | kCentered, kCompileControls},
    {kHeaderDialog, "Edit CFS Header", 359, 282, kPopup | kCaption | kSysMenu | kCentered, kHeaderControls},
};

// The check covers the whole table, so an entry that clashes with another stops the build instead
// of showing up as a wrong dialog at run time.
static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    // The table is itself a template argument, so the search happens during compilation. The
    // reference points into a constant with static storage and stays valid for the whole run.
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace spriteforge
