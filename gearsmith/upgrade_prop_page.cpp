/*
 * Edits the input and output item of each translation in an upgrade item. LoadRecord copies the
 * translations into the page, current_ says which one the two item combos show, and a choice in a
 * combo goes into that copy at once. Changing the translation first saves what the combos show,
 * then fills them from the new one. StoreRecord compares the copy with the record and, when asked
 * to write, puts back the pairs that differ.
 */
#include "gearsmith/upgrade_prop_page.h"

#include "gearsmith/item_page_host.h"
#include "library/item_set.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = UpgradePropPage;

constexpr platform::ControlSpec kControls[] = {
    Combo(P::kTranslationCombo, "Translate Item#"),
    Combo(P::kInputCombo, "Input Item", kDropDownList | kSort).Lines(editorui::ReferenceCombo::kItemMissingNoStopLines),
    Combo(P::kOutputCombo, "Output Item", kDropDownList | kSort)
        .Lines(editorui::ReferenceCombo::kItemMissingNoStopLines),
    Label("The two drop down lists above are generated from the current item file. You need to always create the "
          "input and output items before you can create the upgrade item or else you won't be able to select them "
          "from the drop down lists.")
        .Size(340, 40),
    Label("An item id number in the drop down list that starts with '*' indicates that that item doesn't exist any "
          "longer in the current item file. It was probably deleted or you imported the upgrade item from another "
          "item file and didn't import the items it needs.")
        .Size(340, 40),
    HelpLine(P::kHelpLine),
};

// The id the combo's line stands for; its line of no entry keeps what it had.
void Take(const ReferenceCombo& combo, const platform::Dialog& page, int16_t& field)
{
    // TakeSelection works on an int while the field has 16 bits, so the id passes through a local,
    // which starts from the old value; ids must fit in 16 bits.
    int id = field;
    combo.TakeSelection(page, id);
    field = int16_t(id);
}

} // namespace

// Controls are looked up and handled by id, so two with the same id could not be told apart; this
// stops the build instead.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate UpgradePropPage::kTemplate{157, "Upgrade", 360, 341, kChild, kControls};

UpgradePropPage::UpgradePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    SetHelpLine(kHelpLine);
    Help(kTranslationCombo,
         "Select the translation you want to modify. (The first one in the list able to execute is executed.)");
    Help(kInputCombo,
         "Item id of item to upgrade from. (note: if corresponding outputItem is non-zero and this is 0, "
         "then you are given 1 of the outputItem if it reaches this record.)");
    Help(kOutputCombo,
         "Item id of item to upgrade to. (note: if this is 0, then the inputItem is taken away from you)");

    On(kTranslationCombo, platform::Notification::kSelChange, [this] { OnTranslationChange(); });
    // current_ is read when the handler runs, not when it is set up, so one handler serves all the
    // translations.
    On(kInputCombo, platform::Notification::kSelChange,
       [this] { Take(input_, *this, translations_[size_t(current_)].inputItemId); });
    On(kOutputCombo, platform::Notification::kSelChange,
       [this] { Take(output_, *this, translations_[size_t(current_)].outputItemId); });
}

void UpgradePropPage::OnInitDialog()
{
    if (auto* selector = ItemAs<platform::ComboBox>(kTranslationCombo)) {
        for (int i = 0; i < kTranslations; ++i) {
            // The line position is used as the translation index, so the lines must stay in number
            // order; sorted as text, "10" would come before "2".
            selector->AddString(QString::number(i));
        }
    }
    ShowFirstTranslation();
    PropertyPage::OnInitDialog();
}

void UpgradePropPage::LoadRecord(const ItemRecord& record)
{
    // The record must be an upgrade item, as the cast below is unchecked. Loading replaces the
    // working copy, so edits not stored by then are gone. Before the window exists only the data
    // is taken, and OnInitDialog shows it later.
    ownId_ = record.id;
    translations_ = static_cast<const UpgradeItem&>(record).translations;
    current_ = 0;
    if (HasWindow()) {
        ShowFirstTranslation();
    }
}

void UpgradePropPage::ShowFirstTranslation()
{
    // Without a host or an open item set the lists are left as they are, and the rest still runs.
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        input_.Build(*items);
        output_.Build(*items);
    }
    // Nothing is taken back from the combos here: what they show may belong to the record loaded
    // before.
    current_ = 0;
    if (auto* selector = ItemAs<platform::ComboBox>(kTranslationCombo)) {
        selector->SetCurSel(0);
    }
    FillItemCombos();
}

void UpgradePropPage::FillItemCombos()
{
    const UpgradeTranslation& shown = translations_[size_t(current_)];
    input_.Show(*this, ownId_, shown.inputItemId);
    output_.Show(*this, ownId_, shown.outputItemId);
}

void UpgradePropPage::OnTranslationChange()
{
    auto* selector = ItemAs<platform::ComboBox>(kTranslationCombo);
    // A negative index means no line is selected; the current translation then stays.
    if (!selector || selector->GetCurSel() < 0) {
        return;
    }
    // The translation left keeps what its combos show.
    UpgradeTranslation& left = translations_[size_t(current_)];
    // Must come before current_ moves. Going from 0 to 3, the combos still show pair 0; taken
    // after the move, it would overwrite pair 3.
    Take(input_, *this, left.inputItemId);
    Take(output_, *this, left.outputItemId);
    current_ = selector->GetCurSel();
    FillItemCombos();
}

int UpgradePropPage::StoreRecord(ItemRecord& record, int mode)
{
    // The page has no typed values to check, so validation passes.
    if (mode == kStoreValidate) {
        return 1;
    }
    auto& upgrade = static_cast<UpgradeItem&>(record);
    bool changed = false;
    // Runs on after the first difference so that a write reaches each changed pair: with pairs 2
    // and 9 edited, both are copied and the result is 1, and a compare after that gives 0.
    for (size_t i = 0; i < translations_.size(); ++i) {
        UpgradeTranslation& stored = upgrade.translations[i];
        const UpgradeTranslation& working = translations_[i];
        if (stored.inputItemId != working.inputItemId || stored.outputItemId != working.outputItemId) {
            changed = true;
            if (mode == kStoreWrite) {
                stored = working;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace gearsmith
