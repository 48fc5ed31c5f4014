/*
 * Moves graphic references between three places: the record, a working copy per slot, and the
 * page's controls. LoadSlot copies a reference in, and StoreSlot compares the copy with the record
 * and writes it back on request. The int members bound in Bind stand between the number boxes and
 * the slot on show. Changes in the combos go straight into the shown slot's copy and redraw the
 * preview, which gets its sprite through CurrentSprite and so shows choices not yet stored.
 * LoadSlot and OnShowWindow stop the preview before they refill anything and start it again last.
 */
#include "editorui/graphic_slots.h"

#include <array>

#include "editorui/blob_member_combo.h"
#include "editorui/record_prop_page.h"
#include "library/sprite.h"
#include "platform/core/path_resolver.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

using namespace platform::dlg;
using namespace library;
using namespace editorui::display;

namespace editorui {

namespace {

// Stands for "no graphic" in both name fields of a reference; it is stored as this text, not as an
// empty name.
constexpr const char* kNone = "None";
// A name field holds 23 characters and its terminator.
constexpr size_t kNameChars = GraphicRef::kNameWidth - 1;

// The slot, its archive and graphic and its colour settings down the left; the preview and its
// display settings down the right; the help line across the foot.
constexpr auto GraphicControls(int animationTime, int fileAnimationTime, const char* fileTimeLabel)
{
    // The order of the first two entries matters: ThumbControls drops entry 0, the slot combo, and
    // measures the row height and the left column from entries 0 and 1.
    return std::array{
        Combo(GraphicSlots::kSlotCombo, "Select Graphic Type", kDropDownList).At(7, 17, 168, 14),
        Combo(GraphicSlots::kBlobCombo, "Blob Name", kDropDownList | kSort).At(7, 45, 168, 14),
        Combo(GraphicSlots::kGraphicCombo, "ID", kDropDownList | kSort).At(7, 73, 168, 14),
        Edit(animationTime, "Animation Time").At(106, 91, 69, 14),
        Edit(fileAnimationTime, fileTimeLabel, kReadOnly | kDisabled).At(106, 109, 69, 14),
        Group("HSV Palette Settings").At(7, 127, 168, 62),
        Edit(GraphicSlots::kHue, "Hue").At(76, 139, 40, 14),
        Spin(GraphicSlots::kHueSpin).At(116, 139, 11, 14),
        Edit(GraphicSlots::kSaturation, "Saturation").At(76, 155, 40, 14),
        Spin(GraphicSlots::kSaturationSpin).At(116, 155, 11, 14),
        Edit(GraphicSlots::kValue, "Value").At(76, 171, 40, 14),
        Spin(GraphicSlots::kValueSpin).At(116, 171, 11, 14),
        EndGroup(),
        Edit(GraphicSlots::kLightPermutation, "Light Permutation").At(106, 195, 69, 14),
        Edit(GraphicSlots::kPaletteOffset, "Palette Offset").At(106, 213, 69, 14),
        Group("Light Color - display only").At(7, 233, 168, 50),
        Frame(1024, kNotify, "White Light").At(66, 247, 20, 12),
        Frame(1025, kNotify, "Red Light").At(148, 247, 20, 12),
        Frame(1026, kNotify, "Green Light").At(66, 263, 20, 12),
        Frame(1027, kNotify, "Blue Light").At(148, 263, 20, 12),
        EndGroup(),
        Frame(1124).At(186, 7, 164, 164),
        Static(1017, "Relative Coordinates ( xxxx, xxxx )", kCenter).At(183, 174, 170, 8),
        Edit(1020, "Current Frame", kReadOnly).At(240, 185, 40, 14),
        Spin(1019, kWrap).At(280, 185, 11, 14),
        Check(1014, "Display Graphics?").At(183, 203, 84, 10),
        Check(1016, "Stop Animation?").At(269, 203, 84, 10),
        Check(1015, "Display Graphic Origin?").At(183, 215, 110, 10),
        Group("Background Color - display only").At(183, 229, 170, 68),
        Slider(1151, "Red").At(216, 241, 130, 12),
        Slider(1152, "Green").At(216, 255, 130, 12),
        Slider(1153, "Blue").At(216, 269, 130, 12),
        Check(1154, "Link Sliders?").At(190, 284, 80, 10),
        EndGroup(),
        HelpLine(GraphicSlots::kHelpLine),
    };
}

constexpr auto kItemControls = GraphicControls(1278, 1279, "Animation time from CFS");
constexpr auto kVehicleControls = GraphicControls(1108, 1109, "Animation Time from CFS");
constexpr platform::DialogTemplate kItemTemplate{136, "Graphics", 360, 341, kChild, kItemControls};
constexpr platform::DialogTemplate kVehicleTemplate{152, "Graphics", 360, 341, kChild, kVehicleControls};

// The modal dialog of a single reference: the item page's controls without the slot combo, the
// left column moved up into its place, and OK and Cancel.
constexpr auto ThumbControls()
{
    // One entry is dropped and two buttons are added, hence one more than the item page has.
    std::array<platform::ControlSpec, kItemControls.size() + 1> controls{};
    // The distance between the first two combos, 45 - 17 = 28, is how far the left column moves
    // up; the archive combo thus lands at 17, where the slot combo was.
    const int slotRow = kItemControls[1].y - kItemControls[0].y;
    // The left column ends at 7 + 168 = 175. The preview side starts at 183 and keeps its place.
    const int rightColumn = kItemControls[0].x + kItemControls[0].width;
    size_t n = 0;
    for (size_t i = 1; i < kItemControls.size(); ++i) {
        platform::ControlSpec c = kItemControls[i];
        // The help line is exempt by its style, since its x alone would not tell it from the left
        // column.
        if (c.x < rightColumn && !c.Has(kHelpLine)) {
            c.y -= slotRow;
        }
        controls[n++] = c;
    }
    controls[n++] = DefButton(1, "OK");
    controls[n++] = Button(2, "Cancel");
    return controls;
}
constexpr auto kThumbControls = ThumbControls();
constexpr platform::DialogTemplate kThumbTemplate{
    136, "Current Thumb Graphic", 360, 362, kPopup | kCaption | kSysMenu | kModalFrame, kThumbControls};

// Sign-extends one byte of a packed shift.
int ShiftByte(int32_t hsv, int shift)
{
    // The unsigned cast keeps sign bits out of the shift, and the int8_t cast then restores the
    // byte's own sign. With hsv 0x0064F6EC a shift of 16 gives 0x64 = 100, a shift of 8 gives 0xF6
    // = -10, and a shift of 0 gives 0xEC = -20.
    return static_cast<int8_t>(static_cast<uint32_t>(hsv) >> shift);
}

std::string FitName(const std::string& name)
{
    // A longer name is cut, a shorter or empty one comes back unchanged.
    return name.substr(0, kNameChars);
}

void MakeNone(GraphicRef& ref)
{
    // The whole reference is reset first, so the colour shifts, light, palette offset and
    // animation time go back to their defaults along with the names.
    ref = GraphicRef{};
    ref.blobName = kNone;
    ref.graphicName = kNone;
}

} // namespace

// The three flags are, in order: range checks, back to the first slot, and show the file's
// animation time.
const GraphicPageStyle GraphicSlots::kItemStyle{&kItemTemplate, 1278, 1279, false, true, false};
const GraphicPageStyle GraphicSlots::kVehicleStyle{&kVehicleTemplate, 1108, 1109, true, false, true};
const GraphicPageStyle GraphicSlots::kThumbStyle{&kThumbTemplate, 1278, 1279, true, false, true};

// The slot list is moved into the base, so the working copies are counted from the base's slots_
// and not from the emptied parameter. The style is held by reference and must outlive this object.
GraphicSlots::GraphicSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots,
                           const GraphicPageStyle& style, const Controls& ids)
    : SlotEditor(page, host, std::move(pageSlots),
                 {ids.slotCombo, ids.blobCombo, ids.graphicCombo,
                  "Select the name of the graphic dll you want to use. This list is generated from the names of the "
                  "graphic blob files in your current directory.",
                  "Select the id of the graphic you want to use. This list of id numbers is generated from the "
                  "currently selected dll file. Only ids found in that file are listed here."})
    , style_(style)
    , ids_(ids)
    , working_(slots_.size())
{
    // The animation time box differs between templates, so the style's id replaces the default
    // before the preview receives the ids.
    ids_.preview.animationTime = style_.animationTimeEdit;
    preview_ = std::make_unique<GraphicPreview>(
        page_, host_ ? host_->DisplaySettings() : ownSettings_, [this] { return CurrentSprite(); }, ids_.preview);
    Bind();
}

