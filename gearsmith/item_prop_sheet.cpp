#include "gearsmith/item_prop_sheet.h"

#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"

namespace gearsmith {

ItemPropSheet::ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddTablePages(
        spec.pages, [](ItemPageKind kind) { return ItemPageSpecOf(kind).make != nullptr; },
        [this, host](ItemPageKind kind, bool last) {
            const ItemPageSpec& page = ItemPageSpecOf(kind);
            return page.make({QString::fromUtf8(page.caption), this, last, host, &spec_});
        });
    OrderRecordsBy(spec.recordOrder);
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
