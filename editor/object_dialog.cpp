#include "editor/object_dialog.h"

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"
#include "editor/model/object_defaults.h"
#include "editor/object_choices.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"

using namespace levels;
using namespace editor::model;

namespace editor {

namespace {

using platform::Notification;

constexpr const char* kLightColors[] = {"White", "Red", "Green", "Blue"};
constexpr const char* kTranslucencies[] = {"Opaque", "50 %", "33 %", "25 %"};

constexpr SpinRange kSpins[] = {{ids::kObjIntensitySpin, {0, 23}},
                                {ids::kObjHueSpin, kHueLimits},
                                {ids::kObjSaturationSpin, kShiftLimits},
                                {ids::kObjValueSpin, kShiftLimits}};

} // namespace

ObjectDialog::ObjectDialog() : Dialog(TemplateFor<ids::kObjectDialog>())
{
    SwallowDialogKeys();
    Bind().Text(ids::kObjLocation, location_);
    Bind().Int(ids::kObjAnimationTime, settings_.animationTime).Range(0, 1023);
    Bind().Int(ids::kObjTimeDelta, settings_.timeDelta).Range(0, 8191);
    Bind().Int(ids::kObjExtraData, settings_.extraData).Range(0, 8191);
    Bind().Radio(ids::kObjLoopDelay, settings_.heightFlag);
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
        if (record_ && defaultFlags_)
            defaultFlags_(static_cast<int>(record_->SpriteIndex()), static_cast<int>(record_->AnimationRow()),
                          Window());
    });
    On({ids::kObjLoopDelay, ids::kObjZHeight}, Notification::kClicked,
       [this](platform::NotifyEvent&) { ShowExtraLabel(); });
    On({ids::kObjHue, ids::kObjSaturation, ids::kObjValue}, Notification::kChange,
       [this](platform::NotifyEvent&) { Live(&ObjectSettings::WriteTint); });
    On(ids::kObjIntensity, Notification::kChange, [this] { Live(&ObjectSettings::WriteShading); });
    On(ids::kObjLightColor, Notification::kSelChange, [this] { Live(&ObjectSettings::WriteShading); });
    On(ids::kObjPaletteShift, Notification::kChange, [this] { Live(&ObjectSettings::WritePaletteShift); });
    On(ids::kObjTranslucency, Notification::kSelChange, [this] { Live(&ObjectSettings::WriteTranslucency); });
}

void ObjectDialog::OnInitDialog()
{
    Fill(ItemAs<platform::ComboBox>(ids::kObjLightColor), kLightColors);
    Fill(ItemAs<platform::ComboBox>(ids::kObjTranslucency), kTranslucencies);
    Fill(ItemAs<platform::ComboBox>(ids::kObjDrawOrder), kDrawOrders);
    Fill(ItemAs<platform::ComboBox>(ids::kObjDetail), kDetails);
    SetSpinRanges(*this, kSpins);
    // No item until an object is loaded.
    settings_.lightColor = -1;
    loading_ = true;
    Dialog::OnInitDialog();
    loading_ = false;
}

void ObjectDialog::LoadObject(LevelObjectRecord* record, int maxSolidIndex, const QString& title, uint64_t token,
                              ObjectDefaults* defaults, QPoint corner)
{
    if (!HasWindow() || !record)
        return;
    maxSolidIndex_ = maxSolidIndex;
    paletteBinding_->Range(0, PaletteShiftLimit());
    defaultReplaced_ = false;
    loading_ = true;
    record_ = record;
    token_ = token;
    defaults_ = defaults;
    if (!initialised_) {
        initialised_ = true;
        if (!corner.isNull())
            Window()->move(corner.x() - Window()->frameGeometry().width() + 1, corner.y());
    }
    if (record->ShadingLevel() > static_cast<uint32_t>(ObjectSettings::kMaxShading))
        record->SetShadingLevel(0);
    loaded_ = *record;
    title_ = title;
    FillControls();
    loading_ = false;
}

