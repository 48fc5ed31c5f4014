/*
 * Edits sixteen skill slots of an item through one pair of controls. LoadRecord copies the
 * record's slots into slots_, SelectSlot shows the one current_ names, and StoreRecord compares or
 * writes them all back. A chosen skill goes into its slot at once, but typed logic waits in the
 * edit until ReadAndSaveSlot fetches it, so that call must come before current_ changes or the
 * controls are refilled. The skill list comes from the host's companion file and has to be in the
 * combo before a slot is selected.
 */
#include "gearsmith/skill_item_prop_page.h"

#include <algorithm>

#include "editorui/picker_specs.h"
#include "editorui/companion_file.h"
#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "gearsmith/item_page_host.h"
#include "library/record_text.h"
#include "library/skill_item.h"
#include "library/skill_set.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = SkillItemPropPage;

constexpr platform::ControlSpec kControls[] = {
    Combo(P::kSlotCombo, ""),
    Static(P::kSkillCaption, "Skill Id", kCenter),
    editorui::ItemPicker(P::kSkillCombo),
    Edit(P::kLogicEdit, "Skill Logic"),
    Button(P::kEditLogicButton, "Edit Skill Logic"),
    HelpLine(P::kHelpLine),
};

// The edit's length check; the record holds one character less.
constexpr int kLogicChars = 64;

// Typed logic as the editor's result is stored: cut to what the record holds, no spaces.
std::string SlotLogic(const std::string& typed)
{
    // The cut comes before the spaces go, so spaces count towards the limit. With a width of 64,
    // "1 2" followed by 61 threes is cut to 63 characters and ends as 62, although all but the
    // last digit is kept.
    std::string logic = typed.substr(0, ItemRecord::kSkillLogicWidth - 1);
    logic.erase(std::remove(logic.begin(), logic.end(), ' '), logic.end());
    return logic;
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate SkillItemPropPage::kTemplate{158, "Skill", 360, 341, kChild, kControls};

SkillItemPropPage::SkillItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // Just the shown slot's logic is bound, and no Field() ties it to the record: one edit serves
    // all the slots, so LoadRecord and StoreRecord carry them by hand.
    Bind().Text(kLogicEdit, logicText_).MaxChars(kLogicChars);

    SetHelpLine(kHelpLine);
    Help(kSlotCombo,
         "There are sixteen possible skills that can be aquired with a skill item. Select the one you want "
         "to setup.");
    Help(kSkillCombo,
         "Select the skill to buy. (note: you must logically qualify for both the item logic and the "
         "skill logic, or item is ignored)");
    Help(kLogicEdit,
         "Id of skill to buy. (note: you must logically qualify for both the item logic and the skill "
         "logic, or item is ignored)");

    On(kSlotCombo, platform::Notification::kSelChange, [this] { OnSlotChange(); });
    On(kSkillCombo, platform::Notification::kSelChange, [this] { OnSkillChange(); });
    On(kEditLogicButton, platform::Notification::kClicked, [this] { OnEditSkillLogic(); });
}

void SkillItemPropPage::OnInitDialog()
{
    if (auto* selector = ItemAs<platform::ComboBox>(kSlotCombo)) {
        for (int i = 1; i <= kSlots; ++i) {
            selector->AddString(QString::number(i));
        }
    }
    // The show that follows the dialog's building builds the list: the file is read (or asked
    // for) once.
    PropertyPage::OnInitDialog();
}

void SkillItemPropPage::OnShowWindow(bool shown)
{
    if (shown) {
        // The order matters: the combo is filled from the list just built, and SelectSlot searches
        // the combo's lines for the slot's id.
        BuildSkillList();
        FillSkillCombo();
        SelectSlot();
    } else {
        ReadAndSaveSlot();
    }
}

// The record must be a SkillItem, as the cast is not checked. The slots are copied with or without
// a window; the controls are touched only if there is one, and otherwise the next show fills them.
void SkillItemPropPage::LoadRecord(const ItemRecord& record)
{
    const auto& skill = static_cast<const SkillItem&>(record);
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {skill.skillIds[i], skill.skillLogics[i]};
    }
    current_ = 0;
    // Set here too because SelectSlot, which normally does it, does not run without a window.
    logicText_ = slots_[0].logic;
    if (HasWindow()) {
        BuildSkillList();
        FillSkillCombo();
        SelectSlot();
    }
}

// May ask the user for a file, through the host. On failure skill_ and the caption are left as
// they were, so the combo is then filled from the earlier list, or stays empty if there was none.
void SkillItemPropPage::BuildSkillList()
{
    if (!host_) {
        return;
    }
    QString fileName;
    if (SkillSet* skills = host_->RequestSkills(fileName)) {
        skill_.Build(*skills);
        SetItemText(kSkillCaption, QStringLiteral("Skill Id's from %1").arg(fileName));
        return;
    }
    ReportUnreadableCompanion(Window(), QStringLiteral("skill"));
}

