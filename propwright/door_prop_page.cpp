/*
 * Edits a door record through working members that sit between the dialog controls and the record.
 * The constructor ties each numeric edit to a member and each member to a record field, while the
 * linked door goes through a combo that writes its id on a selection change. LoadRecord notes the
 * door's own id before the base class loads the fields, and RefillLists uses that id to build the
 * list of doors it may follow.
 */
#include "propwright/door_prop_page.h"

#include "propwright/records/door_lio.h"
#include "propwright/records/lio_set.h"
#include "platform/ui/layout/template_table.h"

using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;
using P = DoorPropPage;

constexpr platform::ControlSpec kControls[] = {
    Group("Physics"),
    Edit(P::kPhysicsXEdit, "Physics Tile X"),
    Edit(P::kPhysicsYEdit, "Physics Tile Y"),
    Edit(P::kPhysicsWidthEdit, "Physics Width"),
    Edit(P::kPhysicsHeightEdit, "Physics Height"),
    EndGroup(),
    Edit(P::kOpenOddsEdit, "Open Odds"),
    Combo(P::kLinkedCombo, "Linked Id", kDropDownList | kSort).Lines(P::kDoorMissingLines),
    Edit(P::kInitialStateEdit, "Initial State"),
    Edit(P::kInverseStateEdit, "Inverse State"),
    HelpLine(P::kHelpLine),
};

} // namespace

// Controls are addressed by id alone, so two equal ids stop the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate DoorPropPage::kTemplate{131, "Door", 360, 341, kChild, kControls};

DoorPropPage::DoorPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The 16-bit fields bound every range.
    Bind().Int16(kPhysicsXEdit, physicsX_).Range(-1000000, 1000000);
    Bind().Int16(kPhysicsYEdit, physicsY_).Range(-1000000, 1000000);
    Bind().Int16(kPhysicsWidthEdit, physicsWidth_).Range(-1000000, 1000000);
    Bind().Int16(kPhysicsHeightEdit, physicsHeight_).Range(-1000000, 1000000);
    Bind().Int16(kOpenOddsEdit, openOdds_).Range(0, 65535);
    Bind().Int16(kInitialStateEdit, initialState_);
    Bind().Int16(kInverseStateEdit, inverseState_);

    Field(physicsX_, &DoorLio::physicsX);
    Field(physicsY_, &DoorLio::physicsY);
    Field(physicsWidth_, &DoorLio::physicsWidth);
    Field(physicsHeight_, &DoorLio::physicsHeight);
    Field(openOdds_, &DoorLio::openOdds);
    // This member has no Bind call above: the selection handler below is what carries the combo's
    // choice into it.
    Field(linkedId_, &DoorLio::linkedId);
    Field(initialState_, &DoorLio::initialState);
    Field(inverseState_, &DoorLio::inverseState);

    SetHelpLine(kHelpLine);
    Help(kPhysicsXEdit, "Relative x location of the physics rectangle associated with the door.");
    Help(kPhysicsYEdit, "Relative y location of the physics rectangle associated with the door.");
    Help(kPhysicsWidthEdit, "Width of the physics rectangle assocaited with the door.");
    Help(kPhysicsHeightEdit, "Height of the physics rectangle assocaited with the door.");
    Help(kOpenOddsEdit,
         "Odds of opening percentage. ( 1000 = always opens, 0 = never opens / server controlled, "
         "500 = 50% change of opening )");
    Help(kLinkedCombo, "Select the door that this door follows for opening/closing. ( 0 = none or on my own )");
    Help(kInitialStateEdit, "initial door state: 0=closed, 1=open");
    Help(kInverseStateEdit,
         "whether to invert the state of this doors switch-commands, meaning when told to open by "
         "a switch, it closes (0=no, 1=yes)");

    On(kLinkedCombo, platform::Notification::kSelChange, [this] { doors_.TakeSelection(*this, linkedId_); });
}

void DoorPropPage::LoadRecord(const LioRecord& record)
{
    // RefillLists reads ownId_ to leave this door out of its own list, so it is set before the
    // base class takes over.
    ownId_ = record.id;
    RecordPropPage::LoadRecord(record);
}

void DoorPropPage::RefillLists()
{
    // Every other door of the file, then no link.
    if (const LioSet* set = host_ ? host_->PageSet() : nullptr) {
        // With doors 3, 7 and 9 in the file and door 7 on the page, this accepts 3 and 9. Objects
        // of other types fail on the type code, whatever their id.
        auto otherDoor = [this](const LioRecord& lio) {
            return lio.TypeCode() == DoorLio::kTypeCode && lio.id != ownId_;
        };
        doors_.Build(*set, otherDoor, 0, kNoLink);
    } else {
        // Without a host or a set, the list still offers id 0, so a link can be cleared.
        doors_.SetEntries({{kNoLink, 0}});
    }
    doors_.Show(*this, ownId_, linkedId_);
}

} // namespace propwright
