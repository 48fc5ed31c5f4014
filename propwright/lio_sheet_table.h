#pragma once
// The level object sheets as one table: for each kind its pages in tab order and the names, help
// sentences and record fields of its graphic and sound slots. The rows of the pages (their
// captions and makers) are the sheet's, which makes them.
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

using LioTable = editorui::SheetTableTypes<propwright::records::LioRecord, LioPageKind, LioPropSheet, LioPageHost>;
using LioPage = LioTable::Page;
using LioPageContext = LioTable::PageContext;
using LioPageSpec = LioTable::PageSpec;
using LioGraphicSlot = LioTable::GraphicSlot;
using LioSoundSlot = LioTable::SoundSlot;
// The sheet's caption is its kind's (LioKind).
using LioSheetSpec = LioTable::SheetSpec;

// The ten sheets, in type-code order.
std::span<const LioSheetSpec> LioSheetSpecs();
// Null for a type code without a sheet.
const LioSheetSpec* FindLioSheetSpec(int typeCode);

} // namespace propwright
