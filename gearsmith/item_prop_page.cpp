#include "gearsmith/item_prop_page.h"

#include <algorithm>

#include "editorui/category_combo.h"
#include "editorui/skill_logic_dialog.h"
#include "gearsmith/item_kind.h"
#include "gearsmith/item_page_host.h"
#include "platform/ui/file_text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_result.h"

namespace gearsmith {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Edit(ItemPropPage::kIdEdit, "Item ID#"),
    Edit(ItemPropPage::kNameEdit, "Name"),
    Combo(ItemPropPage::kCategoryCombo, "Category", kDropDown | kSort),
    Edit(ItemPropPage::kSkillLogicEdit, "Skill Logic"),
    Button(ItemPropPage::kEditSkillLogicButton, "Edit Skill Logic"),
    Edit(ItemPropPage::kDescriptionEdit, "Description", kMultiLine | kVScroll),
    Edit(ItemPropPage::kWeightEdit, "Weight"),
    Edit(ItemPropPage::kBuyPriceEdit, "Buy Price"),
    Edit(ItemPropPage::kSellPriceEdit, "Sell Price"),
    Edit(ItemPropPage::kProbabilityEdit, "Probablility"),
    Edit(ItemPropPage::kDroppableEdit, "Droppable?"),
    Edit(ItemPropPage::kMaxAllowedEdit, "Max. Allowed"),
    Edit(ItemPropPage::kExpireTimerEdit, "Expire Timer"),
    Edit(ItemPropPage::kRecommendedEdit, "Recommended"),
    Edit(ItemPropPage::kKeyPreferenceEdit, "Key Preference"),
    Edit(ItemPropPage::kPrizeBountyEdit, "Prize Bounty Points"),
    Edit(ItemPropPage::kRelativeIdEdit, "Relative Id"),
    Edit(ItemPropPage::kHeldCategoryEdit, "Held Category Type"),
    Combo(ItemPropPage::kPickupModeCombo, "Pickup Mode", kDropDownList),
    Edit(ItemPropPage::kPruneDropEdit, "Prune Drop Percent"),
    Edit(ItemPropPage::kPruneOddsEdit, "Prune Odds"),
    Group("Radar Color"),
    Frame(ItemPropPage::kRadarSwatch, kGreyFrame | kSunken | kNotify).Size(20, 20),
    EndGroup(),
    HelpLine(ItemPropPage::kHelpLine),
};

constexpr const char* kPickupModes[] = {"Manual",   "Manual Auto All", "Manual Auto Need",
                                        "Auto All", "Auto Need",       "Auto Have None"};

constexpr size_t kSkillLogicChars = ItemRecord::kSkillLogicWidth - 1;

} // namespace

const platform::DialogTemplate ItemPropPage::kTemplate{130, "General", 360, 341, kChild, kControls};