void ObjectDialog::FillControls()
{
    settings_ = ObjectSettings::Read(*record_);
    setAsDefault_ = 0;
    Window()->setWindowTitle(title_);
    const bool wasLoading = loading_;
    loading_ = true;
    UpdateData(false);
    ShowLocation(record_, token_, record_->X(), record_->Y());
    ShowExtraLabel();
    EnableItem(ids::kObjPaletteShift, true);
    SetItemText(ids::kObjMaxSolid, maxSolidIndex_ != 0 ? QString::number(maxSolidIndex_) : QStringLiteral(" "));
    loading_ = wasLoading;
}

void ObjectDialog::ShowLocation(const LevelObjectRecord* record, uint64_t token, int x, int y)
{
    if (!HasWindow() || !Holds(record, token))
        return;
    location_ = QString::asprintf(" %d, %d", x, y);
    SetItemText(ids::kObjLocation, location_);
}

void ObjectDialog::ShowExtraLabel()
{
    SetItemText(ids::kObjExtraLabel,
                ItemChecked(ids::kObjZHeight) ? QStringLiteral("Z Height") : QStringLiteral("LoopDelay"));
}

ObjectSettings ObjectDialog::ReadControls() const
{
    ObjectSettings s;
    s.animationTime = ItemInt(ids::kObjAnimationTime);
    s.timeDelta = ItemInt(ids::kObjTimeDelta);
    s.extraData = ItemInt(ids::kObjExtraData);
    s.heightFlag = ItemChecked(ids::kObjZHeight) ? 1 : 0;
    s.paletteShift = ItemInt(ids::kObjPaletteShift);
    s.intensity = ItemInt(ids::kObjIntensity);
    s.hue = ItemInt(ids::kObjHue);
    s.saturation = ItemInt(ids::kObjSaturation);
    s.value = ItemInt(ids::kObjValue);
    const auto index = [this](int id) {
        const auto* combo = ItemAs<platform::ComboBox>(id);
        return combo ? combo->currentIndex() : -1;
    };
    s.lightColor = index(ids::kObjLightColor);
    s.translucency = index(ids::kObjTranslucency);
    s.drawOrder = index(ids::kObjDrawOrder);
    s.detail = index(ids::kObjDetail);
    s.smartTranslucency = ItemChecked(ids::kObjSmartTranslucency) ? 1 : 0;
    return s;
}

bool ObjectDialog::Holds(const LevelObjectRecord* record, uint64_t token) const
{
    return record_ && record == record_ && token == token_;
}

void ObjectDialog::Live(void (ObjectSettings::*write)(LevelObjectRecord&) const)
{
    if (!initialised_ || loading_ || !record_ || !current_ || current_() != token_)
        return;
    const ObjectSettings typed = ReadControls();
    (typed.*write)(*record_);
    if (changed_)
        changed_();
}

bool ObjectDialog::StoreObject(LevelObjectRecord* record, uint64_t token)
{
    if (!Holds(record, token))
        return true;
    if (!UpdateData(true))
        return false;
    settings_.Write(*record, maxSolidIndex_);
    return true;
}

void ObjectDialog::OnSet()
{
    if (!record_ || !current_ || current_() != token_)
        return;
    // Set acts on what the controls hold even when a value fails its check.
    if (!UpdateData(true)) {
        settings_ = ReadControls();
        setAsDefault_ = ItemChecked(ids::kObjSetAsDefault) ? 1 : 0;
    }
    settings_.Write(*record_, maxSolidIndex_);
    if (setAsDefault_ && defaults_) {
        // A sprite without a catalogue name has no entry to put back.
        ObjectDefaultEntry* entry = defaults_->Find(record_->SpriteIndex(), record_->AnimationRow(), true);
        defaultReplaced_ = entry != nullptr;
        if (entry)
            previousDefault_ = entry->record;
        defaults_->Set(*record_);
        setAsDefault_ = 0;
        loading_ = true;
        UpdateData(false);
        loading_ = false;
    } else {
        defaultReplaced_ = false;
    }
    if (changed_)
        changed_();
}

void ObjectDialog::OnReset()
{
    if (!record_ || !current_ || current_() != token_)
        return;
    ObjectSettings::CopyFields(loaded_, *record_);
    loading_ = true;
    FillControls();
    loading_ = false;
    if (defaultReplaced_ && defaults_)
        defaults_->Set(previousDefault_);
    if (changed_)
        changed_();
}

} // namespace editor
