/*
 * Edits the firing, reload, routing and soccer settings of a usable item, nearly all of them
 * declared in the constructor. Bind ties a control to a page member and Field ties that member to
 * one in the record, so a value passes from record to member to control and back the same way. The
 * ammo and required item pickers have no Bind: RefillLists shows their ids and the selection
 * handlers take them back. The throw mode also steers its own help text, which is built from the
 * member each time it is needed.
 */
#include "gearsmith/use_item_prop_page.h"

#include "editorui/picker_specs.h"
#include "gearsmith/item_page_host.h"
#include "library/item_set.h"
#include "library/usable_item_record.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = UseItemPropPage;
using U = UsableItemRecord;

// The position of a line is the stored mode: 0 never, 1 always, 2 carrying. Reordering the lines
// would change what existing records mean.
constexpr const char* kThrowModes[] = {"Throw Never", "Throw Always", "Throw Carrying"};
// The two pickers across the top, wide enough for their Missing line, and the throw mode under
// them, labelled above; the numbers in three columns labelled at their left, each column as wide
// as the widest value its fields take; the prefire checks and the reload delays under them.
constexpr platform::ControlSpec kControls[] = {
    Label("Use Ammo Id").At(7, 7, 170, 8),
    editorui::ItemPicker(P::kAmmoCombo).At(7, 16, 170, 14),
    Label("Required Item Id").At(183, 7, 170, 8),
    editorui::ItemPicker(P::kRequiredCombo).At(183, 16, 170, 14),
    Label("Soccer Throw Mode").At(7, 33, 110, 8),
    Combo(P::kThrowModeCombo, "", kDropDownList).At(7, 42, 110, 14).Lines(kThrowModes),
    Label("Ammo Used per Shot").At(7, 62, 60, 16),
    Edit(P::kAmmoPerShotEdit).At(68, 63, 48, 14),
    Label("Ammo Capacity").At(7, 79, 60, 16),
    Edit(P::kAmmoCapacityEdit).At(68, 80, 48, 14),
    Label("Route Friendly?").At(7, 96, 60, 16),
    Edit(P::kRouteFriendlyEdit).At(68, 97, 48, 14),
    Label("Fire Delay").At(7, 113, 60, 16),
    Edit(P::kFireDelayEdit).At(68, 114, 48, 14),
    Label("Fire Delay Other").At(7, 130, 60, 16),
    Edit(P::kFireDelayOtherEdit).At(68, 131, 48, 14),
    Label("Route Range").At(7, 147, 60, 16),
    Edit(P::kRouteRangeEdit).At(68, 148, 48, 14),
    Label("Cash Cost").At(7, 164, 60, 16),
    Edit(P::kCashCostEdit).At(68, 165, 48, 14),
    Label("Route Rotational Range").At(7, 181, 60, 16),
    Edit(P::kRouteRotationalEdit).At(68, 182, 48, 14),
    Label("Recoil").At(7, 198, 60, 16),
    Edit(P::kRecoilEdit).At(68, 199, 48, 14),
    Label("Prefire Delay").At(125, 62, 60, 16),
    Edit(P::kPrefireDelayEdit).At(186, 63, 36, 14),
    Label("Use While Carrying Ball").At(125, 79, 60, 16),
    Edit(P::kWithBallEdit).At(186, 80, 36, 14),
    Label("Use While Carrying Flag").At(125, 96, 60, 16),
    Edit(P::kWithFlagEdit).At(186, 97, 36, 14),
    Label("Vertical Recoil").At(125, 113, 60, 16),
    Edit(P::kVerticalRecoilEdit).At(186, 114, 36, 14),
    Label("Required Item Amount").At(125, 130, 60, 16),
    Edit(P::kRequiredAmountEdit).At(186, 131, 36, 14),
    Label("Soccer Ball Friction").At(125, 147, 60, 16),
    Edit(P::kBallFrictionEdit).At(186, 148, 36, 14),
    Label("Soccer Ball Speed").At(125, 164, 60, 16),
    Edit(P::kBallSpeedEdit).At(186, 165, 36, 14),
    Label("Soccer Low Fire Angle").At(125, 181, 60, 16),
    Edit(P::kLowAngleEdit).At(186, 182, 36, 14),
    Label("Soccer High Fire Angle").At(125, 198, 60, 16),
    Edit(P::kHighAngleEdit).At(186, 199, 36, 14),
    Label("Reliability").At(239, 62, 60, 16),
    Edit(P::kReliabilityEdit).At(300, 63, 52, 14),
    Label("Reliability Fire Delay").At(239, 79, 60, 16),
    Edit(P::kReliabilityDelayEdit).At(300, 80, 52, 14),
    Label("Max. Fire Delay").At(239, 96, 60, 16),
    Edit(P::kMaxFireDelayEdit).At(300, 97, 52, 14),
    Label("Entry Fire Delay").At(239, 113, 60, 16),
    Edit(P::kEntryFireDelayEdit).At(300, 114, 52, 14),
    Label("Second Shot Energy").At(239, 130, 60, 16),
    Edit(P::kSecondShotEnergyEdit).At(300, 131, 52, 14),
    Label("Second Shot Timeout").At(239, 147, 60, 16),
    Edit(P::kSecondShotTimeoutEdit).At(300, 148, 52, 14),
    Check(P::kMovementCancelsCheck, "Movement cancels prefire?").At(239, 166, 110, 10),
    Check(P::kNotifyOthersCheck, "Notify others of prefire?").At(239, 183, 110, 10),
    Group("Reload Delays").At(7, 217, 346, 46),
    Label("Normal").At(14, 226, 60, 16),
    Edit(P::kReloadNormalEdit).At(75, 227, 48, 14),
    Label("Partial").At(183, 226, 60, 16),
    Edit(P::kReloadPartialEdit).At(244, 227, 48, 14),
    Label("Asynchronous").At(14, 243, 60, 16),
    Edit(P::kReloadAsyncEdit).At(75, 244, 48, 14),
    Label("Asynchronous Partial").At(183, 243, 60, 16),
    Edit(P::kReloadAsyncPartialEdit).At(244, 244, 48, 14),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// Runs parallel to kThrowModes, indexed by the same mode. A mode added there needs its sentence
// here in the same place, or its help ends without one.
constexpr const char* kThrowModeSentences[] = {
    "Never throw soccer ball, parameters ignored.",
    "Fire weapon even if we are not carrying soccer ball.",
    "Fire weapon only if we are carrying soccer ball and allowed to.",
};

} // namespace

