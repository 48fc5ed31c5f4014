#include "propwright/lio_kind.h"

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

namespace propwright {

namespace {

template <typename Kind>
std::unique_ptr<LioRecord> Make()
{
    return std::make_unique<Kind>();
}

constexpr LioKind kKinds[] = {
    {DoorLio::kTypeCode, "Doors", "Door", kAddDoor, "Add Door", Make<DoorLio>},
    {SwitchLio::kTypeCode, "Switches", "Switch", kAddSwitch, "Add Switch", Make<SwitchLio>},
    {FlagLio::kTypeCode, "Flags", "Flag", kAddFlag, "Add Flag", Make<FlagLio>},
    {WarpLio::kTypeCode, "Warps", "Warp", kAddWarp, "Add Warp", Make<WarpLio>},
    {HideLio::kTypeCode, "Hides", "Hide", kAddHide, "Add Hide", Make<HideLio>},
    {PortalLio::kTypeCode, "Portals", "Portal", kAddPortal, "Add Portal", Make<PortalLio>},
    {SoundLio::kTypeCode, "Sounds", "Sound", kAddSound, "Add Sound", Make<SoundLio>},
    {TextLio::kTypeCode, "Text", "Text", kAddText, "Add Text", Make<TextLio>},
    {ParallaxLio::kTypeCode, "Parallax", "Parallax", kAddParallax, "Add Parallax", Make<ParallaxLio>},
    {NestedLio::kTypeCode, "Nested", "Nested", kAddNested, "Add Nested", Make<NestedLio>},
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