ItemPropPage::ItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage), host_(host),
      radarSwatch_(*this, kRadarSwatch, radarColor_)
{
    Bind().Int(kIdEdit, id_).Range(0, 5100);
    Bind().Text(kNameEdit, name_).MaxChars(int(ItemRecord::kNameWidth) - 1);
    Bind().ComboText(kCategoryCombo, category_).MaxChars(int(ItemRecord::kCategoryWidth) - 1);
    Bind().Text(kSkillLogicEdit, skillLogic_).MaxChars(int(kSkillLogicChars));
    Bind().Text(kDescriptionEdit, description_);
    Bind().Double(kWeightEdit, weight_).Range(kThousandthsLowest, kThousandthsHighest);
    Bind().Int(kBuyPriceEdit, buyPrice_);
    Bind().Int(kSellPriceEdit, sellPrice_);
    Bind().Int(kProbabilityEdit, probability_);
    Bind().Int16(kDroppableEdit, droppable_);
    Bind().Int16(kMaxAllowedEdit, maxAllowed_);
    Bind().Int(kExpireTimerEdit, expireTimer_);
    Bind().Int16(kRecommendedEdit, recommended_);
    Bind().Int16(kKeyPreferenceEdit, keyPreference_);
    Bind().Int(kPrizeBountyEdit, prizeBountyPoints_);
    Bind().Int16(kRelativeIdEdit, relativeId_);
    Bind().Int16(kHeldCategoryEdit, heldCategoryType_);
    Bind().ComboIndex(kPickupModeCombo, pickupMode_).KeepWhenUnchanged();
    Bind().Int16(kPruneDropEdit, pruneDropPercent_);
    Bind().Int16(kPruneOddsEdit, pruneOdds_);

    // Store order.
    TextField(name_, &ItemRecord::name, ItemRecord::kNameWidth);
    TextField(category_, &ItemRecord::category, ItemRecord::kCategoryWidth);
    TextField(skillLogic_, &ItemRecord::skillLogic, ItemRecord::kSkillLogicWidth);
    TextField(description_, &ItemRecord::description, 0);
    ThousandthsField(weight_, &ItemRecord::weight);
    Field(buyPrice_, &ItemRecord::buyPrice);
    Field(sellPrice_, &ItemRecord::sellPrice);
    Field(probability_, &ItemRecord::probability);
    Field(id_, &ItemRecord::id);
    Field(droppable_, &ItemRecord::droppable);
    Field(recommended_, &ItemRecord::recommended);
    Field(maxAllowed_, &ItemRecord::maxAllowed);
    Field(keyPreference_, &ItemRecord::keyPreference);
    Field(pickupMode_, &ItemRecord::pickupMode);
    Field(expireTimer_, &ItemRecord::expireTimer);
    Field(radarColor_, &ItemRecord::radarColor);
    Field(prizeBountyPoints_, &ItemRecord::prizeBountyPoints);
    Field(relativeId_, &ItemRecord::relativeId);
    Field(heldCategoryType_, &ItemRecord::heldCategoryType);
    Field(pruneDropPercent_, &ItemRecord::pruneDropPercent);
    Field(pruneOdds_, &ItemRecord::pruneOdds);

    SetHelpLine(kHelpLine);
    Help(kIdEdit, "Ammo item ids start at 2000, Cash and Armor item ids start at 1.");
    Help(kNameEdit, "The name of this item, as the store and the inventory show it. Up to 31 characters.");
    Help(kCategoryCombo, "Select or type the category this item is classified under in the store.");
    Help(kSkillLogicEdit, "Boolean logic of required skills/attributes.");
    Help(kDescriptionEdit, "The items description. This can be as long as you want.");
    Help(kWeightEdit, "Make lightest object in game (1 bullet) = .01");
    Help(kBuyPriceEdit, "0 = un-purchaseable");
    Help(kSellPriceEdit, "Amount store will buy it back for. ( -1 = no buy back, 0 = will take it, you just get nothing "
                         "for it). The item has to be purchaseable to be sellable.");
    Help(kProbabilityEdit, "-1 = never hide or allow in inventory (vehicle-weapon), 0 = hide, other numbers not used "
                           "for now.");
    Help(kDroppableEdit, "0 = Item can not be dropped from inventory, anything else item can be dropped.");
    Help(kMaxAllowedEdit, "Max allowed inventory at a time. ( 0 = unlimited, negative numbers equal absolute limit, "
                          "positive numbers equal usuable limit )");
    Help(kExpireTimerEdit, "How long after this item is added to your inventory before it expires and is removed from "
                           "your inventory ( 0 = never )( Note: expiring items disappear when/if dropped, positive = "
                           "always expire, negative = expire while in use utility only )");
    Help(kRecommendedEdit, "Quantity of this item that is recommended. (used to prioritize auto-dumping)");
    Help(kKeyPreferenceEdit, "The key this item wants to be assigned by default. ( 0 = no preference )");
    Help(kPrizeBountyEdit, "How many bounty points this item is worth if picked up as a prize. ( You need to set "
                           "terrain multiplier appropriately as well for this to work. )");
    Help(kRelativeIdEdit, "Relative Id to assign to this prize when it is dropped on the ground. Can be overridden by "
                          "the lio object that hides the item.");
    Help(kHeldCategoryEdit, "Type code for grouping together inventory items that need to be counted together. It "
                            "must be 0 to 30 inclusively. ( 0 = no category )");
    Help(kPickupModeCombo, "Select how picking up of this item should be treated.");
    Help(kPruneDropEdit, "percentage of this item to drop when you die (0=none, 1000=100% or all, negative percentage "
                         "means dropped items are hidden on level around death-location as well.");
    Help(kPruneOddsEdit, "odds of this prune taking place (0=never, 1000=100%=always)");

    // Leaving "Recommended" validates the page whatever the active flag (the others only while
    // it is set, through the help handlers).
    On(kRecommendedEdit, platform::Notification::kKillFocus, [this] {
        if (ActiveFlag() == 0 && HasWindow() && !platform::DataExchange::MessageUp()) {
            UpdateData(true);
        }
    });
    On(kEditSkillLogicButton, platform::Notification::kClicked, [this] { OnEditSkillLogic(); });
}

