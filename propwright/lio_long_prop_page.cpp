/*
 * Adds graphic slots to the common general page. Loading, storing, showing and leaving the page
 * each run the base class part and the matching GraphicSlots part, and specs_ says which record
 * member belongs to which slot index. The preview's tick hook keeps the coordinate button and its
 * message current. SlotNamed and HasSprite supply the facts behind that button, and HasSprite also
 * decides whether the coordinate editor gets the slot's graphic or the marker.
 */
#include "propwright/lio_long_prop_page.h"

#include "editorui/slot_page_host.h"
#include "platform/core/path_resolver.h"
#include "propwright/coordinate_editing.h"
#include "propwright/lio_page_host.h"
#include "propwright/records/portal_lio.h"
#include "platform/ui/layout/scroll_to_show.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace propwright::records;
using namespace editorui::display;
using namespace editorui;

namespace propwright {

namespace {

using namespace platform::dlg;

constexpr const char* kMissingGraphic = "The selected graphic is missing. You need to pick a new one.";
constexpr const char* kNoGraphic = "You have to select a graphic to edit the coordinates visually.";
constexpr const char* kCoordinateMessages[] = {kMissingGraphic, kNoGraphic};

// The coordinate message takes one line across the page over the help line.
constexpr platform::ControlSpec kControls[] = {
    Edit(LioLongPropPage::kIdEdit, "Lio Id#"),
    Edit(LioLongPropPage::kNameEdit, "Lio Name"),
    Edit(LioLongPropPage::kXEdit, "X Coordinate"),
    Edit(LioLongPropPage::kYEdit, "Y Coordinate"),
    Edit(LioLongPropPage::kWidthEdit, "Width"),
    Edit(LioLongPropPage::kHeightEdit, "Height"),
    Edit(LioLongPropPage::kRelativeIdEdit, "Use Relative Id"),
    Edit(LioLongPropPage::kHuntFrequencyEdit, "Hunt Frequency"),
    Combo(1113, "Select Graphic:", kDropDownList),
    Combo(1114, "Blob Name", kDropDownList | kSort),
    Combo(1115, "ID", kDropDownList | kSort),
    Edit(1116, "Light Permutation"),
    Edit(1117, "Palette Offset"),
    Button(LioGeneralPage::kEditCoordinates, "Visually Edit Coordinates"),
    Static(LioGeneralPage::kCoordinateMessage, "").At(7, 291, 346, 10).Lines(kCoordinateMessages),
    ColumnBreak(),
    Edit(GraphicSlots::kHue, "Hue"),
    Spin(GraphicSlots::kHueSpin),
    Edit(GraphicSlots::kSaturation, "Saturation"),
    Spin(GraphicSlots::kSaturationSpin),
    Edit(GraphicSlots::kValue, "Value"),
    Spin(GraphicSlots::kValueSpin),
    Edit(1124, "Animation Time"),
    Edit(1125, "CFS Animation Time", kReadOnly | kDisabled),
    Frame(1118).Size(164, 84),
    Group("Background Color"),
    Slider(1119, "Red"),
    Slider(1120, "Green"),
    Slider(1121, "Blue"),
    Check(1122, "Link Sliders?"),
    EndGroup(),
    HelpLine(LioLongPropPage::kHelpLine),
};

// Filled by position, so the order must match LioGeneralPage::Controls. All members are int, and
// two swapped ids would still compile.
constexpr LioGeneralPage::Controls kGeneralControls{
    LioLongPropPage::kIdEdit,         LioLongPropPage::kNameEdit,          LioLongPropPage::kXEdit,
    LioLongPropPage::kYEdit,          LioLongPropPage::kWidthEdit,         LioLongPropPage::kHeightEdit,
    LioLongPropPage::kRelativeIdEdit, LioLongPropPage::kHuntFrequencyEdit, LioLongPropPage::kHelpLine,
};

// The numbers here repeat the ids in kControls, so a control renumbered there must be changed here
// too. A 0 marks a part for which this dialog has no control, such as the readout, the frame edit
// or the swatches.
GraphicSlots::Controls SlotControls()
{
    GraphicSlots::Controls ids;
    ids.slotCombo = 1113;
    ids.blobCombo = 1114;
    ids.graphicCombo = 1115;
    ids.helpLine = LioLongPropPage::kHelpLine;
    GraphicPreview::Controls& p = ids.preview;
    p.preview = 1118;
    p.readout = 0;
    p.lightPermutation = 1116;
    p.paletteOffset = 1117;
    p.frameEdit = 0;
    p.frameSpin = 0;
    p.displayGraphic = 0;
    p.stopAnimation = 0;
    p.displayOrigin = 0;
    p.linkSliders = 1122;
    p.red = 1119;
    p.green = 1120;
    p.blue = 1121;
    for (int& swatch : p.swatches) {
        swatch = 0;
    }
    p.timerId = LioLongPropPage::kPreviewTimer;
    return ids;
}

} // namespace

// Controls are reached by id, so the build stops if two of them share one.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate LioLongPropPage::kTemplate{162, "General", 360, 341, kChild, kControls};
const GraphicPageStyle LioLongPropPage::kStyle{&kTemplate, 1124, 1125, false, true, true};

// specs_ is a span and copies nothing: the array of slot specs must outlive the page. Without a
// host the slots get a null slot host.
LioLongPropPage::LioLongPropPage(QString caption, GraphicSlotSpecs graphicSlots, platform::PropertySheet* sheet,
                                 bool lastPage, LioPageHost* host)
    : LioGeneralPage(kTemplate, kGeneralControls, std::move(caption), sheet, lastPage, host)
    , specs_(graphicSlots)
    , slots_(*this, host ? host->PageSlotHost() : nullptr, PageSlots(graphicSlots), kStyle, SlotControls())
{
    // The button follows the preview's ticks, so a newly picked slot or graphic shows in its state
    // at the next tick.
    slots_.Preview().SetTickHook([this] { UpdateCoordinateButton(); });
}

void LioLongPropPage::LoadRecord(const LioRecord& record)
{
    LioGeneralPage::LoadRecord(record);
    // The record is the caller's own: loading normalises an empty reference in it.
    auto& owned = const_cast<LioRecord&>(record);
    // The position in specs_ is the slot number, and StoreRecord relies on the same numbering.
    // Since the slots may write through the cast, the record passed in must not be an object
    // defined as const.
    for (int slot = 0; slot < int(specs_.size()); ++slot) {
        slots_.LoadSlot(specs_[size_t(slot)].field(owned), slot);
    }
}

int LioLongPropPage::StoreRecord(LioRecord& record, int mode)
{
    const int fields = LioGeneralPage::StoreRecord(record, mode);
    // A validating call ends with the base class's answer and does not touch the slots.
    if (mode == kStoreValidate) {
        return fields;
    }
    bool changed = fields != 0;
    for (int slot = 0; slot < int(specs_.size()); ++slot) {
        // StoreSlot stands left of the || so that it runs for every slot. With `changed` first, a
        // change in slot 0 would short-circuit the expression and slot 1 would never be stored.
        changed = slots_.StoreSlot(specs_[size_t(slot)].field(record), slot, mode) != 0 || changed;
    }
    return changed ? 1 : 0;
}

bool LioLongPropPage::OnKillActive()
{
    // The slots are told first and in every case, even if the base class then refuses to let the
    // page go.
    slots_.OnKillActive();
    return LioGeneralPage::OnKillActive();
}

int LioLongPropPage::OnWizardBack()
{
    // The slots' answer is not used here, so the base class alone decides the step;
    // OnWizardFinish, by contrast, returns that answer.
    slots_.OnWizardButton();
    return LioGeneralPage::OnWizardBack();
}

int LioLongPropPage::OnWizardNext()
{
    slots_.OnWizardButton();
    return LioGeneralPage::OnWizardNext();
}

void LioLongPropPage::OnInitDialog()
{
    LioGeneralPage::OnInitDialog();
    slots_.OnInitDialog();
    // Why the coordinates cannot be edited stays in sight over the help line where the page scrolls.
    if (QWidget* message = Item(kCoordinateMessage)) {
        platform::KeepAtFoot(*message);
    }
}

void LioLongPropPage::OnShowWindow(bool shown)
{
    LioGeneralPage::OnShowWindow(shown);
    slots_.OnShowWindow(shown);
}

bool LioLongPropPage::SlotNamed() const
{
    // The range check guards the WorkingSlot call below, also for callers that ask while no slot
    // is selected.
    const int current = slots_.CurrentSlot();
    if (current < 0 || current >= slots_.SlotCount()) {
        return false;
    }
    const GraphicRef& slot = slots_.WorkingSlot(current);
    // Either name being "none", in upper or lower case, makes the slot count as unnamed.
    return !platform::EqualsNoCase(slot.blobName, "none") && !platform::EqualsNoCase(slot.graphicName, "none");
}

bool LioLongPropPage::HasSprite() const
{
    SlotPageHost* frame = Host() ? Host()->PageSlotHost() : nullptr;
    if (!frame || !SlotNamed()) {
        return false;
    }
    // SlotNamed has already proved the current slot to be in range, so it must stay ahead of this
    // line.
    const GraphicRef& slot = slots_.WorkingSlot(slots_.CurrentSlot());
    return frame->GetSprite(frame->BlobDirectory(), slot.blobName, slot.graphicName) != nullptr;
}

void LioLongPropPage::UpdateCoordinateButton()
{
    if (!HasWindow()) {
        return;
    }
    // A portal may be edited without a sprite, so its button stays enabled and its message empty.
    const bool portal = TypeCode() == PortalLio::kTypeCode;
    const bool sprite = HasSprite();
    QString message;
    if (!sprite && !portal) {
        // For the other kinds, a slot set to "none" asks for a graphic, while a slot whose named
        // graphic has no sprite reports it missing.
        message = QString::fromUtf8(SlotNamed() ? kMissingGraphic : kNoGraphic);
    }
    EnableItem(kEditCoordinates, sprite || portal);
    // This runs on every tick, so the text is set only when it differs, which spares needless
    // updates of the control.
    if (ItemText(kCoordinateMessage) != message) {
        SetItemText(kCoordinateMessage, message);
    }
}

GraphicRef LioLongPropPage::CoordinateGraphic(bool& marker) const
{
    // No sprite means the marker, which is how a portal without a graphic gets into the coordinate
    // editor.
    marker = !HasSprite();
    if (marker || slots_.CurrentSlot() < 0 || slots_.CurrentSlot() >= slots_.SlotCount()) {
        marker = true;
        return MarkerGraphic();
    }
    return slots_.WorkingSlot(slots_.CurrentSlot());
}

void LioLongPropPage::ShowCoordinates()
{
    LioGeneralPage::ShowCoordinates();
    // Brings the button up to date at once instead of waiting for the next tick.
    UpdateCoordinateButton();
}

} // namespace propwright