GraphicSlots::GraphicSlots(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots,
                           const GraphicPageStyle& style)
    : GraphicSlots(page, host, std::move(pageSlots), style, Controls{})
{
}

GraphicSlots::~GraphicSlots() = default;

void GraphicSlots::Bind()
{
    using platform::Notification;
    platform::DataExchange& dx = page_.Bind();
    // The item editor's page checks no ranges; no page stores what its field cannot hold.
    const bool ranged = style_.rangeChecks;
    // Without range checks the limits are those of the int16_t that the value is cast to when it
    // goes into the slot.
    dx.Int(style_.animationTimeEdit, animationTime_).Range(ranged ? 0 : -32768, 32767);
    // For the other styles the box is not bound, so UpdateData does not fill it, although
    // TakeFileAnimationTime still sets the member.
    if (style_.showFileAnimationTime) {
        dx.Int(style_.fileAnimationTimeEdit, fileAnimationTime_);
    }
    // Each of the three shifts has one byte of the packed value, so -128 to 127 is the most that
    // can be allowed here.
    dx.Int(ids_.preview.hue, hue_).Range(ranged ? 0 : -128, ranged ? 100 : 127);
    dx.Int(ids_.preview.saturation, saturation_).Range(ranged ? -100 : -128, ranged ? 100 : 127);
    dx.Int(ids_.preview.value, value_).Range(ranged ? -100 : -128, ranged ? 100 : 127);
    dx.Int(ids_.preview.lightPermutation, lightPermutation_).Range(ranged ? -32565 : -32768, ranged ? 32565 : 32767);
    dx.Int(ids_.preview.paletteOffset, paletteOffset_).Range(ranged ? -32565 : -32768, ranged ? 32565 : 32767);

    page_.SetHelpLine(ids_.helpLine);
    page_.Help(style_.animationTimeEdit,
               "Animation time in ticks. ( Not used for all graphics. ) ( 0 = use cfs "
               "specified value )");
    page_.Help(ids_.preview.hue, "Set the hue shift for this object. (range 0-100)");
    page_.Help(ids_.preview.saturation, "Set the saturation shift for this object. (range 0-100)");
    page_.Help(ids_.preview.value, "Set the value shift for this object. (range 0-100)");
    page_.Help(ids_.preview.lightPermutation,
               "Light color and intensity. 0-23 = white, 24-47 = red, 48-71 = green, 72-95 = "
               "blue. Full intensity = lower number");
    page_.Help(ids_.preview.paletteOffset, "Negative numbers mean special effects.");
    // After the focus-loss check, the value also goes into the shown slot.
    page_.On(ids_.preview.lightPermutation, Notification::kKillFocus,
             [this] { Current().lightPermutation = static_cast<int16_t>(lightPermutation_); });
    page_.On(ids_.preview.paletteOffset, Notification::kKillFocus,
             [this] { Current().paletteOffset = static_cast<int16_t>(paletteOffset_); });
    // The three shifts share one packed field, so leaving any of the boxes packs all three again.
    page_.On({ids_.preview.hue, ids_.preview.saturation, ids_.preview.value}, Notification::kKillFocus,
             [this](platform::NotifyEvent&) { Current().hsv = PackHsv(hue_, saturation_, value_); });
    page_.On(style_.animationTimeEdit, Notification::kKillFocus,
             [this] { Current().animationTime = static_cast<int16_t>(animationTime_); });

    page_.On(ids_.slotCombo, Notification::kSelChange, [this] { OnSlotChange(); });
    page_.On(ids_.blobCombo, Notification::kSelChange, [this] { OnBlobChange(); });
    page_.On(ids_.graphicCombo, Notification::kSelChange, [this] { OnGraphicChange(); });
}

