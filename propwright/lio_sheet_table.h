#pragma once
// The level object sheets as one table: for each kind its pages in tab order and the names, help
// sentences and record fields of its graphic and sound slots. Beside it, one row per page: its tab
// caption and the function that makes it. A page is plugged in by giving its row a maker; a sheet
// holds the pages of its list whose rows have one.
#include <QString>
#include <memory>
#include <span>

#include "editorui/record_prop_page.h"
#include "editorui/slot_table.h"
#include "editorui/table_prop_sheet.h"
#include "library/graphic_ref.h"
#include "library/sound_ref.h"
#include "propwright/records/lio_record.h"

namespace propwright {

class LioPageHost;
class LioPropSheet;
struct LioSheetSpec;

using LioPage = RecordPropPage<LioRecord>;

enum class LioPageKind {
    kLong,
    kShort,
    kDoor,
    kSwitch,
    kFlag,
    kFlagTerrain,
    kWarp,
    kHide,
    kPortal,
    kSoundLio,
    kText,
    kParallax,
    kNested,
    kSounds,
};

// A maker is given the tab's text, the sheet, its last-page flag, the view's services and the row.
using LioPageContext = TablePageContext<LioPropSheet, LioPageHost, LioSheetSpec>;
using LioPageSpec = TablePageSpec<LioRecord, LioPageKind, LioPageContext>;

using LioGraphicSlot = RecordSlotSpec<LioRecord, GraphicRef>;
using LioSoundSlot = RecordSlotSpec<LioRecord, SoundRef>;

struct LioSheetSpec {
    int typeCode; // the sheet's caption is the kind's (LioKind)
    std::span<const LioPageKind> pages;
    std::span<const LioGraphicSlot> graphicSlots;
    std::span<const LioSoundSlot> soundSlots;
};

// The ten sheets, in type-code order.
std::span<const LioSheetSpec> LioSheetSpecs();
// Null for a type code without a sheet.
const LioSheetSpec* FindLioSheetSpec(int typeCode);
const LioPageSpec& LioPageSpecOf(LioPageKind kind);

} // namespace propwright