// Bindings, help texts and handlers all find their control by id, so a repeated id in this long
// table would tie two controls together; the build stops instead.
static_assert(platform::ControlIdsDistinct(kControls));
// The placed controls reach 353 of the 360 across (7 + 346, the reload group) and 263 of the 341
// down (217 + 46). The help line has no position in the table, so a control added lower down has
// to leave room for it.
const platform::DialogTemplate UseItemPropPage::kTemplate{133, "Use Item", 360, 341, kChild, kControls};

// A new setting needs a control in the table, a Bind and a Field; with one of them left out, the
// value isn't shown or doesn't reach the record. The 33 fields below are the 31 bound members and
// the two picker ids.
UseItemPropPage::UseItemPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // Bound by line index, which is also the stored mode. The combo has three lines and can't show
    // a mode outside 0 to 2, which is where KeepWhenUnchanged matters: an untouched control should
    // not alter the stored value.
    Bind().ComboIndex(kThrowModeCombo, soccerThrowMode_).KeepWhenUnchanged();
    // Int16 or Int goes with the width of the member. A 16-bit member holds -32768 to 32767, so
    // 40000 fits only those bound with Int; widening a member means changing its call here as
    // well.
    Bind().Int16(kAmmoPerShotEdit, ammoUsedPerShot_);
    Bind().Int16(kAmmoCapacityEdit, ammoCapacity_);
    // A number and not a check, though the help text asks a yes or no question, so a stored value
    // other than 0 and 1 can still be seen and edited. The two "while carrying" settings below
    // work the same way.
    Bind().Int(kRouteFriendlyEdit, routeFriendly_);
    Bind().Int(kFireDelayEdit, fireDelay_);
    Bind().Int(kFireDelayOtherEdit, fireDelayOther_);
    Bind().Int(kRouteRangeEdit, routeRange_);
    Bind().Int(kCashCostEdit, cashCost_);
    Bind().Int(kRouteRotationalEdit, routeRotationalRange_);
    Bind().Int16(kRecoilEdit, recoil_);
    Bind().Int16(kPrefireDelayEdit, prefireDelay_);
    Bind().Int16(kWithBallEdit, useWhileCarryingBall_);
    Bind().Int16(kWithFlagEdit, useWhileCarryingFlag_);
    Bind().Int16(kVerticalRecoilEdit, verticalRecoil_);
    Bind().Int16(kRequiredAmountEdit, requiredItemAmount_);
    // Has to accept negative input, since -1 asks for the default friction; a lower limit of 0
    // would shut that out.
    Bind().Int16(kBallFrictionEdit, soccerBallFriction_);
    Bind().Int16(kBallSpeedEdit, soccerBallSpeed_);
    Bind().Int16(kLowAngleEdit, soccerLowFireAngle_);
    Bind().Int16(kHighAngleEdit, soccerHighFireAngle_);
    Bind().Int16(kReliabilityEdit, reliability_);
    Bind().Int16(kReliabilityDelayEdit, reliabilityFireDelay_);
    // Here -1 stands for unlimited, so negative input is needed too, as it is for the second shot
    // timeout, where the sign selects the kind of penalty.
    Bind().Int(kMaxFireDelayEdit, maxFireDelay_);
    Bind().Int(kEntryFireDelayEdit, entryFireDelay_);
    Bind().Int(kSecondShotEnergyEdit, secondShotEnergy_);
    Bind().Int(kSecondShotTimeoutEdit, secondShotTimeout_);
    // A check box shows only on or off, so as with the throw mode, a stored value it can't show is
    // kept unless the user changes the box.
    Bind().Check(kMovementCancelsCheck, movementCancelsPrefire_).KeepWhenUnchanged();
    Bind().Check(kNotifyOthersCheck, notifyOthersOfPrefire_).KeepWhenUnchanged();
    Bind().Int(kReloadNormalEdit, reloadDelayNormal_);
    Bind().Int(kReloadPartialEdit, reloadDelayPartial_);
    Bind().Int(kReloadAsyncEdit, reloadDelayAsync_);
    Bind().Int(kReloadAsyncPartialEdit, reloadDelayAsyncPartial_);

    // Store order.
    Field(ammoCapacity_, &U::ammoCapacity);
    // The pairing is by member and not by position: the throw mode is bound first above but comes
    // 24th here. Follow the names, not the order, when matching the two lists.
    Field(fireDelay_, &U::fireDelay);
    Field(fireDelayOther_, &U::fireDelayOther);
    Field(secondShotEnergy_, &U::secondShotEnergy);
    Field(secondShotTimeout_, &U::secondShotTimeout);
    Field(routeRange_, &U::routeRange);
    Field(routeRotationalRange_, &U::routeRotationalRange);
    Field(recoil_, &U::recoil);
    Field(ammoUsedPerShot_, &U::ammoUsedPerShot);
    Field(prefireDelay_, &U::prefireDelay);
    Field(movementCancelsPrefire_, &U::movementCancelsPrefire);
    Field(notifyOthersOfPrefire_, &U::notifyOthersOfPrefire);
    Field(cashCost_, &U::cashCost);
    // This id and the next have no binding above. Their members are changed by the selection
    // handlers at the end of the constructor.
    Field(useAmmoId_, &U::useAmmoId);
    Field(requiredItemId_, &U::requiredItemId);
    Field(requiredItemAmount_, &U::requiredItemAmount);
    Field(useWhileCarryingBall_, &U::useWhileCarryingBall);
    Field(useWhileCarryingFlag_, &U::useWhileCarryingFlag);
    Field(verticalRecoil_, &U::verticalRecoil);
    Field(soccerBallFriction_, &U::soccerBallFriction);
    Field(soccerBallSpeed_, &U::soccerBallSpeed);
    // High comes before low here, while the page and the bindings have low first; swapping only
    // the members or only the record fields would exchange the two angles.
    Field(soccerHighFireAngle_, &U::soccerHighFireAngle);
    Field(soccerLowFireAngle_, &U::soccerLowFireAngle);
    Field(soccerThrowMode_, &U::soccerThrowMode);
    Field(reliability_, &U::reliability);
    Field(reliabilityFireDelay_, &U::reliabilityFireDelay);
    Field(routeFriendly_, &U::routeFriendly);
    // The asynchronous pair precedes the normal one here, the reverse of the page.
    Field(reloadDelayAsync_, &U::reloadDelayAsync);
    Field(reloadDelayAsyncPartial_, &U::reloadDelayAsyncPartial);
    Field(reloadDelayNormal_, &U::reloadDelayNormal);
    Field(reloadDelayPartial_, &U::reloadDelayPartial);
    Field(maxFireDelay_, &U::maxFireDelay);
    Field(entryFireDelay_, &U::entryFireDelay);

    SetHelpLine(kHelpLine);
    // The throw mode combo is missing from these fixed texts because its help changes with the
    // selected mode; the focus and selection handlers below set it.
    Help(kAmmoCombo,
         "Select the inventory item to decrement when fired. ( 0 = no ammo needed, otherwise ID of "
         "inventory item)");
    Help(kRequiredCombo, "Select the id of another inventory item required in order to use this inventory item.");
    Help(kAmmoPerShotEdit, "Amount of ammo to use per shot fired. Normally set to 1.");
    Help(kAmmoCapacityEdit, "Number of shots you can fire before Reload Delay is imposed.");
    Help(kRouteFriendlyEdit, "Whether only teammates get routed this projectile.");
    Help(kFireDelayEdit, "Amount of time before this weapon can be fired again. (in ticks)");
    Help(kFireDelayOtherEdit, "Amount of time before other weapons can be fired after this one. (in ticks)");
    Help(kRouteRangeEdit,
         "The distance (in pixels) you have to be within for this weapon packet to get routed to "
         "you by the server. 0 = use default for level.");
    Help(kCashCostEdit, "How much it costs (in cash) to fire this item.");
    Help(kRouteRotationalEdit,
         "The amount of additional distance that is added to route range for the direction the "
         "weapon is fired. 0 = use default for level. (in pixels)");
    Help(kRecoilEdit, "Amount of back-thrust when this item is fired. Typically only used for projectiles.");
    Help(kPrefireDelayEdit, "Amount of time after fire key is pressed before it actually executes the item.");
    Help(kWithBallEdit,
         "Whether they are allowed to use this item while carrying the soccer ball. ( 0 = no, 1 = yes )");
    Help(kWithFlagEdit, "Whether they are allowed to use this item while carrying the flag. ( 0 = no, 1 = yes )");
    Help(kVerticalRecoilEdit, "Amount of vertical thrust when this item is fired. ( used to make the vehicle hop )");
    Help(kRequiredAmountEdit, "Quantity of that inventory item needed in order to use this inventory item.");
    Help(kBallFrictionEdit, "Amount of friction on the ball. ( 0 = none, 10000 = near infinite, -1 = use default. )");
    Help(kBallSpeedEdit, "How fast the ball is thrown. ( 0 = use default )");
    Help(kLowAngleEdit, "Low angle to fire ball at, in degrees. ( 0 = flat, 90 = straight up )");
    Help(kHighAngleEdit, "High angle to fire ball at, in degrees. ( 0 = flat, 90 = straight up )");
    // The scale runs to 1000, so one unit is a tenth of a percent: 25 means 2.5 percent, and a
    // misfire chance of 25 percent is entered as 250.
    Help(kReliabilityEdit, "Percentage odds of weapon misfiring. ( 0 = never, 1000 = always )");
    Help(kReliabilityDelayEdit, "How long of fire delay to impose on this weapon after it misfires. ( in ticks )");
    Help(kMaxFireDelayEdit,
         "The maximum amount of fire delay that can be imposed on this weapon by another weapon. "
         "( -1 = unlimited )");
    Help(kEntryFireDelayEdit,
         "How long of a fire delay is imposed on this weapon when player is first coming back to "
         "life after dying.");
    Help(kSecondShotEnergyEdit,
         "amount of extra energy it costs to fire a second/third/etc shot immediately (this "
         "second shot code does not apply to computer-turrets)");
    Help(kSecondShotTimeoutEdit,
         "how long before the second-shot test is reset in ticks (positive=absolute penalty, "
         "negative=dissipating penalty)");
    Help(kReloadNormalEdit,
         "The amount of time without firing any weapon for this weapon to reload when empty. ( 0 = "
         "no synchronous reload )");
    Help(kReloadPartialEdit,
         "The amount of time without firing any weapon for this weapon to reload when partially "
         "empty. ( 0 = no synchronous partial reload )");
    Help(kReloadAsyncEdit,
         "How long after this weapon is completely empty before it will be reloaded. Asynchronous "
         "of all other things things going on. ( 0 = no async reload when empty )");
    Help(kReloadAsyncPartialEdit,
         "How long after this weapon must go unfired before it will be reloaded when "
         "partially empty. Asynchronous of all other things things going on. ( 0 = no async "
         "reload when partially empty )");

    // The chosen id goes into the member as soon as the selection changes, so a later store needs
    // only the member and not the combo.
    On(kAmmoCombo, platform::Notification::kSelChange, [this] { ammo_.TakeSelection(*this, useAmmoId_); });
    On(kRequiredCombo, platform::Notification::kSelChange, [this] { required_.TakeSelection(*this, requiredItemId_); });
    // Built on focus and not once in the constructor, as the mode may have changed since through
    // loading another record.
    On(kThrowModeCombo, platform::Notification::kSetFocus, [this] { SetHelpText(ThrowModeHelp()); });
    // Does two jobs when the focus leaves: it runs the focus-loss validation, then empties the
    // help text so that the mode's sentence doesn't linger beside another control.
    On(kThrowModeCombo, platform::Notification::kKillFocus, [this] {
        ValidateOnFocusLoss();
        SetHelpText(QString());
    });
    On(kThrowModeCombo, platform::Notification::kSelChange, [this] {
        if (auto* combo = ItemAs<platform::ComboBox>(kThrowModeCombo)) {
            // Set at once, because ThrowModeHelp reads the member and not the combo; without this
            // the text below would still describe the mode just left.
            soccerThrowMode_ = combo->GetCurSel();
        }
        SetHelpText(ThrowModeHelp());
    });
}

