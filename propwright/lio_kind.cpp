/*
 * Holds one constant table that ties each type code to its tree folder, captions, Add command and
 * record factory. LioKinds hands out the whole table for walking, and FindLioKind picks a single
 * row by type code. Both give views into static storage, so callers may keep them for the life of
 * the program and must not free them.
 */
#include "propwright/lio_kind.h"

#include "editorui/add_record_wizard.h"
#include "editorui/table_prop_sheet.h"
#include "propwright/propwright_resources.h"
#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/hide_lio.h"
#include "propwright/records/nested_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"
#include "propwright/records/text_lio.h"
#include "propwright/records/warp_lio.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

// The values follow the member order of LioKind. Each row takes its code and its factory from the
// same record class, so keep the two in step when adding a kind. Rows stay in type-code order, as
// the header promises to callers of LioKinds.
constexpr LioKind kKinds[] = {
    {DoorLio::kTypeCode, "Doors", "Door", kAddDoor, "Add Door", MakeRecord<LioRecord, DoorLio>},
    {SwitchLio::kTypeCode, "Switches", "Switch", kAddSwitch, "Add Switch", MakeRecord<LioRecord, SwitchLio>},
    {FlagLio::kTypeCode, "Flags", "Flag", kAddFlag, "Add Flag", MakeRecord<LioRecord, FlagLio>},
    {WarpLio::kTypeCode, "Warps", "Warp", kAddWarp, "Add Warp", MakeRecord<LioRecord, WarpLio>},
    {HideLio::kTypeCode, "Hides", "Hide", kAddHide, "Add Hide", MakeRecord<LioRecord, HideLio>},
    {PortalLio::kTypeCode, "Portals", "Portal", kAddPortal, "Add Portal", MakeRecord<LioRecord, PortalLio>},
    {SoundLio::kTypeCode, "Sounds", "Sound", kAddSound, "Add Sound", MakeRecord<LioRecord, SoundLio>},
    {TextLio::kTypeCode, "Text", "Text", kAddText, "Add Text", MakeRecord<LioRecord, TextLio>},
    {ParallaxLio::kTypeCode, "Parallax", "Parallax", kAddParallax, "Add Parallax", MakeRecord<LioRecord, ParallaxLio>},
    {NestedLio::kTypeCode, "Nested", "Nested", kAddNested, "Add Nested", MakeRecord<LioRecord, NestedLio>},
};

} // namespace

std::span<const LioKind> LioKinds()
{
    return kKinds;
}

const LioKind* FindLioKind(int typeCode)
{
    return FindTableRow<LioKind>(kKinds, typeCode);
}

} // namespace propwright