// Null without a host or a valid current slot, so callers must test the result. The names come
// from the working copy, not from the record.
Sprite* GraphicSlots::CurrentSprite()
{
    if (!host_ || current_ < 0 || current_ >= SlotCount()) {
        return nullptr;
    }
    const GraphicRef& slot = working_[size_t(current_)];
    return host_->GetSprite(blobDirectory_, slot.blobName, slot.graphicName);
}

// Fills the working copy of `slot` whether or not the page has a window; the controls are touched
// only when it has one. The slot on show need not be the one loaded.
void GraphicSlots::LoadSlot(GraphicRef* ref, int slot)
{
    if (slot < 0 || slot >= SlotCount()) {
        return;
    }
    preview_->SetRunning(false);
    const bool window = page_.HasWindow();
    // Only loading slot 0 resets the choice, so a record's slots can be loaded in turn and leave
    // the first one on show.
    if (style_.backToFirstSlot && slot == 0) {
        current_ = 0;
    }
    if (window) {
        FillSlotCombo();
    }
    GraphicRef& work = working_[size_t(slot)];
    // A slot the record does not have still gets a working copy, so the page can show it as
    // "None".
    if (!ref) {
        MakeNone(work);
    } else {
        // An archive of "None" cannot hold a graphic, so a leftover graphic name is replaced, in
        // the record as well, before it is copied.
        if (ref->blobName == kNone) {
            ref->graphicName = kNone;
        }
        if (ref->blobName.empty()) {
            MakeNone(work);
            // The record gets the same names as the copy; otherwise StoreSlot would find "None"
            // different from the empty name and report a change the user never made.
            ref->blobName = kNone;
            ref->graphicName = kNone;
        } else {
            work = *ref;
        }
    }
    preview_->Invalidate();
    // With backToFirstSlot, loading slots 0, 1 and 2 refreshes the controls once, at slot 0.
    // Without it each load refreshes them, from the current slot even when another one was loaded.
    if (window && (!style_.backToFirstSlot || slot == 0)) {
        // The archive comes first: FillBlobCombo turns an empty archive name into "None", and the
        // graphic list and the sprite lookup below both depend on that name.
        FillBlobCombo();
        FillMemberCombo();
        MembersFromSlot();
        TakeFileAnimationTime();
        // Copies the members into the boxes, so it has to follow the two calls that set them.
        page_.UpdateData(false);
    }
    if (window) {
        preview_->SetRunning(true);
    }
}

