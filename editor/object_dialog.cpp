/*
 * Runs the modeless settings window of one object, moving values between the object's record and
 * the controls. LoadObject stores a target whose record function is asked again at each use, so an
 * object that has left its selection is noticed and no stale record is written. A changed control
 * goes through Accept, which writes the controls' values to the record at once; Set goes through
 * the bound settings_ and their range checks instead. loading_ is raised while code fills the
 * controls, so that the notifications this causes are not taken for the user's edits. When a tool
 * window frames the page, it is shown, hidden and placed along with the dialog.
 */
#include "editor/object_dialog.h"

#include <QStyle>

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"
#include "editor/model/object_defaults.h"
#include "editor/object_choices.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/app/tool_window.h"
#include "platform/ui/services/resources.h"

using namespace levels;
using namespace editor::model;

namespace editor {

namespace {

using platform::Notification;

// An item's position in these lists is the value the settings carry, so inserting or reordering
// texts changes what existing values stand for.
constexpr const char* kLightColors[] = {"White", "Red", "Green", "Blue"};
constexpr const char* kTranslucencies[] = {"Opaque", "50 %", "33 %", "25 %"};

// The intensity bounds appear here, in kEditRanges and in the constructor's binding; a change has
// to reach all three.
constexpr SpinRange kSpins[] = {{ids::kObjIntensitySpin, {0, 23}},
                                {ids::kObjHueSpin, kHueLimits},
                                {ids::kObjSaturationSpin, kShiftLimits},
                                {ids::kObjValueSpin, kShiftLimits}};

// The edits' ranges, held while typing: a value outside never stands in the window.
struct EditRange {
    int id;
    Limits limits;
};
constexpr EditRange kEditRanges[] = {{ids::kObjAnimationTime, {0, 1023}}, {ids::kObjTimeDelta, {0, 8191}},
                                     {ids::kObjExtraData, {0, 8191}},     {ids::kObjPaletteShift, {0, 255}},
                                     {ids::kObjIntensity, {0, 23}},       {ids::kObjHue, kHueLimits},
                                     {ids::kObjSaturation, kShiftLimits}, {ids::kObjValue, kShiftLimits}};

} // namespace

ObjectDialog::ObjectDialog() : Dialog(TemplateFor<ids::kObjectDialog>())
{
    SwallowDialogKeys();
    Bind().Text(ids::kObjLocation, location_);
    Bind().Int(ids::kObjAnimationTime, settings_.animationTime).Range(0, 1023);
    Bind().Int(ids::kObjTimeDelta, settings_.timeDelta).Range(0, 8191);
    Bind().Int(ids::kObjExtraData, settings_.extraData).Range(0, 8191);
    // The radio pair maps onto one number, 0 for the loop delay and 1 for the Z height, which is
    // how ReadControls fills heightFlag too.
    Bind().Radio(ids::kObjLoopDelay, settings_.heightFlag);
    // The binding is kept because its upper bound depends on the sprite; LoadObject sets it again
    // for each object.
    paletteBinding_ = &Bind().Int(ids::kObjPaletteShift, settings_.paletteShift).Range(0, 254);
    Bind().Int(ids::kObjIntensity, settings_.intensity).Range(0, 23);
    Bind().ComboIndex(ids::kObjLightColor, settings_.lightColor);
    Bind().Int(ids::kObjHue, settings_.hue).Range(kHueLimits.lower, kHueLimits.upper);
    Bind().Int(ids::kObjSaturation, settings_.saturation).Range(kShiftLimits.lower, kShiftLimits.upper);
    Bind().Int(ids::kObjValue, settings_.value).Range(kShiftLimits.lower, kShiftLimits.upper);
    Bind().ComboIndex(ids::kObjTranslucency, settings_.translucency);
    Bind().ComboIndex(ids::kObjDrawOrder, settings_.drawOrder);
    Bind().ComboIndex(ids::kObjDetail, settings_.detail);
    Bind().Check(ids::kObjSmartTranslucency, settings_.smartTranslucency);
    Bind().Check(ids::kObjSetAsDefault, setAsDefault_);

    On(ids::kObjSet, Notification::kClicked, [this] { OnSet(); });
    On(ids::kObjReset, Notification::kClicked, [this] { OnReset(); });
    On(ids::kObjDefaultFlags, Notification::kClicked, [this] {
        // Looked up at the time of the click, since the object may have left the selection after
        // it was loaded.
        const LevelObjectRecord* record = Record();
        if (record && defaultFlags_)
            defaultFlags_(static_cast<int>(record->SpriteIndex()), static_cast<int>(record->AnimationRow()), Window());
    });
    On({ids::kObjLoopDelay, ids::kObjZHeight}, Notification::kClicked, [this](platform::NotifyEvent&) {
        // The button's new state decides the label of the shared extra data field, so the label is
        // updated along with the record.
        ShowExtraLabel();
        Accept();
    });
    On({ids::kObjAnimationTime, ids::kObjTimeDelta, ids::kObjExtraData, ids::kObjPaletteShift, ids::kObjIntensity,
        ids::kObjHue, ids::kObjSaturation, ids::kObjValue},
       Notification::kChange, [this](platform::NotifyEvent&) { Accept(); });
    On({ids::kObjLightColor, ids::kObjTranslucency, ids::kObjDrawOrder, ids::kObjDetail}, Notification::kSelChange,
       [this](platform::NotifyEvent&) { Accept(); });
    On(ids::kObjSmartTranslucency, Notification::kClicked, [this] { Accept(); });
}

platform::ToolWindow* ObjectDialog::CreateToolWindow(QWidget* owner)
{
    auto* frame = new platform::ToolWindow(owner);
    QWidget* page = Create(frame);
    frame->setWindowTitle(page->windowTitle());
    frame->SetClient(page);
    page->show();
    frame->ScrollClient(page->size());
    // Never larger than the page with its scroll bars, and at least a third as tall (its first
    // rows): it scrolls, and so finds a place clear of the palette on a small screen.
    const int bar = frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A page of 300 by 600 with 16-pixel scroll bars may be 300 to 316 wide and 200 to 616 high.
    frame->SetClientSizeLimits(QSize(page->width(), page->height() / 3), page->size() + QSize(bar, bar));
    // The keys typed in it are the page's, as in a dialog of its own.
    frame->KeepKeys();
    // Set last, so any OnShowWindow call made while the page is being created and shown finds no
    // frame and returns.
    frame_ = frame;
    return frame;
}

void ObjectDialog::OnShowWindow(bool show)
{
    // frame_ is a QPointer, so it is null both before CreateToolWindow and after the tool window
    // has been deleted.
    if (!frame_)
        return;
    if (!show) {
        frame_->hide();
        return;
    }
    // Every showing keeps the object in sight: the first at the view's corner, the later ones
    // where the window was last (the user may have moved it).
    if (firstCorner_) {
        PlaceAt(*firstCorner_, inSight_);
        // Cleared after one use, so later showings take the other branch and respect where the
        // user left the window.
        firstCorner_.reset();
    } else if (frame_->HasPlace()) {
        frame_->SetWindowRect(frame_->Wanted(), inSight_);
    }
    frame_->ShowNoActivate();
}

void ObjectDialog::PlaceAt(QPoint corner, const QRect& inSight)
{
    // The whole page with what the tool window puts round it, the window manager's frame round
    // that once it is known.
    QRect wanted(QPoint(0, 0), Window()->size() + (frame_->size() - frame_->centralWidget()->size()));
    // Qt counts the right edge as the last pixel inside: a 310-pixel-wide rectangle put at corner
    // x 800 starts at x 491.
    wanted.moveTopRight(corner);
    frame_->SetClientRect(wanted, inSight);
}

// The lists, spin ranges and edit limits are in place before the base class initialises the
// dialog. That call runs under loading_, so changes it makes to the controls do not reach Accept.
void ObjectDialog::OnInitDialog()
{
    Fill(ItemAs<platform::ComboBox>(ids::kObjLightColor), kLightColors);
    Fill(ItemAs<platform::ComboBox>(ids::kObjTranslucency), kTranslucencies);
    Fill(ItemAs<platform::ComboBox>(ids::kObjDrawOrder), kDrawOrders);
    Fill(ItemAs<platform::ComboBox>(ids::kObjDetail), kDetails);
    SetSpinRanges(*this, kSpins);
    for (const EditRange& r : kEditRanges)
        if (auto* edit = ItemAs<platform::EditBox>(r.id))
            edit->SetIntRange(r.limits.lower, r.limits.upper);
    // No item until an object is loaded.
    settings_.lightColor = -1;
    loading_ = true;
    Dialog::OnInitDialog();
    loading_ = false;
}

void ObjectDialog::LoadObject(Target target, int maxSolidIndex, const QString& title, ObjectDefaults* defaults,
                              QPoint corner, const QRect& inSight)
{
    // Asked before anything is stored: a target without a record leaves the dialog on the object
    // it already had.
    LevelObjectRecord* record = target.record ? target.record() : nullptr;
    if (!HasWindow() || !record)
        return;
    maxSolidIndex_ = maxSolidIndex;
    // Needs the new maxSolidIndex_ first. An index of 10 allows shifts of 0 to 245.
    paletteBinding_->Range(0, PaletteShiftLimit());
    defaultReplaced_ = false;
    loading_ = true;
    target_ = std::move(target);
    defaults_ = defaults;
    inSight_ = inSight;
    // Only the first load places the window. With a tool window the corner is kept until
    // OnShowWindow, otherwise the dialog is moved at once.
    if (!initialised_) {
        initialised_ = true;
        if (!corner.isNull() && frame_) {
            firstCorner_ = corner;
        } else if (!corner.isNull())
            Window()->move(corner.x() - Window()->frameGeometry().width() + 1, corner.y());
    }
    // An out-of-range shading level is zeroed in the object itself, before the copy for Reset is
    // taken, so Reset cannot bring it back.
    if (record->ShadingLevel() > static_cast<uint32_t>(ObjectSettings::kMaxShading))
        record->SetShadingLevel(0);
    loaded_ = *record;
    title_ = title;
    FillControls(*record);
    loading_ = false;
}

LevelObjectRecord* ObjectDialog::Record() const
{
    return target_.record ? target_.record() : nullptr;
}

void ObjectDialog::FillControls(const LevelObjectRecord& record)
{
    settings_ = ObjectSettings::Read(record);
    // Set As Default is a one-time request, so it starts unticked whenever the controls are
    // filled.
    setAsDefault_ = 0;
    Window()->setWindowTitle(title_);
    if (frame_)
        frame_->setWindowTitle(title_);
    // The earlier state is restored rather than cleared, because LoadObject and OnReset call this
    // with loading_ already raised.
    const bool wasLoading = loading_;
    loading_ = true;
    UpdateData(false);
    ShowLocation(target_.owner, target_.token, record.X(), record.Y());
    ShowExtraLabel();
    EnableItem(ids::kObjPaletteShift, true);
    SetItemText(ids::kObjMaxSolid, maxSolidIndex_ != 0 ? QString::number(maxSolidIndex_) : QStringLiteral(" "));
    loading_ = wasLoading;
}

void ObjectDialog::ShowLocation(const void* owner, uint64_t token, int x, int y)
{
    // Ignores moves reported for another view or an earlier selection, which would overwrite the
    // shown object's position.
    if (!HasWindow() || !Holds(owner, token))
        return;
    location_ = QString::asprintf(" %d, %d", x, y);
    SetItemText(ids::kObjLocation, location_);
}

void ObjectDialog::ShowExtraLabel()
{
    SetItemText(ids::kObjExtraLabel,
                ItemChecked(ids::kObjZHeight) ? QStringLiteral("Z Height") : QStringLiteral("LoopDelay"));
}

ObjectSettings ObjectDialog::ReadControls(const LevelObjectRecord& record) const
{
    // Starts from the object's own values, so fields that cannot be read keep them: with a time of
    // 40, an emptied field still yields 40.
    ObjectSettings s = ObjectSettings::Read(record);
    const auto number = [this](int id, int& value) {
        bool ok = false;
        const int typed = ItemInt(id, &ok);
        if (ok)
            value = typed;
    };
    number(ids::kObjAnimationTime, s.animationTime);
    number(ids::kObjTimeDelta, s.timeDelta);
    number(ids::kObjExtraData, s.extraData);
    number(ids::kObjPaletteShift, s.paletteShift);
    number(ids::kObjIntensity, s.intensity);
    number(ids::kObjHue, s.hue);
    number(ids::kObjSaturation, s.saturation);
    number(ids::kObjValue, s.value);
    s.heightFlag = ItemChecked(ids::kObjZHeight) ? 1 : 0;
    // A combo box with nothing chosen has index -1, which must not be stored, so the object's
    // value stays.
    const auto index = [this](int id, int& value) {
        const auto* combo = ItemAs<platform::ComboBox>(id);
        if (combo && combo->currentIndex() >= 0)
            value = combo->currentIndex();
    };
    index(ids::kObjLightColor, s.lightColor);
    index(ids::kObjTranslucency, s.translucency);
    index(ids::kObjDrawOrder, s.drawOrder);
    index(ids::kObjDetail, s.detail);
    s.smartTranslucency = ItemChecked(ids::kObjSmartTranslucency) ? 1 : 0;
    return s;
}

bool ObjectDialog::Holds(const void* owner, uint64_t token) const
{
    // A null owner never matches, so an empty target, such as Release leaves behind, holds
    // nothing.
    return target_.owner && owner == target_.owner && token == target_.token;
}

void ObjectDialog::Release(const void* owner)
{
    if (!owner || owner != target_.owner)
        return;
    // Forgotten before hiding, so anything that runs during the hide already finds no record to
    // write to.
    target_ = {};
    if (HasWindow())
        ShowWindow(false);
}

void ObjectDialog::Accept()
{
    // Ignores notifications before the first load and those raised by filling the controls, which
    // could write half-filled values into the object.
    if (!initialised_ || loading_)
        return;
    LevelObjectRecord* record = Record();
    if (!record)
        return;
    ReadControls(*record).WriteTyped(*record);
    Changed();
}

void ObjectDialog::Changed()
{
    if (target_.changed)
        target_.changed();
}

void ObjectDialog::OnSet()
{
    LevelObjectRecord* record = Record();
    if (!record)
        return;
    // Set acts on what the controls hold even when a value fails its check.
    if (!UpdateData(true)) {
        settings_ = ReadControls(*record);
        setAsDefault_ = ItemChecked(ids::kObjSetAsDefault) ? 1 : 0;
    }
    settings_.Write(*record, maxSolidIndex_);
    if (setAsDefault_ && defaults_) {
        // A sprite without a catalogue name has no entry to put back.
        ObjectDefaultEntry* entry = defaults_->Find(record->SpriteIndex(), record->AnimationRow(), true);
        // Remembers whether there is a default for Reset to restore. The entry has to be copied
        // before Set below replaces it.
        defaultReplaced_ = entry != nullptr;
        if (entry)
            previousDefault_ = entry->record;
        defaults_->Set(*record);
        // The request is used up; UpdateData shows the cleared box, under loading_ so that
        // refilled fields do not trigger Accept.
        setAsDefault_ = 0;
        loading_ = true;
        UpdateData(false);
        loading_ = false;
    } else {
        defaultReplaced_ = false;
    }
    Changed();
}

void ObjectDialog::OnReset()
{
    LevelObjectRecord* record = Record();
    if (!record)
        return;
    // Goes back to the copy taken at load, undoing both typed edits and earlier uses of Set.
    ObjectSettings::CopyFields(loaded_, *record);
    loading_ = true;
    FillControls(*record);
    loading_ = false;
    // Set may also have replaced the stored default for this sprite's row, so that is put back
    // too.
    if (defaultReplaced_ && defaults_)
        defaults_->Set(previousDefault_);
    Changed();
}

} // namespace editor
