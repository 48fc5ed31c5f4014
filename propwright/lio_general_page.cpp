/*
 * Ties the controls of a general page to working fields, and those to the members of a LioRecord,
 * then lets the coordinate editor change the working fields. Bind() sets up the control side with
 * its checks, and Field() and TextField() the record side. OnEditCoordinates reads the controls,
 * asks the host for a level, runs the installed editor and shows the outcome. It leaves the record
 * itself alone, so new coordinates reach it only when the page is stored.
 */
#include "propwright/lio_general_page.h"

#include "platform/ui/dialogs/data_exchange.h"
#include "propwright/coordinate_editing.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/lio_set.h"

using namespace library;
using namespace propwright::records;
using namespace editorui;

namespace propwright {

namespace {

constexpr const char* kRelativeIdHelp =
    "Relative Id of object to get x/y coordinates from. Regular x/y serve as adjustments to the relative Id x/y when "
    "relative Id is specified. NOTE: useRelativeId is only used for HideLio, FlagLio, and WarpLio objects when "
    "determining where to hide something, it is ignored by other lio types. When searching for a relativeId object "
    "to be relative to, it will first try to find one with the same relative frequency as the asker, by default if "
    "you had a warplio that was relative to a computer turret, it would hook up with the turret that had the same "
    "frequency as the player who is asking to warp. If no relativeId objects with the same frequency as the player "
    "are found, then it looks for relativeId objects with no frequency assigned to them. If it still can't find "
    "any, then this lio object is not used";
constexpr const char* kHuntFrequencyHelp =
    "Frequency of relativeId to hunt for in determining this lio's location. (-4 = requesting players frequency "
    "only (only applicable to warp-lios since they are the only ones that have an associated requesting "
    "player))(-3 = requesting players frequency first, then any-unowned if not found)(-2 = any frequency)(-1 = "
    "unowned only)(positive = specific frequency)";
constexpr const char* kPixelHelp = "Pixel location. (will usually be snapped to tiles though)";

} // namespace

LioGeneralPage::LioGeneralPage(const platform::DialogTemplate& dialogTemplate, const Controls& ids, QString caption,
                               platform::PropertySheet* sheet, bool lastPage, LioPageHost* host)
    : RecordPropPage(dialogTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // The ranges are what the record's fields hold.
    Bind().Int(ids.id, id_).Range(0, LioSet::kIdSlots - 1);
    // The limit is one character below the width given to TextField, so a name never fills the
    // whole field.
    Bind().Text(ids.name, name_).MaxChars(int(LioRecord::kNameWidth) - 1);
    Bind().Int(ids.x, x_).Range(0, 32767);
    Bind().Int(ids.y, y_).Range(0, 32767);
    // Typed sizes may be negative, while a size that comes back from the coordinate editor is
    // stored as zero or more.
    Bind().Int(ids.width, width_).Range(-32768, 32767);
    Bind().Int(ids.height, height_).Range(-32768, 32767);
    Bind().Int(ids.relativeId, relativeId_).Range(-1, 32767);
    // No range is set here, because negative values carry meaning: the help sentence lists -4 to
    // -1.
    Bind().Int(ids.huntFrequency, huntFrequency_);

    Field(id_, &LioRecord::id);
    SetIdBox(ids.id);
    TextField(name_, &LioRecord::name, LioRecord::kNameWidth);
    Field(x_, &LioRecord::x);
    Field(y_, &LioRecord::y);
    Field(width_, &LioRecord::width);
    Field(height_, &LioRecord::height);
    Field(relativeId_, &LioRecord::relativeId);
    Field(huntFrequency_, &LioRecord::huntFrequency);

    SetHelpLine(ids.helpLine);
    Help(ids.id, "The id number of this level interactive object.");
    Help(ids.name,
         "The name of this level interactive object. This is for your info only, it is not displayed anywhere else. "
         "Keep it shorter than 18 characters if possible.");
    Help({ids.x, ids.y}, kPixelHelp);
    Help(ids.width, "Distance from x in pixels defining region.");
    Help(ids.height, "Distance from y in pixels defining region.");
    Help(ids.relativeId, kRelativeIdHelp);
    Help(ids.huntFrequency, kHuntFrequencyHelp);

    On(kEditCoordinates, platform::Notification::kClicked, [this] { OnEditCoordinates(); });
}

void LioGeneralPage::LoadRecord(const LioRecord& record)
{
    // Kept before the base class loads, so TypeCode() already answers for the new record during
    // that load. No control shows this value.
    typeCode_ = record.TypeCode();
    RecordPropPage::LoadRecord(record);
}

GraphicRef LioGeneralPage::CoordinateGraphic(bool& marker) const
{
    // A page of this class has no graphic of its own, so the marker is used unless a derived page
    // overrides this.
    marker = true;
    return MarkerGraphic();
}

void LioGeneralPage::ShowCoordinates()
{
    if (HasWindow()) {
        UpdateData(false);
    }
}

void LioGeneralPage::OnEditCoordinates()
{
    // A value that fails its check does not stop the command.
    TakeControlsForCoordinates();
    // The controls have been taken by now, so the working fields keep what was typed even when one
    // of the returns below ends the command.
    const CoordinateEditor& editor = InstalledCoordinateEditor();
    if (!host_ || !editor) {
        return;
    }
    QString level = host_->RequestLevelFile();
    if (level.isEmpty()) {
        return;
    }
    CoordinateEdit edit;
    edit.owner = Window();
    edit.host = host_;
    edit.set = host_->PageSet();
    edit.levelPath = level;
    edit.id = id_;
    // One call fills two members: it returns the graphic and sets edit.marker through the
    // reference.
    edit.graphic = CoordinateGraphic(edit.marker);
    edit.x = x_;
    edit.y = y_;
    edit.width = width_;
    edit.height = height_;
    // On failure the working fields stay as they were, and rejecting the file keeps the next
    // attempt from getting the same level again.
    if (!editor(edit)) {
        host_->RejectLevelFile();
        return;
    }
    x_ = edit.x;
    y_ = edit.y;
    // A region needs both sides to be at least 1, otherwise both are cleared. A result of 40 by 25
    // is kept, while 40 by 0 becomes 0 by 0, so no half-set region is left.
    const bool region = edit.width >= 1 && edit.height >= 1;
    width_ = region ? edit.width : 0;
    height_ = region ? edit.height : 0;
    ShowCoordinates();
}

} // namespace propwright