// Answers 1 if the slot differs from the record and 0 if not, unless ReadForStore has already
// decided. The record is written only in mode kStoreWrite; any other mode that gets this far just
// compares.
int GraphicSlots::StoreSlot(GraphicRef* ref, int slot, int mode)
{
    // An answer of zero or more is final and is passed on; a negative one lets the comparison go
    // ahead.
    if (const int answer = ReadForStore(slot, mode); answer >= 0) {
        return answer;
    }
    // A slot without a reference in the record counts as unchanged, whatever its working copy
    // holds.
    if (!ref || slot < 0 || slot >= SlotCount()) {
        return 0;
    }
    const GraphicRef& work = working_[size_t(slot)];
    const bool write = mode == kStoreWrite;
    bool changed = false;
    const auto names = [&](std::string& field, const std::string& value, size_t width) {
        // Case is ignored, so "Ship" against "SHIP" is no change and the record keeps its own
        // spelling. Characters beyond `width` do not count either.
        if (!platform::EqualsNoCase(std::string_view(field).substr(0, width),
                                    std::string_view(value).substr(0, width))) {
            changed = true;
            if (write) {
                field = value;
            }
        }
    };
    names(ref->blobName, work.blobName, GraphicRef::kNameWidth);
    // npos as the width compares the graphic names in full, unlike the archive names above.
    names(ref->graphicName, work.graphicName, std::string::npos);
    // Fields that are equal are left untouched, so the answer is the same whether or not the mode
    // writes.
    const auto number = [&](auto& field, auto value) {
        if (field != value) {
            changed = true;
            if (write) {
                field = value;
            }
        }
    };
    number(ref->lightPermutation, work.lightPermutation);
    number(ref->paletteOffset, work.paletteOffset);
    number(ref->hsv, work.hsv);
    number(ref->animationTime, work.animationTime);
    return changed ? 1 : 0;
}

void GraphicSlots::OnInitDialog()
{
    preview_->Attach();
}

void GraphicSlots::OnShowWindow(bool shown)
{
    // Without a window there are no controls to fill or read; stopping the preview is all that
    // still applies.
    if (!page_.HasWindow()) {
        if (!shown) {
            preview_->SetRunning(false);
        }
        return;
    }
    if (shown) {
        preview_->SetRunning(false);
        if (style_.backToFirstSlot) {
            current_ = 0;
        }
        // Everything on the page is rebuilt from the working copy, so slots loaded while the page
        // was hidden show up now.
        FillSlotCombo();
        MembersFromSlot();
        TakeFileAnimationTime();
        FillBlobCombo();
        FillMemberCombo();
        page_.UpdateData(false);
        preview_->ApplyDisplaySettings();
        preview_->SetRunning(true);
    } else {
        preview_->SetRunning(false);
        // The boxes must be read into the members first, because SaveCurrentSlot takes the numbers
        // from the members and not from the controls.
        page_.UpdateData(true);
        SaveCurrentSlot();
    }
}

