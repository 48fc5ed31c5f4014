/*
 * Lays out the form of the fields that item records share and connects it to the record. The work
 * is split: the control ids in the second table go to the base CommonItemPage, and the constructor
 * registers the six remaining edits itself, first control to member, then member to record field.
 * All of this wiring is done once, at construction, so the page has no load or store code of its
 * own.
 */
#include "gearsmith/item_prop_page.h"

#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/layout/template_table.h"

using namespace library;

namespace gearsmith {

namespace {

using namespace platform::dlg;

// Category is a kDropDown combo, which accepts typed text besides the listed entries, and kSort
// means an entry's index need not follow the order it was added in. Pickup Mode is a
// kDropDownList, so only its fixed lines can be chosen. The swatch is a static frame and needs
// kNotify to report clicks.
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
    Combo(ItemPropPage::kPickupModeCombo, "Pickup Mode", kDropDownList).Lines(CommonItemPage::kPickupModes),
    Edit(ItemPropPage::kPruneDropEdit, "Prune Drop Percent"),
    Edit(ItemPropPage::kPruneOddsEdit, "Prune Odds"),
    Group("Radar Color"),
    Frame(ItemPropPage::kRadarSwatch, kGreyFrame | kSunken | kNotify).Size(20, 20),
    EndGroup(),
    HelpLine(ItemPropPage::kHelpLine),
};

// The ids are matched to the members of Controls by position alone. They are all plain integers,
// so two swapped lines would still compile and tie a field to the wrong edit; keep the order when
// adding or removing one.
constexpr CommonItemPage::Controls kCommonControls{
    ItemPropPage::kIdEdit,
    ItemPropPage::kNameEdit,
    ItemPropPage::kCategoryCombo,
    ItemPropPage::kSkillLogicEdit,
    ItemPropPage::kEditSkillLogicButton,
    ItemPropPage::kDescriptionEdit,
    ItemPropPage::kWeightEdit,
    ItemPropPage::kBuyPriceEdit,
    ItemPropPage::kSellPriceEdit,
    ItemPropPage::kProbabilityEdit,
    ItemPropPage::kDroppableEdit,
    ItemPropPage::kMaxAllowedEdit,
    ItemPropPage::kRecommendedEdit,
    ItemPropPage::kKeyPreferenceEdit,
    ItemPropPage::kPickupModeCombo,
    ItemPropPage::kRadarSwatch,
    0,
};

} // namespace

// Bindings, help texts and handlers all find a control by its id, so a duplicate id has to stop
// the build here.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ItemPropPage::kTemplate{130, "General", 360, 341, kChild, kControls};

ItemPropPage::ItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : CommonItemPage(kTemplate, kCommonControls, std::move(caption), sheet, lastPage, host)
{
    // A field that the base does not look after needs three things: a member, a Bind line and a
    // Field line. With the Bind line alone, what the user types would reach the member but not the
    // record.
    Bind().Int(kExpireTimerEdit, expireTimer_);
    Bind().Int(kPrizeBountyEdit, prizeBountyPoints_);
    Bind().Int16(kRelativeIdEdit, relativeId_);
    Bind().Int16(kHeldCategoryEdit, heldCategoryType_);
    // Both prune values count in tenths of a percent, as their help texts say: 250 is 25% and 1000
    // is 100%. The drop percentage may be negative, -250 being 25% with the dropped items hidden,
    // so a lower limit of 0 would shut out valid input. The expire timer uses its sign in the same
    // way.
    Bind().Int16(kPruneDropEdit, pruneDropPercent_);
    Bind().Int16(kPruneOddsEdit, pruneOdds_);

    Field(expireTimer_, &ItemRecord::expireTimer);
    Field(prizeBountyPoints_, &ItemRecord::prizeBountyPoints);
    Field(relativeId_, &ItemRecord::relativeId);
    Field(heldCategoryType_, &ItemRecord::heldCategoryType);
    Field(pruneDropPercent_, &ItemRecord::pruneDropPercent);
    Field(pruneOdds_, &ItemRecord::pruneOdds);

    SetHelpLine(kHelpLine);
    Help(kIdEdit, "Ammo item ids start at 2000, Cash and Armor item ids start at 1.");
    Help(kNameEdit, "The name of this item, as the store and the inventory show it. Up to 31 characters.");
    Help(kProbabilityEdit,
         "-1 = never hide or allow in inventory (vehicle-weapon), 0 = hide, other numbers not used "
         "for now.");
    Help(kExpireTimerEdit,
         "How long after this item is added to your inventory before it expires and is removed from "
         "your inventory ( 0 = never )( Note: expiring items disappear when/if dropped, positive = "
         "always expire, negative = expire while in use utility only )");
    Help(kPrizeBountyEdit,
         "How many bounty points this item is worth if picked up as a prize. ( You need to set "
         "terrain multiplier appropriately as well for this to work. )");
    Help(kRelativeIdEdit,
         "Relative Id to assign to this prize when it is dropped on the ground. Can be overridden by "
         "the lio object that hides the item.");
    Help(kHeldCategoryEdit,
         "Type code for grouping together inventory items that need to be counted together. It "
         "must be 0 to 30 inclusively. ( 0 = no category )");
    Help(kPruneDropEdit,
         "percentage of this item to drop when you die (0=none, 1000=100% or all, negative percentage "
         "means dropped items are hidden on level around death-location as well.");
    Help(kPruneOddsEdit, "odds of this prune taking place (0=never, 1000=100%=always)");

    // Leaving "Recommended" validates the page whatever the active flag (the others only while
    // it is set, through the help handlers).
    On(kRecommendedEdit, platform::Notification::kKillFocus, [this] {
        // With the active flag set, the help handlers already validate, so this runs only while it
        // is 0. The window test keeps the exchange away from controls that do not exist, and the
        // MessageUp test keeps a focus loss that happens while a validation message is showing
        // from starting a second validation.
        if (ActiveFlag() == 0 && HasWindow() && !platform::DataExchange::MessageUp()) {
            UpdateData(true);
        }
    });
}

} // namespace gearsmith
