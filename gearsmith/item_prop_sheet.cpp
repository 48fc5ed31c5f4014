/*
 * Turns a row of the sheet table into a property sheet. The constructor passes ItemPageSpecOf to
 * AddRowPages, which looks up each page kind of the row there and gets its caption and maker.
 * Later the view can ask a finished sheet to refresh its skill or vehicle list, which goes to the
 * one page concerned.
 */
#include "gearsmith/item_prop_sheet.h"

#include "gearsmith/cash_prop_page.h"
#include "gearsmith/control_prop_page.h"
#include "gearsmith/damage_prop_page.h"
#include "gearsmith/item_maker_prop_page.h"
#include "gearsmith/item_page_host.h"
#include "gearsmith/item_prop_page.h"
#include "gearsmith/item_sound_ref.h"
#include "gearsmith/multi_use_prop_page.h"
#include "gearsmith/nrg_cost_prop_page.h"
#include "gearsmith/projectile1_prop_page.h"
#include "gearsmith/projectile2_prop_page.h"
#include "gearsmith/repair_prop_page.h"
#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/upgrade_prop_page.h"
#include "gearsmith/use_item_prop_page.h"
#include "gearsmith/utility_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"
#include "gearsmith/warp_prop_page.h"

using namespace editorui;
using namespace library;

namespace gearsmith {

namespace {

using enum ItemPageKind;

// Lets page classes share one table: any class with this four-argument constructor fits, and its
// instantiation is the function pointer stored in the row.
template <typename P>
std::unique_ptr<ItemPage> Make(const ItemPageContext& c)
{
    return std::make_unique<P>(c.caption, c.sheet, c.lastPage, c.host);
}

std::unique_ptr<ItemPage> MakeGraphics(const ItemPageContext& c)
{
    return MakeTableGraphicsPage<ItemRecord>(GraphicSlots::kItemStyle, c);
}

std::unique_ptr<ItemPage> MakeSounds(const ItemPageContext& c)
{
    return MakeTableSoundsPage<ItemRecord>(c, ItemSoundRef);
}

// Rows are indexed by the enum value, so they must stand in the order of ItemPageKind; a row put
// in the wrong place gives later kinds the wrong caption and page without a compile error.
// "General - 1" appears twice, but no sheet lists both kGeneral and kVehicle.
constexpr ItemPageSpec kPages[] = {
    {kGeneral, "General - 1", Make<ItemPropPage>},
    {kUseItem, "General - 2", Make<UseItemPropPage>},
    {kEnergyCosts, "Nrg Cost To Fire", Make<NrgCostPropPage>},
    {kProjectile1, "Projectile - 1", Make<Projectile1PropPage>},
    {kProjectile2, "Projectile - 2", Make<Projectile2PropPage>},
    {kDamage, "Damage", Make<DamagePropPage>},
    {kMultiUse, "MultiUse", Make<MultiUsePropPage>},
    {kCash, "Cash", Make<CashPropPage>},
    {kControl, "Control", Make<ControlPropPage>},
    {kItemMaker, "Item Maker", Make<ItemMakerPropPage>},
    {kRepair, "Repair", Make<RepairPropPage>},
    {kSkill, "Skill", Make<SkillItemPropPage>},
    {kUpgrade, "Upgrade", Make<UpgradePropPage>},
    {kUtility, "Utility", Make<UtilityPropPage>},
    {kVehicle, "General - 1", Make<VehiclePropPage>},
    {kWarp, "Warp", Make<WarpPropPage>},
    {kGraphics, "Graphics", MakeGraphics},
    {kSounds, "Sounds", MakeSounds},
};

} // namespace

const ItemPageSpec& ItemPageSpecOf(ItemPageKind kind)
{
    return kPages[size_t(kind)];
}

ItemPropSheet::ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    // The pages must be added first, since the next two calls pick among them. spec_ is a
    // reference, so the row has to outlive the sheet, as the static rows of the sheet table do.
    AddRowPages(this, spec_, host, ItemPageSpecOf);
    SetPreviewPage(ItemPageKind::kGraphics);
    SetActivePage(firstPage);
}

void ItemPropSheet::RefreshSkillLists()
{
    // A dynamic_cast of a null page gives null as well, so this one test covers a sheet without
    // the page.
    if (auto* page = dynamic_cast<SkillItemPropPage*>(Page(ItemPageKind::kSkill))) {
        page->RefreshSkillList();
    }
}

void ItemPropSheet::RefreshVehicleLists()
{
    if (auto* page = dynamic_cast<VehiclePropPage*>(Page(ItemPageKind::kVehicle))) {
        page->RefreshVehicleList();
    }
}

} // namespace gearsmith
