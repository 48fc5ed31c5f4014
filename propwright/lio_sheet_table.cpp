/*
 * Describes the sheets of the level object kinds as constant data. A row joins a type code to its
 * page list and its graphic and sound slots, and a slot carries a function that finds its field in
 * a record. The arrays have static storage, so the spans and row pointers handed out stay valid
 * for the whole run. Callers walk all the rows with LioSheetSpecs or pick one by type code with
 * FindLioSheetSpec.
 */
#include "propwright/lio_sheet_table.h"

#include "propwright/records/door_lio.h"
#include "propwright/records/flag_lio.h"
#include "propwright/records/parallax_lio.h"
#include "propwright/records/portal_lio.h"
#include "propwright/records/sound_lio.h"
#include "propwright/records/switch_lio.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using enum LioPageKind;

// Makes the member pointer a template argument, so each field gets its own plain function whose
// address can stand in a constexpr slot. The record is supplied later, when the slot is used.
template <auto Field>
auto* RefIn(LioRecord& record)
{
    return SlotRefIn<LioRecord, Field>(record);
}

// Pages in tab order.
constexpr LioPageKind kDoorPages[] = {kLong, kDoor, kSounds};
constexpr LioPageKind kSwitchPages[] = {kLong, kSwitch, kSounds};
// The one kind with two pages of its own, captioned "Flag - 1" and "Flag - 2".
constexpr LioPageKind kFlagPages[] = {kLong, kFlag, kFlagTerrain, kSounds};
// A list starts with kLong where the kind has graphic slots and holds kSounds where it has sound
// slots. Warp has neither, so it takes kShort and no sounds page.
constexpr LioPageKind kWarpPages[] = {kShort, kWarp};
constexpr LioPageKind kHidePages[] = {kShort, kHide};
constexpr LioPageKind kPortalPages[] = {kLong, kPortal, kSounds};
// kSoundLio and kSounds are different pages: the first is this kind's own, the second is the
// table-driven page other kinds have too.
constexpr LioPageKind kSoundPages[] = {kLong, kSoundLio, kSounds};
constexpr LioPageKind kTextPages[] = {kShort, kText};
// Has a graphic but no sound, hence kLong without kSounds.
constexpr LioPageKind kParallaxPages[] = {kLong, kParallax};
constexpr LioPageKind kNestedPages[] = {kNested};

// Graphic slots.
constexpr LioGraphicSlot kDoorGraphics[] = {{"Horizontal/Top", "The graphic of the door.", RefIn<&DoorLio::graphic>}};
constexpr LioGraphicSlot kSwitchGraphics[] = {
    {"Switch", "The graphic of the switch: row 0 normal, row 1 the unusable state.", RefIn<&SwitchLio::graphic>}};
constexpr LioGraphicSlot kFlagGraphics[] = {
    {"Flag", "The graphic of the flag: row 0 not yours, row 1 (if present) yours.", RefIn<&FlagLio::graphic>}};
constexpr LioGraphicSlot kPortalGraphics[] = {
    {"Portal", "The graphic of the portal.", RefIn<&PortalLio::graphic>},
    {"Radar", "The graphic shown on the radar, 1/16 of normal size or smaller.", RefIn<&PortalLio::radarGraphic>}};
constexpr LioGraphicSlot kSoundGraphics[] = {
    {"Sound Play", "The graphic shown only while the sound plays.", RefIn<&SoundLio::graphic>}};
constexpr LioGraphicSlot kParallaxGraphics[] = {
    {"Parallax Graphic", "The graphic of the parallax layer.", RefIn<&ParallaxLio::graphic>}};

// Sound slots.
constexpr LioSoundSlot kDoorSounds[] = {
    {"Open", "The sound played while the door is opening (non-looping)", RefIn<&DoorLio::openSound>},
    {"Close", "The sound played while the door is closing (non-looping), (Likely the same as the open sound.)",
     RefIn<&DoorLio::closeSound>}};
constexpr LioSoundSlot kSwitchSounds[] = {{"Switch", "The sound played when switch is hit.", RefIn<&SwitchLio::sound>}};
constexpr LioSoundSlot kFlagSounds[] = {{"Pickup", "Sound played when flag is hit.", RefIn<&FlagLio::pickupSound>},
                                        {"Drop", "Sound played when flag is dropped.", RefIn<&FlagLio::dropSound>}};
constexpr LioSoundSlot kPortalSounds[] = {
    {"Portal", "The sound played when portal is entered.", RefIn<&PortalLio::sound>}};
constexpr LioSoundSlot kSoundSounds[] = {{"The Sound", "Sound that is to be played.", RefIn<&SoundLio::sound>}};

// Page lists and slots must agree within a row: adding a first sound to a kind means giving it
// both a sound array and kSounds in its list. The codes 4, 5, 8 and 10 are written out because the
// record headers of those kinds are not included here; they must stay equal to the type codes in
// the kind table, by which the Add command looks up its sheet.
constexpr LioSheetSpec kSheets[] = {
    {DoorLio::kTypeCode, kDoorPages, {}, kDoorGraphics, kDoorSounds},
    {SwitchLio::kTypeCode, kSwitchPages, {}, kSwitchGraphics, kSwitchSounds},
    {FlagLio::kTypeCode, kFlagPages, {}, kFlagGraphics, kFlagSounds},
    {4, kWarpPages, {}, {}, {}},
    {5, kHidePages, {}, {}, {}},
    {PortalLio::kTypeCode, kPortalPages, {}, kPortalGraphics, kPortalSounds},
    {SoundLio::kTypeCode, kSoundPages, {}, kSoundGraphics, kSoundSounds},
    {8, kTextPages, {}, {}, {}},
    {ParallaxLio::kTypeCode, kParallaxPages, {}, kParallaxGraphics, {}},
    {10, kNestedPages, {}, {}, {}},
};

} // namespace

std::span<const LioSheetSpec> LioSheetSpecs()
{
    return kSheets;
}

const LioSheetSpec* FindLioSheetSpec(int typeCode)
{
    // Callers must test for null; CMainFrame::OnAddRecord then returns without opening a wizard.
    return FindTableRow<LioSheetSpec>(kSheets, typeCode);
}

} // namespace propwright
