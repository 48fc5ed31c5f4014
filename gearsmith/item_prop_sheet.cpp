#include "gearsmith/item_prop_sheet.h"

#include <algorithm>

#include "gearsmith/skill_item_prop_page.h"
#include "gearsmith/vehicle_prop_page.h"

namespace gearsmith {

ItemPropSheet::ItemPropSheet(const ItemSheetSpec& spec, QString caption, ItemPageHost* host, int firstPage)
    : RecordPropSheet(std::move(caption))
    , spec_(spec)
{
    for (ItemPageKind kind : spec.pages) {
        if (ItemPageSpecOf(kind).make) {
            kinds_.push_back(kind);
        }
    }
    for (size_t i = 0; i < kinds_.size(); ++i) {
        const ItemPageSpec& page = ItemPageSpecOf(kinds_[i]);
        AddRecordPage(page.make({QString::fromUtf8(page.caption), this, i + 1 == kinds_.size(), host, &spec_}));
    }
    if (!spec.recordOrder.empty()) {
        std::vector<int> order;
        for (ItemPageKind kind : spec.recordOrder) {
            auto found = std::find(kinds_.begin(), kinds_.end(), kind);
            if (found != kinds_.end()) {
                order.push_back(int(found - kinds_.begin()));
            }
        }
        SetRecordOrder(std::move(order));
    }
    SetActivePage(firstPage);
}

ItemPage* ItemPropSheet::Page(ItemPageKind kind) const
{
    auto found = std::find(kinds_.begin(), kinds_.end(), kind);
    return found == kinds_.end() ? nullptr : RecordPage(int(found - kinds_.begin()));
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

void ItemPropSheet::EnablePreviewTimer(int on)
{
    ItemPage* graphics = GraphicsPage();
    if (graphics && GetActivePage() == graphics) {
        graphics->EnablePreviewTimer(on);
    }
}

} // namespace gearsmith
