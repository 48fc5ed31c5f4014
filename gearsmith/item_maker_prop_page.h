#pragma once
// The Item Maker page: which item of the open file an item maker makes, and how many.
#include "editorui/reference_combo.h"
#include "gearsmith/item_sheet_table.h"

namespace gearsmith {

class ItemMakerPropPage : public ItemPage {
public:
    static const platform::DialogTemplate kTemplate; // 156 "Item Maker"
    static constexpr int kItemCombo = 1233;
    static constexpr int kQuantityEdit = 1216;
    static constexpr int kHelpLine = 1217;

    ItemMakerPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host);

    void LoadRecord(const library::ItemRecord& record) override;

protected:
    void RefillLists() override;
    // The list is rebuilt when the dialog is built and a record loaded, not when shown.
    void OnShowWindow(bool) override {}

private:
    ItemPageHost* host_;
    int quantity_ = 0;
    int makeItemId_ = 0;
    int ownId_ = 0;
    // The own item is never offered; a new item (id 0) is offered no "* None Selected" either.
    editorui::ReferenceCombo item_{kItemCombo, editorui::ReferenceCombo::kItemMissing,
                                   editorui::ReferenceCombo::OwnRecord::kSkip, editorui::ReferenceCombo::Search::kExact,
                                   -1};
};

} // namespace gearsmith
