/*
 * Ties a dialog's controls to the fields that item records share, using the control ids each page
 * passes in. The constructor binds controls to members and registers members against record
 * fields, and the base class then moves the registered values. The description is bound to its box
 * but not registered as a field, so LoadRecord and StoreRecord cut, copy and compare it
 * themselves. The result of StoreRecord depends on its mode: 1 means valid when validating, and
 * changed when comparing or writing.
 */
#include "gearsmith/common_item_page.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "gearsmith/item_kind.h"
#include "gearsmith/item_page_host.h"
#include "platform/ui/controls/combo_box.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

// The page keeps a reference to controls, not a copy, so the caller's structure must live as long
// as the page. The swatch and the category combo likewise hold on to radarColor_ and category_,
// which the class declares before them.
CommonItemPage::CommonItemPage(const platform::DialogTemplate& dialogTemplate, const Controls& controls,
                               QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(dialogTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
    , controls_(controls)
    , radarSwatch_(*this, controls.radarSwatch, radarColor_)
    , categoryCombo_(controls.category, category_, host)
{
    const Controls& c = controls;
    Bind().Int(c.id, id_).Range(0, 5100);
    // The limits on typed text are one below the record's widths, while the field registrations
    // further down take the full widths.
    Bind().Text(c.name, name_).MaxChars(int(ItemRecord::kNameWidth) - 1);
    Bind().ComboText(c.category, category_).MaxChars(int(ItemRecord::kCategoryWidth) - 1);
    Bind().Text(c.skillLogic, skillLogic_).MaxChars(int(ItemRecord::kSkillLogicWidth) - 1);
    Bind().Text(c.description, description_);
    Bind().Double(c.weight, weight_).Range(kThousandthsLowest, kThousandthsHighest).Places(3);
    Bind().Int(c.buyPrice, buyPrice_);
    Bind().Int(c.sellPrice, sellPrice_);
    Bind().Int(c.probability, probability_);
    Bind().Int16(c.droppable, droppable_);
    Bind().Int16(c.maxAllowed, maxAllowed_);
    Bind().Int16(c.recommended, recommended_);
    Bind().Int16(c.keyPreference, keyPreference_);
    Bind().ComboIndex(c.pickupMode, pickupMode_).KeepWhenUnchanged();

    // Store order; the pages add theirs after these, the description is compared last.
    TextField(name_, &ItemRecord::name, ItemRecord::kNameWidth);
    TextField(category_, &ItemRecord::category, ItemRecord::kCategoryWidth);
    TextField(skillLogic_, &ItemRecord::skillLogic, ItemRecord::kSkillLogicWidth);
    ThousandthsField(weight_, &ItemRecord::weight);
    Field(buyPrice_, &ItemRecord::buyPrice);
    Field(sellPrice_, &ItemRecord::sellPrice);
    Field(probability_, &ItemRecord::probability);
    Field(id_, &ItemRecord::id);
    SetIdBox(c.id);
    Field(droppable_, &ItemRecord::droppable);
    Field(recommended_, &ItemRecord::recommended);
    Field(maxAllowed_, &ItemRecord::maxAllowed);
    Field(keyPreference_, &ItemRecord::keyPreference);
    Field(pickupMode_, &ItemRecord::pickupMode);
    Field(radarColor_, &ItemRecord::radarColor);

    Help(c.category, "Select or type the category this item is classified under in the store.");
    Help(c.skillLogic, "Boolean logic of required skills/attributes.");
    Help(c.description, "The items description. This can be as long as you want.");
    Help(c.weight, "Make lightest object in game (1 bullet) = .01");
    Help(c.buyPrice, "0 = un-purchaseable");
    Help(c.sellPrice,
         "Amount store will buy it back for. ( -1 = no buy back, 0 = will take it, you just get nothing "
         "for it). The item has to be purchaseable to be sellable.");
    Help(c.droppable, "0 = Item can not be dropped from inventory, anything else item can be dropped.");
    Help(c.maxAllowed,
         "Max allowed inventory at a time. ( 0 = unlimited, negative numbers equal absolute limit, "
         "positive numbers equal usuable limit )");
    Help(c.recommended, "Quantity of this item that is recommended. (used to prioritize auto-dumping)");
    Help(c.keyPreference, "The key this item wants to be assigned by default. ( 0 = no preference )");
    Help(c.pickupMode, "Select how picking up of this item should be treated.");

    On(c.editSkillLogic, platform::Notification::kClicked, [this] { OnEditSkillLogic(); });
}

int CommonItemPage::WizardButtons() const
{
    return IsLastPage() ? (platform::kWizBack | platform::kWizFinish) : platform::kWizNext;
}

void CommonItemPage::RefillLists()
{
    categoryCombo_.Fill(*this);
    FillLines(controls_.pickupMode, kPickupModes);
    radarSwatch_.Show();
}

void CommonItemPage::LoadRecord(const ItemRecord& record)
{
    if (record.category.empty()) {
        // The record is the caller's own: it keeps the category it is shown with.
        const_cast<ItemRecord&>(record).category = kUnknownCategory;
    }
    // With a limit of 100, a description of 150 characters is loaded as its first 100; with no
    // limit the count is npos and substr keeps the whole text.
    description_ = record.description.substr(0, DescriptionChars());
    RecordPropPage::LoadRecord(record);
    categoryCombo_.Select(*this);
}

int CommonItemPage::StoreRecord(ItemRecord& record, int mode)
{
    // The controls are read in each mode, because the steps below work on the members. The
    // validity answer is used for validation alone.
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    // Validation has already returned, so a text that is merely being checked does not join the
    // category list.
    categoryCombo_.Join();
    bool changed = CompareFields(record, mode == kStoreWrite);
    // The same cut as in LoadRecord is applied before comparing, so the stored text never exceeds
    // the page's limit. This runs even when another field has already differed, since a write must
    // still reach the description.
    std::string description = FitText(description_.substr(0, DescriptionChars()), 0);
    if (description != record.description) {
        changed = true;
        if (mode == kStoreWrite) {
            record.description = std::move(description);
        }
    }
    return changed ? 1 : 0;
}

size_t CommonItemPage::DescriptionChars() const
{
    // npos makes substr run to the end of the text, so callers need no separate case for an
    // unlimited description.
    return controls_.descriptionChars > 0 ? controls_.descriptionChars : std::string::npos;
}

void CommonItemPage::OnEditSkillLogic()
{
    // The name comes from its box and not from name_, which holds what was last read from the
    // controls, so a name just typed is the one passed on.
    EditPageSkillLogic(host_, *this, controls_.skillLogic, SkillLogicVariant::Gearsmith(), ItemRecord::kSkillLogicWidth,
                       skillLogic_, ItemText(controls_.name));
}

} // namespace gearsmith