int ItemPropPage::WizardButtons() const
{
    return IsLastPage() ? (platform::kWizBack | platform::kWizFinish) : platform::kWizNext;
}

void ItemPropPage::RefillLists()
{
    FillCategoryCombo();
    FillLines(kPickupModeCombo, kPickupModes);
    radarSwatch_.Show();
}

void ItemPropPage::FillCategoryCombo()
{
    auto* combo = ItemAs<platform::ComboBox>(kCategoryCombo);
    if (!combo || !host_ || !host_->PageCategories()) {
        return;
    }
    ::FillCategoryCombo(*combo, *host_->PageCategories(), int(ItemRecord::kCategoryWidth) - 1, category_);
}

void ItemPropPage::SelectCategory()
{
    if (auto* combo = ItemAs<platform::ComboBox>(kCategoryCombo)) {
        ::SelectCategory(*combo, category_);
    }
}

void ItemPropPage::LoadRecord(const ItemRecord& record)
{
    if (record.category.empty()) {
        // The record is the caller's own: it keeps the category it is shown with.
        const_cast<ItemRecord&>(record).category = kUnknownCategory;
    }
    RecordPropPage::LoadRecord(record);
    SelectCategory();
}

int ItemPropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    if (host_ && host_->PageCategories()) {
        std::vector<std::string>& categories = *host_->PageCategories();
        std::string category = FitText(category_, ItemRecord::kCategoryWidth);
        if (std::find(categories.begin(), categories.end(), category) == categories.end()) {
            categories.insert(categories.begin(), category);
        }
    }
    return CompareFields(record, mode == kStoreWrite) ? 1 : 0;
}

void ItemPropPage::OnEditSkillLogic()
{
    if (!HasWindow() || !host_) {
        return;
    }
    QString fileName;
    SkillSet* skills = host_->RequestSkills(fileName);
    if (!skills) {
        return;
    }
    SkillLogicDialog editor(fileName, *skills, SkillLogicVariant::Gearsmith());
    editor.itemName = ItemText(kNameEdit);
    skillLogic_ = platform::ToFileText(ItemText(kSkillLogicEdit));
    editor.numericLogic = skillLogic_;
    if (editor.DoModal(Window()) != platform::kIdOk) {
        return;
    }
    std::string logic = editor.numericLogic.substr(0, kSkillLogicChars);
    logic.erase(std::remove(logic.begin(), logic.end(), ' '), logic.end());
    skillLogic_ = logic;
    SetItemText(kSkillLogicEdit, platform::FromFileText(skillLogic_));
}

} // namespace gearsmith
