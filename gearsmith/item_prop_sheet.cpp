#include "gearsmith/item_prop_sheet.h"

#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"

using namespace editorui;

namespace gearsmith {

ItemPropSheet::ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddRowPages(this, spec_, host, ItemPageSpecOf);
    SetPreviewPage(ItemPageKind::kGraphics);
    SetActivePage(firstPage);
}

void ItemPropSheet::RefreshSkillLists()
{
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