// Appends the sentence of the current mode to a fixed lead. Mode 1 gives the lead and "Fire weapon
// even if we are not carrying soccer ball."; a mode with no sentence, such as -1 or 7, gives the
// lead alone.
QString UseItemPropPage::ThrowModeHelp() const
{
    QString text = QStringLiteral("Select a throw mode style.\n\nCurrent Mode: ");
    // The lower bound is needed because the mode is signed and may be negative. The size is cast
    // to int so that both sides compare as signed; as unsigned, -1 would turn into a huge number.
    if (soccerThrowMode_ >= 0 && soccerThrowMode_ < int(std::size(kThrowModeSentences))) {
        text += QString::fromUtf8(kThrowModeSentences[soccerThrowMode_]);
    }
    return text;
}

// Fills the lists first and selects afterwards, since a picker can only select among the lines it
// was built with. Run again after the item set changes, it keeps the chosen ids, which live in the
// members and not in the lists.
void UseItemPropPage::RefillLists()
{
    FillLines(kThrowModeCombo, kThrowModes);
    // Without a host or an open item set the pickers keep the lists they had, yet both ids are
    // still shown below.
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        ammo_.Build(*items);
        required_.Build(*items);
    }
    // The 0 stands where the Upgrade page passes the id of its own record; this page gives none.
    ammo_.Show(*this, 0, useAmmoId_);
    required_.Show(*this, 0, requiredItemId_);
}

} // namespace gearsmith