void SkillItemPropPage::RefreshSkillList()
{
    // Without a window there is nothing to refresh, since the next show builds the list anyway.
    if (!HasWindow() || !host_) {
        return;
    }
    QString fileName;
    if (SkillSet* skills = host_->HeldSkills(fileName)) {
        skill_.Build(*skills);
        SetItemText(kSkillCaption, QStringLiteral("Skill Id's from %1").arg(fileName));
    }
    // The shown slot's skill is selected again at once.
    if (ReadAndSaveSlot()) {
        // Reached only after the typed logic is safe in its slot, because SelectSlot overwrites
        // the edit from there. If the check fails, the text is left standing.
        FillSkillCombo();
        SelectSlot();
    }
}

void SkillItemPropPage::FillSkillCombo()
{
    skill_.Fill(*this, 0);
}

void SkillItemPropPage::SelectSlot()
{
    if (auto* combo = ItemAs<platform::ComboBox>(kSkillCombo)) {
        // A skill the file lacks shows the first line and keeps its id until a line is chosen.
        int line = 0;
        int id = slots_[size_t(current_)].skillId;
        for (int i = 0; i < combo->GetCount(); ++i) {
            if (combo->GetItemData(i) == id) {
                line = i;
                break;
            }
        }
        // An empty combo gets -1, no selection. Nothing is written to the slot here, so its id
        // survives a missing file.
        combo->SetCurSel(combo->GetCount() > 0 ? line : -1);
    }
    logicText_ = slots_[size_t(current_)].logic;
    UpdateData(false);
    if (auto* selector = ItemAs<platform::ComboBox>(kSlotCombo)) {
        selector->SetCurSel(current_);
    }
}

// Fetches the logic alone, as OnSkillChange has already stored the id. Without a window nothing
// can be waiting in the edit, so that counts as success.
bool SkillItemPropPage::ReadAndSaveSlot()
{
    if (!HasWindow()) {
        return true;
    }
    if (!UpdateData(true)) {
        return false;
    }
    // An unedited text stays as the record holds it.
    Slot& slot = slots_[size_t(current_)];
    // A record's logic with spaces, such as "12 & 5", would lose them in SlotLogic and make an
    // untouched item look changed; the comparison prevents that.
    if (logicText_ != slot.logic) {
        slot.logic = SlotLogic(logicText_);
    }
    return true;
}

void SkillItemPropPage::OnSlotChange()
{
    auto* selector = ItemAs<platform::ComboBox>(kSlotCombo);
    if (!selector || selector->GetCurSel() < 0) {
        return;
    }
    if (!ReadAndSaveSlot()) {
        // The shown slot keeps its typed text until it passes the check.
        selector->SetCurSel(current_);
        return;
    }
    // Moved on only after the save above, which writes to the slot current_ names; the other way
    // round the old slot's text would land in the new one.
    current_ = selector->GetCurSel();
    SelectSlot();
}

void SkillItemPropPage::OnSkillChange()
{
    auto* combo = ItemAs<platform::ComboBox>(kSkillCombo);
    Slot& slot = slots_[size_t(current_)];
    int line = combo ? combo->GetCurSel() : -1;
    if (line < 0) {
        // No selected line empties the whole slot, logic included. The "* None Selected" line is a
        // real line and takes the path below, which sets its id and keeps the logic.
        slot = Slot{};
        logicText_.clear();
        UpdateData(false);
        return;
    }
    slot.skillId = int(combo->GetItemData(line));
}

void SkillItemPropPage::OnEditSkillLogic()
{
    if (EditPageSkillLogic(host_, *this, kLogicEdit, SkillLogicVariant::Gearsmith(), ItemRecord::kSkillLogicWidth,
                           logicText_)) {
        // The editor's result goes straight into the slot, without passing through SlotLogic.
        slots_[size_t(current_)].logic = logicText_;
    }
}

// The result depends on the mode: for kStoreValidate 1 means the input is valid, otherwise 1 means
// the record differs from the slots. Only kStoreWrite alters the record. In the other modes a
// failed check does not stop the call; the shown slot then counts with the logic it had before.
int SkillItemPropPage::StoreRecord(ItemRecord& record, int mode)
{
    if (HasWindow()) {
        bool valid = ReadAndSaveSlot();
        if (mode == kStoreValidate) {
            return valid ? 1 : 0;
        }
    } else if (mode == kStoreValidate) {
        return 1;
    }
    auto& skill = static_cast<SkillItem&>(record);
    bool changed = false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Fitted before the comparison, so that comparing and writing judge the same text and a
        // write is not followed by a false difference.
        std::string logic = FitText(slots_[i].logic, ItemRecord::kSkillLogicWidth);
        if (skill.skillIds[i] != slots_[i].skillId || skill.skillLogics[i] != logic) {
            changed = true;
            if (mode == kStoreWrite) {
                skill.skillIds[i] = slots_[i].skillId;
                skill.skillLogics[i] = logic;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace gearsmith
