/*
 * Wires the made item and its quantity to an item maker's record. The quantity edit is bound to a
 * member, while the combo works through item_, which fills the list and takes the choice.
 */
#include "gearsmith/item_maker_prop_page.h"

#include "editorui/picker_specs.h"
#include "gearsmith/item_page_host.h"
#include "library/item_maker_item.h"
#include "library/item_set.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = ItemMakerPropPage;

constexpr platform::ControlSpec kControls[] = {
    editorui::ItemPicker(P::kItemCombo, "Item Id"),
    Edit(P::kQuantityEdit, "Quantity"),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ItemMakerPropPage::kTemplate{156, "Item Maker", 360, 341, kChild, kControls};

ItemMakerPropPage::ItemMakerPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    Bind().Int(kQuantityEdit, quantity_);
    Field(quantity_, &ItemMakerItem::quantity);
    Field(makeItemId_, &ItemMakerItem::makeItemId);

    SetHelpLine(kHelpLine);
    Help(kItemCombo, "Select the item id of the item to make.");
    Help(kQuantityEdit, "Quantity of item to make. ( negative numbers mean create it in players inventory )");

    // The combo has no Bind line, so this handler carries a new choice into makeItemId_.
    On(kItemCombo, platform::Notification::kSelChange, [this] { item_.TakeSelection(*this, makeItemId_); });
}

void ItemMakerPropPage::LoadRecord(const ItemRecord& record)
{
    // Must come before the base call: a load refills the list, and RefillLists reads ownId_. Set
    // afterwards, going from record 7 to 12 would leave out 7 and offer 12 to itself.
    ownId_ = record.id;
    RecordPropPage::LoadRecord(record);
}

void ItemMakerPropPage::RefillLists()
{
    // Without a host or an open file the list is not rebuilt, but Show still runs on what item_
    // holds.
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        item_.Build(*items);
    }
    item_.Show(*this, ownId_, makeItemId_);
}

} // namespace gearsmith