void GraphicSlots::OnKillActive()
{
    preview_->SetRunning(false);
}

void GraphicSlots::EnablePreviewTimer(int on)
{
    // Without a window the call does nothing, not even for 0; StopPreviewTimer has no such
    // condition.
    if (page_.HasWindow()) {
        preview_->SetRunning(on != 0);
    }
}

void GraphicSlots::StopPreviewTimer()
{
    preview_->SetRunning(false);
}

void GraphicSlots::FillBlobCombo()
{
    // A working copy that was never loaded may still have an empty name; it becomes "None" here so
    // that the combo has a name to select.
    if (Current().blobName.empty()) {
        MakeNone(Current());
    }
    FillArchiveCombo(Combo(ids_.blobCombo), host_ ? host_->GraphicBlobList() : nullptr, Current().blobName);
}

void GraphicSlots::FillMemberCombo()
{
    // The qualifier picks the free function: inside the class the bare name means this method,
    // which takes no arguments.
    editorui::FillMemberCombo(Combo(ids_.graphicCombo), host_ ? host_->GraphicBlobList() : nullptr, Current().blobName,
                              Current().graphicName);
}

// Changes the members only; the boxes follow when UpdateData(false) is called.
void GraphicSlots::MembersFromSlot()
{
    const GraphicRef& slot = Current();
    lightPermutation_ = slot.lightPermutation;
    paletteOffset_ = slot.paletteOffset;
    animationTime_ = slot.animationTime;
    // Hue lies in bits 16 to 23, saturation in bits 8 to 15 and value in bits 0 to 7.
    hue_ = ShiftByte(slot.hsv, 16);
    saturation_ = ShiftByte(slot.hsv, 8);
    value_ = ShiftByte(slot.hsv, 0);
}

void GraphicSlots::TakeFileAnimationTime()
{
    const Sprite* sprite = CurrentSprite();
    // A slot whose sprite cannot be had, such as on a page without a host, gives 0.
    fileAnimationTime_ = sprite ? sprite->Header().animationTime : 0;
}

void GraphicSlots::SaveCurrentSlot()
{
    // Current() indexes the vector unchecked, so the range has to be tested before it is called.
    if (current_ < 0 || current_ >= SlotCount()) {
        return;
    }
    GraphicRef& slot = Current();
    slot.blobName = FitName(SelectedText(Combo(ids_.blobCombo), slot.blobName));
    slot.graphicName = FitName(SelectedText(Combo(ids_.graphicCombo), slot.graphicName));
    slot.lightPermutation = static_cast<int16_t>(lightPermutation_);
    slot.paletteOffset = static_cast<int16_t>(paletteOffset_);
    slot.animationTime = static_cast<int16_t>(animationTime_);
    slot.hsv = PackHsv(hue_, saturation_, value_);
}

void GraphicSlots::OnSlotChange()
{
    // False means there is no slot to show anew. After true, Current() is the slot to show, and
    // the steps below read from it.
    if (!EnterChosenSlot()) {
        return;
    }
    MembersFromSlot();
    if (Current().blobName.empty()) {
        MakeNone(Current());
    }
    // The archive list is the same for all slots, so moving the selection is enough; the graphic
    // list depends on the archive and is filled again.
    SelectOrAdd(Combo(ids_.blobCombo), Current().blobName);
    FillMemberCombo();
    preview_->ApplyDisplaySettings();
    preview_->Draw(true);
    if (page_.HasWindow()) {
        TakeFileAnimationTime();
        page_.UpdateData(false);
    }
}

void GraphicSlots::OnBlobChange()
{
    Current().blobName = FitName(SelectedText(Combo(ids_.blobCombo), Current().blobName));
    // A graphic name belongs to the archive it was chosen from, so it is dropped before the list
    // is refilled; otherwise the old name would be looked up in the new archive.
    Current().graphicName = kNone;
    FillMemberCombo();
    preview_->ApplyDisplaySettings();
    preview_->Draw(true);
}

void GraphicSlots::OnGraphicChange()
{
    // The archive stays the same, so neither list needs filling again.
    Current().graphicName = FitName(SelectedText(Combo(ids_.graphicCombo), Current().graphicName));
    preview_->ApplyDisplaySettings();
    preview_->Draw(true);
}

} // namespace editorui
